/*
 * Runs the three kinds of quiz from set-up to results. A menu signal opens a set-up dialog;
 * accepting it resets m_state, builds the order of terms and shows the first question. After that
 * the view's signals drive everything: an answer is recorded, then either the next question
 * follows, or the correction stays up until Enter is pressed again, or EndQuiz shows the score and
 * hands back to the window. The database's QuizMode decides which dialog's settings and which kind
 * of question apply, so it is set before a quiz starts.
 */
#include "quizcontroller.h"

#include "multiplechoicesetupdialog.h"
#include "quizmessages.h"
#include "quizorder.h"
#include "quizscore.h"
#include "quizsetupdialog.h"
#include "scoredialog.h"
#include "statementpool.h"
#include "statementquestion.h"
#include "statementquestiondisplay.h"
#include "termchoices.h"

#include "database/termdatabase.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "review/missedterms.h"
#include "review/quizview.h"
#include "review/reviewwindow.h"

#include <QCoreApplication>

QuizController::QuizController(TermDatabase &database, ReviewWindow &window, Dialogs &dialogs, Random &random,
                               QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_window(window)
    , m_view(window.quizView())
    , m_dialogs(dialogs)
    , m_random(random)
{
    // Created once and only hidden afterwards; the window owns them.
    m_quizSetup = new QuizSetupDialog(database, window, dialogs, &window);
    m_multipleChoiceSetup = new MultipleChoiceSetupDialog(database, window, dialogs, &window);
    m_scoreDialog = new ScoreDialog(&window);

    connect(&m_window, &ReviewWindow::fillInQuizChosen, this, &QuizController::FillInTheBlankQuiz);
    connect(&m_window, &ReviewWindow::selectTermQuizChosen, this, &QuizController::SelectTermQuiz);
    connect(&m_window, &ReviewWindow::selectDefinitionQuizChosen, this, &QuizController::SelectDefinitionQuiz);
    connect(&m_window, &ReviewWindow::endQuizChosen, this, &QuizController::endQuizFromMenu);

    connect(&m_view, &QuizView::answerEntered, this, &QuizController::answerEntered);
    connect(&m_view, &QuizView::enterPressed, this, &QuizController::enterPressed);
    connect(&m_view, &QuizView::choiceSelected, this, [this](int choice) { m_selectedChoice = choice; });
    // The window calls this when it needs the question drawn again; the callback captures this, so
    // the destructor has to take it back.
    m_window.setQuizRedraw([this] { redrawQuestion(); });
}

QuizController::~QuizController()
{
    m_window.setQuizRedraw({});
}

bool QuizController::subcategoryFilterActive() const
{
    // A filter counts as active only when the database has subcategories at all.
    return !m_window.subcategoryFilter().AllCategories && m_database.SubcategoryCount() != 0;
}

// Each set-up dialog keeps its own setting, and it is read from the dialog at every wrong answer,
// not copied into m_state.
bool QuizController::correctWrongAnswers() const
{
    if (m_database.QuizMode == QuizModes::QuizModeSelectDefinition)
        return m_multipleChoiceSetup->correctWrongAnswers();
    return m_quizSetup->correctWrongAnswers();
}

bool QuizController::exhaustiveStatementQuiz() const
{
    // The mode is tested first because the dialog may still be set to exhaustive from an earlier
    // quiz while another kind is running.
    return m_database.QuizMode == QuizModes::QuizModeSelectDefinition && m_multipleChoiceSetup->exhaustive();
}

StatementOptions QuizController::statementOptions() const
{
    return StatementOptions::from(m_window.subcategoryFilter(), m_window.displayOptions(),
                                  m_multipleChoiceSetup->exhaustive(), m_multipleChoiceSetup->distribution());
}

// Set-up.

void QuizController::FillInTheBlankQuiz()
{
    openQuizSetup(QuizModes::QuizModeFillIn);
}

void QuizController::SelectTermQuiz()
{
    m_window.setMissedTermsReviewOffered(false);
    openQuizSetup(QuizModes::QuizModeSelectTerm);
}

// Shared by the fill-in and select-term quizzes. The mode is set before the dialog runs, because
// startFillInOrSelectTerm reads it back; cancelling sets it to review again.
void QuizController::openQuizSetup(qint16 quizMode)
{
    if (m_database.TermCount < 1)
        return;
    const int filterPosition = m_window.classFilterPosition();
    m_quizSetup->prepare(quizMode, subcategoryFilterActive());
    m_database.QuizMode = quizMode;
    if (m_dialogs.runModal(*m_quizSetup) == QDialog::Accepted) {
        startFillInOrSelectTerm();
        return;
    }
    m_database.QuizMode = QuizModes::QuizModeReview;
    // SelectTermQuiz withdrew the offer before the dialog opened, so a cancelled set-up gives it
    // back if the last quiz had wrong answers.
    if (m_window.lastQuizWrongCount() > 0)
        m_window.setMissedTermsReviewOffered(true);
    // A class combination chosen in the dialog may have moved the class filter under it.
    if (m_window.classFilterPosition() != filterPosition)
        m_window.ShowCurrentTerm();
}

void QuizController::SelectDefinitionQuiz()
{
    if (m_database.TermCount < 1)
        return;
    const int filterPosition = m_window.classFilterPosition();
    m_multipleChoiceSetup->prepare();
    m_database.QuizMode = QuizModes::QuizModeSelectDefinition;
    // Statement quizzes have their own dialog and start method, but the same rule holds: the mode
    // is set first and returns to review on cancel.
    if (m_dialogs.runModal(*m_multipleChoiceSetup) == QDialog::Accepted) {
        startStatementQuiz();
        return;
    }
    m_database.QuizMode = QuizModes::QuizModeReview;
    if (m_window.classFilterPosition() != filterPosition)
        m_window.ShowCurrentTerm();
}

void QuizController::startFillInOrSelectTerm()
{
    const bool fillIn = m_database.QuizMode == QuizModes::QuizModeFillIn;
    // With only part of the definition shown, the display items stay disabled for the whole quiz;
    // EndQuiz enables them again.
    if (!m_quizSetup->showEntireDefinition())
        m_window.setDisplayItemsEnabled(false);
    m_random.reseed();

    // A fresh state clears the counts and the order of the last quiz, so every field set below
    // must come after this line.
    m_state = QuizState();
    m_state.QuizSize = clampQuizSize(m_quizSetup->sizeText(), m_quizSetup->availableCount());
    // The size actually used is written back, so the dialog shows that number and not what was
    // typed.
    m_quizSetup->setSize(m_state.QuizSize);
    m_view.showScore(m_state.RightCount, m_state.WrongCount, QString());
    m_window.withdrawMissedTermsReview();

    UpdateProgress();
    // The missed terms are read from the database when the quiz ends, so marks of an earlier quiz
    // have to go before the first answer.
    ClearQuizMarks(m_database);
    m_window.HideQuizControls();
    if (fillIn)
        SetUpFillInWindow();
    else
        SetUpChoiceWindow();

    m_state.SameClassAnswers = m_quizSetup->sameClassAnswers();
    m_state.QuizOrder = BuildQuizOrder(m_database, m_quizSetup->classChoice(), m_quizSetup->classCombination(),
                                       m_random);
    m_state.QuestionNumber = 0;
    if (m_state.QuizOrder.isEmpty()) {
        // No term to ask (the chosen classes hold none): straight to the results.
        EndQuiz();
        return;
    }
    PresentQuestion();
    if (fillIn)
        m_view.focusAnswer();
}

void QuizController::startStatementQuiz()
{
    m_random.reseed();

    m_state = QuizState();
    const int available = m_multipleChoiceSetup->availableCount();
    m_state.QuizSize = clampQuizSize(m_multipleChoiceSetup->sizeText(), available);
    m_multipleChoiceSetup->setSize(m_state.QuizSize);
    // Statement quizzes also keep a remaining count, which starts at the full size.
    m_state.RemainingCount = m_state.QuizSize;
    m_view.showScore(m_state.RightCount, m_state.WrongCount, QString());
    m_state.FactsLeft = 0;
    m_window.withdrawMissedTermsReview();

    UpdateProgress();
    ClearQuizMarks(m_database);
    m_window.HideQuizControls();
    SetUpChoiceWindow();
    m_state.QuestionNumber = 0;

    resetRecentFalseStatements(m_state, available, subcategoryFilterActive());
    m_random.reseed();
    m_state.QuizOrder = BuildQuizOrder(m_database, m_multipleChoiceSetup->classChoice(),
                                       m_multipleChoiceSetup->classCombination(), m_random);
    m_state.OrderPosition = 0;
    // With no term to ask, the score dialog opens at once with no right and no wrong answers.
    if (m_state.QuizOrder.isEmpty()) {
        EndQuiz();
        return;
    }
    NextStatementQuestion();
}

// Window layouts.

void QuizController::SetUpFillInWindow()
{
    m_view.showFillInLayout(QuizMessages::FillInPrompt);
    m_view.showStatus(m_quizSetup->correctWrongAnswers(), QuizMessages::FillInModeLabel);
    m_window.setQuizMenuState();
}

void QuizController::SetUpChoiceWindow()
{
    const bool statements = m_database.QuizMode == QuizModes::QuizModeSelectDefinition;
    // A statement question has no partial definition to reveal more of.
    m_view.showChoiceLayout(QuizMessages::ChoicePrompt, !statements && !m_quizSetup->showEntireDefinition());
    m_view.showStatus(correctWrongAnswers(),
                      statements ? QuizMessages::StatementModeLabel : QuizMessages::SelectTermModeLabel);
    m_window.setQuizMenuState();
    // A statement question is drawn from the options as a whole, so the display items are off here
    // whatever the other dialog says.
    if (statements)
        m_window.setDisplayItemsEnabled(false);
}

// Questions.

void QuizController::PresentQuestion()
{
    // Everything below reads m_state.QuizTerm, so the next term is taken first.
    takeNextQuizTerm(m_state);
    m_window.clearDefinitionText();
    m_view.showQuestionNumber(m_state.QuestionNumber);
    if (m_quizSetup->showEntireDefinition()) {
        // ShowCurrentTerm takes no term, so the database's current term has to be moved to the one
        // being asked.
        m_database.CurrentTerm = m_state.QuizTerm;
        m_window.ShowCurrentTerm();
    } else {
        m_window.ShowPartialDefinition(m_state.QuizTerm, m_quizSetup->HintFactCount(), m_quizSetup->showClassFirst(),
                                       m_random);
        m_window.writeDefinitionText();
    }
    // Zero means nothing is chosen yet; the view's choices count from 1.
    m_selectedChoice = 0;
    if (m_database.QuizMode == QuizModes::QuizModeSelectTerm) {
        const TermChoices choices =
            BuildTermChoices(m_database, m_state.QuizTerm, m_state.SameClassAnswers, m_random);
        // The arrays count from 0 and the view from 1, so terms[0] goes to choice 1. A term number
        // of 0 passes false for that choice.
        for (int i = 0; i < QuizView::ChoiceCount; ++i)
            m_view.showChoice(i + 1, choices.captions[std::size_t(i)], choices.terms[std::size_t(i)] != 0);
        m_correctChoice = choices.CorrectChoice;
    }
}

void QuizController::NextStatementQuestion()
{
    StatementQuestion question;
    {
        // The block ends the busy cursor before any notice opens.
        BusyCursor busy;
        // The leading :: picks the free function; without it the name would mean this method.
        question = ::NextStatementQuestion(m_state, m_database, statementOptions(), m_random);
    }
    StatementQuestionDisplay::showNotices(m_dialogs, question);
    StatementQuestionDisplay::show(m_window, question, m_state.QuestionNumber);
    m_correctChoice = question.CorrectChoice;
    m_selectedChoice = 0;
}

// Shows the same term again without taking the next one, so the question number, the score and the
// selected choice stay as they are.
void QuizController::redrawQuestion()
{
    m_window.clearDefinitionText();
    if (m_quizSetup->showEntireDefinition()) {
        m_database.CurrentTerm = m_state.QuizTerm;
        m_window.ShowCurrentTerm();
        return;
    }
    m_window.ShowPartialDefinition(m_state.QuizTerm, m_quizSetup->HintFactCount(), m_quizSetup->showClassFirst(),
                                   m_random);
    m_window.writeDefinitionText();
}

// Answers.

void QuizController::showScore()
{
    // Called after a right answer, and after a wrong one only when corrections are shown.
    // Otherwise a miss stays off the display for now: after 3 right and 1 unshown wrong answer it
    // still reads 3 and 0, and the next right answer brings it to 4 and 1.
    m_view.showScore(m_state.RightCount, m_state.WrongCount,
                     ScoreText(m_state.RightCount, m_state.WrongCount) + u'%');
}

// Enter has two meanings here. Normally it judges the typed text; after a correction
// m_fillInWaiting is set, and the next Enter only clears the line and goes on, without recording
// anything.
void QuizController::answerEntered()
{
    if (m_database.QuizMode != QuizModes::QuizModeFillIn)
        return;
    if (m_fillInWaiting) {
        m_view.clearCorrection();
        m_view.clearAnswer();
        m_fillInWaiting = false;
        continueFillIn();
        return;
    }
    // This refers into the term table and is used again for the correction line, so the table must
    // not be resized in between.
    const QString &term = m_database.TermTable[m_state.QuizTerm].Term;
    const bool right = isRightFillInAnswer(m_view.typedAnswer(), term);
    recordAnswer(m_state, m_database, right);
    if (right) {
        showScore();
        UpdateProgress();
        m_view.clearAnswer();
        continueFillIn();
        return;
    }
    // Without corrections a wrong answer is recorded and the quiz moves straight on.
    if (!m_quizSetup->correctWrongAnswers()) {
        UpdateProgress();
        m_view.clearAnswer();
        continueFillIn();
        return;
    }
    showScore();
    UpdateProgress();
    m_view.showCorrection(QuizMessages::correctionLine(term), QuizMessages::PressEnterToContinue);
    m_fillInWaiting = true;
}

void QuizController::continueFillIn()
{
    // The false argument says that this is not an exhaustive statement quiz, which fill-in never
    // is.
    if (hasNextQuestion(m_state, false)) {
        PresentQuestion();
        m_view.focusAnswer();
    } else {
        EndQuiz();
    }
}

// Serves both kinds of multiple choice. As in answerEntered, an Enter that follows a correction
// goes on to the next question and must not be judged as a second answer.
void QuizController::enterPressed()
{
    const qint16 mode = m_database.QuizMode;
    if (mode != QuizModes::QuizModeSelectTerm && mode != QuizModes::QuizModeSelectDefinition)
        return;
    if (m_choiceWaiting) {
        m_choiceWaiting = false;
        ResetChoices();
        nextChoiceQuestionOrEnd();
        return;
    }
    // Nothing is recorded without a selection; the question stays open after the notice.
    if (m_selectedChoice == 0) {
        m_dialogs.notice(QuizMessages::MustSelect, QuizMessages::MustSelectTitle, MessageIcon::Information);
        return;
    }
    const bool right = m_selectedChoice == m_correctChoice;
    recordAnswer(m_state, m_database, right);
    if (right) {
        showScore();
        UpdateProgress();
    } else if (correctWrongAnswers()) {
        showScore();
        UpdateProgress();
        // The choices are left marked on return, and ResetChoices runs only at the next Enter, so
        // the correction stays readable.
        MarkCorrectChoice();
        m_choiceWaiting = true;
        return;
    } else {
        UpdateProgress();
    }
    ResetChoices();
    m_view.focusEnterButton();
    nextChoiceQuestionOrEnd();
}

// The next question starts with no selection, so an old choice cannot be entered again by mistake.
void QuizController::nextChoiceQuestionOrEnd()
{
    if (!hasNextQuestion(m_state, exhaustiveStatementQuiz())) {
        EndQuiz();
        return;
    }
    m_selectedChoice = 0;
    if (m_database.QuizMode == QuizModes::QuizModeSelectDefinition)
        NextStatementQuestion();
    else
        PresentQuestion();
}

void QuizController::MarkCorrectChoice()
{
    // The correct choice may lie outside the choices on screen; then the marked caption is empty
    // and no caption is asked of the view.
    const bool shown = m_correctChoice >= 1 && m_correctChoice <= QuizView::ChoiceCount;
    const QString marked = shown ? QuizMessages::markedChoice(m_view.choiceCaption(m_correctChoice)) : QString();
    m_view.showChoiceCorrection(m_selectedChoice, m_correctChoice, marked, QuizMessages::IncorrectAnswer,
                                QuizMessages::ContinueCaption);
}

void QuizController::ResetChoices()
{
    m_view.resetChoices(QuizMessages::SelectTheBestAnswer, QuizMessages::EnterCaption);
}

// Progress and the end.

void QuizController::UpdateProgress()
{
    ProgressKind kind = ProgressKind::Questions;
    if (m_database.QuizMode == QuizModes::QuizModeTestFile)
        kind = ProgressKind::TestFile;
    else if (exhaustiveStatementQuiz())
        kind = ProgressKind::ExhaustiveTerms;
    // When there is no progress to report, the view keeps what it shows.
    const std::optional<QuizProgress> progress = progressOf(m_state, kind, m_view.progressBarWidth());
    if (!progress)
        return;
    m_view.showProgress(QuizMessages::doneLabel(progress->done), QuizMessages::toGoLabel(progress->toGo),
                        progress->filledWidth);
}

void QuizController::endQuizFromMenu()
{
    // The menu signal does nothing outside the three quiz modes, so no results appear during
    // review.
    const qint16 mode = m_database.QuizMode;
    if (mode != QuizModes::QuizModeFillIn && mode != QuizModes::QuizModeSelectTerm
        && mode != QuizModes::QuizModeSelectDefinition)
        return;
    EndQuiz();
    // A quiz ended while a correction was showing still has its choices marked, so they are reset
    // for the next one.
    ResetChoices();
}

void QuizController::EndQuiz()
{
    // Both flags are cleared first; one left set would make the first Enter of the next quiz skip
    // its question.
    m_choiceWaiting = false;
    m_fillInWaiting = false;
    // Paints what is pending; input waits, so no answer can arrive while the quiz ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_window.HideQuizControls();

    // The window comes back on the first missed term; 0 means none was missed, and the current
    // term is left alone.
    const int firstMissed = MissedTerms::firstMissedTerm(m_database);
    if (firstMissed != 0)
        m_database.CurrentTerm = firstMissed;
    m_scoreDialog->showResults(m_state.RightCount, m_state.WrongCount, MissedTerms::missedTermNames(m_database));
    m_dialogs.runModal(*m_scoreDialog);
    // OK: what the quiz disabled is available again.
    m_window.setDisplayItemsEnabled(true);

    // This comes last, after the score dialog has closed, and gives the window the number of wrong
    // answers.
    m_window.returnFromQuiz(m_state.WrongCount);
}
