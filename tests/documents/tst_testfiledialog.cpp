/*
 * Opens the test file dialog through the review window's menu item, works it as a user would, and
 * checks the files, message boxes and window state that result. Each test gets a new temporary
 * folder and a new program whose dialogs, clock and random numbers are scripted. A test first
 * queues what is to happen in each modal dialog and the answers to the message boxes, then
 * triggers the menu item; when the trigger returns, the run is over and its results can be
 * compared. The written file is parsed back into questions, statements and key lines, so most
 * checks compare these rather than raw text. The home folder is shared by the whole run and is
 * cleared of test files after each test.
 */
#include "ui/documents/testfiledialog.h"
#include "ui/documents/testfilerun.h"

#include "pdfcopychecks.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "pdf/pdfdocument.h"
#include "core/files/recentfiles.h"
#include "ui/platform/contexthelp.h"
#include "core/platform/helpengine.h"
#include "ui/quiz/quizsizebox.h"
#include "review/reviewfixture.h"
#include "ui/review/reviewmenubar.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/filesizelimit.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"
#include "support/scriptedrandom.h"
#include "support/termfixtures.h"
#include "support/testends.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keeps every request instead of showing help.
class RecordingHelpEngine : public HelpEngine
{
public:
    // The three overrides write into one list, so a test can compare both the kind of request and
    // the order in which the requests came.
    void showContext(int contextNumber) override { requests << u"context %1"_s.arg(contextNumber); }
    void showIndex() override { requests << u"index"_s; }
    void quit() override { requests << u"quit"_s; }

    QStringList requests;
};

// Twelve words, "word b" to "word m", in three classes: five nouns, four verbs, three adjectives.
QString classOfWord(int t)
{
    // The limits are inclusive: 1 to 5 are nouns, 6 to 9 verbs, 10 to 12 adjectives. The counts 5,
    // 4 and 3 are what the tests expect as the number of available terms, so moving a limit
    // changes those expectations too.
    return t <= 5 ? u"Nouns"_s : t <= 9 ? u"Verbs"_s : u"Adjectives"_s;
}

QString wordName(int t)
{
    // Term 1 gives "word b" and term 12 "word m", since the number is added to the letter a.
    // classListChoosesTheTerms() turns the last letter back into the number in the same way, so
    // the two have to change together.
    return u"word %1"_s.arg(QChar(u'a' + t));
}

// A test file read back: its questions (the line after "#n.", then the lettered lines), the
// key lines and the restart blocks.
struct TestText
{
    QString header;
    QStringList questionLines;
    QList<QStringList> statementLines;
    QStringList keyLines;
    // Counts the marker lines that say the order of terms began again. It stays 0 as long as no
    // term had to be reused.
    int restarts = 0;

    QStringList termsAsked() const
    {
        // Takes the term from between "concerning " and the closing question mark. A line of
        // another form gives an empty string instead of being left out, so the list is as long as
        // questionLines and the entries stay in step with it.
        static const QRegularExpression concerning(u"concerning (.*)\\?$"_s);
        QStringList terms;
        for (const QString &line : questionLines)
            terms.append(concerning.match(line).captured(1));
        return terms;
    }
};

TestText readTest(const QString &path)
{
    // A file that cannot be opened gives an empty result and a warning. The tests compare the
    // number of questions before they index into the lists, so such a file shows up as a wrong
    // count.
    QFile file(path);
    TestText test;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return test;
    }
    // Some lines of the file end in two carriage returns before the line feed. Splitting at "\r\n"
    // takes away only the last of them, which is why several patterns below still expect a "\r" at
    // the end of a line, while the key lines end without one.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u"\r\n"_s);
    // The text after the tab is captured without the carriage return left over from the split, so
    // it can be compared directly with what the window showed.
    static const QRegularExpression question(u"^ #([0-9]+)\\.\t(.*)\r$"_s);
    static const QRegularExpression key(u"^[0-9]+\\.  \t[A-E]$"_s);
    // The header: ten lines.
    for (const QString &line : lines.mid(0, 10))
        test.header += line + u'\n';
    // Once the key has begun, indented lines no longer count as statements, and only then are
    // lines such as a number, a tab and a letter from A to E taken as key lines.
    bool inKey = false;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = question.match(line);
        if (match.hasMatch()) {
            test.questionLines.append(match.captured(2));
            // Opens an empty list for the question just found, so statementLines always has the
            // same length as questionLines. Indented lines before the first question have no list
            // to go to and are passed over.
            test.statementLines.append(QStringList());
        } else if (line.startsWith(u"    "_s) && !test.statementLines.isEmpty() && !inKey) {
            // Trimming removes both the indentation and the leftover carriage return, leaving text
            // such as a letter, a full stop and the statement.
            test.statementLines.last().append(line.trimmed());
        } else if (line == u"**XX Finished All Terms--Starting Again XX**\r"_s) {
            ++test.restarts;
        } else if (line == u"ANSWER KEY:\r"_s) {
            inKey = true;
        } else if (inKey && key.match(line).hasMatch()) {
            test.keyLines.append(line);
        }
    }
    return test;
}

// The same written-out numbers over and over, enough for every draw of a test of 40 questions.
void scriptDraws(ScriptedRandom &random)
{
    // Fixed values make each run draw the same questions, so a failure can be repeated. Fifteen
    // values in 400 rounds give 6000 draws; okWritesTheTest() checks that a test of 40 questions
    // does not use them up.
    const QList<double> cycle{0.62, 0.17, 0.93, 0.41, 0.78, 0.05, 0.55, 0.29, 0.86, 0.34, 0.71, 0.12, 0.48, 0.99, 0.23};
    for (int round = 0; round < 400; ++round) {
        for (double value : cycle)
            random.push(value);
    }
}

