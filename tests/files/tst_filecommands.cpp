/*
 * Exercises the file commands of a vocabulary program from the outside: it triggers menu items or
 * closes the window, and sometimes calls the read and write methods directly. Before each test,
 * init() makes a temporary folder with a small database in it and starts a program on that folder;
 * cleanup() takes both down again. Dialogs are modal, so a test first queues the answers and
 * browser runs in the order they will be needed, then triggers the command, then compares message
 * boxes, captions, program state and the bytes on disk. Queuing after the trigger would be too
 * late, as the command has finished by the time the trigger returns.
 */
#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/database/termdatabase.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/files/filecommands.h"
#include "core/platform/saferead.h"
#include "core/platform/screentext.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/smallfilesystem.h"
#include "support/testends.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The first line is the description. Each term then stands on its own line, with its class and a
// fact below it on lines that start with a tab, and a blank line ends the term. A save adds
// comment lines after the description, so a file still equal to these bytes has not been
// rewritten.
const QByteArray SpanishBytes = "Spanish verbs\r\nhablar\r\n\tVerbs\r\n\tto speak\r\n\r\nser\r\n\tVerbs\r\n\tto be\r\n";

// A browser run that types `name` into the name box and presses the action button.
ScriptedDialogs::ModalHandler typeAndPress(const QString &name)
{
    // The name is captured by value because the handler usually runs long after typeAndPress() has
    // returned, when the queued browser opens.
    return [name](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
        dialog.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        // click() runs the connected slots before it returns, including any question they ask, so
        // the result read here already reflects the press.
        return dialog.result();
    };
}

ScriptedDialogs::ModalHandler pressCancel()
{
    return [](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        return dialog.result();
    };
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file. A negative
    // contains() check on it therefore passes for a missing file too, while a comparison with
    // expected bytes fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// supplies rows for the test of the same name, and init() and cleanup() run around every row, so
// no row sees files or program state left by the one before.
class tst_FileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadThroughTheBrowser();
    void failedLoadKeepsTheOpenDatabase_data();
    void failedLoadKeepsTheOpenDatabase();
    void longTextsAreCutWhereShown();
    void controlCharactersShowWhereShown();
    void loadForgetsTheMissesOfTheLastQuiz();
    void limitMessageAfterOneThousandTerms();
    void saveOverAFileReadToTheLimitAsks_data();
    void saveOverAFileReadToTheLimitAsks();
    void saveAsOntoAFileReadToTheLimitAsks_data();
    void saveAsOntoAFileReadToTheLimitAsks();
    void saveQuestionDecidesWhetherCallersGoOn_data();
    void saveQuestionDecidesWhetherCallersGoOn();
    void untitledSaveQuestionOffersYesAndNoOnly();
    void dismissedUntitledSaveQuestionChangesNothing_data();
    void dismissedUntitledSaveQuestionChangesNothing();
    void saveWritesTheOpenFile();
    void saveAsMovesTheDatabaseToTheNewName();
    void untitledSaveCancelledWritesNothing();
    void failedSaveReportsAndStaysUnsaved();
    void saveFaultsKeepTheOldFile_data();
    void saveFaultsKeepTheOldFile();
    void recentFileItemsReopenAndForgetMissingFiles();
    void createNewDatabase_data();
    void createNewDatabase();
    void exitKeepsTheRecentFilesForTheNextStart_data();
    void exitKeepsTheRecentFilesForTheNextStart();
    void cancelledExitLeavesTheSettingsFileAlone();

private:
    // Joins a name to the temporary folder without looking at the disk, so it also serves for
    // files that must not exist and for nested names such as "link/big.dtb".
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A failed check in here, as in the other helpers, returns from the helper alone: the test is
    // marked as failed, but its body carries on.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    // big.dtb, of 1500 terms, opened: the read stops at 1000.
    void openBigFile(ScriptedProgram &program);
    void loadSpanish(ScriptedProgram &program);

    // Declared before the program so that implicit destruction, which runs in reverse order, also
    // ends the program before its folder is deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedProgram> m_program;
};

