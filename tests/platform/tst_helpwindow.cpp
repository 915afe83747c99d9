/*
 * Checks the help window and the ways the program asks for it. One group of tests drives a
 * HelpWindow directly, over the real help file or a small one written for the test, and compares
 * the topic id and the text shown. Another runs the whole program over scripted dialogs with an
 * engine that records requests, so that F1, the Help menu and closing can be compared with exact
 * lists of requests. The last test joins the two: the program builds its own help window. Tests
 * that need a folder keep it in a shared member, which is emptied after every test.
 */
#include "core/database/termdatabase.h"
#include "ui/documents/studyfiledialog.h"
#include "ui/documents/testfiledialog.h"
#include "ui/documents/testfilerun.h"
#include "ui/editor/editorwindow.h"
#include "ui/editor/facttextbox.h"
#include "ui/editor/subcategorymanagerdialog.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/platform/contexthelp.h"
#include "core/platform/helpengine.h"
#include "ui/platform/helpwindow.h"
#include "ui/quiz/multiplechoicesetupdialog.h"
#include "ui/quiz/quizcontroller.h"
#include "ui/quiz/quizsetupdialog.h"
#include "ui/quiz/scoredialog.h"
#include "ui/review/classcombinationdialog.h"
#include "ui/review/findcommands.h"
#include "ui/review/finddialog.h"
#include "ui/review/classcombinationchooser.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/termfixtures.h"
#include "support/testends.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keeps every request instead of showing help.
class RecordingHelpEngine : public HelpEngine
{
public:
    void showContext(int contextNumber) override
    {
        // Kept twice: as text, so that a test can compare kind, number and order in one list, and
        // as a number for the test that gathers all the topics asked for.
        requests << u"context %1"_s.arg(contextNumber);
        contextNumbers << contextNumber;
    }
    void showIndex() override { requests << u"index"_s; }
    void quit() override { requests << u"quit"_s; }

    QStringList requests;
    QList<int> contextNumbers;
};

// The fragments of every link on the page shown.
QStringList linksShown(const HelpWindow &help)
{
    // Links are kept as written in the page, with their leading #. A link whose text changes
    // format partway spans several fragments, so an address already in the list is not added
    // again.
    QStringList links;
    const QTextDocument *document = help.helpText->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href))
                links << href;
        }
    }
    return links;
}

void follow(HelpWindow &help, const QString &href)
{
    // Sends the browser's own signal, so a link can be followed without finding its place on the
    // page or scrolling to it.
    emit help.helpText->anchorClicked(QUrl(href));
}

void writeFile(const QString &path, const QByteArray &content)
{
    // The file is closed when this function returns, so the content is on disk before the caller
    // goes on. A failed open ends this helper, not the test that called it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Two terms in one class, reviewed as after a load.
void openFruit(ScriptedProgram &scripted)
{
    TermDatabase &database = scripted.database;
    database.clearTables();
    const QStringList names = {u"apple"_s, u"pear"_s};
    for (const QString &name : names)
        TermFixtures::addTerm(database, name, u"Fruit"_s, {u"grows on a tree"_s, u"fact of "_s + name});
    // The terms were put straight into the database, so the state a load would leave is set by
    // hand before the class lists are built and the drill starts.
    scripted.events.setLoaded(true);
    scripted.events.setSaved(true);
    scripted.review.BuildClassLists();
    scripted.review.DrillTerms();
}

// The program as main() builds it, over scripted boxes and a recording help engine.
struct HelpProgram
{
    explicit HelpProgram(const QString &folder)
        : scripted(folder, &help)
    {
    }

    void open() { openFruit(scripted); }
    EditorWindow &editor() { return scripted.editor(); }

    // Every window the program builds on first use, built now.
    void buildEveryWindow()
    {
        // These calls are made for their side effect, and what they return is dropped. The test
        // file dialog is not among them; the F1 test reaches it through its menu item.
        Program &program = scripted.program;
        program.fileBrowser();
        program.editor();
        program.studyFileDialog();
        program.quizzes().quizSetupDialog();
        program.quizzes().multipleChoiceSetupDialog();
        program.quizzes().scoreDialog();
        program.find().findDialog();
        window.classCombination().dialog();
    }

    // The order of these members matters. The engine comes before the program that is given its
    // address, so it is built first and destroyed last. The two references below are bound to
    // parts of the program and must follow it.
    RecordingHelpEngine help;
    ScriptedProgram scripted;
    ScriptedDialogs &dialogs = scripted.dialogs;
    ReviewWindow &window = scripted.window;
};

}