// What the window showed when a question was on the screen.
struct QuestionSeen
{
    // The starting values of the flags and of quizMode are the opposite of what
    // windowShowsEachQuestionAndReturnsToReview() expects, so a field that is never filled in
    // makes the check fail instead of passing by accident.
    int number = 0;
    QString numberLabel;
    QString questionLine;
    QStringList box;
    QString modeLabel;
    QString done;
    QString toGo;
    bool endQuizEnabled = true;
    bool testFileItemEnabled = true;
    bool choicesShown = false;
    bool moreInfoShown = true;
    QuizMode quizMode = QuizMode::Review;
};

// The review window over the twelve words, the test file wired to its menu as the program
// wires it, the database opened from a folder of its own.
struct TestFileProgram
{
    explicit TestFileProgram(const QString &folder)
        : screen(database, session, dialogs, clock)
        , run(database, session, window.parts(), dialogs, random, clock, help, recentFiles,
              [](const QString &path, const DocumentLines &lines) {
                  return PdfDocument::write(path, lines, PdfDocument::systemPageSize());
              })
        , contextHelp(help)
    {
        // The menu item reaches the run only through this connection, so the tests start a test
        // file by triggering the item, not by calling PrepareTestFile() themselves.
        QObject::connect(&window.reviewMenuBar(), &ReviewMenuBar::testFileChosen, &run, &TestFileRun::PrepareTestFile);
        // Tuesday, March 04, 1997 09:05 PM.
        clock.setNow(QDateTime(QDate(1997, 3, 4), QTime(21, 5)));
        // The draws have to be in place before a test file is generated, because the run takes its
        // random numbers from this script.
        scriptDraws(random);
        window.startUp();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not shown");
        // Two facts a term is the usual case. Tests that need another number call open() again,
        // which empties the tables and fills them anew.
        open(2);
        // The file name and the description come back in the header of the written test, and the
        // path gives testPath() its folder, so the expected texts in okWritesTheTest() depend on
        // these values.
        database.DatabaseFileName = u"WORDS.DTB"_s;
        database.DatabaseDescription = u"Twelve words"_s;
        database.DatabasePath = folder + u"/WORDS.DTB"_s;
        // As the file browser leaves it after opening the database.
        session.LastFilePath = database.DatabasePath;
    }
    // The window is hidden while all members still exist. They are then destroyed in reverse order
    // of their declaration, so run goes before the window and the services it was given.
    ~TestFileProgram() { window.hide(); }

    // The twelve words with `facts` facts each, reviewed as after a load.
    void open(int facts)
    {
        // The tables are emptied first, so a second call replaces the twelve words instead of
        // adding twelve more.
        database.clearTables();
        for (int t = 1; t <= 12; ++t) {
            QStringList meanings;
            // The meaning names both its own number and its word, as in "meaning 2 of word c", so
            // no two facts in the database are the same text.
            for (int f = 1; f <= facts; ++f)
                meanings.append(u"meaning %1 of %2"_s.arg(f).arg(wordName(t)));
            TermFixtures::addTerm(database, wordName(t), classOfWord(t), meanings);
        }
        openInReview(review, screen.events, database, session);
    }

    // OK (or Enter in the size box) with the size typed and "Exhaustive Quizzing" as given; the
    // box that ends it answered.
    void generate(const QString &typedSize, bool exhaustive, std::function<void(TestFileDialog &)> before = {},
                  bool enterInSizeBox = false)
    {
        // The handler is only queued here and runs once the menu item below opens the dialog. It
        // takes copies of the arguments, and its return value hands on the result that the button
        // or key left in the dialog.
        dialogs.onModal(u"frm_tfil"_s, [=, this](QDialog &) {
            TestFileDialog &dialog = run.dialog();
            if (before)
                before(dialog);
            // The size is typed after the caller's own step has run, so it replaces whatever that
            // step left in the size box.
            dialog.Text1->setText(typedSize);
            dialog.Check1->setChecked(exhaustive);
            if (enterInSizeBox)
                QTest::keyClick(dialog.Text1, Qt::Key_Return);
            else
                dialog.Command1->click();
            return dialog.result();
        });
        // Covers the one box that ends every run made here, whether it reports the finished quiz
        // or an error. A test that expects more boxes queues the further answers itself before
        // calling generate().
        dialogs.answer(MessageAnswer::Ok);
        // Everything queued above has to be there before this line, because the dialog opens and
        // closes and the file is written within this call.
        control<QAction>(window, "mnu_FileTest")->trigger();
    }

    QString testPath(const QString &name = u"TEST_1.TXT"_s) const
    {
        // Keeps the folder with its slash and changes only the name: a database at
        // "folder/WORDS.DTB" gives "folder/TEST_1.TXT".
        return database.DatabasePath.left(database.DatabasePath.lastIndexOf(u'/') + 1) + name;
    }

    // The order of the members matters. They are constructed from top to bottom, and run is given
    // references to the ones above it and the parts of the window, so screen and window have to be
    // declared before run.
    TermDatabase database;
    Session session;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    ScriptedRandom random;
    RecordingHelpEngine help;
    RecentFiles recentFiles;
    ReviewWindowFixture screen;
    ReviewWindow &window = screen.window;
    ReviewPresenter &review = screen.review;
    TestFileRun run;
    ContextHelp contextHelp;
};

void touch(const QString &path)
{
    // Leaves an empty file behind, and would empty one that is already there. The size of 0 lets
    // okWritesTheTest() see later that nothing was written into it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qWarning("cannot create %s", qPrintable(path));
}

