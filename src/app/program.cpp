/*
 * Builds the program's objects and joins them with Qt signals. Menu signals go to the commands
 * that answer them, while saves, renames and imported reviews are passed on to the study history
 * when one is kept. The constructor makes the main window and its commands; the accessors make the
 * other windows on first use and connect them in the same step, so each connection exists once. A
 * null m_studyMemory means that no history is kept, and the accessors test it before connecting to
 * it. Help requests go through helpEngine(), which picks the engine that answers.
 */
#include "program.h"

#include "ui/documents/studyfiledialog.h"
#include "ui/documents/testfilerun.h"
#include "ui/editor/editorwindow.h"
#include "pdf/pdfdocument.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/platform/helpwindow.h"
#include "core/memory/memorymessages.h"
#include "ui/memory/duereviewcommands.h"
#include "ui/memory/statisticscommand.h"
#include "ui/memory/studyhistorydialog.h"
#include "ui/review/reviewmenubar.h"
#include "core/files/settingsfile.h"
#include "core/platform/appfolders.h"

#include <QTimer>

// Members are initialised in the order the header declares them, not the order written here. The
// review needs the database, events, session and class lists declared before it, and helpEngine()
// reads m_externalHelp, which is set long before m_contextHelp asks for it. The file commands get
// a function instead of a file browser, so the browser is built only when they call it.
Program::Program(const Platform &platform)
    : m_dialogs(platform.dialogs)
    , m_clock(platform.clock)
    , m_random(platform.random)
    , m_externalHelp(platform.helpEngine)
    , m_helpFilePath(platform.helpFilePath)
    , m_startFolder(platform.startFolder)
    , m_settingsFilePath(platform.settingsFilePath)
    , m_review(m_database, m_databaseEvents, m_session, m_classLists)
    , m_window(m_review, m_dialogs, m_clock)
    , m_fileCommands(m_database, m_databaseEvents, m_session, m_review, [this]() -> FileBrowserDialog & { return fileBrowser(); },
                     m_dialogs, platform.settingsFilePath)
    , m_quizzes(m_database, m_session, m_window.parts(), m_dialogs, m_random)
    , m_find(m_database, m_session, m_review, m_window, m_dialogs)
    , m_contextHelp(helpEngine())
{
    m_window.setHelpEngine(&helpEngine());
    // The window asks this guard before it closes, so the answer of confirmClose() decides.
    m_window.setCloseGuard([this] { return m_fileCommands.confirmClose(); });
    connectMenuBar();
    // Goes through editor() inside a lambda, so the editor is built at the first double click and
    // not here.
    connect(&m_window, &ReviewWindow::definitionDoubleClicked, this, [this] { editor().definitionDoubleClicked(); });
    connect(&m_window, &ReviewWindow::databaseFileDropped, &m_fileCommands, &FileCommands::openNamedFile);
    connect(&m_fileCommands, &FileCommands::newDatabaseCreated, this, [this] { editor().EditNewDatabase(); });
    // Connected before m_fileCommands.startUp() below, so that a list announced there reaches the
    // menu.
    connect(&m_fileCommands, &FileCommands::recentFilesChanged, &m_window.reviewMenuBar(),
            &ReviewMenuBar::setRecentFileItems);
    connect(&m_fileCommands, &FileCommands::exitConfirmed, &m_window, &ReviewWindow::endProgram);

    // With an empty folder this whole block is skipped: the study memory, the due review and the
    // statistics stay null, and the menu is not told to show their items.
    if (!platform.studyHistoryFolder.isEmpty()) {
        m_studyMemory = std::make_unique<StudyMemory>(StudyMemory::Setup{.historyFolder = platform.studyHistoryFolder,
                                                                         .device = platform.studyDevice,
                                                                         .clock = m_clock,
                                                                         .desiredRetention = platform.desiredRetention});
        connect(m_studyMemory.get(), &StudyMemory::notKept, this,
                [this](const QString &message) { m_dialogs.notice(message, MemoryMessages::Title, MessageIcon::Exclamation); });
        // Takes a reference to the study memory, so it is built after it, and before the signals
        // whose lambdas dereference m_dueReview are connected.
        m_dueReview = std::make_unique<DueReviewCommands>(*m_studyMemory, m_database, m_review, m_dialogs, m_clock,
                                                          platform.newTermsPerDay, &m_window);
        ReviewMenuBar *bar = &m_window.reviewMenuBar();
        bar->showStudyHistoryItems();
        m_quizzes.keepAnswersIn(*m_studyMemory, m_clock);
        // Handed over as a function, so the due terms are worked out when a quiz asks for them,
        // not at the start.
        m_quizzes.offerDueTermsOnly([this] { return m_dueReview->dueTerms(); });
        // The caption is worked out again after the review, since answers given in it can change
        // what is due.
        connect(bar, &ReviewMenuBar::dueReviewChosen, this, [this] {
            m_dueReview->ReviewDueTerms();
            showDueCount();
        });
        // What is due also changes as time passes, so the count is refreshed each time the menu is
        // about to open.
        connect(bar, &ReviewMenuBar::learnMenuAboutToShow, this, &Program::showDueCount);
        m_statistics = std::make_unique<StatisticsCommand>(
            m_database, [this] { return m_dueReview->schedule(); }, m_dialogs, m_clock, m_window);
        connect(bar, &ReviewMenuBar::statisticsChosen, m_statistics.get(), &StatisticsCommand::ShowStatistics);
        // goToCurrentTerm() takes no index, so the session must hold the chosen term before the
        // call.
        connect(m_statistics.get(), &StatisticsCommand::termChosen, this, [this](int termIndex) {
            m_session.CurrentTerm = termIndex;
            m_review.goToCurrentTerm();
        });
        connect(bar, &ReviewMenuBar::studyHistoryChosen, this, &Program::chooseStudySettings);
        // The caption is brought up to date first, so it is already right while the notice is on
        // the screen.
        connect(m_studyMemory.get(), &StudyMemory::loaded, this, [this] {
            showDueCount();
            if (const std::optional<QString> notice = m_studyMemory->takeLoadNotice())
                m_dialogs.notice(*notice, MemoryMessages::Title, MessageIcon::Exclamation);
        });
        // The signal carries only the reviews; the lambda adds the database as it stands when the
        // signal comes.
        connect(&m_fileCommands, &FileCommands::importedReviewsSaved, m_studyMemory.get(),
                [this](const QList<ImportedReview> &reviews) { m_studyMemory->recordImported(m_database, reviews); });
        // Read once the event loop runs, the window up: the read's threads then take nothing
        // from the start-up (the processors, the memory they fault in), and the window answers
        // while they read.
        QTimer::singleShot(0, m_studyMemory.get(), &StudyMemory::startLoading);
    }
    // Both start-ups come after all the connections above, so no signal they send is lost; the
    // window starts before the file commands.
    m_window.startUp();
    m_fileCommands.startUp();
}