class tst_HelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensTheTopicOfEachContextNumber_data();
    void opensTheTopicOfEachContextNumber();
    void everyNumberTheProgramOpensIsATopic();
    void contentsLeadToEveryNumberedTopic();
    void everyLinkLeadsToATopic();
    void backReturnsToThePreviousTopic();
    void quitHidesTheWindow();
    void escapeClosesTheWindow();
    void missingFileIsReportedAndReadOnceItIsThere();
    void missingTopicIsReported();
    void staysUsableOverAModalDialog();

    void f1OpensTheTopicOfTheWindowInFront_data();
    void f1OpensTheTopicOfTheWindowInFront();
    void f1InTheEditorOpensItsOwnTopicOnce();
    void helpMenuOpensTheContents();
    void closingTheMainWindowClosesHelp();
    void programOpensItsOwnHelpWindowAtTheFirstRequest();

private:
    // A member rather than a local, so cleanup() can remove the folder after the windows using it
    // are gone. It stays null in tests that need no folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HelpWindow::initTestCase()
{
    // Sends the standard writable locations to test folders, so a run does not touch the user's
    // own settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HelpWindow::cleanup()
{
    // Runs after every test row, also after a failed one. Tests that keep windows on the stack
    // have destroyed them by now, so a window found here was left open by the test.
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_HelpWindow::opensTheTopicOfEachContextNumber_data()
{
    QTest::addColumn<int>("contextNumber");
    QTest::addColumn<QString>("heading");
    // The numbers the windows themselves carry, so a number changed in one of them is checked
    // against the topic it must open.
    const QString mainTopic = u"The review window and getting started"_s;
    QTest::addRow("main window") << ReviewWindow::HelpContext << mainTopic;
    QTest::addRow("find dialog") << FindDialog::HelpContext << mainTopic;
    QTest::addRow("file browser") << FileBrowserDialog::HelpContext << mainTopic;
    // The file browser carries two numbers, one for opening and saving databases and one for
    // exchanging terms, so both are checked.
    QTest::addRow("file browser importing or exporting") << FileBrowserDialog::ExchangeHelpContext
                                                          << u"Importing and exporting terms"_s;
    QTest::addRow("class combination") << ClassCombinationDialog::HelpContext << mainTopic;
    QTest::addRow("quiz results") << ScoreDialog::HelpContext << mainTopic;
    QTest::addRow("editor") << EditorWindow::HelpContext << u"The database editor"_s;
    QTest::addRow("subcategory manager") << SubcategoryManagerDialog::HelpContext << u"Defining subcategories"_s;
    QTest::addRow("test file dialog") << TestFileDialog::HelpContext << u"Generating a test file"_s;
    QTest::addRow("study file dialog") << StudyFileDialog::HelpContext << u"Generating a study file"_s;
    QTest::addRow("fill-in set-up") << QuizSetupDialog::HelpContext
                                    << u"Setting up a fill-in-the-blank or select-the-term quiz"_s;
    QTest::addRow("multiple-choice set-up") << MultipleChoiceSetupDialog::HelpContext
                                            << u"Setting up a multiple-choice quiz on statements"_s;
}

void tst_HelpWindow::opensTheTopicOfEachContextNumber()
{
    QFETCH(int, contextNumber);
    QFETCH(QString, heading);
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    help.showContext(contextNumber);
    QVERIFY(help.isVisible());
    // A context number and a topic id are tied by name alone: 410 must open the section with the
    // id topic-410.
    QCOMPARE(help.currentTopic(), u"topic-%1"_s.arg(contextNumber));
    // Only that topic is on the page, its heading first.
    const QString text = help.helpText->toPlainText();
    // Plain text puts a line break between blocks, so the part before the first break is the
    // heading.
    QCOMPARE(text.section(u'\n', 0, 0), heading);
    QVERIFY(!text.contains(u"Keys at a glance"_s));
    help.quit();
}

void tst_HelpWindow::everyNumberTheProgramOpensIsATopic()
{
    // The numbers are gathered from the program as main() builds it, every window that waits
    // for its first use built: every window that F1 opens a topic for, and every F1 item of a
    // window that has its own (the editor, the subcategory manager), triggered here.
    m_dir = std::make_unique<QTemporaryDir>();
    // A set, because several windows share the main topic's number.
    QSet<int> numbers;
    {
        // The inner block destroys the whole program before the real help window is built below.
        HelpProgram program(m_dir->path());
        program.buildEveryWindow();
        // Takes in hidden widgets too, so the windows need only be built, not shown.
        for (const QWidget *widget : QApplication::allWidgets()) {
            // Zero counts as no number, and such widgets are skipped.
            if (const int number = ContextHelp::contextNumber(widget))
                numbers.insert(number);
        }
        // The search goes down through all descendants of the main window. Triggering an item
        // reaches the recording engine, which adds the number to contextNumbers.
        for (QAction *item : program.window.findChildren<QAction *>()) {
            if (item->shortcuts().contains(QKeySequence(Qt::Key_F1)))
                item->trigger();
        }
        for (int number : std::as_const(program.help.contextNumbers))
            numbers.insert(number);
        verifyScriptPlayed(program.dialogs);
    }
    // Both ways of finding them found something.
    QVERIFY(numbers.contains(ReviewWindow::HelpContext));
    QVERIFY(numbers.contains(QuizSetupDialog::HelpContext));
    QVERIFY(numbers.contains(EditorWindow::HelpContext));
    QVERIFY(numbers.contains(SubcategoryManagerDialog::HelpContext));

    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    // The four checks above also make sure that this loop has something to go through.
    for (int number : std::as_const(numbers)) {
        help.showContext(number);
        const QString heading = help.helpText->toPlainText().section(u'\n', 0, 0);
        QVERIFY2(help.currentTopic() == u"topic-%1"_s.arg(number),
                 qPrintable(u"context %1 shows \"%2\""_s.arg(number).arg(heading)));
        // The heading of the contents is refused, so a number that merely falls back to the
        // contents page does not pass.
        QVERIFY2(!heading.isEmpty() && heading != u"Vocabrix Help"_s, qPrintable(heading));
    }
    help.quit();
}

void tst_HelpWindow::contentsLeadToEveryNumberedTopic()
{
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    help.showIndex();
    QCOMPARE(help.currentTopic(), u"contents"_s);
    QCOMPARE(help.helpText->toPlainText().section(u'\n', 0, 0), u"Vocabrix Help"_s);
    const QStringList links = linksShown(help);
    // The numbers are listed by hand, so a new numbered topic has to be added here to be covered.
    // Links carry a #, unlike the ids that currentTopic() returns.
    for (int number : {10, 410, 450, 500, 520, 530, 540})
        QVERIFY2(links.contains(u"#topic-%1"_s.arg(number)), qPrintable(QString::number(number)));
    help.quit();
}

void tst_HelpWindow::everyLinkLeadsToATopic()
{
    // Every topic is reached from the contents, and no link of any topic is broken.
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    help.showIndex();
    // The contents page is already shown, so links back to it are not followed again.
    QSet<QString> visited = {u"contents"_s};
    QStringList toVisit = linksShown(help);
    // Walks the topics breadth first: every page reached adds its links to the end of the list. It
    // ends because a topic is followed once, even when pages link to each other in a circle.
    while (!toVisit.isEmpty()) {
        const QString href = toVisit.takeFirst();
        // Drops the #, so #buffer becomes buffer. A link that does not begin with # loses its
        // first letter here and fails the comparison below.
        const QString id = href.mid(1);
        // The same topic can wait in the list several times, since links are added without looking
        // at what was visited.
        if (visited.contains(id))
            continue;
        visited.insert(id);
        follow(help, href);
        QVERIFY2(help.currentTopic() == id, qPrintable(u"broken link "_s + href));
        toVisit << linksShown(help);
    }
    // A lower bound, contents included. Without it, a contents page with no links would pass.
    QVERIFY2(visited.size() >= 20, qPrintable(QString::number(visited.size())));
    help.quit();
}

void tst_HelpWindow::backReturnsToThePreviousTopic()
{
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    QVERIFY(!help.backButton->isEnabled());
    // The path is topic-410, buffer, contents. Going back twice passes buffer and ends at
    // topic-410, the first page shown, where there is nothing left to go back to.
    help.showContext(410);
    follow(help, u"#buffer"_s);
    QCOMPARE(help.currentTopic(), u"buffer"_s);
    help.contentsButton->click();
    QCOMPARE(help.currentTopic(), u"contents"_s);
    help.backButton->click();
    QCOMPARE(help.currentTopic(), u"buffer"_s);
    help.backButton->click();
    QCOMPARE(help.currentTopic(), u"topic-410"_s);
    QVERIFY(!help.backButton->isEnabled());
    help.quit();
}

void tst_HelpWindow::quitHidesTheWindow()
{
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    help.showIndex();
    QVERIFY(help.isVisible());
    // Quitting hides the window but keeps the object, which is why it can be asked for a topic
    // again further down.
    help.quit();
    QVERIFY(!help.isVisible());
    // A second quit, as the main window sends, is harmless; the next request shows it again.
    help.quit();
    help.showContext(450);
    QVERIFY(help.isVisible());
    QCOMPARE(help.currentTopic(), u"topic-450"_s);
    help.quit();
}

void tst_HelpWindow::escapeClosesTheWindow()
{
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    help.showContext(450);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Where the focus is while the user reads.
    help.helpText->setFocus();
    // The key goes to the text, not to the window, so the test fails if the text browser keeps
    // Escape to itself.
    QTest::keyClick(help.helpText, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
}

void tst_HelpWindow::missingFileIsReportedAndReadOnceItIsThere()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(u"vocabrix-help.html"_s);
    HelpWindow help(path);
    help.showContext(10);
    QVERIFY(help.isVisible());
    // An empty topic id means that a notice is on the page instead of a topic.
    QVERIFY(help.currentTopic().isEmpty());
    const QString text = help.helpText->toPlainText();
    QVERIFY2(text.startsWith(u"Help is not available"_s), qPrintable(text));
    QVERIFY2(text.contains(path), qPrintable(text));

    // The file appears after the window has already failed to read it. The next request must try
    // again on the same window rather than keep the first result.
    writeFile(path, "<html><body><section id=\"contents\"><h1>Short help</h1></section></body></html>");
    help.showIndex();
    QCOMPARE(help.currentTopic(), u"contents"_s);
    QCOMPARE(help.helpText->toPlainText(), u"Short help"_s);
    help.quit();
}

void tst_HelpWindow::missingTopicIsReported()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(u"help.html"_s);
    // Two sections are enough: a contents page for the notice to lead back to, and a topic whose
    // link points to an id that no section has.
    writeFile(path, "<html><body><section id=\"contents\"><h1>Short help</h1></section>"
                    "<section id=\"topic-10\"><h1>Main</h1><a href=\"#nowhere\">x</a></section></body></html>");
    HelpWindow help(path);
    help.showContext(999);
    QVERIFY(help.currentTopic().isEmpty());
    QString text = help.helpText->toPlainText();
    QVERIFY2(text.startsWith(u"Topic not found"_s), qPrintable(text));
    QVERIFY2(text.contains(u"context number 999"_s), qPrintable(text));
    // The notice leads back to the contents.
    QCOMPARE(linksShown(help), QStringList{u"#contents"_s});

    // The second way to miss a topic is by a link. The notice then quotes the id without its #,
    // where a missing number was given as a context number.
    help.showContext(10);
    follow(help, u"#nowhere"_s);
    text = help.helpText->toPlainText();
    QVERIFY2(text.contains(u"\"nowhere\""_s), qPrintable(text));
    help.quit();
}

void tst_HelpWindow::staysUsableOverAModalDialog()
{
    // F1 in the editor or a set-up dialog asks for help while that dialog is modal.
    QDialog dialog;
    // Application modality blocks input to the program's other windows, so the click below arrives
    // only if the help window is exempt from it.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HelpWindow help(QStringLiteral(VOCABRIX_HELP_FILE));
    help.showContext(530);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Through the window, where a blocked window's input is dropped.
    const QPoint centre = help.contentsButton->mapTo(&help, help.contentsButton->rect().center());
    QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, centre);
    // The help window opened at topic-530, so finding the contents here shows that the click got
    // through.
    QCOMPARE(help.currentTopic(), u"contents"_s);
    help.quit();
    dialog.hide();
}