void tst_FileCommands::initTestCase()
{
    // Points QStandardPaths at test locations, so that nothing looked up through it reads or
    // changes the settings of the user who runs the tests.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_FileCommands::init()
{
    // The order matters: the folder has to exist before the database is written into it, and the
    // program is given the path of that folder when it is built.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(QStringLiteral("spanish.dtb"), SpanishBytes);
    m_program = std::make_unique<ScriptedProgram>(m_dir->path());
}

void tst_FileCommands::cleanup()
{
    // The pointer is still null when init() stopped at its folder check, and then there is no
    // script to look at.
    if (m_program) {
        verifyScriptPlayed(m_program->dialogs);
    }
    // The program goes before the folder, because destroying the QTemporaryDir deletes the
    // directory with everything in it while the program may still refer to paths there.
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_FileCommands::writeFile(const QString &name, const QByteArray &bytes) const
{
    // WriteOnly empties an existing file first. The destructor closes the file on return, so the
    // bytes are on disk before the program is asked to open them.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_FileCommands::loadSpanish(ScriptedProgram &program)
{
    // Queued before the trigger, since the menu action opens the browser and waits for it. The
    // bare file name resolves to the program's folder, as the full DatabasePath checked in
    // loadThroughTheBrowser() shows.
    program.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("spanish.dtb")));
    control<QAction>(program.window, "mnu_FileLoad")->trigger();
}

void tst_FileCommands::loadThroughTheBrowser()
{
    ScriptedProgram &p = *m_program;
    // A child of a hidden window reports isVisible() as false whatever its own state, so the
    // window must be up for the visibility checks below to mean anything.
    p.window.show();
    loadSpanish(p);

    // The caption is put together from the database's description, the file name without its
    // folder, and the number of terms, here "Spanish verbs", "spanish.dtb" and 2.
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  Spanish verbs (spanish.dtb--2 terms)"));
    QCOMPARE(p.database.TermCount, 2);
    QVERIFY(p.database.isLoaded());
    QVERIFY(p.database.isSaved());
    QCOMPARE(p.database.DatabasePath, path(QStringLiteral("spanish.dtb")));
    QCOMPARE(p.session.LastFilePath, path(QStringLiteral("spanish.dtb")));
    QCOMPARE(control<QAction>(p.window, "mnu_FileRecent1")->text(), QStringLiteral("&1:  spanish.dtb"));
    QVERIFY(control<QAction>(p.window, "mnu_FileRecent1")->isVisible());
    // The review starts: the wait text is gone and the drill controls and menus are up.
    QVERIFY(p.window.printedLines().isEmpty());
    QVERIFY(control<QLabel>(p.window, "Label14")->isVisible());
    QVERIFY(control<QAction>(p.window, "mnu_FileSave")->isEnabled());
    QVERIFY(!p.browser().isVisible());
}

void tst_FileCommands::failedLoadKeepsTheOpenDatabase_data()
{
    // The name does more than name the file: its first letters tell the test how to set up the
    // path. That is why the folder and missing rows carry empty bytes that are never written.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The line the box adds to its own text.
    QTest::addColumn<QString>("cause");
    QTest::addRow("an empty file") << QStringLiteral("empty.dtb") << QByteArray() << QStringLiteral("The file is empty.");
    QTest::addRow("a folder") << QStringLiteral("folder.dtb") << QByteArray() << QStringLiteral("It is a folder, not a file.");
    // A database in its first bytes, then zeros up to one byte over the size limit.
    QTest::addRow("a file over the size limit") << QStringLiteral("oversize.dtb") << QByteArray("Big\r\nterm\r\n")
                                                << QStringLiteral("The file is larger than 256 MiB.");
    // Gone since it was chosen (a recent file, a file named on the command line).
    QTest::addRow("a file that does not exist") << QStringLiteral("missing.dtb") << QByteArray()
                                                << QStringLiteral("The file does not exist.");
}

void tst_FileCommands::failedLoadKeepsTheOpenDatabase()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    // "folder" makes a directory, "missing" leaves the path absent, and other names become files.
    // An "oversize" file is then stretched to one byte past the limit, the smallest size that has
    // to be refused.
    if (name.startsWith(QLatin1String("folder")))
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else if (!name.startsWith(QLatin1String("missing")))
        writeFile(name, bytes);
    // Sparse, so it takes no room on the disk.
    if (name.startsWith(QLatin1String("oversize")))
        QVERIFY(QFile::resize(path(name), SafeRead::MostBytes + 1));

    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    // Marked unsaved so that a failed load which resets the flag is noticed: after a plain load
    // the flag already reads as saved, and the check at the end could not tell the difference.
    p.events.setSaved(false);
    const QString caption = p.window.windowTitle();

    p.dialogs.answer(MessageAnswer::Ok);
    // Called directly rather than through the menu. The database is unsaved, yet no save question
    // appears, so the error box is the one box counted below.
    QVERIFY(!p.commands.ReadDatabase(path(name)));
    QCOMPARE(p.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box box = p.dialogs.boxes().last();
    // The two-argument arg() fills both places in one pass, so a percent sign that happened to be
    // in the path would not be taken for the second place.
    QCOMPARE(box.text, QStringLiteral("There was a problem loading the File.\n\nPlease ensure that\n   '%1'\nis a valid database file."
                                      "\n\n%2").arg(path(name), cause));
    QCOMPARE(box.title, QStringLiteral("Error Loading File..."));
    QCOMPARE(box.icon, MessageIcon::Exclamation);

    QCOMPARE(p.window.windowTitle(), caption);
    QCOMPARE(p.database.TermCount, 2);
    // Terms are counted from 1, so the first term of the file is at index 1. Together with the
    // count and the path it shows that the failed read did not replace the open database.
    QCOMPARE(p.database.TermTable[1].Term, QStringLiteral("hablar"));
    QCOMPARE(p.database.DatabasePath, path(QStringLiteral("spanish.dtb")));
    QVERIFY(!p.database.isSaved());
    QVERIFY(p.window.printedLines().isEmpty());
}

// A description, term, class and subcategory of 17 MiB each: the window shows them cut, the
// database keeps them whole, and the class filter still finds the term by its whole class.
void tst_FileCommands::longTextsAreCutWhereShown()
{
    // 17 * 1,048,576 = 17,825,792 characters. The cast comes before the shift so that the size has
    // Qt's own size type throughout. Four such texts make about 68 MiB, well below the 256 MiB
    // limit for a file.
    const qsizetype size = qsizetype(17) << 20;
    const QByteArray description(size, 'd');
    const QByteArray term(size, 't');
    const QByteArray className(size, 'c');
    const QByteArray subcategory(size, 's');
    // The block between [Subcategories] and [End] defines a subcategory with the letter S. The
    // line starting with ";S;" tags its fact with that letter, and the last line is a fact without
    // a tag.
    writeFile(QStringLiteral("long.dtb"), description + "\r\n[Subcategories]\r\n" + subcategory
                                              + ", S\r\n[End]\r\n" + term + "\r\n\t" + className
                                              + "\r\n\t;S; tagged\r\n\tplain fact\r\n");
    ScriptedProgram &p = *m_program;
    p.window.show();
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("long.dtb")));
    control<QAction>(p.window, "mnu_FileLoad")->trigger();

    QCOMPARE(p.database.TermCount, 1);
    QCOMPARE(p.database.DatabaseDescription.size(), size);
    QCOMPARE(p.database.TermTable[1].Class.size(), size);
    // A cut text is exactly MostCharacters long: three characters fewer of the text itself, then
    // three dots in their place. Prefixes such as "1.  " come on top of that length.
    const auto cut = [](char c) { return QString(ScreenText::MostCharacters - 3, QLatin1Char(c)) + u"..."_qs; };
    QCOMPARE(p.window.windowTitle(), u"Vocabrix:  "_qs + cut('d') + u" (long.dtb--1 terms)"_qs);
    QCOMPARE(control<QLabel>(p.window, "Label1")->text(), u"1.  "_qs + cut('t'));
    auto *classes = control<QComboBox>(p.window, "Combo1");
    // The file's single class is at index 2 of the list, after the two entries that do not come
    // from the file.
    QCOMPARE(classes->itemText(2), cut('c'));
    QCOMPARE(control<QAction>(p.window, "mnu_sub1")->text(), cut('s'));

    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so the test emits it itself to make the window act on the new class.
    classes->setCurrentIndex(2);
    emit classes->activated(2);
    QCOMPARE(control<QLabel>(p.window, "Label14")->text(), u"Drill Mode (Class:  "_qs + cut('c') + u")--"_qs);
    // The file has one term. Landing on it shows that the filter matched by the full 17 MiB class,
    // not by the shortened text in the list.
    QCOMPARE(p.session.CurrentTerm, 1);
    // The definition box cuts its lines too, and shows the fact after them.
    const QStringList shownLines = control<QPlainTextEdit>(p.window, "Text2")->toPlainText().split(u"\n"_qs);
    for (const QString &line : shownLines)
        QVERIFY(line.size() <= ScreenText::MostLineCharacters);
    // The plain fact is the last line of the file, so finding it proves that cutting a long line
    // does not swallow the lines that follow.
    QVERIFY(!shownLines.filter(u"plain fact"_qs).isEmpty());
    p.window.hide();
}