void choose(QComboBox *list, const QString &text)
{
    // The entry has to match exactly, including case. A missing entry gives a warning and leaves
    // the list as it was, so the checks that follow in the test fail on the unchanged values.
    const int position = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (position < 0) {
        qWarning("no entry %s", qPrintable(text));
        return;
    }
    list->setCurrentIndex(position);
    // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the signal is sent by hand to make the dialog react as it would to a click.
    emit list->activated(position);
}

}

class tst_TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proposesTheNameAndFolder_data();
    void proposesTheNameAndFolder();
    void opensWithItsControlsAndCancelGoesBack();
    void okWritesTheTest_data();
    void okWritesTheTest();
    void classListChoosesTheTerms_data();
    void classListChoosesTheTerms();
    void distributionDecidesTheQuestions_data();
    void distributionDecidesTheQuestions();
    void windowShowsEachQuestionAndReturnsToReview();
    void tooFewDefinitionsAreReported();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void helpButtonAndF1OpenTheTopic();
    void alsoSaveAsPdf_data();
    void alsoSaveAsPdf();

private:
    // Made anew for each test, and the folder outlives the program: init() creates it first and
    // cleanup() removes it last, since the database path lies inside it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestFileProgram> m_program;
    // One home folder serves the whole run, because the HOME variable is set only once, in
    // initTestCase().
    QTemporaryDir m_home;
};

void tst_TestFileDialog::initTestCase()
{
    // Keeps QStandardPaths away from the user's own settings and data folders. The fixed locale
    // keeps texts that depend on the default locale the same on every machine.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Makes sure the temporary folder really took the place of the home folder. If this fails, Qt
    // Test runs none of the test functions, so no test looks for names or leaves files in the
    // user's real home folder.
    QCOMPARE(QDir::homePath(), QDir(m_home.path()).canonicalPath());
}

void tst_TestFileDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_program = std::make_unique<TestFileProgram>(m_folder->path());
}

void tst_TestFileDialog::cleanup()
{
    // This has to come before the program is destroyed, since the script belongs to it. A dialog
    // or an answer that was queued but never used is meant to show up here.
    verifyScriptPlayed(m_program->dialogs);
    // The program's own window goes first, so a window found by the next check is one that was
    // left behind.
    m_program.reset();
    verifyNoWindowLeftOpen();
    // The read-only case takes the write permission away from the folder. It is given back here so
    // that the temporary folder can be deleted with whatever is in it.
    QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_folder.reset();
    // The home folder lives on into the next test, where a leftover TEST_1.TXT would shift the
    // proposed number.
    for (const QString &name : QDir(m_home.path()).entryList({u"TEST_*"_s}, QDir::Files))
        QFile::remove(m_home.filePath(name));
}

void tst_TestFileDialog::proposesTheNameAndFolder_data()
{
    QTest::addColumn<QString>("lastFilePath");
    QTest::addColumn<QString>("recentPath");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // "DB/" is the database's folder, "OTHER/" another one, "HOME/" the home folder.
    QTest::addRow("the folder of the last database named")
        << u"DB/WORDS.DTB"_s << u"OTHER/OLD.DTB"_s << QStringList() << u"DB/"_s << u"TEST_1.TXT"_s;
    QTest::addRow("TEST_1 and TEST_2 there: TEST_3")
        << u"DB/WORDS.DTB"_s << QString() << QStringList{u"DB/TEST_1.TXT"_s, u"DB/TEST_2.TXT"_s} << u"DB/"_s
        << u"TEST_3.TXT"_s;
    QTest::addRow("a gap is filled first")
        << u"DB/WORDS.DTB"_s << QString() << QStringList{u"DB/TEST_2.TXT"_s} << u"DB/"_s << u"TEST_1.TXT"_s;
    QTest::addRow("nothing named yet: the most recent file")
        << QString() << u"OTHER/OLD.DTB"_s << QStringList{u"DB/TEST_1.TXT"_s} << u"OTHER/"_s << u"TEST_1.TXT"_s;
    QTest::addRow("no recent file either: the home folder")
        << QString() << QString() << QStringList{u"HOME/TEST_1.TXT"_s} << u"HOME/"_s << u"TEST_2.TXT"_s;
    // This row puts no file into the home folder, so the expected TEST_2 does not come from a name
    // already taken there.
    QTest::addRow("a folder that cannot be searched: the home folder")
        << u"GONE/WORDS.DTB"_s << QString() << QStringList() << u"HOME/"_s << u"TEST_2.TXT"_s;
}

void tst_TestFileDialog::proposesTheNameAndFolder()
{
    QFETCH(QString, lastFilePath);
    QFETCH(QString, recentPath);
    QFETCH(QStringList, present);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    TestFileProgram &program = *m_program;
    QTemporaryDir other;
    // Turns the short names of the data rows into real paths: "DB/TEST_1.TXT" becomes TEST_1.TXT
    // in this test's folder, and "GONE/" a subfolder of it that is never created. An empty path
    // stays empty, which stands for nothing named yet.
    const auto real = [&](QString path) {
        return path.replace(u"DB/"_s, m_folder->path() + u'/')
            .replace(u"OTHER/"_s, other.path() + u'/')
            .replace(u"HOME/"_s, QDir::homePath() + u'/')
            .replace(u"GONE/"_s, m_folder->path() + u"/gone/"_s);
    };
    for (const QString &path : std::as_const(present))
        touch(real(path));
    // Replaces the path that the program's constructor set, so that the rows with no last file
    // really start without one.
    program.session.LastFilePath = real(lastFilePath);
    if (!recentPath.isEmpty())
        program.recentFiles.setEntry(0, {u"OLD.DTB"_s, real(recentPath)});

    QStringList shown;
    program.dialogs.onModal(u"frm_tfil"_s, [&](QDialog &) {
        TestFileDialog &dialog = program.run.dialog();
        shown << dialog.Label2->text() << dialog.Label4->text();
        // Cancel is enough here, because the name and the folder are proposed as soon as the
        // dialog opens.
        dialog.Command2->click();
        return dialog.result();
    });
    control<QAction>(program.window, "mnu_FileTest")->trigger();
    QCOMPARE(shown, (QStringList{name, real(folder)}));
    // The path the file went by is kept for the next test file.
    const QString expectedLastPath =
        !lastFilePath.isEmpty() ? real(lastFilePath) : !recentPath.isEmpty() ? real(recentPath) : real(u"HOME/"_s);
    // Where the last path lies in the folder that is gone, the dialog shows the home folder but
    // the path kept is still the old one. Only a run that started without a last path gets a new
    // value, from the recent file or else the home folder.
    QCOMPARE(program.session.LastFilePath, expectedLastPath);
}

