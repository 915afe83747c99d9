/*
 * Drives FileBrowserDialog through its controls, by key and mouse, in a new temporary folder for
 * each test. init() builds the database, its events, the session and the scripted dialogs and
 * hands them to the dialog. Its signals openChosen and saveChosen are only recorded, in m_reads
 * and m_writes, and the save handler reports success or failure through setSaved(). A test usually
 * creates files, shows the dialog through one of the helpers, acts on a control and then looks at
 * the lists, the session and the database. cleanup() adds checks of its own: no window left open,
 * no unexpected dialog and no part of the script unused.
 */
#include "core/database/session.h"
#include "core/database/databaseevents.h"
#include "core/database/termdatabase.h"
#include "ui/files/filebrowserdialog.h"
#include "support/newrun.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <functional>
#include <memory>

class tst_FileBrowserDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isAFixedDialogWithoutCloseBox();
    void startsWithTheDatabasePattern();
    void openByTypingAndEnter_data();
    void openByTypingAndEnter();
    void openByDoubleClick();
    void clickPutsTheNameIntoTheNameBox();
    void enterActsOnlyWhereItShould_data();
    void enterActsOnlyWhereItShould();
    void missingFileSaysNotFoundAndStays_data();
    void missingFileSaysNotFoundAndStays();
    void absolutePathIsTakenAsItStands();
    void typeListChangesNameBoxAndPattern();
    void typedPatternFilters_data();
    void typedPatternFilters();
    void emptyNameDoesNothing_data();
    void emptyNameDoesNothing();
    void saveToNewName_data();
    void saveToNewName();
    void saveWithoutExtensionAsksAboutTheFileItWrites();
    void importListsEverySupportedFile();
    void typeEntriesShowWhole_data();
    void typeEntriesShowWhole();
    void saveOverExistingFileAsks_data();
    void saveOverExistingFileAsks();
    void failedWriteKeepsDialogAndOldName();
    void cancelLeavesWithoutAction_data();
    void cancelLeavesWithoutAction();
    void folderListNavigates_data();
    void folderListNavigates();
    void folderListShowsTheWayDown();
    void nameOfFolderChangesThere();
    void missingFolderLeavesDialogWhereItWas();
    void refreshShowsNewFilesAndLeavesRemovedFolder();
    void driveListChangesToTheVolumeRoot();
    void listsAreReadAtTheFirstShow_data();
    void listsAreReadAtTheFirstShow();
    void startFolderGoneGivesWay_data();
    void startFolderGoneGivesWay();

private:
    QString path(const QString &relative) const { return m_folder->filePath(relative); }
    void createFile(const QString &relative, const QByteArray &bytes = "x\r\n");
    // The dialog as "&Load Database..." or "Save Database &As..." show it.
    void showForOpening();
    void showForSaving(const std::optional<QString> &name);
    void showAs(FileBrowserDialog::Mode mode, const std::optional<QString> &name);
    QStringList fileList() const;
    QListWidgetItem *folderItem(const QString &folderPath) const;
    void typeAndEnter(const QString &text);
    static void doubleClick(QListWidget *list, QListWidgetItem *item);
    // Shows the dialog as the program does, through showFor and the scripted modal loop, and
    // runs `whileShown` before it closes again.
    void showThroughShowFor(FileBrowserDialog::Mode mode, const std::function<void()> &whileShown);

    // Ends the whole run when no child has that type and object name, so callers use the result
    // unchecked. "Text1" is the name box, "File1" the file list, "Dir1" the folder list, "Combo1"
    // the type list and "Drive1" the drive list. "Command1" is the action button, "Command2" is
    // Cancel, and "Label3" shows the current folder.
    template<typename T>
    T *control(const char *name) const
    {
        T *widget = m_dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // Declared in the order in which init() builds them; cleanup() takes them down the other way
    // round, the dialog first.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TermDatabase> m_database;
    std::unique_ptr<DatabaseEvents> m_events;
    Session m_session;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<FileBrowserDialog> m_dialog;
    // The full paths received with openChosen and, below, with saveChosen, in order. Comparing the
    // whole list also shows that a file was not chosen twice.
    QStringList m_reads;
    QStringList m_writes;
    // What the database's name fields held when the write was called.
    QString m_fileNameAtWrite;
    QString m_pathAtWrite;
    // What the save handler reports as the outcome; false plays a write that failed.
    bool m_writeSucceeds = true;
};

void tst_FileBrowserDialog::initTestCase()
{
    // Sends the standard paths to test locations, so that a run does not touch the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_FileBrowserDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The order matters: the events are built on the database, and the dialog on all four objects
    // before it.
    m_database = std::make_unique<TermDatabase>();
    m_events = std::make_unique<DatabaseEvents>(*m_database);
    startNewRun(m_session);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_dialog = std::make_unique<FileBrowserDialog>(*m_database, *m_events, m_session, *m_dialogs);
    m_reads.clear();
    m_writes.clear();
    m_fileNameAtWrite.clear();
    m_pathAtWrite.clear();
    m_writeSucceeds = true;
    connect(m_dialog.get(), &FileBrowserDialog::openChosen, this, [this](const QString &fullName) {
        // The dialog is gone before the file is read.
        QVERIFY(!m_dialog->isVisible());
        m_reads.append(fullName);
    });
    // Notes the names the database holds at this moment and then reports the outcome through the
    // saved state. Sender and receiver live in one thread, so the handler runs inside the emit and
    // the dialog can look at the state as soon as that returns.
    connect(m_dialog.get(), &FileBrowserDialog::saveChosen, this, [this](const QString &fullName) {
        m_writes.append(fullName);
        m_fileNameAtWrite = m_database->DatabaseFileName;
        m_pathAtWrite = m_database->DatabasePath;
        m_events->setSaved(m_writeSucceeds);
    });
}