// Commands whose objects already exist are connected directly. The study file, test file and
// editor items use lambdas, so their windows are built when first chosen. Call this once: a second
// call would connect every item again and run each command twice per choice. The study history's
// items are connected in the constructor, where it is known whether a history is kept.
void Program::connectMenuBar()
{
    ReviewMenuBar *bar = &m_window.reviewMenuBar();
    FileCommands *files = &m_fileCommands;
    connect(bar, &ReviewMenuBar::loadDatabaseChosen, files, &FileCommands::LoadDatabase);
    connect(bar, &ReviewMenuBar::newDatabaseChosen, files, &FileCommands::CreateNewDatabase);
    connect(bar, &ReviewMenuBar::saveDatabaseChosen, files, &FileCommands::SaveDatabase);
    connect(bar, &ReviewMenuBar::saveDatabaseAsChosen, files, &FileCommands::SaveDatabaseAs);
    connect(bar, &ReviewMenuBar::importChosen, files, &FileCommands::ImportFile);
    connect(bar, &ReviewMenuBar::exportChosen, files, &FileCommands::ExportFile);
    connect(bar, &ReviewMenuBar::recentFileChosen, files, &FileCommands::OpenRecentFile);
    connect(bar, &ReviewMenuBar::exitChosen, files, &FileCommands::Exit);
    connect(bar, &ReviewMenuBar::studyFileChosen, this, [this] { studyFileDialog().GenerateStudyFile(); });
    connect(bar, &ReviewMenuBar::testFileChosen, this, [this] { testFile().PrepareTestFile(); });
    connect(bar, &ReviewMenuBar::editDatabaseChosen, this, [this] { editor().EditDatabase(); });
    connect(bar, &ReviewMenuBar::findChosen, &m_find, &FindCommands::Find);
    connect(bar, &ReviewMenuBar::findNextChosen, &m_find, &FindCommands::FindNext);
    connect(bar, &ReviewMenuBar::fillInQuizChosen, &m_quizzes, &QuizController::FillInTheBlankQuiz);
    connect(bar, &ReviewMenuBar::selectTermQuizChosen, &m_quizzes, &QuizController::SelectTermQuiz);
    connect(bar, &ReviewMenuBar::selectDefinitionQuizChosen, &m_quizzes, &QuizController::SelectDefinitionQuiz);
    connect(bar, &ReviewMenuBar::endQuizChosen, &m_quizzes, &QuizController::endQuizFromMenu);
}