void tst_HelpWindow::f1OpensTheTopicOfTheWindowInFront_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("request");
    // The first column is the window's object name, which picks the way it is opened. The second
    // is the text the recording engine must have noted.
    QTest::addRow("main window") << u"frm_drill1"_s << u"context 10"_s;
    QTest::addRow("fill-in set-up") << u"frm_Size1"_s << u"context 530"_s;
    QTest::addRow("multiple-choice set-up") << u"frm_Multi2"_s << u"context 540"_s;
    QTest::addRow("quiz results") << u"frm_Score"_s << u"context 10"_s;
    QTest::addRow("file browser") << u"frm_FileBrowser"_s << u"context 10"_s;
    QTest::addRow("class combination") << u"frm_comb"_s << u"context 10"_s;
    QTest::addRow("find dialog") << u"frm_find"_s << u"context 10"_s;
    QTest::addRow("study file dialog") << u"frm_StudyFile"_s << u"context 520"_s;
    QTest::addRow("test file dialog") << u"frm_tfil"_s << u"context 500"_s;
}

void tst_HelpWindow::f1OpensTheTopicOfTheWindowInFront()
{
    QFETCH(QString, window);
    QFETCH(QString, request);
    m_dir = std::make_unique<QTemporaryDir>();
    {
        HelpProgram program(m_dir->path());
        program.open();
        program.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));

        auto pressF1 = [&](QWidget &shown) {
            // Sent to the widget with the focus, as a real key press would be, so it has to find
            // its way from there to the help request. A window without a focus widget gets the key
            // itself.
            QWidget *target = shown.focusWidget() ? shown.focusWidget() : &shown;
            QTest::keyClick(target, Qt::Key_F1);
        };
        if (window == u"frm_drill1"_s) {
            pressF1(program.window);
        } else if (window == u"frm_Size1"_s || window == u"frm_Multi2"_s || window == u"frm_tfil"_s) {
            // Through the menu, as the user opens the set-up.
            program.dialogs.onModal(window, [&](QDialog &dialog) {
                // The key is pressed while the set-up is open, and the set-up is then cancelled.
                // This handler has to be in place before the menu item is triggered.
                pressF1(dialog);
                return int(QDialog::Rejected);
            });
            const char *item = window == u"frm_Size1"_s    ? "mnu_FillIn"
                               : window == u"frm_Multi2"_s ? "mnu_SelectDefinition"
                                                           : "mnu_FileTest";
            control<QAction>(program.window, QLatin1StringView(item))->trigger();
        } else {
            // Building comes first, because the dialog is looked up by name among the main
            // window's children and a window not yet built would not be found.
            program.buildEveryWindow();
            QDialog *dialog = program.window.findChild<QDialog *>(window);
            QVERIFY2(dialog, qPrintable(window));
            dialog->show();
            pressF1(*dialog);
            dialog->hide();
        }
        // The whole list is compared, so a key press answered twice fails as well as one that
        // opens the wrong topic.
        QCOMPARE(program.help.requests, QStringList{request});
        verifyScriptPlayed(program.dialogs);
        program.window.hide();
    }
}