void tst_FileBrowserDialog::cleanup()
{
    // What is to be checked is collected first, then the objects are destroyed, and only then come
    // the checks. A failing QVERIFY returns at once, and a dialog still alive after it would reach
    // into the next test.
    QStringList leftOpen;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            leftOpen.append(window->objectName());
    }
    const QStringList unexpected = m_dialogs->unexpected();
    const bool scriptUsedUp = m_dialogs->scriptUsedUp();
    m_dialog.reset();
    m_dialogs.reset();
    m_events.reset();
    m_database.reset();
    m_folder.reset();
    QVERIFY2(leftOpen.isEmpty(), qPrintable("left open: " + leftOpen.join(", ")));
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    QVERIFY(scriptUsedUp);
    // Every way out of the action button restores the normal pointer.
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The folder in `relative` has to exist already. A check that fails here returns from this helper
// only: the test is marked as failed but goes on.
void tst_FileBrowserDialog::createFile(const QString &relative, const QByteArray &bytes)
{
    QFile file(path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void tst_FileBrowserDialog::showForOpening()
{
    showAs(FileBrowserDialog::Mode::Open, std::nullopt);
}

void tst_FileBrowserDialog::showForSaving(const std::optional<QString> &name)
{
    showAs(FileBrowserDialog::Mode::SaveAs, name);
}

// As showFor shows it, without the modal loop.
void tst_FileBrowserDialog::showAs(FileBrowserDialog::Mode mode, const std::optional<QString> &name)
{
    // The start folder has to be known before prepare() sets up the mode and the name.
    m_dialog->initialise(m_folder->path());
    m_dialog->prepare(mode, name);
    // The other modes get no reading of the lists from this helper, so a test that needs it calls
    // refreshLists() itself.
    if (mode == FileBrowserDialog::Mode::Open)
        m_dialog->refreshLists();
    m_dialog->show();
}

// The names in the order of the rows, so that a comparison with it checks the sorting as well.
QStringList tst_FileBrowserDialog::fileList() const
{
    auto *list = control<QListWidget>("File1");
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

// Goes by the tool tip, which holds the full path; the row's text is an indented name and may
// occur more than once. Null when the folder is not listed.
QListWidgetItem *tst_FileBrowserDialog::folderItem(const QString &folderPath) const
{
    auto *list = control<QListWidget>("Dir1");
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->toolTip() == folderPath)
            return list->item(row);
    }
    return nullptr;
}

void tst_FileBrowserDialog::typeAndEnter(const QString &text)
{
    auto *nameBox = control<QLineEdit>("Text1");
    nameBox->setText(text);
    QTest::keyClick(nameBox, Qt::Key_Return);
}

// A double-click as a user makes it: the first click, then the second one of the pair.
void tst_FileBrowserDialog::doubleClick(QListWidget *list, QListWidgetItem *item)
{
    // visualItemRect() gives coordinates of the viewport, so the clicks are sent there and not to
    // the list itself.
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void tst_FileBrowserDialog::showThroughShowFor(FileBrowserDialog::Mode mode,
                                               const std::function<void()> &whileShown)
{
    // Set only by the callback, so the check at the end fails if the dialog never came up or was
    // not visible in its modal loop.
    bool shown = false;
    m_dialogs->onModal("frm_FileBrowser", [&](QDialog &dialog) {
        shown = dialog.isVisible();
        whileShown();
        // The result handed to the modal loop has to come back out of showFor().
        return int(QDialog::Rejected);
    });
    QCOMPARE(m_dialog->showFor(mode), int(QDialog::Rejected));
    QVERIFY(shown);
}

void tst_FileBrowserDialog::isAFixedDialogWithoutCloseBox()
{
    m_dialog->initialise(m_folder->path());
    QCOMPARE(m_dialog->objectName(), "frm_FileBrowser");
    // A fixed size in Qt is a minimum equal to the maximum.
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QVERIFY(m_dialog->width() >= 427 && m_dialog->height() >= 232);
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    // With this flag Qt leaves out its default title bar buttons, and only those asked for appear.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(m_dialog->font().bold());
    QCOMPARE(m_dialog->font().pointSizeF(), 8.25);
    QCOMPARE(control<QLabel>("Label1")->text(), "File Name:");
    QCOMPARE(control<QLabel>("Label2")->text(), "Directories:");
    QCOMPARE(control<QLabel>("Label4")->text(), "List Files of Type:");
    QCOMPARE(control<QLabel>("Label5")->text(), "Drives:");
    QCOMPARE(control<QPushButton>("Command2")->text(), "Cancel");
}

void tst_FileBrowserDialog::startsWithTheDatabasePattern()
{
    // Two names match, one of them in capitals; the others have a different extension or none.
    createFile("a.dtb");
    createFile("SPANISH.DTB");
    createFile("notes.txt");
    createFile("NOTES");
    showForOpening();

    auto *types = control<QComboBox>("Combo1");
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(0), "Database Files (*.dtb)");
    QCOMPARE(types->itemText(1), "All Files (*.*)");
    QCOMPARE(types->currentIndex(), 0);
    auto *nameBox = control<QLineEdit>("Text1");
    QCOMPARE(nameBox->text(), "*.dtb");
    // Shown, the dialog hands the name box its whole text selected.
    QCOMPARE(nameBox->selectedText(), "*.dtb");
    QCOMPARE(m_dialog->windowTitle(), "Load Database...");
    QCOMPARE(control<QPushButton>("Command1")->text(), "Open");
    QCOMPARE(control<QLabel>("Label3")->text(), m_folder->path());
    // Sorted without regard to case: by character code the capital S would come before the small
    // a.
    QCOMPARE(fileList(), QStringList({"a.dtb", "SPANISH.DTB"}));
    // Hidden by hand, because cleanup() fails a test that leaves a window visible.
    m_dialog->hide();
}

void tst_FileBrowserDialog::openByTypingAndEnter_data()
{
    // Qt has different codes for the main key and the one on the keypad, so a dialog that handles
    // only one of them would fail a row.
    QTest::addColumn<int>("key");
    QTest::addRow("Return") << int(Qt::Key_Return);
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
}

void tst_FileBrowserDialog::openByTypingAndEnter()
{
    QFETCH(int, key);
    createFile("SPANISH.DTB");
    showForOpening();

    auto *nameBox = control<QLineEdit>("Text1");
    nameBox->setText("SPANISH.DTB");
    QTest::keyClick(nameBox, Qt::Key(key));

    const QString fullName = path("SPANISH.DTB");
    QCOMPARE(m_reads, QStringList{fullName});
    QVERIFY(m_writes.isEmpty());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // The path opened is remembered in the session.
    QCOMPARE(m_session.LastFilePath, fullName);
    QVERIFY(m_dialogs->boxes().isEmpty());
}

void tst_FileBrowserDialog::openByDoubleClick()
{
    createFile("first.dtb");
    createFile("second.dtb");
    showForOpening();

    auto *files = control<QListWidget>("File1");
    QCOMPARE(files->count(), 2);
    doubleClick(files, files->item(1));

    // One entry only: the first click of the pair may select the file but not open it.
    QCOMPARE(m_reads, QStringList{path("second.dtb")});
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_session.LastFilePath, path("second.dtb"));
}