void tst_TestFileDialog::opensWithItsControlsAndCancelGoesBack()
{
    TestFileProgram &program = *m_program;
    // The class is chosen in the review window before the dialog opens. The dialog is expected to
    // take it over, which is where "Verbs" and the two fours, for words 6 to 9, come from in the
    // list below.
    chooseClassEntry(program.window, u"Verbs"_s);
    const QString modeLabel = control<QLabel>(program.window, "Label14")->text();
    QStringList seen;
    // Starts as Review, so the comparison with TestFile fails if the handler never ran.
    QuizMode modeWhileOpen = QuizMode::Review;
    bool sizeSelected = false;
    program.dialogs.onModal(u"frm_tfil"_s, [&](QDialog &) {
        TestFileDialog &dialog = program.run.dialog();
        modeWhileOpen = program.session.quizMode();
        // The size has to have the focus and be fully selected, so that a user who starts typing
        // replaces it. This can only be seen while the dialog is open, so it is noted here and
        // checked afterwards.
        sizeSelected = dialog.focusWidget() == dialog.Text1 && dialog.Text1->selectedText() == dialog.Text1->text();
        for (const QString &name : {u"Label1"_s, u"Label3"_s, u"Label5"_s, u"Label6"_s, u"Label7"_s, u"Label8"_s,
                                    u"Label9"_s, u"Label10"_s, u"Label11"_s})
            seen << control<QLabel>(dialog, name)->text();
        seen << dialog.windowTitle() << dialog.Text1->text() << dialog.Combo1->currentText() << dialog.Check1->text()
             << dialog.Command1->text() << dialog.Command2->text() << dialog.Command4->text();
        // Choices to be kept, or not, at the next opening.
        dialog.Check1->setChecked(true);
        // One step of the bar is 5 percent positive, with 20 as the positive end: 13 steps give
        // 65% positive and leave 35% negative. The 50% shown at the opening corresponds to step
        // 10.
        dialog.HScroll1->setValue(13);
        seen << dialog.Label10->text() << dialog.Label11->text();
        dialog.Command2->click();
        return dialog.result();
    });
    control<QAction>(program.window, "mnu_FileTest")->trigger();
    QCOMPARE(modeWhileOpen, QuizMode::TestFile);
    QVERIFY(sizeSelected);
    // The order is that of the handler: the nine labels, the window title, the fields and buttons,
    // and last the two percentages read again after the bar was moved.
    QCOMPARE(seen, (QStringList{u"Test File Name:"_s, u"Test File Path:"_s, u"Number of Terms Available:"_s, u"4"_s,
                                u"Test Size (Questions):"_s, u"Quiz by Class (3 total):"_s,
                                u"Distribution of Question Type:"_s, u"Negative:  50%"_s, u"Positive:  50%"_s,
                                u"Generate Test File..."_s, u"4"_s, u"Verbs"_s, u"Exhaustive Quizzing"_s, u"OK"_s,
                                u"Cancel"_s, u"Help"_s, u"Negative:  35%"_s, u"Positive:  65%"_s}));
    // Cancel: back to the review as it was, no file.
    QCOMPARE(program.session.quizMode(), QuizMode::Review);
    QCOMPARE(control<QLabel>(program.window, "Label14")->text(), modeLabel);
    QVERIFY(!control<QAction>(program.window, "mnu_EndQuiz")->isEnabled());
    QVERIFY(!QFile::exists(program.testPath()));

    // The next opening: "Exhaustive Quizzing" unchecked again, the distribution as it was left.
    QStringList again;
    program.dialogs.onModal(u"frm_tfil"_s, [&](QDialog &) {
        TestFileDialog &dialog = program.run.dialog();
        again << (dialog.Check1->isChecked() ? u"exhaustive"_s : u"one per term"_s)
              << QString::number(dialog.HScroll1->value()) << dialog.Label10->text();
        dialog.Command2->click();
        return dialog.result();
    });
    control<QAction>(program.window, "mnu_FileTest")->trigger();
    QCOMPARE(again, (QStringList{u"one per term"_s, u"13"_s, u"Negative:  35%"_s}));
}

void tst_TestFileDialog::okWritesTheTest_data()
{
    // The typed size is what goes into the box, and size is what the test is written with. The
    // texts for mode are compared letter for letter with the header, so they have to stay as the
    // program writes them.
    QTest::addColumn<QString>("typedSize");
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("restarts");
    QTest::addColumn<bool>("enterInSizeBox");
    QTest::addColumn<int>("facts");
    // Each term is asked once: the size is cut to the twelve terms.
    QTest::addRow("12 terms, 50 typed") << u"50"_s << false << 12 << u"1 Question Per term"_s << false << false << 2;
    // A size below 1 is raised to 1. The row also ends the dialog with the Enter key instead of
    // the OK button, so both ways of accepting are covered.
    QTest::addRow("0 typed, Enter in the size box")
        << u"0"_s << false << 1 << u"1 Question Per term"_s << false << true << 2;
    // Each term is asked until its two facts are used; then the order starts again.
    QTest::addRow("exhaustive, 40 typed") << u"40"_s << true << 40 << u"Exhausive"_s << true << false << 2;
    // A word list: one fact a word is enough for every question, so no box comes before the last.
    QTest::addRow("one fact a word, exhaustive, 40 typed")
        << u"40"_s << true << 40 << u"Exhausive"_s << true << false << 1;
}