void tst_HelpWindow::f1InTheEditorOpensItsOwnTopicOnce()
{
    m_dir = std::make_unique<QTemporaryDir>();
    HelpProgram program(m_dir->path());
    program.open();
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    program.dialogs.onModal(u"frm_edit2"_s, [&](QDialog &dialog) {
        dialog.activateWindow();
        // The editor's F1 is a menu shortcut, and Qt matches shortcuts against the active window.
        // A failure is only warned about here, because QVERIFY returns no value and this function
        // must; the request list below then shows the result.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
            qWarning("the editor did not become active");
        FactTextBox *firstFact = control<FactTextBox>(program.editor(), "Text1(0)");
        firstFact->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(firstFact, Qt::Key_F1);
        // Closes the editor from inside the handler, so that its result is known when the handler
        // returns it.
        control<QAction>(program.editor(), "mnu_Close")->trigger();
        return dialog.result();
    });
    // Closing asks whether to save the untitled database.
    program.dialogs.answer(MessageAnswer::No);
    control<QAction>(program.window, "mnu_EditDatabase")->trigger();
    // Exactly one request: neither a second one for the editor nor one for the main window's topic
    // 10.
    QCOMPARE(program.help.requests, QStringList{u"context 410"_s});
    verifyScriptPlayed(program.dialogs);
    program.window.hide();
}