void tst_FileBrowserDialog::clickPutsTheNameIntoTheNameBox()
{
    createFile("first.dtb");
    createFile("second.dtb");
    showForOpening();

    auto *files = control<QListWidget>("File1");
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    QCOMPARE(control<QLineEdit>("Text1")->text(), "second.dtb");
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_dialog->isVisible());

    // The action button then opens the file picked.
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(m_reads, QStringList{path("second.dtb")});
    QVERIFY(!m_dialog->isVisible());
}

void tst_FileBrowserDialog::enterActsOnlyWhereItShould_data()
{
    QTest::addColumn<QString>("focused");
    // No row has both columns true. With both false, Enter has to leave the dialog open and
    // everything as it was.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("cancels");

    QTest::addRow("file list: nothing") << "File1" << false << false;
    QTest::addRow("type list: nothing") << "Combo1" << false << false;
    QTest::addRow("drive list: nothing") << "Drive1" << false << false;
    QTest::addRow("action button: presses it") << "Command1" << true << false;
    QTest::addRow("Cancel button: presses it") << "Command2" << false << true;
}

void tst_FileBrowserDialog::enterActsOnlyWhereItShould()
{
    QFETCH(QString, focused);
    QFETCH(bool, opens);
    QFETCH(bool, cancels);
    createFile("A.dtb");
    showForOpening();
    // A name that can be opened, so that an Enter reaching the action button from one of the lists
    // would show up in m_reads.
    control<QLineEdit>("Text1")->setText("A.dtb");
    // Any mode but Review would do: Cancel sets the mode to Review, and the change has to be
    // visible.
    m_session.setQuizMode(QuizMode::FillIn);

    // Looked up as a plain QWidget, because the rows name lists, combo boxes and buttons alike.
    auto *widget = m_dialog->findChild<QWidget *>(focused);
    QVERIFY(widget);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);

    QCOMPARE(m_reads, opens ? QStringList{path("A.dtb")} : QStringList{});
    QCOMPARE(m_session.quizMode(), cancels ? QuizMode::Review : QuizMode::FillIn);
    QCOMPARE(m_dialog->isVisible(), !opens && !cancels);
    m_dialog->hide();
}

void tst_FileBrowserDialog::missingFileSaysNotFoundAndStays_data()
{
    QTest::addColumn<bool>("atRoot");
    QTest::addRow("in a folder") << false;
    QTest::addRow("at the root, one slash") << true;
}