// A binary file opened as a database: its NULs and other control characters show as signs in
// the caption, the labels, the lists and the menus, and the text after them is not lost.
void tst_FileCommands::controlCharactersShowWhereShown()
{
    // The explicit length of 68 is needed because the text contains NULs: without it the array
    // would end at the first one, after "EL". Any edit to the literal has to change the number as
    // well.
    writeFile(QStringLiteral("binary.dtb"), QByteArray("EL\0F\x01\r\n[Subcategories]\r\nsu\0b, S\r\n[End]\r\n"
                                                       "te\0rm\x7f\r\n\tcl\0ass\r\n\t;S; fact\r\n", 68));
    ScriptedProgram &p = *m_program;
    p.window.show();
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("binary.dtb")));
    control<QAction>(p.window, "mnu_FileLoad")->trigger();

    QCOMPARE(p.database.TermCount, 1);
    // The database keeps the characters as they were read; the signs are put in where the text is
    // shown.
    QCOMPARE(p.database.TermTable[1].Term, QString(u"te\0rm\x7f"_qs));
    // A control character is shown as U+2400 plus its code, so NUL becomes U+2400 and 0x01 becomes
    // U+2401. DEL, 0x7f, does not follow that sum and is shown as U+2421 in the label below.
    QCOMPARE(p.window.windowTitle(), u"Vocabrix:  EL\u2400F\u2401 (binary.dtb--1 terms)"_qs);
    QCOMPARE(control<QLabel>(p.window, "Label1")->text(), u"1.  te\u2400rm\u2421"_qs);
    QCOMPARE(control<QComboBox>(p.window, "Combo1")->itemText(2), u"cl\u2400ass"_qs);
    QCOMPARE(control<QAction>(p.window, "mnu_sub1")->text(), u"su\u2400b"_qs);
    p.window.hide();
}

// Misses of the last quiz belong to the database they were made in.
void tst_FileCommands::loadForgetsTheMissesOfTheLastQuiz()
{
    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    // Stands in for a finished quiz with two wrong answers. The check that the menu item is
    // enabled comes first, or the final check could pass with an item that had never been on.
    p.review.setLastQuizWrongCount(2);
    p.review.EnterDrillMode();
    QVERIFY(control<QAction>(p.window, "mnu_TermsMissed")->isEnabled());

    // Loading the same file again is enough to forget the misses; it does not take a different
    // database.
    loadSpanish(p);
    QVERIFY(!control<QAction>(p.window, "mnu_TermsMissed")->isEnabled());
}

void tst_FileCommands::limitMessageAfterOneThousandTerms()
{
    // 1001 terms is the smallest number that goes over the limit of 1000, so this covers the
    // boundary itself.
    QByteArray bytes = "Big\r\n";
    for (int i = 1; i <= 1001; ++i)
        bytes += "term " + QByteArray::number(i) + "\r\n\tclass\r\n\r\n";
    writeFile(QStringLiteral("big.dtb"), bytes);

    ScriptedProgram &p = *m_program;
    p.dialogs.answer(MessageAnswer::Ok);
    // Reaching the limit is not a failed read: the call returns true, the first 1000 terms stay
    // open, and the box is an information box rather than a warning.
    QVERIFY(p.commands.ReadDatabase(path(QStringLiteral("big.dtb"))));
    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes()[0].text, QStringLiteral("You have reached the limit\nof 1000 terms."));
    QCOMPARE(p.dialogs.boxes()[0].title, QStringLiteral("Database size exceeded..."));
    QCOMPARE(p.dialogs.boxes()[0].icon, MessageIcon::Information);
    QCOMPARE(p.database.TermCount, 1000);
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  Big (big.dtb--1000 terms)"));
}

void tst_FileCommands::openBigFile(ScriptedProgram &program)
{
    // 1500 terms leave 500 unread, and this is the number the questions in the save tests must
    // quote.
    QByteArray bytes = "Big\r\n";
    for (int i = 1; i <= 1500; ++i)
        bytes += "term " + QByteArray::number(i) + "\r\n\tclass\r\n\tfact\r\n\r\n";
    writeFile(QStringLiteral("big.dtb"), bytes);
    // The script follows the order of events: the browser closes with the file chosen, the read
    // stops at the limit, and then the message about it is answered.
    program.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("big.dtb")));
    program.dialogs.answer(MessageAnswer::Ok); // the limit message
    control<QAction>(program.window, "mnu_FileLoad")->trigger();
    QCOMPARE(program.database.TermCount, 1000);
    // Empties the record of boxes and browser runs, so the callers count from zero and the limit
    // message does not show up in their totals.
    program.dialogs.clear();
}

namespace {

// The terms a file holds: those a read takes and those it leaves unread.
int termsInFile(const QString &path)
{
    // Goes to the file reader directly, without a program or a dialog. For the untouched big.dtb
    // the sum is 1000 + 500 = 1500; after an overwrite it is 1000 + 0.
    const DatabaseFile::LoadOutcome read = DatabaseFile::load(path);
    return read.database.TermCount + read.termsLeftUnread;
}

}

// A database read with the limit reached is never written over its file unasked: every save
// that would write there says how many terms would be lost and offers "Save As..." instead.
void tst_FileCommands::saveOverAFileReadToTheLimitAsks_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<MessageAnswer>("answer");
    // The terms in big.dtb afterwards.
    QTest::addColumn<int>("bigTerms");
    // Whether kept.dtb, the name typed in the Save As the question offers, was written.
    QTest::addColumn<bool>("keptWritten");

    // Three callers with three answers give nine rows. The outcome on disk depends on the answer
    // alone: Cancel leaves 1500 terms, Overwrite leaves 1000, and Save As leaves 1500 and writes
    // the second file.
    for (const char *caller : {"save", "exit", "close box"}) {
        QTest::addRow("%s, Cancel", caller) << QString::fromLatin1(caller) << MessageAnswer::Cancel << 1500 << false;
        QTest::addRow("%s, Overwrite", caller) << QString::fromLatin1(caller) << MessageAnswer::Overwrite << 1000 << false;
        QTest::addRow("%s, Save As", caller) << QString::fromLatin1(caller) << MessageAnswer::SaveAs << 1500 << true;
    }
}

