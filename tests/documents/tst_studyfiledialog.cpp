/*
 * Drives the study file dialog through the whole program: a test queues what to do in the modal
 * dialog and how to answer the message box, triggers the menu action, and then looks at the boxes
 * shown and the files on disk. The queue must be filled first, since the dialog and its boxes run
 * inside trigger(). init() gives each test a new folder and program, and cleanup() checks that the
 * queue was played and no window is left. Code inside a dialog records values or returns a
 * negative number instead of using QVERIFY, which cannot leave a lambda that returns int.
 */
#include "ui/documents/studyfiledialog.h"

#include "pdfcopychecks.h"
#include "studywords.h"

#include "core/database/termdatabase.h"
#include "review/reviewfixture.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/testends.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void touch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qWarning("cannot create %s", qPrintable(path));
}

// The program over the study words, its settings file in `folder`.
struct StudyProgram
{
    explicit StudyProgram(const QString &folder)
        : scripted(folder)
    {
        // Clock and words are set before openInReview(), so the window opens on a filled database.
        // The time line of the files compared with a fixture depends on this fixed clock.
        scripted.clock.setNow(studyWordsTime());
        fillStudyWords(database);
        openInReview(scripted.review, scripted.events, database, scripted.session);
    }

    // Built by the first "&Generate Study File...".
    StudyFileDialog &study() { return scripted.program.studyFileDialog(); }

    // Chooses a class as a user would. The classes follow the combination entry in Combo1, hence
    // CombinationPosition + 1 on top of the index in the list. setCurrentIndex() does not emit
    // activated(), so the signal is sent by hand. An unknown name warns and changes nothing.
    void chooseClass(const QString &className)
    {
        const QList<ClassEntry> &entries = scripted.review.classLists().classes();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].Class == className) {
                const int position = i + ClassListModel::CombinationPosition + 1;
                control<QComboBox>(window, "Combo1")->setCurrentIndex(position);
                emit control<QComboBox>(window, "Combo1")->activated(position);
                return;
            }
        }
        qWarning("no class %s", qPrintable(className));
    }

    // Must stay first: the references below are bound to its parts, and members are initialised in
    // the order they are declared.
    ScriptedProgram scripted;
    TermDatabase &database = scripted.database;
    ScriptedDialogs &dialogs = scripted.dialogs;
    ReviewWindow &window = scripted.window;
};

}

class tst_StudyFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okWritesTheFileBesideTheDatabase();
    void upperCaseFollowsTheLabelsBox();
    void classesToPrint_data();
    void classesToPrint();
    void untitledDatabaseGoesToTheHomeFolder();
    void failedWriteKeepsTheDialogOpen();
    void alsoSaveAsPdf_data();
    void alsoSaveAsPdf();

private:
    std::unique_ptr<StudyProgram> m_program;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Lives as long as the test object, unlike the folder and program above, which init() makes
    // anew. A file written here must be removed by its test.
    QTemporaryDir m_home;
};

// Points settings and home folder away from the user's own and fixes the locale for day and month
// names. The last check makes sure QDir::homePath() follows HOME; if it fails, Qt Test skips the
// tests, so no study file is written to or removed from the real home folder.
void tst_StudyFileDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QCOMPARE(QDir::homePath(), QDir(m_home.path()).canonicalPath());
}

void tst_StudyFileDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<StudyProgram>(m_folder->path());
    // The dialog proposes a file beside this path. fillStudyWords() sets the file name but not the
    // path, so it is given here.
    m_program->database.DatabasePath = m_folder->filePath(u"words.dtb"_s);
}

// The order counts: the script is checked while the program still exists, then the program goes
// with its windows, and after that a window still open is a leftover.
void tst_StudyFileDialog::cleanup()
{
    verifyScriptPlayed(m_program->dialogs);
    m_program.reset();
    verifyNoWindowLeftOpen();
}

void tst_StudyFileDialog::okWritesTheFileBesideTheDatabase()
{
    StudyProgram &program = *m_program;
    touch(m_folder->filePath(u"STUDY_1.TXT"_s));
    touch(m_folder->filePath(u"STUDY_3.TXT"_s));
    const QString folder = m_folder->path() + u'/';
    QStringList seen;
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        // Turns a control's state into text such as "enabled checked", so that one list comparison
        // after the dialog covers all the controls.
        const auto state = [](const QWidget *control, bool checked) {
            return QString::fromLatin1(control->isEnabled() ? "enabled" : "disabled")
                   + QString::fromLatin1(checked ? " checked" : "");
        };
        seen << study.windowTitle() << study.Label3->text() << study.Label4->text()
             << state(study.Check1, study.Check1->isChecked()) << state(study.Check2, study.Check2->isChecked())
             << state(study.Frame1, false) << state(study.Option1, study.Option1->isChecked())
             << state(study.Option2, study.Option2->isChecked());
        study.Command1->click();
        return study.result();
    });
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileStudy")->trigger();

    // Without a chosen class Frame1 and its two options are disabled, and Option1 is the one
    // marked.
    QCOMPARE(seen, (QStringList{u"Generate Study File..."_s, u"STUDY_2.TXT"_s, folder, u"enabled checked"_s,
                                u"enabled"_s, u"disabled"_s, u"disabled checked"_s, u"disabled"_s}));
    QCOMPARE(program.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box &box = program.dialogs.boxes().first();
    QCOMPARE(box.title, u"Study File Finished..."_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.text, u"A study file containing 4 terms was saved as \n\n"_s + folder
                           + u"STUDY_2.TXT\n\nIt may now be accessed with a word processor.\n"
                             "[e.g., using \"Import Text\" in Microsoft Word]"_s);
    QCOMPARE(readAll(folder + u"STUDY_2.TXT"_s), readAll(QStringLiteral(VOCABRIX_TEST_DATA "/study-subcategories.txt")));
    QCOMPARE(program.scripted.session.LastFilePath, program.database.DatabasePath);
}