void tst_FileBrowserDialog::missingFileSaysNotFoundAndStays()
{
    QFETCH(bool, atRoot);
    showForOpening();
    if (atRoot)
        m_dialog->setCurrentFolder("/");
    const QString name = "vocabrix-missing-4711.dtb";
    // The root already ends in a slash, so the path has to be "/vocabrix-missing-4711.dtb" and not
    // begin with two.
    const QString fullName = atRoot ? "/" + name : path(name);
    QVERIFY(!QFileInfo::exists(fullName));

    // Has to be scripted before the key is pressed, since the message box comes up and wants its
    // answer while the key is being handled.
    m_dialogs->answer(MessageAnswer::Ok);
    typeAndEnter(name);

    QCOMPARE(m_dialogs->boxes().size(), 1);
    const ScriptedDialogs::Box box = m_dialogs->boxes().first();
    QCOMPARE(box.text, "File '" + fullName + "' not found.");
    QCOMPARE(box.title, "Error Loading File...");
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_dialog->isVisible());
    // The path is remembered although no file was opened.
    QCOMPARE(m_session.LastFilePath, fullName);
    // Back in the name box with the name selected, ready to be corrected.
    QCOMPARE(control<QLineEdit>("Text1")->selectedText(), name);
    m_dialog->hide();
}

void tst_FileBrowserDialog::absolutePathIsTakenAsItStands()
{
    // A second folder, so that the file cannot be found by joining its name to the folder shown.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString fullName = elsewhere.filePath("OTHER.DTB");
    {
        // The block closes the file before the dialog looks for it.
        QFile file(fullName);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    showForOpening();
    typeAndEnter(fullName);
    QCOMPARE(m_reads, QStringList{fullName});
    QVERIFY(!m_dialog->isVisible());
}

void tst_FileBrowserDialog::typeListChangesNameBoxAndPattern()
{
    createFile("a.dtb");
    createFile("b.txt");
    createFile("NOTES");
    showForOpening();
    auto *types = control<QComboBox>("Combo1");
    auto *nameBox = control<QLineEdit>("Text1");
    // A file name in the box, to see that choosing a type replaces it with the pattern.
    nameBox->setText("a.dtb");

    QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentIndex(), 1);
    QCOMPARE(nameBox->text(), "*.*");
    // Every file, also the one without an extension.
    QCOMPARE(fileList(), QStringList({"a.dtb", "b.txt", "NOTES"}));

    // The action button then only filters again.
    QTest::keyClick(nameBox, Qt::Key_Return);
    QCOMPARE(fileList(), QStringList({"a.dtb", "b.txt", "NOTES"}));
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_dialogs->boxes().isEmpty());
    QVERIFY(m_dialog->isVisible());

    QTest::keyClick(types, Qt::Key_Up);
    QCOMPARE(nameBox->text(), "*.dtb");
    QCOMPARE(fileList(), QStringList{"a.dtb"});
    m_dialog->hide();
}

void tst_FileBrowserDialog::typedPatternFilters_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("listedInSub");

    QTest::addRow("a prefix, either case")
        << "s*.dtb" << QStringList{"s1.dtb", "SPANISH.DTB"} << QStringList{"S2.DTB"};
    QTest::addRow("another extension") << "*.txt" << QStringList{"notes.txt"} << QStringList{"t.txt"};
    // A semicolon separates patterns, and a file matching either is listed. The result is one
    // sorted list: "notes.txt" comes first although its pattern is the second.
    QTest::addRow("two patterns")
        << "s1*;*.txt" << QStringList{"notes.txt", "s1.dtb"} << QStringList{"t.txt"};
    QTest::addRow("nothing matches") << "*.xyz" << QStringList{} << QStringList{};
}

void tst_FileBrowserDialog::typedPatternFilters()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, listedInSub);
    for (const char *name : {"s1.dtb", "SPANISH.DTB", "verbs.dtb", "notes.txt"})
        createFile(name);
    showForOpening();

    typeAndEnter(pattern);
    QCOMPARE(fileList(), listed);
    // The pattern stays in the box as it was typed, ready to be changed.
    QCOMPARE(control<QLineEdit>("Text1")->text(), pattern);
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_dialog->isVisible());

    // The pattern stays for the folders visited next.
    QVERIFY(QDir(m_folder->path()).mkdir("sub"));
    createFile("sub/S2.DTB");
    createFile("sub/t.txt");
    // Changing the folder reads the lists by itself, so no refreshLists() is needed here.
    m_dialog->setCurrentFolder(path("sub"));
    QCOMPARE(fileList(), listedInSub);
    m_dialog->hide();
}

void tst_FileBrowserDialog::emptyNameDoesNothing_data()
{
    QTest::addColumn<FileBrowserDialog::Mode>("mode");
    QTest::addRow("open") << FileBrowserDialog::Mode::Open;
    QTest::addRow("save") << FileBrowserDialog::Mode::SaveAs;
}

void tst_FileBrowserDialog::emptyNameDoesNothing()
{
    QFETCH(FileBrowserDialog::Mode, mode);
    showAs(mode, std::nullopt);
    // An empty name is neither a pattern nor a file, so no question and no error may follow.
    typeAndEnter("");
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_writes.isEmpty());
    QVERIFY(m_dialogs->boxes().isEmpty());
    QVERIFY(m_dialog->isVisible());
    m_dialog->hide();
}