void tst_TestFileDialog::okWritesTheTest()
{
    QFETCH(QString, typedSize);
    QFETCH(bool, exhaustive);
    QFETCH(int, size);
    QFETCH(QString, mode);
    QFETCH(bool, restarts);
    QFETCH(bool, enterInSizeBox);
    QFETCH(int, facts);
    TestFileProgram &program = *m_program;
    program.open(facts);
    // With TEST_1.TXT already there, the new test has to go to TEST_2.TXT. The empty file is
    // looked at again at the end, where its size must still be 0.
    touch(program.testPath(u"TEST_1.TXT"_s));
    const QString path = program.testPath(u"TEST_2.TXT"_s);
    program.generate(typedSize, exhaustive, {}, enterInSizeBox);

    // The size box shows the size the test was written with.
    QCOMPARE(program.run.dialog().Text1->text(), QString::number(size));
    // Exactly one box means that no complaint about missing definitions came before the finished
    // message, even in the exhaustive rows.
    QCOMPARE(program.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box &box = program.dialogs.boxes().first();
    QCOMPARE(box.title, u"Quiz Generation Finished..."_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.text, u"A(n) %1 question quiz was saved to the following file:\n\n%2\n\n"
                       "It may now be accessed with a word processor.\n"
                       "[e.g., using \"Import Text\" in Microsoft Word]"_s.arg(size)
                           .arg(path));

    const TestText test = readTest(path);
    // These are the first ten lines with their line ends as the parser leaves them. The line with
    // the mode ends in a plain "\n", because it has one carriage return fewer than its neighbours.
    QCOMPARE(test.header, u"\r\n** Vocabrix Automatic Quiz Generation **\r\n\r\nGenerated From:  \tWORDS.DTB\r\n"
                          "File Description:  \tTwelve words\r\n"
                          "Time Generated:  \tTuesday, March 04, 1997 09:05 PM\r\n"
                          "Size:  \t\t\t%1  Questions\r\nMode:  \t\t\t%2\n"
                          "============================================================\r\n\r\n"_s.arg(size)
                              .arg(mode));
    QCOMPARE(test.questionLines.size(), size);
    QCOMPARE(test.keyLines.size(), size);
    QCOMPARE(test.restarts > 0, restarts);
    if (!exhaustive) {
        const QStringList asked = test.termsAsked();
        // Putting the terms into a set drops repeats, so an equal size means that no term was
        // asked twice. Exhaustive tests are left out, since they come back to the same terms.
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), size);
    }
    // Drawn after a fresh seed; the file the user had is left alone.
    QCOMPARE(program.random.reseeds(), 1);
    QVERIFY(!program.random.exhausted());
    QCOMPARE(QFileInfo(program.testPath(u"TEST_1.TXT"_s)).size(), 0);
}

void tst_TestFileDialog::classListChoosesTheTerms_data()
{
    QTest::addColumn<QString>("reviewEntry");
    QTest::addColumn<QString>("dialogEntry");
    QTest::addColumn<QStringList>("combination");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QStringList>("classes");
    QTest::addRow("the review's class copied") << u"Adjectives"_s << QString() << QStringList() << u"3"_s
                                               << QStringList{u"Adjectives"_s};
    // A class chosen in the dialog replaces the typed size by its count.
    QTest::addRow("a class chosen in the dialog") << QString() << u"Verbs"_s << QStringList() << u"4"_s
                                                  << QStringList{u"Verbs"_s};
    // Five nouns and three adjectives give the 8.
    QTest::addRow("a combination chosen in the dialog")
        << QString() << u"[ Combination of Classes... ]"_s << QStringList{u"Nouns"_s, u"Adjectives"_s} << u"8"_s
        << QStringList{u"Nouns"_s, u"Adjectives"_s};
}

void tst_TestFileDialog::classListChoosesTheTerms()
{
    QFETCH(QString, reviewEntry);
    QFETCH(QString, dialogEntry);
    QFETCH(QStringList, combination);
    QFETCH(QString, available);
    QFETCH(QStringList, classes);
    TestFileProgram &program = *m_program;
    if (!reviewEntry.isEmpty())
        chooseClassEntry(program.window, reviewEntry);
    QStringList counts;
    program.dialogs.onModal(u"frm_tfil"_s, [&](QDialog &) {
        TestFileDialog &dialog = program.run.dialog();
        if (!dialogEntry.isEmpty()) {
            // A size that matches no class count, so the check can tell that choosing a class
            // wrote a new number into the box.
            dialog.Text1->setText(u"50"_s);
            choose(dialog.Combo1, dialogEntry);
        }
        // Read after the choice and before OK. The number of available terms and the proposed size
        // have to agree, and both are compared with the same expected value.
        counts << dialog.Label6->text() << dialog.Text1->text();
        dialog.Command1->click();
        return dialog.result();
    });
    // Opened from the dialog's class list, so queued after it.
    if (!combination.isEmpty()) {
        program.dialogs.onModal(u"frm_comb"_s, [combination](QDialog &dialog) {
            auto *classList = dialog.findChild<QListWidget *>(u"List1"_s);
            for (const QString &name : combination) {
                const QList<QListWidgetItem *> found = classList->findItems(name, Qt::MatchExactly);
                // A name that is not in the list ends the dialog with -1 instead of reaching for
                // an item that is not there. The list is searched anew for each name, after the
                // click for the one before it.
                if (found.isEmpty())
                    return -1;
                classList->setCurrentItem(found.first());
                found.first()->setSelected(true);
                dialog.findChild<QPushButton *>(u"Command1"_s)->click();
            }
            dialog.findChild<QPushButton *>(u"Command3"_s)->click();
            return dialog.result();
        });
    }
    program.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(program.window, "mnu_FileTest")->trigger();

    QCOMPARE(counts, (QStringList{available, available}));
    const QStringList asked = readTest(program.testPath()).termsAsked();
    // The size was left as proposed and exhaustive quizzing is off, so each available term is
    // asked once and the number of questions equals the number of terms.
    QCOMPARE(asked.size(), available.toInt());
    for (const QString &term : asked) {
        // The reverse of wordName(): "word f" ends in f, five letters after a, so it is term 5 and
        // a noun.
        const int t = term.back().unicode() - u'a';
        QVERIFY2(classes.contains(classOfWord(t)), qPrintable(term));
    }
}