void tst_FileCommands::saveOverAFileReadToTheLimitAsks()
{
    QFETCH(QString, caller);
    QFETCH(MessageAnswer, answer);
    QFETCH(int, bigTerms);
    QFETCH(bool, keptWritten);

    ScriptedProgram &p = *m_program;
    p.window.show();
    openBigFile(p);
    const QString big = path(QStringLiteral("big.dtb"));
    // Exit and the close box first ask whether to save at all, while the save command goes
    // straight to the question about the unread terms.
    const bool ending = caller != QLatin1String("save");
    if (ending) {
        // Something to save, or the program would end without a question.
        QVERIFY(p.database.setTermName(1, QStringLiteral("first term")));
        p.events.setSaved(false);
        p.dialogs.answer(MessageAnswer::Yes);
    }
    // Queued after the Yes above because the question about lost terms comes second. Only the Save
    // As answer leads on to a browser, so only then is a browser run queued.
    p.dialogs.answer(answer);
    if (answer == MessageAnswer::SaveAs)
        p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("kept")));

    if (caller == QLatin1String("save"))
        control<QAction>(p.window, "mnu_FileSave")->trigger();
    else if (caller == QLatin1String("exit"))
        control<QAction>(p.window, "mnu_FileExit")->trigger();
    else
        p.window.close();

    const QList<ScriptedDialogs::Box> boxes = p.dialogs.boxes();
    QVERIFY(!boxes.isEmpty());
    // The last box is the one wanted: for the two ending callers the ordinary save question comes
    // before it. The reference points into the local copy of the list, so it stays valid when more
    // boxes are shown later.
    const ScriptedDialogs::Box &question = boxes.last();
    QCOMPARE(question.text, QStringLiteral("The File '%1'\nholds 500 terms more than the 1000 terms that were read.\n\n"
                                           "Saving over it would lose those 500 terms.\n\n"
                                           "Choose \"Save As...\" to save the database under another name.")
                                .arg(big));
    QCOMPARE(question.title, QStringLiteral("Save Database..."));
    QCOMPARE(question.icon, MessageIcon::Exclamation);
    QCOMPARE(question.buttons, MessageButtons::SaveAsOverwriteCancel);
    // Save As is the default button, so pressing Enter without reading does not choose the answer
    // that loses terms.
    QCOMPARE(question.defaultButton, std::optional<MessageAnswer>(MessageAnswer::SaveAs));

    QCOMPARE(termsInFile(big), bigTerms);
    // The name was typed as "kept", and the save adds the .dtb extension.
    QCOMPARE(QFile::exists(path(QStringLiteral("kept.dtb"))), keptWritten);
    if (keptWritten)
        QCOMPARE(termsInFile(path(QStringLiteral("kept.dtb"))), 1000);
    const bool saved = answer != MessageAnswer::Cancel;
    // A cancelled question keeps the program running with its database as it was.
    QCOMPARE(p.window.isVisible(), !(ending && saved));
    // The one unsaved outcome is a cancelled exit or close, where a term had been changed.
    // Cancelling the plain save leaves the flag as the load set it, since nothing was edited.
    QCOMPARE(p.database.isSaved(), saved || !ending);
    QCOMPARE(p.database.DatabasePath, keptWritten ? path(QStringLiteral("kept.dtb")) : big);
    if (answer == MessageAnswer::Overwrite) {
        // The file holds what was read now: the next save has nothing to ask.
        control<QAction>(p.window, "mnu_FileSave")->trigger();
        // The number of boxes has not grown, so the second save asked nothing. The file now holds
        // the 1000 terms in memory and no longer has unread ones to lose.
        QCOMPARE(p.dialogs.boxes().size(), boxes.size());
    }
    p.window.hide();
}

// The file browser's Save As onto the file itself: its overwrite question, then this one, whose
// Cancel keeps the browser open for another name.
void tst_FileCommands::saveAsOntoAFileReadToTheLimitAsks_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("bigTerms");
    QTest::addRow("Cancel") << MessageAnswer::Cancel << 1500;
    QTest::addRow("OK") << MessageAnswer::Ok << 1000;
}

void tst_FileCommands::saveAsOntoAFileReadToTheLimitAsks()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(int, bigTerms);

    ScriptedProgram &p = *m_program;
    openBigFile(p);
    const QString big = path(QStringLiteral("big.dtb"));
    bool stayedOpen = false;
    // Named another way, through a link to the folder: still the same file.
    QVERIFY(QFile::link(m_dir->path(), path(QStringLiteral("link"))));
    // Capturing by reference is fine here because the handler runs inside the trigger below, while
    // these locals still exist.
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), [&](QDialog &dialog) {
        typeAndPress(path(QStringLiteral("link/big.dtb")))(dialog);
        // By the time the press returns, both questions have been answered. A browser that is
        // still visible has therefore turned the name down, and it is then closed with its own
        // Cancel button.
        stayedOpen = dialog.isVisible();
        if (stayedOpen)
            dialog.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        return dialog.result();
    });
    // Two boxes are expected in this order: the browser's question about an existing file, then
    // the one about the unread terms, which takes the row's answer.
    p.dialogs.answer(MessageAnswer::Ok); // the browser's: the file exists
    p.dialogs.answer(answer);
    control<QAction>(p.window, "mnu_FileSaveAs")->trigger();

    QCOMPARE(p.dialogs.boxes().size(), 2);
    const ScriptedDialogs::Box &question = p.dialogs.boxes().last();
    // The message repeats the path as it was typed, through the link, although the comparison has
    // to see past the link to find that it is the open file. The buttons are OK and Cancel because
    // the user is already in a Save As.
    QCOMPARE(question.text, QStringLiteral("The File '%1'\nholds 500 terms more than the 1000 terms that were read.\n\n"
                                           "Saving over it would lose those 500 terms.\n\n"
                                           "Do you wish to overwrite it all the same?")
                                .arg(path(QStringLiteral("link/big.dtb"))));
    QCOMPARE(question.buttons, MessageButtons::OkCancel);
    QCOMPARE(question.defaultButton, std::optional<MessageAnswer>(MessageAnswer::Cancel));
    QCOMPARE(stayedOpen, answer == MessageAnswer::Cancel);
    QCOMPARE(termsInFile(big), bigTerms);
    // Cancel here is expected to leave the database marked unsaved, whereas cancelling the plain
    // save in saveOverAFileReadToTheLimitAsks() leaves it marked saved.
    QCOMPARE(p.database.isSaved(), answer == MessageAnswer::Ok);
}