void tst_FileBrowserDialog::saveToNewName_data()
{
    QTest::addColumn<QString>("typed");
    // The entry of the type list chosen first.
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("fileName");

    // The Load Database list shows only "*.dtb": a file without the extension would be hidden.
    QTest::addRow("database type: .dtb is added") << "animales" << 0 << "animales.dtb";
    QTest::addRow("database type: an extension of its own stays") << "notes.txt" << 0 << "notes.txt";
    QTest::addRow("database type: .dtb in capitals stays") << "SPANISH.DTB" << 0 << "SPANISH.DTB";
    QTest::addRow("all files: the name as typed") << "NOTES" << 1 << "NOTES";
}

void tst_FileBrowserDialog::saveToNewName()
{
    QFETCH(QString, typed);
    QFETCH(int, typeIndex);
    QFETCH(QString, fileName);
    showForSaving(QString("OLD.dtb"));
    QCOMPARE(m_dialog->windowTitle(), "Save Database As...");
    QCOMPARE(control<QPushButton>("Command1")->text(), "Save");
    QCOMPARE(control<QLineEdit>("Text1")->text(), "OLD.dtb");
    auto *types = control<QComboBox>("Combo1");
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    types->setCurrentIndex(typeIndex);
    emit types->activated(typeIndex);

    typeAndEnter(typed);

    QCOMPARE(m_writes, QStringList{path(fileName)});
    // The handler already found the new name and path in the database: the dialog sets them before
    // it emits saveChosen.
    QCOMPARE(m_fileNameAtWrite, fileName);
    QCOMPARE(m_pathAtWrite, path(fileName));
    QCOMPARE(m_database->DatabaseFileName, fileName);
    QVERIFY(m_dialogs->boxes().isEmpty());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

// The name that gets ".dtb" is the one the overwrite question is about.
void tst_FileBrowserDialog::saveWithoutExtensionAsksAboutTheFileItWrites()
{
    createFile("animales.dtb");
    // Only "animales.dtb" exists, not "animales". A check for an existing file made before the
    // extension is added would find nothing to ask about.
    showForSaving(QString("animales"));
    m_dialogs->answer(MessageAnswer::Cancel);
    QTest::keyClick(control<QLineEdit>("Text1"), Qt::Key_Return);

    // After Cancel nothing is written and the dialog stays, so that another name can be given.
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QVERIFY(m_dialogs->boxes().first().text.startsWith("The File '" + path("animales.dtb") + "'\n"));
    QVERIFY(m_writes.isEmpty());
    QVERIFY(m_dialog->isVisible());
    m_dialog->hide();
}

// An import starts on "All Supported Files": a file of any format read shows without a change of
// type, and no other file does.
void tst_FileBrowserDialog::importListsEverySupportedFile()
{
    // One file for each supported extension, one of them in capitals, and two that have to stay
    // hidden: a picture and a database, which is loaded and not imported.
    for (const char *name : {"deck.kvtml", "notes.txt", "sheet.csv", "TABS.TSV", "verbs.dtb", "picture.png"})
        createFile(name);
    showAs(FileBrowserDialog::Mode::Import, std::nullopt);
    // showAs() reads the lists only when opening, so they are read here.
    m_dialog->refreshLists();
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), "All Supported Files");
    QCOMPARE(fileList(), QStringList({"deck.kvtml", "notes.txt", "sheet.csv", "TABS.TSV"}));
    m_dialog->hide();
}

// Every entry of every type list shows whole in the closed list, where a cut entry such as
// "KVTML Files (*.kvtml" hides which files it lists.
void tst_FileBrowserDialog::typeEntriesShowWhole_data()
{
    QTest::addColumn<FileBrowserDialog::Mode>("mode");
    QTest::addRow("open") << FileBrowserDialog::Mode::Open;
    QTest::addRow("save") << FileBrowserDialog::Mode::SaveAs;
    QTest::addRow("import") << FileBrowserDialog::Mode::Import;
    QTest::addRow("export") << FileBrowserDialog::Mode::Export;
}

void tst_FileBrowserDialog::typeEntriesShowWhole()
{
    QFETCH(FileBrowserDialog::Mode, mode);
    showAs(mode, std::nullopt);
    // The width of the field is reliable only after the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    auto *types = control<QComboBox>("Combo1");
    QVERIFY(types->count() > 1);
    // Cut entries are collected and not checked one by one, so that a single failure names them
    // all.
    QStringList cut;
    for (int i = 0; i < types->count(); ++i) {
        types->setCurrentIndex(i);
        // Where the closed list draws its entry, and cuts what does not fit.
        QStyleOptionComboBox option;
        // initFrom() takes the rectangle, font and state from the widget but nothing particular to
        // a combo box, so the next two fields are filled in by hand.
        option.initFrom(types);
        option.editable = false;
        option.currentText = types->itemText(i);
        const QRect field = types->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, types);
        // Compares the width of the text in the list's own font with the room the style leaves
        // beside the arrow.
        if (types->fontMetrics().horizontalAdvance(types->itemText(i)) > field.width())
            cut << types->itemText(i);
    }
    // Hidden before the checks, so that a failing one does not leave the window open for cleanup()
    // to report as well.
    m_dialog->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    // The dialog stays as large as the form at the least, and of a fixed size.
    QVERIFY(m_dialog->width() >= 427 && m_dialog->height() >= 232);
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
}

void tst_FileBrowserDialog::saveOverExistingFileAsks_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("written");
    QTest::addRow("Cancel keeps the dialog and writes nothing") << MessageAnswer::Cancel << false;
    QTest::addRow("OK writes") << MessageAnswer::Ok << true;
}