// Defined here because the header only forward-declares several classes held by unique_ptr, and
// deleting them needs their full types. Members are destroyed in reverse order, so the dialogs
// that were given &m_window are gone before the window itself.
Program::~Program() = default;

FileBrowserDialog &Program::fileBrowser()
{
    if (!m_fileBrowser) {
        m_fileBrowser = std::make_unique<FileBrowserDialog>(m_database, m_databaseEvents, m_session, m_dialogs, &m_window);
        // Runs only when the browser is built, so later calls leave it in the folder the user last
        // moved to.
        m_fileBrowser->initialise(m_startFolder);
        connect(m_fileBrowser.get(), &FileBrowserDialog::openChosen, &m_fileCommands, &FileCommands::ReadDatabase);
        connect(m_fileBrowser.get(), &FileBrowserDialog::saveChosen, &m_fileCommands, &FileCommands::writeChosenFile);
        connect(m_fileBrowser.get(), &FileBrowserDialog::importChosen, &m_fileCommands, &FileCommands::ImportTerms);
        connect(m_fileBrowser.get(), &FileBrowserDialog::exportChosen, &m_fileCommands, &FileCommands::ExportTerms);
        // m_studyMemory is set in the constructor's body; a browser built before that point would
        // miss this connection for good.
        if (m_studyMemory) {
            connect(m_fileBrowser.get(), &FileBrowserDialog::savedUnderNewName, m_studyMemory.get(),
                    &StudyMemory::recordSaveAs);
        }
    }
    return *m_fileBrowser;
}

namespace {

// "Also Save as PDF" writes on the paper of the user's locale.
bool writePdf(const QString &path, const DocumentLines &lines)
{
    return PdfDocument::write(path, lines, PdfDocument::systemPageSize());
}

}

StudyFileDialog &Program::studyFileDialog()
{
    // The clock dates the study file.
    if (!m_studyFile)
        m_studyFile = std::make_unique<StudyFileDialog>(m_database, m_session, m_classLists, m_dialogs, m_clock,
                                                        writePdf, &m_window);
    return *m_studyFile;
}