void tst_TestFileDialog::distributionDecidesTheQuestions_data()
{
    QTest::addColumn<int>("distribution");
    QTest::addColumn<bool>("negative");
    QTest::addRow("all positive") << 20 << false;
    QTest::addRow("all negative") << 0 << true;
}

void tst_TestFileDialog::distributionDecidesTheQuestions()
{
    QFETCH(int, distribution);
    QFETCH(bool, negative);
    TestFileProgram &program = *m_program;
    // Terms of four facts may be asked either way.
    program.open(4);
    // The bar is moved before OK, inside the dialog, because the distribution is read from it when
    // the test is made.
    program.generate(u"12"_s, false, [distribution](TestFileDialog &dialog) { dialog.HScroll1->setValue(distribution); });
    const QStringList lines = readTest(program.testPath()).questionLines;
    QCOMPARE(lines.size(), 12);
    // Negative questions are recognised by their opening words. At the negative end about 12/21,
    // or fewer than one, of twelve questions would be positive on average, so asking for at least
    // 9 leaves room for a few and still tells the two ends apart.
    const qsizetype negatives = lines.filter(QRegularExpression(u"^What is FALSE concerning "_s)).size();
    // At 0 a question is negative 20 times in 21.
    QVERIFY2(negative ? negatives >= 9 : negatives == 0, qPrintable(QString::number(negatives)));
}

void tst_TestFileDialog::windowShowsEachQuestionAndReturnsToReview()
{
    TestFileProgram &program = *m_program;
    ReviewWindow &window = program.window;
    ReviewPresenter &review = program.review;
    // Back from a quiz with a miss, in the review of the missed terms.
    program.database.TermTable[3].QuizMark = 2;
    program.session.CurrentTerm = 3;
    review.returnFromQuiz(1);
    // Confirms the starting point. Without these two checks, the same controls found changed at
    // the end would prove nothing.
    QVERIFY(control<QAction>(window, "mnu_TermsMissed")->isChecked());
    QVERIFY(!control<QComboBox>(window, "Combo1")->isEnabled());

    QList<QuestionSeen> seen;
    // Sender and receiver live in the same thread, so the slot runs at once, while the question is
    // still on the screen. The values are copied here and compared after the run, when the window
    // has long moved on.
    connect(&program.run, &TestFileRun::questionShown, &program.run, [&](int number) {
        QuestionSeen question;
        question.number = number;
        question.numberLabel = control<QLabel>(window, "Label6")->text();
        question.questionLine = control<QLabel>(window, "Label1")->text();
        question.box = boxLines(window);
        question.modeLabel = control<QLabel>(window, "Label14")->text();
        question.done = control<QLabel>(window, "Label16")->text();
        question.toGo = control<QLabel>(window, "Label17")->text();
        question.endQuizEnabled = control<QAction>(window, "mnu_EndQuiz")->isEnabled();
        question.testFileItemEnabled = control<QAction>(window, "mnu_FileTest")->isEnabled();
        question.choicesShown = control<QGroupBox>(window, "Frame2")->isVisible();
        question.moreInfoShown = control<QPushButton>(window, "Command5")->isVisible();
        question.quizMode = program.session.quizMode();
        seen.append(question);
    });
    // Posted before the run: it is delivered once the window's events run after a question.
    int deliveredAfter = -1;
    // A queued call waits until events are processed. It notes how many questions had been seen by
    // then, which shows whether the window gets time to repaint during the run.
    QMetaObject::invokeMethod(
        &program.run, [&] { deliveredAfter = int(seen.size()); }, Qt::QueuedConnection);
    program.generate(u"5"_s, false);

    const TestText test = readTest(program.testPath());
    QCOMPARE(seen.size(), 5);
    QCOMPARE(test.questionLines.size(), 5);
    // One means that events were handled right after the first question. The value would still be
    // -1 if the run never processed any, since the test itself does not do so before this line.
    QCOMPARE(deliveredAfter, 1);
    for (int q = 0; q < seen.size(); ++q) {
        const QuestionSeen &question = seen[q];
        const QString where = u"question %1"_s.arg(q + 1);
        QVERIFY2(question.number == q + 1, qPrintable(where));
        QCOMPARE(question.numberLabel, u"%1."_s.arg(q + 1));
        // The window and the file have to show the same question in the same order, so what the
        // user sees passing by is the test that is saved.
        QCOMPARE(question.questionLine, test.questionLines[q]);
        // The statements as the file has them, with the review's bullet (the statement
        // quiz alone shows them without).
        QStringList statements;
        for (const QString &line : test.statementLines[q])
            statements << u" - "_s + line;
        // The box may show fewer lines than the file has, so only that many are compared. More
        // lines than in the file would also fail, because mid() cannot return more than there are.
        // The next check asks for at least four.
        QCOMPARE(question.box, statements.mid(0, question.box.size()));
        QVERIFY2(question.box.size() >= 4, qPrintable(where));
        QCOMPARE(question.modeLabel, u"Automatic Quiz Generation In Progress--"_s);
        QCOMPARE(question.done, u"Done:  %1"_s.arg(q + 1));
        // With five questions, the first shows 1 done and 4 to go, and the last shows 5 done and 0
        // to go.
        QCOMPARE(question.toGo, u"To Go:  %1"_s.arg(4 - q));
        QVERIFY2(!question.endQuizEnabled, qPrintable(where));
        QVERIFY2(!question.testFileItemEnabled, qPrintable(where));
        QVERIFY2(question.choicesShown, qPrintable(where));
        QVERIFY2(!question.moreInfoShown, qPrintable(where));
        QCOMPARE(question.quizMode, QuizMode::TestFile);
    }

    // Back in the review of all terms, no term marked missed.
    QCOMPARE(program.session.quizMode(), QuizMode::Review);
    // The terms are counted from 1, up to and including TermCount. The mark given to term 3 at the
    // start has to be gone as well.
    for (int t = 1; t <= program.database.TermCount; ++t)
        QCOMPARE(program.database.TermTable[t].QuizMark, 0);
    QVERIFY(!control<QAction>(window, "mnu_TermsMissed")->isEnabled());
    QVERIFY(!control<QAction>(window, "mnu_TermsMissed")->isChecked());
    QVERIFY(!control<QAction>(window, "mnu_EndQuiz")->isEnabled());
    QVERIFY(control<QAction>(window, "mnu_FileTest")->isEnabled());
    QVERIFY(control<QAction>(window, "mnu_SelectDefinition")->isEnabled());
    QVERIFY(control<QComboBox>(window, "Combo1")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "Command3")->isVisible());
    QVERIFY(!control<QGroupBox>(window, "Frame2")->isVisible());
    QVERIFY(!control<QLabel>(window, "Label16")->isVisible());
    QCOMPARE(control<QLabel>(window, "Label14")->text(), u"Drill Mode (All Terms)--"_s);
    // The run may leave another term current than the one set at the start, so the label is
    // compared with the term that is current now.
    const int current = program.session.CurrentTerm;
    QCOMPARE(control<QLabel>(window, "Label1")->text(),
             u"%1.  %2"_s.arg(current).arg(program.database.TermTable[current].Term));
}

