/*
 * Carries a test file from the menu command to the finished box. PrepareTestFile() picks the
 * location, runs the dialog and on OK calls GenerateTestFile(), which takes questions one at a
 * time from a TestFileGenerator, shows each in the review window and then writes them as one
 * document. The session is in TestFile mode from just before the dialog opens until it is
 * cancelled or the writing has ended.
 */
#include "ui/documents/testfilerun.h"

#include "core/documents/documentmessages.h"
#include "core/platform/filemessages.h"
#include "core/platform/safewrite.h"
#include "ui/documents/pdfcopy.h"
#include "core/documents/testfile.h"
#include "ui/documents/testfiledialog.h"
#include "core/documents/testfilegenerator.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/files/recentfiles.h"
#include "core/platform/appfolders.h"
#include "ui/platform/busycursor.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/platform/random.h"
#include "core/quiz/quizmessages.h"
#include "core/quiz/quizorder.h"
#include "core/quiz/quizscore.h"
#include "core/quiz/quizstart.h"
#include "core/quiz/statementquestiondisplay.h"
#include "ui/review/quizview.h"
#include "core/review/classlistmodel.h"
#include "core/review/reviewpresenter.h"
#include "ui/review/classcombinationchooser.h"
#include "ui/review/reviewparts.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>
#include <utility>

TestFileRun::TestFileRun(TermDatabase &database, Session &session, const ReviewParts &window, Dialogs &dialogs,
                         Random &random, Clock &clock, HelpEngine &help, const RecentFiles &recentFiles,
                         PdfCopy::Writer writePdf, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_review(window.review)
    , m_view(window.quizView)
    , m_dialogs(dialogs)
    , m_random(random)
    , m_clock(clock)
    , m_recentFiles(recentFiles)
    , m_writePdf(std::move(writePdf))
{
    // The window owns it; it lives as long as the program.
    m_dialog = new TestFileDialog(database, session, m_review.classLists(), window.classCombination, help, window.window);
}

void TestFileRun::PrepareTestFile()
{
    // With no terms there is nothing to ask, so this leaves before the path, the dialog or the
    // quiz mode is changed.
    if (m_database.TermCount < 1)
        return;
    const QString home = AppFolders::homeFolder();
    // The result is stored back in the session, so a later run starts from this path.
    m_session.LastFilePath = TestFile::startPath(m_session.LastFilePath, m_recentFiles.entry(0).Path, home);
    m_location = TestFile::chooseLocation(m_session.LastFilePath, home);
    m_dialog->prepare(m_location);

    // Both ways out undo this mode: the line after Cancel below, and the end of GenerateTestFile()
    // after OK.
    m_session.setQuizMode(QuizMode::TestFile);
    if (m_dialogs.runModal(*m_dialog) == QDialog::Accepted) {
        GenerateTestFile();
        return;
    }
    m_session.setQuizMode(QuizMode::Review);
}

void TestFileRun::GenerateTestFile()
{
    // Taken before the first question, so the document is dated by the start of the run, however
    // long it takes.
    const QDateTime started = m_clock.now();
    // Comes before the generator is made, so what it draws from m_random follows the new seed.
    m_random.reseed();
    TestFile::Options options;
    // The dialog is closed by now but still exists, and its fields keep the values the user
    // accepted.
    options.size = m_dialog->testSize();
    options.classChoice = m_dialog->classChoice();
    options.combination = m_dialog->classCombination();
    // The subcategory filter and display options come from the review window, the other two values
    // from the dialog.
    options.statements = StatementOptions::from(m_review.subcategoryFilter(), m_review.displayOptions(),
                                                m_dialog->exhaustive(), m_dialog->distribution());
    TestFileGenerator generator(m_database, options, m_random);

    // The statement quiz's layout, without the score: no question is answered.
    QuizView &view = m_view;
    QuizStart::clearWindow(m_database, m_review, view);
    view.showChoiceLayout(QuizMessages::ChoicePrompt, false);
    view.showStatus(false, QuizMessages::TestFileModeLabel);
    // Must be set before the loop, whose processEvents() lets menu commands through.
    m_review.setTestFileMenuState();
    UpdateProgress(generator);

    bool written = false;
    SafeWrite::Result writeResult;
    PdfCopy::Outcome pdf;
    {
        // An optional lets the hourglass be taken down for a notice and put back afterwards. The
        // enclosing block ends it before the closing messages.
        std::optional<BusyCursor> busy(std::in_place);
        for (;;) {
            // nextQuestion() moves the position, so the old one is kept to compare. Going from 40
            // to 41 stays in the same round; falling from 40 to 1 starts a new one, and the marks
            // are cleared.
            const int orderPosition = generator.state().OrderPosition;
            if (!generator.nextQuestion())
                break;
            // Every term has been asked and the order starts again.
            if (generator.state().OrderPosition < orderPosition)
                ClearQuizMarks(m_database);
            const StatementQuestion &question = generator.currentQuestion();
            if (question.notEnoughUniqueDefinitions || question.fewStatements) {
                // A box is no place for the hourglass.
                busy.reset();
                StatementQuestionDisplay::showNotices(m_dialogs, question);
                busy.emplace();
            }
            // The question and its progress are drawn before the signal, so a receiver finds the
            // window up to date.
            StatementQuestionDisplay::show(m_view, m_review, question, generator.state().QuestionNumber);
            UpdateProgress(generator);
            emit questionShown(generator.state().QuestionNumber);
            // Input is handled here as well as repainting, so other code of the window can run
            // between two questions.
            QCoreApplication::processEvents();
        }
        // The default locale is the system's; tests set their own for the date names.
        const DocumentLines lines = generator.document(started, QLocale());
        // The file is first touched here, after the last question. The PDF below is made from the
        // same lines, so both hold the same test.
        writeResult = SafeWrite::writeFile(m_location.path(), DocumentFile::encode(lines.text()));
        written = writeResult.ok();
        // Without a text file no PDF is tried, and pdf keeps its empty default.
        if (written)
            pdf = PdfCopy::write(m_dialog->alsoSaveAsPdf(), m_location.path(), lines, m_writePdf);
    }
    UpdateProgress(generator);
    if (written)
        PdfCopy::finished(m_dialogs,
                          DocumentMessages::testFileFinished(generator.state().QuestionNumber, m_location.path()),
                          DocumentMessages::TestFileFinishedTitle, pdf);
    else
        m_dialogs.notice(FileMessages::withCause(DocumentMessages::TestFileFailed, writeResult.problem,
                                                 writeResult.errorText),
                         DocumentMessages::ErrorTitle, MessageIcon::Exclamation);

    // Reached after success and failure alike, so a failed write also brings the window back to
    // review, with no quiz marks left.
    m_session.setQuizMode(QuizMode::Review);
    ClearQuizMarks(m_database);
    m_review.returnFromTestFile();
}

void TestFileRun::UpdateProgress(const TestFileGenerator &generator)
{
    QuizView &view = m_view;
    // The bar's width goes in so that filledWidth fits it. Without a result the labels and bar
    // stay as they were.
    const std::optional<QuizProgress> progress =
        progressOf(generator.state(), ProgressKind::TestFile, view.progressBarWidth());
    if (!progress)
        return;
    view.showProgress(QuizMessages::doneLabel(progress->done), QuizMessages::toGoLabel(progress->toGo),
                      progress->filledWidth);
}