void tst_StudyFileDialog::upperCaseFollowsTheLabelsBox()
{
    StudyProgram &program = *m_program;
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        // Check2 is marked first, then Check1 goes off and on. Check2 must be disabled meanwhile
        // but keep its mark, and the labels must come out in upper case.
        study.Check2->click();
        study.Check1->click();
        // Leaving early skips Command1, so no box appears and the box count below fails.
        if (study.Check2->isEnabled() || !study.Check2->isChecked())
            return -1;
        study.Check1->click();
        if (!study.Check2->isEnabled() || !study.Check2->isChecked())
            return -2;
        study.Command1->click();
        return study.result();
    });
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileStudy")->trigger();
    QCOMPARE(program.dialogs.boxes().size(), 1);
    const QByteArray text = readAll(m_folder->filePath(u"STUDY_1.TXT"_s));
    // The labels are in upper case, the words behind them are not: ";A; a colour" gives
    // "ADJECTIVES:  a colour". The class line gets a label too.
    QVERIFY(text.contains("1.  blue\r\n\tCLASS:  Colours\r\n\tADJECTIVES:  a colour\r\n"));
}

void tst_StudyFileDialog::classesToPrint_data()
{
    QTest::addColumn<QString>("filterClass");
    QTest::addColumn<QStringList>("combination");
    QTest::addColumn<bool>("onlySelected");
    QTest::addColumn<QString>("classLine");
    QTest::addColumn<int>("printed");
    QTest::addRow("one class, only selected") << u"Colours"_s << QStringList() << true
                                              << u"Single Class:  Colours"_s << 2;
    QTest::addRow("one class, but all classes chosen") << u"Colours"_s << QStringList() << false
                                                       << u"All Classes"_s << 4;
    QTest::addRow("combination") << QString() << QStringList{u"Nature"_s, u"Verbs list"_s} << true
                                 << u"Combination of Classes"_s << 2;
}

void tst_StudyFileDialog::classesToPrint()
{
    QFETCH(QString, filterClass);
    QFETCH(QStringList, combination);
    QFETCH(bool, onlySelected);
    QFETCH(QString, classLine);
    QFETCH(int, printed);
    StudyProgram &program = *m_program;
    if (!filterClass.isEmpty())
        program.chooseClass(filterClass);
    if (!combination.isEmpty()) {
        program.dialogs.onModal(u"frm_comb"_s, [combination](QDialog &dialog) {
            // The list is searched again for each name, so it does not matter if a click on
            // Command1 changes its rows. startsWith() allows for text behind the class name.
            auto *available = dialog.findChild<QListWidget *>(u"List1"_s);
            for (const QString &name : combination) {
                for (int i = 0; i < available->count(); ++i) {
                    if (available->item(i)->text().startsWith(name))
                        available->setCurrentRow(i);
                }
                dialog.findChild<QPushButton *>(u"Command1"_s)->click();
            }
            dialog.findChild<QPushButton *>(u"Command3"_s)->click();
            return dialog.result();
        });
        control<QComboBox>(program.window, "Combo1")->setCurrentIndex(ClassListModel::CombinationPosition);
        emit control<QComboBox>(program.window, "Combo1")->activated(ClassListModel::CombinationPosition);
        QCOMPARE(control<QComboBox>(program.window, "Combo1")->currentIndex(), ClassListModel::CombinationPosition);
    }
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        // Once a class or combination is chosen, Frame1 is enabled and Option2 is marked from the
        // start.
        if (!study.Frame1->isEnabled() || !study.Option2->isChecked())
            return -1;
        (onlySelected ? study.Option2 : study.Option1)->click();
        study.Command1->click();
        return study.result();
    });
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileStudy")->trigger();
    QCOMPARE(program.dialogs.boxes().size(), 1);
    QVERIFY(program.dialogs.boxes().first().text.startsWith(u"A study file containing %1 terms"_s.arg(printed)));
    const QList<QByteArray> lines = readAll(m_folder->filePath(u"STUDY_1.TXT"_s)).split('\n');
    QVERIFY(lines.size() > 7);
    // Splitting at the line feed leaves the carriage return on each line. Index 6 is the class
    // line, after a blank line, the title, a blank line, and the lines for source, description and
    // time.
    QCOMPARE(lines[6], classLine.toLatin1() + '\r');
}