TestFileRun &Program::testFile()
{
    // The clock dates the test file; the recent files give its folder while no path was named.
    if (!m_testFile) {
        // Passes helpEngine() and not helpWindow(), so that building the test file run does not
        // build a help window.
        m_testFile = std::make_unique<TestFileRun>(m_database, m_session, m_window.parts(), m_dialogs, m_random,
                                                   m_clock, helpEngine(), m_fileCommands.recentFiles(), writePdf);
    }
    return *m_testFile;
}

// Built from the help file's path alone. With an external help engine the help requests do not
// come here, so the window is then built only if a caller asks for it directly.
HelpWindow &Program::helpWindow()
{
    if (!m_help)
        m_help = std::make_unique<HelpWindow>(m_helpFilePath);
    return *m_help;
}

EditorWindow &Program::editor()
{
    if (!m_editor) {
        m_editor = std::make_unique<EditorWindow>(m_database, m_session, m_dialogs, m_factBuffer, m_databaseEvents,
                                                  m_fileCommands, &m_window);
        m_editor->setHelpEngine(&helpEngine());
        if (m_studyMemory) {
            // The signal brings the term before and after the change; the database is added here
            // because the history needs to know whose term was renamed.
            connect(m_editor.get(), &EditorWindow::termRenamed, m_studyMemory.get(),
                    [this](const TermRecord &before, const TermRecord &after) {
                        m_studyMemory->recordRename(m_database, before, after);
                    });
        }
        // The editor takes the review window's background colour and follows it.
        if (m_window.backgroundColour().isValid())
            m_editor->setBackgroundColour(m_window.backgroundColour());
        // The colour already in force was copied above; this carries the later changes. An invalid
        // colour is not copied, so the editor then keeps its own until the first change arrives.
        connect(&m_window, &ReviewWindow::backgroundColourChanged, m_editor.get(), &EditorWindow::setBackgroundColour);
    }
    return *m_editor;
}

// Lets the user edit the saved study settings. The file is written first and the running program
// changed after it, so a failed write leaves both as they were.
void Program::chooseStudySettings()
{
    if (!m_studyHistoryDialog)
        m_studyHistoryDialog = std::make_unique<StudyHistoryDialog>(AppFolders::defaultStudyHistoryFolder(), &m_window);
    // Read from the file at every opening: the dialog is kept between uses, and edits the user
    // cancelled last time must not show again.
    m_studyHistoryDialog->setSettings(SettingsFile::readStudySettings(m_settingsFilePath));
    if (m_dialogs.runModal(*m_studyHistoryDialog) != QDialog::Accepted)
        return;
    const StudySettings chosen = m_studyHistoryDialog->settings();
    if (!SettingsFile::writeStudySettings(m_settingsFilePath, chosen)) {
        m_dialogs.notice(SettingsFile::WriteFailedText, SettingsFile::WriteFailedTitle, MessageIcon::Exclamation);
        return;
    }
    // The folder and the retention are taken when the program starts; the day's allowance now.
    if (m_dueReview)
        m_dueReview->setNewTermsPerDay(chosen.newTermsPerDay);
}

// Needs m_dueReview. Its callers are all connected inside the constructor's study history block,
// so none runs without it; a new caller outside that block must test the pointer first.
void Program::showDueCount()
{
    m_window.reviewMenuBar().setDueReviewCaption(MemoryMessages::dueReviewItem(m_dueReview->dueCount()));
}

// Gives the engine passed in, else this object, whose private HelpEngine functions open the help
// window. Returning *this calls nothing on it, so the constructor can use this while later members
// are not yet built.
HelpEngine &Program::helpEngine()
{
    if (m_externalHelp)
        return *m_externalHelp;
    return *this;
}

void Program::showContext(int contextNumber)
{
    helpWindow().showContext(contextNumber);
}

void Program::showIndex()
{
    helpWindow().showIndex();
}

void Program::quit()
{
    // A help window never opened has nothing to close.
    if (m_help)
        m_help->quit();
}