void tst_FileBrowserDialog::saveOverExistingFileAsks()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, written);
    createFile("A.dtb");
    showForSaving(QString("A.dtb"));
    // Differs from the name in the box, so that the checks below can tell whether the dialog
    // changed it.
    m_database->DatabaseFileName = "OLD.dtb";

    m_dialogs->answer(answer);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

    QCOMPARE(m_dialogs->boxes().size(), 1);
    const ScriptedDialogs::Box box = m_dialogs->boxes().first();
    QCOMPARE(box.text, "The File '" + path("A.dtb")
                 + "'\nalready exists.\n\nDo you wish to overwrite it?\n[WARNING:  All comments will be lost]");
    QCOMPARE(box.title, "Save Database...");
    QCOMPARE(box.icon, MessageIcon::Question);
    QCOMPARE(box.buttons, MessageButtons::OkCancel);
    // Cancel is the default button, so an Enter pressed without reading overwrites nothing.
    QCOMPARE(box.defaultButton, std::optional(MessageAnswer::Cancel));

    QCOMPARE(m_writes, written ? QStringList{path("A.dtb")} : QStringList{});
    QCOMPARE(m_dialog->isVisible(), !written);
    // Refusing to overwrite leaves the database its old name.
    QCOMPARE(m_database->DatabaseFileName, written ? "A.dtb" : "OLD.dtb");
    QCOMPARE(control<QLineEdit>("Text1")->text(), "A.dtb");
    m_dialog->hide();
}

void tst_FileBrowserDialog::failedWriteKeepsDialogAndOldName()
{
    m_database->DatabaseFileName = "OLD.dtb";
    m_database->DatabasePath = "/somewhere/OLD.dtb";
    // Starts out as saved, so that the unsaved state checked below can come only from the failed
    // write.
    m_events->setSaved(true);
    showForSaving(QString("NEW.dtb"));

    m_writeSucceeds = false;
    typeAndEnter("NEW.dtb");
    QCOMPARE(m_writes, QStringList{path("NEW.dtb")});
    // While the write ran, the database carried the new name; the old one is put back after the
    // failure.
    QCOMPARE(m_fileNameAtWrite, "NEW.dtb");
    QVERIFY(m_dialog->isVisible());
    // Nothing was written under the new name, so the database keeps its old one.
    QCOMPARE(m_database->DatabaseFileName, "OLD.dtb");
    QCOMPARE(m_database->DatabasePath, "/somewhere/OLD.dtb");
    QVERIFY(!m_database->isSaved());

    // The user tries another name, and that one works.
    m_writeSucceeds = true;
    typeAndEnter("OTHER.dtb");
    // Both attempts reached the handler. The second goes by what the box holds then and not by the
    // name that failed.
    QCOMPARE(m_writes, QStringList({path("NEW.dtb"), path("OTHER.dtb")}));
    QCOMPARE(m_database->DatabaseFileName, "OTHER.dtb");
    QCOMPARE(m_database->DatabasePath, path("OTHER.dtb"));
    QVERIFY(!m_dialog->isVisible());
}

void tst_FileBrowserDialog::cancelLeavesWithoutAction_data()
{
    QTest::addColumn<FileBrowserDialog::Mode>("mode");
    QTest::addColumn<bool>("byEscape");
    QTest::addRow("Cancel button, open mode") << FileBrowserDialog::Mode::Open << false;
    QTest::addRow("Cancel button, save mode") << FileBrowserDialog::Mode::SaveAs << false;
    QTest::addRow("Escape in the name box") << FileBrowserDialog::Mode::Open << true;
}

void tst_FileBrowserDialog::cancelLeavesWithoutAction()
{
    QFETCH(FileBrowserDialog::Mode, mode);
    QFETCH(bool, byEscape);
    createFile("A.dtb");
    showAs(mode, QString("A.dtb"));
    // A mode other than Review, since each way of cancelling has to set the session to Review.
    m_session.setQuizMode(QuizMode::TestFile);

    if (byEscape)
        QTest::keyClick(control<QLineEdit>("Text1"), Qt::Key_Escape);
    else
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_session.quizMode(), QuizMode::Review);
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_writes.isEmpty());
    QVERIFY(m_dialogs->boxes().isEmpty());
    // The dialog keeps its name text for the next use.
    QCOMPARE(control<QLineEdit>("Text1")->text(), "A.dtb");
}

void tst_FileBrowserDialog::folderListNavigates_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addRow("double-click") << false;
    QTest::addRow("Enter") << true;
}

void tst_FileBrowserDialog::folderListNavigates()
{
    QFETCH(bool, byEnter);
    createFile("top.dtb");
    QVERIFY(QDir(m_folder->path()).mkdir("lessons"));
    createFile("lessons/L1.dtb");
    showForOpening();
    auto *folders = control<QListWidget>("Dir1");
    // A failed check in here leaves only the lambda, not the test. The item is looked up by path
    // at each call, because the rows change with the folder.
    const auto enter = [&](const QString &folderPath) {
        QListWidgetItem *item = folderItem(folderPath);
        QVERIFY2(item, qPrintable(folderPath));
        if (byEnter) {
            // Enter acts on the current row, so the folder is made current first; a double-click
            // brings its own position.
            folders->setCurrentItem(item);
            QTest::keyClick(folders, Qt::Key_Return);
        } else {
            doubleClick(folders, item);
        }
    };

    enter(path("lessons"));
    QCOMPARE(m_dialog->currentFolder(), path("lessons"));
    QCOMPARE(control<QLabel>("Label3")->text(), path("lessons"));
    QCOMPARE(fileList(), QStringList{"L1.dtb"});

    // Back up through the parent's entry among the ancestors.
    enter(m_folder->path());
    QCOMPARE(control<QLabel>("Label3")->text(), m_folder->path());
    QCOMPARE(fileList(), QStringList{"top.dtb"});

    // Changing folders neither opens a file nor closes the dialog.
    QVERIFY(m_reads.isEmpty());
    QVERIFY(m_dialog->isVisible());
    m_dialog->hide();
}