// An untitled database has no folder, so the file goes to the home folder, shown with a slash at
// its end, and the session keeps that folder as its last path.
void tst_StudyFileDialog::untitledDatabaseGoesToTheHomeFolder()
{
    StudyProgram &program = *m_program;
    program.database.DatabasePath.clear();
    program.database.DatabaseFileName.clear();
    program.database.SubcategoryTable.clear();
    program.database.HasSubcategories = false;
    const QString home = QDir::homePath() + u'/';
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        if (study.Label4->text() != home || study.Label3->text() != u"STUDY_1.TXT"_s)
            return -1;
        // Without subcategories there is nothing to label: Check1 is off and disabled, and Check2,
        // which depends on it, is disabled too.
        if (study.Check1->isEnabled() || study.Check1->isChecked() || study.Check2->isEnabled())
            return -2;
        study.Command1->click();
        return study.result();
    });
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileStudy")->trigger();
    QCOMPARE(program.dialogs.boxes().size(), 1);
    const QByteArray text = readAll(home + u"STUDY_1.TXT"_s);
    QVERIFY(text.contains("\r\nGenerated From:  \t\r\n"));
    QVERIFY(text.contains("1.  blue\r\n\tColours\r\n\ta colour\r\n\t\r\n"));
    QCOMPARE(program.scripted.session.LastFilePath, home);
    // The home folder is shared by the tests of this class; a file left there would push a later
    // search on to STUDY_2.TXT.
    QFile::remove(home + u"STUDY_1.TXT"_s);
}

void tst_StudyFileDialog::failedWriteKeepsTheDialogOpen()
{
    StudyProgram &program = *m_program;
    bool stayedOpen = false;
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        // The folder goes away between choosing the name and writing.
        m_folder->remove();
        study.Command1->click();
        // Read after the click has shown the error box and had it answered, so it tells whether
        // the dialog outlived the failure. Command2 then closes it.
        stayedOpen = study.isVisible();
        study.Command2->click();
        return study.result();
    });
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileStudy")->trigger();
    QVERIFY(stayedOpen);
    QCOMPARE(program.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box &box = program.dialogs.boxes().first();
    QCOMPARE(box.text, u"An error occurred while generating the study file.\n\nThe folder does not exist."_s);
    QCOMPARE(box.title, u"Error..."_s);
    QCOMPARE(box.icon, MessageIcon::Exclamation);
}

void tst_StudyFileDialog::alsoSaveAsPdf_data()
{
    PdfCopyChecks::addRows();
}

// "Also Save as PDF", off at first, writes the sheet as PDF beside the text file too and the
// finished box names it; a PDF that cannot be written is told after it, the text file stays.
// The mark lasts to the next study file.
void tst_StudyFileDialog::alsoSaveAsPdf()
{
    QFETCH(bool, pdfBlocked);
    StudyProgram &program = *m_program;
    const QString folder = m_folder->path() + u'/';
    const QString text = folder + u"STUDY_1.TXT"_s;
    const QString pdf = folder + u"STUDY_1.pdf"_s;
    if (pdfBlocked) {
        // A folder under the PDF's name makes that one write fail and leaves the text file alone.
        // The failure brings a second box, hence one more queued answer.
        QVERIFY(QDir().mkdir(pdf));
        program.dialogs.answer(MessageAnswer::Ok);
    }
    QStringList seen;
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        seen = PdfCopyChecks::describe(study);
        if (QCheckBox *box = PdfCopyChecks::box(study))
            box->click();
        study.Command1->click();
        return study.result();
    });
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileStudy")->trigger();

    QCOMPARE(seen, (QStringList{u"Also Save as PDF"_s, u"Also Save as PDF"_s, u"unchecked"_s}));
    QCOMPARE(readAll(text), readAll(QStringLiteral(VOCABRIX_TEST_DATA "/study-subcategories.txt")));
    PdfCopyChecks::verifyEnding(program.dialogs.boxes(), u"Study File Finished..."_s,
                                u"A study file containing 4 terms was saved as \n\n"_s + text
                                    + u"\n\nIt may now be accessed with a word processor.\n"
                                      "[e.g., using \"Import Text\" in Microsoft Word]"_s,
                                text, pdf, pdfBlocked);
    // A failed check in a helper returns from the helper only, so the test has to ask and leave by
    // itself.
    if (QTest::currentTestFailed())
        return;

    // The dialog is opened again and cancelled just to see the mark. No answer is queued, as
    // cancelling shows no box.
    program.dialogs.onModal(u"frm_StudyFile"_s, [&](QDialog &) {
        StudyFileDialog &study = program.study();
        seen = PdfCopyChecks::describe(study);
        study.Command2->click();
        return study.result();
    });
    control<QAction>(program.window, "mnu_FileStudy")->trigger();
    QCOMPARE(seen.value(2), u"checked"_s);
}

QTEST_MAIN(tst_StudyFileDialog)
#include "tst_studyfiledialog.moc"