void tst_TestFileDialog::tooFewDefinitionsAreReported()
{
    TestFileProgram &program = *m_program;
    // One term: no other term gives a false statement.
    program.database.clearTables();
    TermFixtures::addTerm(program.database, u"alone"_s, u"Nouns"_s, {u"the only meaning"_s});
    openInReview(program.review, program.screen.events, program.database, program.session);
    // Three boxes come up in this run. Two are answered here and the third, which ends the run, by
    // the answer that generate() queues.
    program.dialogs.answer(MessageAnswer::Ok);
    program.dialogs.answer(MessageAnswer::Ok);
    program.generate(u"1"_s, false);

    QStringList boxes;
    // Joins the title and only the first line of the text. The second box has no title, so its
    // entry begins with the separator.
    for (const ScriptedDialogs::Box &box : program.dialogs.boxes())
        boxes << box.title + u" | "_s + box.text.section(u'\n', 0, 0);
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[0], u"Error... | Not Enough Unique Definitions For This Type of Quizzing!"_s);
    QCOMPARE(program.dialogs.boxes()[0].icon, MessageIcon::Exclamation);
    QVERIFY2(boxes[1].startsWith(u" | QuesType = "_s), qPrintable(boxes[1]));
    QCOMPARE(boxes[2], u"Quiz Generation Finished... | A(n) 1 question quiz was saved to the following file:"_s);
    // The question is written with what it has, and the fifth answer.
    const TestText test = readTest(program.testPath());
    QCOMPARE(test.questionLines.size(), 1);
    QCOMPARE(test.keyLines.size(), 1);
    // With a single term there is too little to fill every place, so fewer lines than usual are
    // accepted, but the one lettered E has to be there and has to be the last.
    QVERIFY2(test.statementLines[0].size() <= 4, qPrintable(test.statementLines[0].join(u'|')));
    QVERIFY2(test.statementLines[0].last().startsWith(u"E.  "_s), qPrintable(test.statementLines[0].join(u'|')));
}

void tst_TestFileDialog::fileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("failure");
    // The line the box adds to its own text.
    QTest::addColumn<QString>("cause");
    // Each cause is compared as the whole second paragraph of the error box, so the text has to
    // match to the last full stop.
    QTest::addRow("read-only folder") << u"read-only"_s << u"The folder is read-only."_s;
    QTest::addRow("folder gone before OK") << u"gone"_s << u"The folder does not exist."_s;
    // A limit on the size of files stands in for the disk: the system says what stopped it.
    QTest::addRow("disk full while writing") << u"full"_s << u"File too large."_s;
}