void tst_FileBrowserDialog::folderListShowsTheWayDown()
{
    QVERIFY(QDir(m_folder->path()).mkdir("Beta"));
    QVERIFY(QDir(m_folder->path()).mkdir("alpha"));
    showForOpening();
    auto *folders = control<QListWidget>("Dir1");

    // The expected rows run from the root down to the current folder and then list its
    // sub-folders. For a folder "/tmp/x" they are "/", "/tmp", "/tmp/x", "/tmp/x/alpha" and
    // "/tmp/x/Beta".
    QStringList expected = {"/"};
    QString ancestor;
    for (const QString &part : m_folder->path().split('/', Qt::SkipEmptyParts)) {
        ancestor += "/" + part;
        expected.append(ancestor);
    }
    // Small alpha comes before capital Beta, as sorting ignores case.
    expected << path("alpha") << path("Beta");
    QStringList shown;
    for (int row = 0; row < folders->count(); ++row)
        shown.append(folders->item(row)->toolTip());
    QCOMPARE(shown, expected);

    // Each step down is indented deeper; the sub-folders one step below the current folder.
    const auto indent = [folders](int row) {
        const QString text = folders->item(row)->text();
        return text.size() - text.trimmed().size();
    };
    // The row of the current folder, just before the two sub-folders at the end. With the five
    // rows of "/tmp/x" it is 5 - 3 = 2.
    const int current = int(expected.size()) - 3;
    for (int row = 1; row <= current; ++row)
        QVERIFY(indent(row) > indent(row - 1));
    QVERIFY(indent(current + 1) > indent(current));
    QCOMPARE(indent(current + 2), indent(current + 1));
    QCOMPARE(folders->item(current + 1)->text().trimmed(), "alpha");
    QCOMPARE(folders->currentRow(), current);
    m_dialog->hide();
}

void tst_FileBrowserDialog::nameOfFolderChangesThere()
{
    QVERIFY(QDir(m_folder->path()).mkdir("lessons"));
    createFile("lessons/L1.dtb");
    // Shown for saving, where a typed name could just as well be taken for a new file
    // "lessons.dtb".
    showForSaving(std::nullopt);

    typeAndEnter("lessons");
    QCOMPARE(m_dialog->currentFolder(), path("lessons"));
    QCOMPARE(fileList(), QStringList{"L1.dtb"});
    // The pattern takes the place of the folder's name, so another Enter does not look for
    // "lessons" inside "lessons".
    QCOMPARE(control<QLineEdit>("Text1")->text(), "*.dtb");
    QVERIFY(m_writes.isEmpty());
    QVERIFY(m_dialogs->boxes().isEmpty());
    QVERIFY(m_dialog->isVisible());
    m_dialog->hide();
}

void tst_FileBrowserDialog::missingFolderLeavesDialogWhereItWas()
{
    createFile("top.dtb");
    QVERIFY(QDir(m_folder->path()).mkdir("gone"));
    showForOpening();
    auto *folders = control<QListWidget>("Dir1");
    QListWidgetItem *item = folderItem(path("gone"));
    QVERIFY(item);
    // Removed behind the dialog's back: the row stays in the list, and the double-click hits a
    // folder that no longer exists.
    QVERIFY(QDir(path("gone")).removeRecursively());

    doubleClick(folders, item);
    QCOMPARE(m_dialog->currentFolder(), m_folder->path());
    QCOMPARE(control<QLabel>("Label3")->text(), m_folder->path());
    QCOMPARE(fileList(), QStringList{"top.dtb"});

    m_dialog->setCurrentFolder(path("never/there"));
    QCOMPARE(m_dialog->currentFolder(), m_folder->path());
    // This path exists but is a file, and it is refused like the one that does not exist.
    m_dialog->setCurrentFolder(path("top.dtb"));
    QCOMPARE(m_dialog->currentFolder(), m_folder->path());
    m_dialog->hide();
}

void tst_FileBrowserDialog::refreshShowsNewFilesAndLeavesRemovedFolder()
{
    QVERIFY(QDir(m_folder->path()).mkdir("sub"));
    createFile("top.dtb");
    showForOpening();
    m_dialog->setCurrentFolder(path("sub"));
    QCOMPARE(fileList(), QStringList{});

    createFile("sub/new.dtb");
    // The dialog does not watch the folder: a new file appears only when the lists are read again.
    QCOMPARE(fileList(), QStringList{});
    m_dialog->refreshLists();
    QCOMPARE(fileList(), QStringList{"new.dtb"});

    // The folder was removed between two uses: the dialog falls back to its parent.
    QVERIFY(QDir(path("sub")).removeRecursively());
    m_dialog->refreshLists();
    QCOMPARE(m_dialog->currentFolder(), m_folder->path());
    QCOMPARE(control<QLabel>("Label3")->text(), m_folder->path());
    QCOMPARE(fileList(), QStringList{"top.dtb"});
    m_dialog->hide();
}