// Every caller of the save question, for a named database with unsaved changes: the answer,
// whether the caller went on, and whether the file was written.
void tst_FileCommands::saveQuestionDecidesWhetherCallersGoOn_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");

    // Each caller has its own caption for the question, except that Exit and the close box share
    // one because both end the program.
    const QList<QPair<QString, QString>> callers = {
        {QStringLiteral("load"), QStringLiteral("Load New File...")},
        {QStringLiteral("recent"), QStringLiteral("Open File...")},
        {QStringLiteral("exit"), QStringLiteral("Exit Program...")},
        {QStringLiteral("close box"), QStringLiteral("Exit Program...")},
    };
    for (const auto &[caller, title] : callers) {
        // Yes and No both let the caller continue, and they differ in whether the file is written.
        // Cancel does neither. With four callers this makes twelve rows.
        QTest::addRow("%s, Yes", qPrintable(caller)) << caller << MessageAnswer::Yes << title << true << true;
        QTest::addRow("%s, No", qPrintable(caller)) << caller << MessageAnswer::No << title << true << false;
        QTest::addRow("%s, Cancel", qPrintable(caller)) << caller << MessageAnswer::Cancel << title << false << false;
    }
}

void tst_FileCommands::saveQuestionDecidesWhetherCallersGoOn()
{
    QFETCH(QString, caller);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, title);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);

    ScriptedProgram &p = *m_program;
    p.window.show();
    loadSpanish(p);
    // The exclamation mark makes the edit easy to find: "hablar!" does not occur in the original
    // file, so its presence on disk means that the save took place.
    QVERIFY(p.database.setTermName(1, QStringLiteral("hablar!")));
    p.events.setSaved(false);
    p.dialogs.answer(answer);

    bool wentOn = false;
    // Going on looks different for each caller, so each branch has its own sign of it: a second
    // browser, a reread file, a hidden window, or an accepted close.
    if (caller == QLatin1String("load")) {
        // The browser run is queued only if the command should get that far. Cancelling it there
        // is enough, as the second browser itself is the proof that the load went on.
        if (goesOn)
            p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), pressCancel());
        control<QAction>(p.window, "mnu_FileLoad")->trigger();
        wentOn = p.dialogs.modalsShown().size() == 2; // the first load's browser, then this one
    } else if (caller == QLatin1String("recent")) {
        // The first recent file is the open one, so going on means reading it again: "hablar!"
        // after Yes and "hablar" after No. After Cancel the database is still unsaved, and the
        // expression is false.
        control<QAction>(p.window, "mnu_FileRecent1")->trigger();
        // Going on rereads the file from the disk.
        wentOn = p.database.isSaved() && p.database.TermTable[1].Term == (written ? u"hablar!"_qs : u"hablar"_qs);
    } else if (caller == QLatin1String("exit")) {
        control<QAction>(p.window, "mnu_FileExit")->trigger();
        wentOn = !p.window.isVisible();
    } else {
        // close() returns whether the window accepted the close, which is false after Cancel.
        wentOn = p.window.close();
    }

    QCOMPARE(p.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box question = p.dialogs.boxes().first();
    {
        QCOMPARE(question.text, QStringLiteral("Do you wish to save changes to\n'%1'?").arg(path(QStringLiteral("spanish.dtb"))));
        QCOMPARE(question.title, title);
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
    }
    QCOMPARE(wentOn, goesOn);
    QCOMPARE(contentsOf(path(QStringLiteral("spanish.dtb"))).contains("hablar!"), written);
    p.window.hide();
}

// An untitled database: the question has no Cancel; Yes opens the browser, and cancelling it
// there keeps the program running.
void tst_FileCommands::untitledSaveQuestionOffersYesAndNoOnly()
{
    ScriptedProgram &p = *m_program;
    p.window.show();
    loadSpanish(p);
    // Removing the path and the file name turns the loaded database into an untitled one.
    // spanish.dtb stays in the folder but is no longer tied to it.
    p.database.DatabasePath.clear();
    p.database.DatabaseFileName.clear();
    p.events.setSaved(false);

    p.dialogs.answer(MessageAnswer::Yes);
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), pressCancel());
    control<QAction>(p.window, "mnu_FileExit")->trigger();

    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes()[0].text, QStringLiteral("Do you wish to save changes?"));
    QCOMPARE(p.dialogs.boxes()[0].buttons, MessageButtons::YesNo);
    // The same browser serves for loading and saving. Its caption and button text are still set
    // after it has closed, which lets the test read them here.
    QCOMPARE(p.browser().windowTitle(), QStringLiteral("Save Database As..."));
    QCOMPARE(p.browser().findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Save"));
    QVERIFY(p.window.isVisible());
    // The settings file is written on the way out, so its absence confirms that the exit stopped
    // before that point.
    QVERIFY(!QFile::exists(path(QStringLiteral("vocabrx.ini"))));
    p.window.hide();
}

void tst_FileCommands::dismissedUntitledSaveQuestionChangesNothing_data()
{
    // Holds the object name of the menu item to trigger. The close box has no such item, and its
    // empty string makes the test call close() instead.
    QTest::addColumn<QString>("item");

    QTest::addRow("exit") << QStringLiteral("mnu_FileExit");
    QTest::addRow("load") << QStringLiteral("mnu_FileLoad");
    QTest::addRow("create new") << QStringLiteral("mnu_FileNew");
    QTest::addRow("recent file") << QStringLiteral("mnu_FileRecent1");
    QTest::addRow("close box") << QString();
}