void tst_HelpWindow::helpMenuOpensTheContents()
{
    m_dir = std::make_unique<QTemporaryDir>();
    HelpProgram program(m_dir->path());
    // The item works without the main window being shown.
    control<QAction>(program.window, "mnu_HelpContents")->trigger();
    QCOMPARE(program.help.requests, QStringList{u"index"_s});
    verifyScriptPlayed(program.dialogs);
}

void tst_HelpWindow::closingTheMainWindowClosesHelp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    HelpProgram program(m_dir->path());
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    QVERIFY(program.window.close());
    // Closing sends quit twice, so an engine has to accept a quit when its window is already
    // hidden.
    QCOMPARE(program.help.requests, (QStringList{u"quit"_s, u"quit"_s}));
    verifyScriptPlayed(program.dialogs);
}

void tst_HelpWindow::programOpensItsOwnHelpWindowAtTheFirstRequest()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // No engine is handed in, so the program has to make its own help window from the path given
    // last.
    ScriptedProgram scripted(m_dir->path(), nullptr, QStringLiteral(VOCABRIX_HELP_FILE));
    scripted.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scripted.window));
    // Hidden widgets are listed too, so a window built early but not yet shown would be noticed.
    for (const QWidget *widget : QApplication::allWidgets())
        QVERIFY2(widget->objectName() != u"helpWindow"_s, "help window built before it was asked for");

    QTest::keyClick(&scripted.window, Qt::Key_F1);
    // Fetched only after the check above and the key press, so this access cannot be what makes
    // the window exist too soon.
    HelpWindow &help = scripted.program.helpWindow();
    QVERIFY(help.isVisible());
    QCOMPARE(help.helpFilePath(), QStringLiteral(VOCABRIX_HELP_FILE));
    QCOMPARE(help.currentTopic(), u"topic-%1"_s.arg(ReviewWindow::HelpContext));
    control<QAction>(scripted.window, "mnu_HelpContents")->trigger();
    QCOMPARE(help.currentTopic(), u"contents"_s);

    // The program outlives its closed main window here, so the help window can still be asked
    // whether it is visible.
    QVERIFY(scripted.window.close());
    QVERIFY(!help.isVisible());
    verifyScriptPlayed(scripted.dialogs);
}

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