void tst_FileBrowserDialog::driveListChangesToTheVolumeRoot()
{
    QVERIFY(QDir(m_folder->path()).mkdir("deeper"));
    showForOpening();
    m_dialog->setCurrentFolder(path("deeper"));
    auto *drives = control<QComboBox>("Drive1");
    // The mount point of the volume that holds the temporary folder, which need not be "/".
    const QString root = QStorageInfo(m_folder->path()).rootPath();
    QCOMPARE(drives->currentText(), root);

    // The volume is already the current entry, so selecting it would change nothing in the box.
    // The signal is therefore sent by hand, and the folder still has to go to the root.
    emit drives->activated(drives->findText(root));
    QCOMPARE(m_dialog->currentFolder(), QDir::cleanPath(root));
    QCOMPARE(control<QLabel>("Label3")->text(), QDir::cleanPath(root));
    QCOMPARE(drives->currentText(), root);
    m_dialog->hide();
}

void tst_FileBrowserDialog::listsAreReadAtTheFirstShow_data()
{
    QTest::addColumn<FileBrowserDialog::Mode>("mode");
    QTest::addRow("shown first for opening") << FileBrowserDialog::Mode::Open;
    QTest::addRow("shown first for saving") << FileBrowserDialog::Mode::SaveAs;
}

void tst_FileBrowserDialog::listsAreReadAtTheFirstShow()
{
    QFETCH(FileBrowserDialog::Mode, mode);
    createFile("a.dtb");
    QVERIFY(QDir(m_folder->path()).mkdir("sub"));
    // Only initialise() and not a show helper, because the state before the first show is what
    // counts here.
    m_dialog->initialise(m_folder->path());

    // Start-up reads no folder: nothing is listed while the dialog has not been shown.
    QCOMPARE(m_dialog->currentFolder(), m_folder->path());
    QCOMPARE(control<QListWidget>("Dir1")->count(), 0);
    QCOMPARE(control<QListWidget>("File1")->count(), 0);
    QCOMPARE(control<QComboBox>("Drive1")->count(), 0);
    QCOMPARE(control<QLineEdit>("Text1")->text(), "*.dtb");

    QStringList filesShown;
    bool subFolderShown = false;
    QString folderShown;
    QString driveShown;
    // Values are only gathered while the dialog is up and compared afterwards. A check failing
    // inside the lambda would return from the lambda alone.
    showThroughShowFor(mode, [&] {
        filesShown = fileList();
        subFolderShown = folderItem(path("sub")) != nullptr;
        folderShown = control<QLabel>("Label3")->text();
        driveShown = control<QComboBox>("Drive1")->currentText();
    });
    QCOMPARE(filesShown, QStringList{"a.dtb"});
    QVERIFY(subFolderShown);
    QCOMPARE(folderShown, m_folder->path());
    QCOMPARE(driveShown, QStorageInfo(m_folder->path()).rootPath());
}

void tst_FileBrowserDialog::startFolderGoneGivesWay_data()
{
    QTest::addColumn<FileBrowserDialog::Mode>("mode");
    // Decides whether the folder is removed before or after initialise(). Gone before, the dialog
    // starts in the home folder; gone after, it falls back to the parent when first shown.
    QTest::addColumn<bool>("goneAtStartUp");
    QTest::addRow("removed before the first show for opening: its parent")
        << FileBrowserDialog::Mode::Open << false;
    QTest::addRow("removed before the first show for saving: its parent")
        << FileBrowserDialog::Mode::SaveAs << false;
    QTest::addRow("missing at start-up: the home folder") << FileBrowserDialog::Mode::Open << true;
}

void tst_FileBrowserDialog::startFolderGoneGivesWay()
{
    QFETCH(FileBrowserDialog::Mode, mode);
    QFETCH(bool, goneAtStartUp);
    createFile("top.dtb");
    QVERIFY(QDir(m_folder->path()).mkdir("start"));
    createFile("start/inner.dtb");
    if (goneAtStartUp)
        QVERIFY(QDir(path("start")).removeRecursively());
    // Given the path in both cases, also when nothing is there any more.
    m_dialog->initialise(path("start"));
    if (!goneAtStartUp)
        QVERIFY(QDir(path("start")).removeRecursively());
    const QString expected = goneAtStartUp ? QDir::cleanPath(QDir::homePath()) : m_folder->path();

    QString folderShown;
    QStringList filesShown;
    showThroughShowFor(mode, [&] {
        folderShown = control<QLabel>("Label3")->text();
        filesShown = fileList();
    });
    QCOMPARE(folderShown, expected);
    QCOMPARE(m_dialog->currentFolder(), expected);
    // What the home folder holds differs from machine to machine, so the files are checked only
    // for the parent.
    if (!goneAtStartUp)
        QCOMPARE(filesShown, QStringList{"top.dtb"});
}

QTEST_MAIN(tst_FileBrowserDialog)
#include "tst_filebrowserdialog.moc"