// Escape on the Yes/No question of an untitled database is not No: the command that asked
// stops, and the work typed in stays.
void tst_FileCommands::dismissedUntitledSaveQuestionChangesNothing()
{
    QFETCH(QString, item);

    ScriptedProgram &p = *m_program;
    p.window.show();
    loadSpanish(p);
    p.database.DatabasePath.clear();
    p.database.DatabaseFileName.clear();
    p.database.TermTable[1].Term = QStringLiteral("hablar!");
    p.events.setSaved(false);
    // A full copy taken after the edit, so the comparison below covers every entry of the term
    // table and not just the one changed.
    const TermDatabase before = p.database;

    // Closes the question without choosing a button, as Escape does. It must not be taken for No,
    // which would let the command throw the edit away.
    p.dialogs.dismiss();
    if (item.isEmpty())
        QVERIFY(!p.window.close());
    else
        p.window.findChild<QAction *>(item)->trigger();

    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes()[0].buttons, MessageButtons::YesNo);
    // The load and create rows would open another window if they went on, so a count of one shows
    // that the command stopped at the question.
    QCOMPARE(p.dialogs.modalsShown().size(), 1); // only the first load's browser
    QVERIFY(p.window.isVisible());
    QCOMPARE(p.database.TermTable, before.TermTable);
    QCOMPARE(p.database.TermCount, before.TermCount);
    QVERIFY(!p.database.isSaved());
    QVERIFY(!contentsOf(path(QStringLiteral("spanish.dtb"))).contains("hablar!"));
    QVERIFY(!QFile::exists(path(QStringLiteral("vocabrx.ini"))));
    p.window.hide();
}

void tst_FileCommands::saveWritesTheOpenFile()
{
    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    // Changing the second term gives a difference to look for in the file: "ser" becomes "estar"
    // while its class and fact stay.
    QVERIFY(p.database.setTermName(2, QStringLiteral("estar")));
    p.events.setSaved(false);

    control<QAction>(p.window, "mnu_FileSave")->trigger();

    QVERIFY(p.database.isSaved());
    // The whole file is compared. A save inserts comment lines beginning with an apostrophe after
    // the description, puts a blank line between terms, and writes none after the last one.
    QCOMPARE(contentsOf(path(QStringLiteral("spanish.dtb"))),
             QByteArray("Spanish verbs\r\n'\r\n'    Created by Vocabrix for Win '95: v1.01\r\n'\r\n"
                        "hablar\r\n\tVerbs\r\n\tto speak\r\n\r\nestar\r\n\tVerbs\r\n\tto be\r\n"));
}

void tst_FileCommands::saveAsMovesTheDatabaseToTheNewName()
{
    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    // Already exists with other contents, so saving onto it must ask first, and a successful
    // overwrite can be told from the old text by its first line.
    writeFile(QStringLiteral("other.dtb"), "Other\r\nx\r\n");
    // The script covers two Save As runs. The first uses a browser and the overwrite answer; the
    // second uses a browser alone, because no NOTES.dtb exists yet.
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("other.dtb")));
    p.dialogs.answer(MessageAnswer::Ok); // overwrite
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("NOTES")));

    control<QAction>(p.window, "mnu_FileSaveAs")->trigger();
    QCOMPARE(p.dialogs.boxes().last().title, QStringLiteral("Save Database..."));
    QVERIFY(contentsOf(path(QStringLiteral("other.dtb"))).startsWith("Spanish verbs\r\n"));

    // A name without an extension is a database's name.
    control<QAction>(p.window, "mnu_FileSaveAs")->trigger();
    QCOMPARE(p.database.DatabaseFileName, QStringLiteral("NOTES.dtb"));
    QCOMPARE(p.database.DatabasePath, path(QStringLiteral("NOTES.dtb")));
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  Spanish verbs (NOTES.dtb--2 terms)"));
    QVERIFY(contentsOf(path(QStringLiteral("NOTES.dtb"))).startsWith("Spanish verbs\r\n"));
    // The newest name comes first and there are four places, so with three files used the last
    // caption is empty.
    QCOMPARE(p.commands.recentFiles().menuCaptions(),
             (QStringList{"&1:  NOTES.dtb", "&2:  other.dtb", "&3:  spanish.dtb", QString()}));

    // Saving again does not add the name twice.
    control<QAction>(p.window, "mnu_FileSave")->trigger();
    QCOMPARE(p.commands.recentFiles().menuCaptions()[1], QStringLiteral("&2:  other.dtb"));
}

void tst_FileCommands::untitledSaveCancelledWritesNothing()
{
    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    p.database.DatabasePath.clear();
    p.database.DatabaseFileName.clear();
    p.events.setSaved(false);
    // A plain save of an untitled database has no file to write to, so it opens the browser, and
    // cancelling there ends the command.
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), pressCancel());

    control<QAction>(p.window, "mnu_FileSave")->trigger();

    QVERIFY(!p.database.isSaved());
    QCOMPARE(p.session.quizMode(), QuizMode::Review);
    // Listing the folder catches a file under whatever name it might have been written, including
    // a settings file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"spanish.dtb"});
}

void tst_FileCommands::failedSaveReportsAndStaysUnsaved()
{
    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    const QString caption = p.window.windowTitle();
    // The parent folder does not exist, so the file cannot be created at all, whatever the rights
    // of the user running the test.
    const QString missingFolder = path(QStringLiteral("no-such-folder/x.dtb"));
    p.dialogs.answer(MessageAnswer::Ok);

    p.commands.WriteDatabase(missingFolder);

    // The load left the database marked saved and nothing has cleared that since, so it is the
    // failed write that marks it unsaved.
    QVERIFY(!p.database.isSaved());
    QCOMPARE(p.dialogs.boxes().last().text,
             QStringLiteral("There was a problem creating the File,\n'%1'\n\nPlease ensure the file name is valid."
                            "\n\nThe folder does not exist.").arg(missingFolder));
    QCOMPARE(p.dialogs.boxes().last().title, QStringLiteral("Error Saving File..."));
    // The caption and the recent files still name the old file: a path that could not be written
    // must not be taken over as the open one.
    QCOMPARE(p.window.windowTitle(), caption);
    QCOMPARE(p.commands.recentFiles().menuCaptions()[0], QStringLiteral("&1:  spanish.dtb"));
}