void tst_TestFileDialog::fileThatCannotBeWritten()
{
    QFETCH(QString, failure);
    QFETCH(QString, cause);
    TestFileProgram &program = *m_program;
    if (failure == u"read-only"_s) {
        QVERIFY(QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Some users, such as root, can write in spite of the permission bits. The failure cannot
        // be brought about for them, so the row is skipped after the trial file has been removed.
        QFile probe(m_folder->filePath(u"probe"_s));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("permission bits do not stop this user from writing");
        }
    }
    // The limit acts for as long as this object exists. At 64 bytes it is shorter than the header
    // alone, so writing starts and then fails partway.
    std::unique_ptr<FileSizeLimit> limit;
    if (failure == u"full"_s)
        limit = std::make_unique<FileSizeLimit>(64);
    // The folder is removed while the dialog is open: it still existed when the name was proposed,
    // and is gone when OK tries to write.
    program.generate(u"12"_s, false, [&](TestFileDialog &) {
        if (failure == u"gone"_s)
            QVERIFY(m_folder->remove());
    });
    // Lifts the limit before the checks, so that nothing the test framework writes afterwards is
    // held back by it.
    limit.reset();

    QCOMPARE(program.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box &box = program.dialogs.boxes().first();
    QCOMPARE(box.text, u"An error occurred while generating the test file.\n\n"_s + cause);
    QCOMPARE(box.title, u"Error..."_s);
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    QVERIFY(!QFile::exists(program.testPath()));
    // Covers any other name the run might have used. In the row with the full disk, the part
    // already written has to be removed again; for a folder that is gone the list is empty anyway.
    QCOMPARE(QDir(m_folder->path()).entryList({u"TEST_*"_s}, QDir::Files), QStringList());
    // Back in the review.
    QCOMPARE(program.session.quizMode(), QuizMode::Review);
    QVERIFY(!control<QGroupBox>(program.window, "Frame2")->isVisible());
    QVERIFY(!control<QAction>(program.window, "mnu_EndQuiz")->isEnabled());
    QCOMPARE(control<QLabel>(program.window, "Label14")->text(), u"Drill Mode (All Terms)--"_s);
}

void tst_TestFileDialog::helpButtonAndF1OpenTheTopic()
{
    TestFileProgram &program = *m_program;
    program.dialogs.onModal(u"frm_tfil"_s, [&](QDialog &) {
        TestFileDialog &dialog = program.run.dialog();
        dialog.Command4->click();
        // The key goes to the class list, not to the dialog, so this also shows that F1 works from
        // a control that has the focus of its own.
        QTest::keyClick(dialog.Combo1, Qt::Key_F1);
        dialog.Command2->click();
        return dialog.result();
    });
    control<QAction>(program.window, "mnu_FileTest")->trigger();
    // One entry from the button and one from the key, both for the same topic. Neither of them
    // closes the dialog, which is ended by Cancel.
    QCOMPARE(program.help.requests, (QStringList{u"context 500"_s, u"context 500"_s}));
    QVERIFY(!QFile::exists(program.testPath()));
}

void tst_TestFileDialog::alsoSaveAsPdf_data()
{
    PdfCopyChecks::addRows();
}

// "Also Save as PDF", off at first, writes the test as PDF beside the text file too and the
// finished box names it; a PDF that cannot be written is told after it, the text file stays.
// The mark lasts to the next test file.
void tst_TestFileDialog::alsoSaveAsPdf()
{
    QFETCH(bool, pdfBlocked);
    TestFileProgram &program = *m_program;
    const QString text = program.testPath(u"TEST_1.TXT"_s);
    const QString pdf = program.testPath(u"TEST_1.pdf"_s);
    if (pdfBlocked) {
        // A folder with the name of the PDF stands in its way, so the PDF cannot be created while
        // the text file beside it still can. The second box this brings needs an answer of its
        // own.
        QVERIFY(QDir().mkdir(pdf));
        program.dialogs.answer(MessageAnswer::Ok);
    }
    QStringList seen;
    program.generate(u"5"_s, false, [&seen](TestFileDialog &dialog) {
        // The state is read before the click, so it shows how the mark stands at the first
        // opening. If the check box were missing, the click is skipped and the comparison below
        // reports it.
        seen = PdfCopyChecks::describe(dialog);
        if (QCheckBox *box = PdfCopyChecks::box(dialog))
            box->click();
    });

    QCOMPARE(seen, (QStringList{u"Also Save as PDF"_s, u"Also Save as PDF"_s, u"unchecked"_s}));
    QCOMPARE(readTest(text).questionLines.size(), 5);
    PdfCopyChecks::verifyEnding(program.dialogs.boxes(), u"Quiz Generation Finished..."_s,
                                u"A(n) 5 question quiz was saved to the following file:\n\n%1\n\n"
                                "It may now be accessed with a word processor.\n"
                                "[e.g., using \"Import Text\" in Microsoft Word]"_s.arg(text),
                                text, pdf, pdfBlocked);
    // A failed check inside a helper leaves only the helper, not the test, so the test has to stop
    // itself here before it opens a PDF that may not exist.
    if (QTest::currentTestFailed())
        return;
    // The answer key has to begin a page of its own, the last one, so its heading is that page's
    // first line.
    if (!pdfBlocked)
        QCOMPARE(PdfText::pages(pdf).last().value(0), u"ANSWER KEY:"_s);

    program.dialogs.onModal(u"frm_tfil"_s, [&](QDialog &) {
        TestFileDialog &dialog = program.run.dialog();
        seen = PdfCopyChecks::describe(dialog);
        dialog.Command2->click();
        return dialog.result();
    });
    control<QAction>(program.window, "mnu_FileTest")->trigger();
    // The third entry is the state of the mark. It has to stay set in both rows, also when the PDF
    // could not be written.
    QCOMPARE(seen.value(2), u"checked"_s);
}

// The test class is declared in this source file, so the code that moc generates for it has to be
// included here at the end.
QTEST_MAIN(tst_TestFileDialog)
#include "tst_testfiledialog.moc"