// Saves that fail as a user's saves do: the box says so, the file on the disk is the one
// loaded, no temporary file is left beside it, and the database stays unsaved.
void tst_FileCommands::saveFaultsKeepTheOldFile_data()
{
    // Tells which of two messages to expect. On a full disk the save gets as far as writing and
    // fails there; in the other three rows the file cannot be created or replaced, and that
    // message names the path.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("writeFailed");
    QTest::addColumn<QString>("cause");
    QTest::addRow("the disk is full") << QStringLiteral("full") << true << QStringLiteral("The disk is full.");
    QTest::addRow("the folder is not writable") << QStringLiteral("read-only") << false
                                                << QStringLiteral("The folder is read-only.");
    QTest::addRow("a folder stands in the file's place") << QStringLiteral("folder") << false
                                                         << QStringLiteral("It is a folder, not a file.");
    QTest::addRow("the folder is gone") << QStringLiteral("gone") << false << QStringLiteral("The folder does not exist.");
}

void tst_FileCommands::saveFaultsKeepTheOldFile()
{
    QFETCH(QString, fault);
    QFETCH(bool, writeFailed);
    QFETCH(QString, cause);

    // A filesystem of its own where the fault is the filesystem's.
    std::unique_ptr<SmallFilesystem> filesystem;
    QString folder = path(QStringLiteral("databases"));
    // Filling a disk or making it read-only must not touch the real one, so these two faults get a
    // small filesystem of 64 * 1024 = 65,536 bytes. Where it cannot be mounted, the row is skipped
    // rather than failed.
    if (fault == QLatin1String("full") || fault == QLatin1String("read-only")) {
        filesystem = std::make_unique<SmallFilesystem>(64 * 1024);
        if (!filesystem->isMounted())
            QSKIP(qPrintable(filesystem->whyNot()));
        folder = filesystem->path();
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    const QString file = folder + QStringLiteral("/spanish.dtb");
    {
        // The inner block closes the file before the program opens it. Comparing the count
        // returned by write() catches a database that was cut short before the test proper begins.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(SpanishBytes), SpanishBytes.size());
    }

    ScriptedProgram &p = *m_program;
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(file));
    control<QAction>(p.window, "mnu_FileLoad")->trigger();
    QCOMPARE(p.database.DatabasePath, file);
    const QString caption = p.window.windowTitle();
    // Larger than the file, so a full disk cannot take it.
    p.database.TermTable[1].setFacts({QString(20000, QLatin1Char('f'))});
    // The facts were changed directly in the table, so the unsaved mark has to be set by hand.
    p.events.setSaved(false);

    // The fault is brought in after the load, since the same state beforehand would stop the load
    // and the save would never be tried.
    if (fault == QLatin1String("full")) {
        QVERIFY(filesystem->fill(QStringLiteral("filler")));
    } else if (fault == QLatin1String("read-only")) {
        QVERIFY(filesystem->makeReadOnly());
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
    }

    p.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(p.window, "mnu_FileSave")->trigger();

    QCOMPARE(p.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box box = p.dialogs.boxes().first();
    QCOMPARE(box.text, (writeFailed ? DatabaseMessages::writeFailed() : DatabaseMessages::createFailed(file))
                           + QStringLiteral("\n\n") + cause);
    QCOMPARE(box.title, QStringLiteral("Error Saving File..."));
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    QVERIFY(!p.database.isSaved());
    QCOMPARE(p.window.windowTitle(), caption);
    // The 20,000 characters are still in memory after the failure, so the user can try again or
    // save elsewhere.
    QCOMPARE(p.database.TermTable[1].Fact1.size(), 20000);

    // When a folder has taken the file's place or the directory is gone, there is no old file to
    // compare, so the test checks that the save did not clear away the one or recreate the other.
    if (fault == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
    } else if (fault == QLatin1String("gone")) {
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QCOMPARE(contentsOf(file), SpanishBytes);
        // Hidden entries are listed as well, because a temporary file left behind may have a name
        // starting with a dot. The filler exists in the full-disk row alone, and removeOne() does
        // nothing when it is absent.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeOne(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{QStringLiteral("spanish.dtb")});
    }
}

void tst_FileCommands::recentFileItemsReopenAndForgetMissingFiles()
{
    ScriptedProgram &p = *m_program;
    writeFile(QStringLiteral("french.dtb"), "French\r\nparler\r\n\tVerbs\r\n");
    loadSpanish(p);
    p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), typeAndPress(QStringLiteral("french.dtb")));
    control<QAction>(p.window, "mnu_FileLoad")->trigger();
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  French (french.dtb--1 terms)"));

    // French was loaded last and holds the first place, so Spanish is now the second item. Opening
    // it moves it back to the first and pushes French down to the second.
    control<QAction>(p.window, "mnu_FileRecent2")->trigger();
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  Spanish verbs (spanish.dtb--2 terms)"));
    QCOMPARE(control<QAction>(p.window, "mnu_FileRecent1")->text(), QStringLiteral("&1:  spanish.dtb"));
    // The maximum of the scroll bar follows the number of terms: 2 for Spanish, where the French
    // file has 1.
    QCOMPARE(control<QScrollBar>(p.window, "HScroll1")->maximum(), 2); // the review restarted on the reopened file

    QVERIFY(QFile::remove(path(QStringLiteral("french.dtb"))));
    p.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(p.window, "mnu_FileRecent2")->trigger();
    QCOMPARE(p.dialogs.boxes().last().text, QStringLiteral("Cannot Find File:\n") + path(QStringLiteral("french.dtb")));
    QCOMPARE(p.dialogs.boxes().last().title, QStringLiteral("Error..."));
    // The missing file has been dropped from the list, which leaves one name, so the second menu
    // item has nothing to show and is hidden.
    QVERIFY(!control<QAction>(p.window, "mnu_FileRecent2")->isVisible());
    QVERIFY(control<QAction>(p.window, "mnu_FileRecent1")->isVisible());
    QCOMPARE(p.database.TermCount, 2);
}

void tst_FileCommands::createNewDatabase_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");

    // With nothing to save no question is asked, so the answer in this row is a filler that is
    // never queued.
    QTest::addRow("nothing to save") << false << MessageAnswer::No << true << false;
    QTest::addRow("unsaved, Yes saves first") << true << MessageAnswer::Yes << true << true;
    QTest::addRow("unsaved, No discards") << true << MessageAnswer::No << true << false;
    QTest::addRow("unsaved, Cancel keeps the database") << true << MessageAnswer::Cancel << false << false;
}

// After the save question the open database is emptied and handed to the editor.
void tst_FileCommands::createNewDatabase()
{
    QFETCH(bool, unsaved);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);

    ScriptedProgram &p = *m_program;
    loadSpanish(p);
    // The sample file has no subcategories. They are added here so that the checks below can show
    // that creating a new database clears them.
    p.database.SubcategoryTable = {{QStringLiteral("Irregular"), QLatin1Char('I')}};
    p.database.HasSubcategories = true;
    if (unsaved) {
        QVERIFY(p.database.setTermName(1, QStringLiteral("hablar!")));
        p.events.setSaved(false);
        p.dialogs.answer(answer);
    }
    p.review.printLines({QStringLiteral("printed")});
    // Has to exist before the command is triggered, because a spy records only the signals emitted
    // after it was connected.
    const QSignalSpy created(&p.commands, &FileCommands::newDatabaseCreated);
    TermDatabase handedOver;
    QString editorTitle;
    if (goesOn) {
        // Copies the database while the editor is open, which is the moment it is handed over.
        // Checking after the command would look at whatever state is left once the editor has
        // closed. After Cancel no editor is expected, so none is queued.
        p.dialogs.onModal(QStringLiteral("frm_edit2"), [&](QDialog &editor) {
            handedOver = p.database;
            editorTitle = editor.windowTitle();
            return editor.result();
        });
    }

    control<QAction>(p.window, "mnu_FileNew")->trigger();

    QCOMPARE(p.dialogs.boxes().size(), unsaved ? 1 : 0);
    if (unsaved)
        QCOMPARE(p.dialogs.boxes().first().title, QStringLiteral("Create New Database..."));
    QCOMPARE(contentsOf(path(QStringLiteral("spanish.dtb"))).contains("hablar!"), written);
    QCOMPARE(created.count(), goesOn ? 1 : 0);
    if (!goesOn) {
        QCOMPARE(p.database.TermCount, 2);
        QCOMPARE(p.database.DatabasePath, path(QStringLiteral("spanish.dtb")));
        // This test never shows the main window, so isVisible() would be false for every label.
        // isVisibleTo() asks whether the label would be visible if the window were.
        QVERIFY(control<QLabel>(p.window, "Label14")->isVisibleTo(&p.window));
        return;
    }
    QCOMPARE(editorTitle, QStringLiteral("Editor--Create New Database..."));
    // The editor's own new term, with no name, class or fact yet, is all the emptied database
    // holds (its LineCount counts the editor's fact slots).
    QCOMPARE(handedOver.TermCount, 1);
    // Works on a copy, with the one field that the editor has already set put back to zero, so the
    // rest can be compared with an empty record in one step.
    TermRecord newTerm = handedOver.TermTable[1];
    newTerm.LineCount = 0;
    QCOMPARE(newTerm, TermRecord());
    // Index 1 holds the editor's new term and is checked above, so the comparison starts at 2.
    // That leaves two fewer than the size of the table, and each of them must be an empty record.
    QCOMPARE(handedOver.TermTable.mid(2), QList<TermRecord>(TermDatabase::TermTableSize - 2));
    QVERIFY(handedOver.SubcategoryTable.isEmpty());
    QVERIFY(!handedOver.HasSubcategories);
    QCOMPARE(handedOver.DatabaseDescription, QStringLiteral("No Description"));
    QVERIFY(handedOver.DatabasePath.isEmpty());
    QVERIFY(handedOver.DatabaseFileName.isEmpty());
    // The new database counts as unsaved and not loaded from the start, since it has no file
    // behind it yet.
    QVERIFY(!handedOver.isSaved());
    QVERIFY(!handedOver.isLoaded());
    QCOMPARE(p.review.classLists().DistinctClassCount(), 0);
    QVERIFY(p.window.printedLines().isEmpty());
    QVERIFY(!control<QLabel>(p.window, "Label14")->isVisibleTo(&p.window));
    // The review window's caption waits for the editor to close.
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  Spanish verbs (spanish.dtb--2 terms)"));
}

// "E&xit" and the window's close box, which most users close with, both keep the list.
void tst_FileCommands::exitKeepsTheRecentFilesForTheNextStart_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addRow("Exit") << false;
    QTest::addRow("close box") << true;
}

void tst_FileCommands::exitKeepsTheRecentFilesForTheNextStart()
{
    QFETCH(bool, closeBox);
    {
        ScriptedProgram &p = *m_program;
        p.window.show();
        loadSpanish(p);
        if (closeBox)
            QVERIFY(p.window.close());
        else
            control<QAction>(p.window, "mnu_FileExit")->trigger();
        QVERIFY(!p.window.isVisible());
    }
    // The file has a header line and then four lines, one for each place in the list. With one
    // name in use, the remaining three are empty but still written.
    QCOMPARE(contentsOf(path(QStringLiteral("vocabrx.ini"))),
             "[Recent Files]\r\n" + path(QStringLiteral("spanish.dtb")).toUtf8() + "\r\n\r\n\r\n\r\n");

    // A second program on the same folder plays the next start. It shares no memory with the
    // first, so the name in its menu can only have come from the file.
    ScriptedProgram next(m_dir->path());
    QVERIFY(control<QAction>(next.window, "mnu_FileRecent1")->isVisible());
    QCOMPARE(control<QAction>(next.window, "mnu_FileRecent1")->text(), QStringLiteral("&1:  spanish.dtb"));
    QVERIFY(!control<QAction>(next.window, "mnu_FileRecent2")->isVisible());
}

// A close cancelled at the save question leaves the program running and writes nothing.
void tst_FileCommands::cancelledExitLeavesTheSettingsFileAlone()
{
    ScriptedProgram &p = *m_program;
    p.window.show();
    loadSpanish(p);
    // Setting the mark without an edit is enough to bring up the question: the program goes by the
    // flag and does not compare the terms.
    p.events.setSaved(false);
    p.dialogs.answer(MessageAnswer::Cancel);
    QVERIFY(!p.window.close());
    QVERIFY(p.window.isVisible());
    QVERIFY(!QFile::exists(path(QStringLiteral("vocabrx.ini"))));
    p.window.hide();
}

// Supplies a main() that creates the application object needed for windows and then runs the
// class. The include after it is required because a class with Q_OBJECT is defined in this source
// file, so its generated code must be compiled along with it.
QTEST_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
