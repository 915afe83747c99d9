/*
 * Runs one quiz as a small state machine driven by the user's actions. start() resets m_state,
 * lays out the window and asks the first question; answerEntered or enterPressed then judges and
 * records an answer, and either asks the next question, waits in ShowingCorrection for another
 * Enter, or ends in EndQuiz. m_stage decides what an Enter means, and m_options must be set before
 * anything else because the mode tests read it. Score and progress are drawn from m_state, so they
 * have to be refreshed after it changes.
 */
#include "core/quiz/quizsession.h"

#include "core/database/termdatabase.h"
#include "core/memory/memorymessages.h"
#include "core/platform/dialogs.h"
#include "core/platform/random.h"
#include "core/quiz/quizmessages.h"
#include "core/quiz/quizorder.h"
#include "core/quiz/quizresultsscreen.h"
#include "core/quiz/quizscore.h"
#include "core/quiz/quizscreen.h"
#include "core/quiz/quizstart.h"
#include "core/quiz/statementpool.h"
#include "core/quiz/statementquestion.h"
#include "core/quiz/statementquestiondisplay.h"
#include "core/quiz/termchoices.h"
#include "core/review/missedterms.h"
#include "core/review/reviewpresenter.h"

#include <QSet>

namespace {

// The hourglass while it lives.
class BusyScreen
{
public:
    explicit BusyScreen(QuizScreen &screen) : m_screen(screen) { m_screen.showBusy(true); }
    // Restores the pointer however the scope is left, even by an exception.
    ~BusyScreen() { m_screen.showBusy(false); }
    BusyScreen(const BusyScreen &) = delete;
    BusyScreen &operator=(const BusyScreen &) = delete;

private:
    QuizScreen &m_screen;
};

}

QuizSession::QuizSession(TermDatabase &database, Session &session, ReviewPresenter &review, QuizScreen &screen,
                         QuizResultsScreen &results, Dialogs &dialogs, Random &random, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_review(review)
    , m_screen(screen)
    , m_results(results)
    , m_dialogs(dialogs)
    , m_random(random)
{
}

// The start.

void QuizSession::start(const QuizOptions &options)
{
    m_options = options;
    const bool fillIn = options.mode == QuizMode::FillIn;
    const bool statements = statementQuiz();
    if (!statements && !options.showEntireDefinition)
        m_review.setDisplayItemsEnabled(false);
    m_random.reseed();

    // Replaced as a whole before any field is filled, so no count, order or statement window of
    // the last quiz survives.
    m_state = QuizState();
    m_state.QuizSize = options.size;
    // The exhaustive statement quiz counts down the terms it still has to take.
    if (statements)
        m_state.RemainingCount = m_state.QuizSize;
    m_stage = Stage::Asking;
    QuizStart::clearWindow(m_database, m_review, m_screen);
    // Needs RemainingCount already set: an exhaustive quiz shows QuizSize - RemainingCount as
    // done, which with 0 remaining would read as finished.
    UpdateProgress();
    if (fillIn)
        SetUpFillInWindow();
    else
        SetUpChoiceWindow();

    if (statements) {
        m_statementOptions = StatementOptions::from(m_review.subcategoryFilter(), m_review.displayOptions(),
                                                    options.exhaustive, options.distribution);
        resetRecentFalseStatements(m_state, options.availableCount, m_database, m_statementOptions);
        m_random.reseed();
    } else {
        m_state.SameClassAnswers = options.sameClassAnswers;
    }
    if (fillIn) {
        // As the settings file keeps it for the next run.
        m_session.ForgivingAnswers = options.forgivingAnswers;
        // answerEntered uses this without testing that it is set and relies on the mode being
        // FillIn.
        m_answerCheck.emplace(m_database, options.forgivingAnswers);
    }
    m_state.QuizOrder = BuildQuizOrder(m_database, options.classChoice, options.classCombination, m_random);
    keepToDueTerms();
    if (m_state.QuizOrder.isEmpty()) {
        // No term to ask (the chosen classes hold none): straight to the results.
        EndQuiz();
        return;
    }
    if (statements) {
        NextStatementQuestion();
        return;
    }
    PresentQuestion();
    if (fillIn)
        m_screen.focusAnswer();
}

void QuizSession::SetUpFillInWindow()
{
    m_screen.showFillInLayout(QuizMessages::FillInPrompt);
    m_screen.showStatus(m_options.correctWrongAnswers, QuizMessages::FillInModeLabel);
    m_review.setQuizMenuState();
}

void QuizSession::SetUpChoiceWindow()
{
    const bool statements = statementQuiz();
    // A statement question has no partial definition to reveal more of.
    m_screen.showChoiceLayout(QuizMessages::ChoicePrompt, !statements && !m_options.showEntireDefinition);
    m_screen.showStatus(m_options.correctWrongAnswers,
                        statements ? QuizMessages::StatementModeLabel : QuizMessages::SelectTermModeLabel);
    m_review.setQuizMenuState();
    if (statements)
        m_review.setDisplayItemsEnabled(false);
}

void QuizSession::keepToDueTerms()
{
    if (!m_options.dueTermsOnly || !m_dueTerms)
        return;
    const std::optional<QList<int>> due = m_dueTerms();
    if (!due)
        m_dialogs.notice(MemoryMessages::StillLoading, MemoryMessages::Title, MessageIcon::Information);
    // An unknown list counts as an empty one: after the notice every term is removed and the quiz
    // goes straight to the results.
    const QSet<int> dueSet = due ? QSet<int>(due->cbegin(), due->cend()) : QSet<int>();
    m_state.QuizOrder.removeIf([&dueSet](int term) { return !dueSet.contains(term); });
    // Caps the quiz at what is left: 20 questions wanted with 6 due terms become 6. The test after
    // it matters to statement quizzes only, as the others hold RemainingCount at 0 here.
    m_state.QuizSize = std::min(m_state.QuizSize, int(m_state.QuizOrder.size()));
    if (m_state.RemainingCount > m_state.QuizSize)
        m_state.RemainingCount = m_state.QuizSize;
    // start() has already drawn the progress for the uncut size.
    UpdateProgress();
}

// Questions.

void QuizSession::PresentQuestion()
{
    // Comes first, since the number and the term used below are read from m_state.
    takeNextQuizTerm(m_state);
    m_review.clearDefinitionText();
    m_screen.showQuestionNumber(m_state.QuestionNumber);
    showQuizTerm();
    m_selectedChoice = 0;
    if (m_options.mode == QuizMode::SelectTerm) {
        const TermChoices choices =
            BuildTermChoices(m_database, m_state.QuizTerm, m_state.SameClassAnswers, m_random);
        // A term position of 0 marks a choice left without a term, which is shown as unavailable.
        for (int i = 0; i < QuizScreen::ChoiceCount; ++i)
            m_screen.showChoice(i + 1, choices.captions[std::size_t(i)], choices.terms[std::size_t(i)] != 0);
        m_correctChoice = choices.CorrectChoice;
    }
    // Called last, once the question is fully on the screen. redrawQuestion does not call it, so a
    // redraw is not reported as a new question.
    m_answers.questionShown();
}

void QuizSession::showQuizTerm()
{
    if (m_options.showEntireDefinition) {
        // The whole definition is shown through the session's current term, so this option moves
        // CurrentTerm with each question; the partial definition gets its term as an argument.
        m_session.CurrentTerm = m_state.QuizTerm;
        m_review.ShowCurrentTerm();
        return;
    }
    m_review.ShowPartialDefinition(m_state.QuizTerm, m_options.hintFactCount, m_options.showClassFirst, m_random);
    m_review.writeDefinitionText();
}

// Draws the same QuizTerm again without taking another, so the number, the choices and the
// selection stay. Statement questions are left out because showQuizTerm does not draw them.
void QuizSession::redrawQuestion()
{
    if (!running() || statementQuiz())
        return;
    m_review.clearDefinitionText();
    showQuizTerm();
}

void QuizSession::NextStatementQuestion()
{
    StatementQuestion question;
    {
        // The inner scope ends the hourglass before a notice box can open.
        BusyScreen busy(m_screen);
        // The leading :: picks the free function, which the member of the same name would
        // otherwise hide.
        question = ::NextStatementQuestion(m_state, m_database, m_statementOptions, m_random);
    }
    StatementQuestionDisplay::showNotices(m_dialogs, question);
    StatementQuestionDisplay::show(m_screen, m_review, question, m_state.QuestionNumber);
    m_correctChoice = question.CorrectChoice;
    m_selectedChoice = 0;
    m_answers.questionShown();
}

// Answers.

void QuizSession::keepAnswer(bool right, bool helped)
{
    // A wrong answer stays Wrong whatever `helped` says; help only tells two kinds of right answer
    // apart.
    m_answers.judged(m_database, m_state.QuizTerm, m_options.mode,
                     !right   ? QuizAnswerRecorder::Outcome::Wrong
                     : helped ? QuizAnswerRecorder::Outcome::RightWithHelp
                              : QuizAnswerRecorder::Outcome::Right);
}

void QuizSession::showScore()
{
    m_screen.showScore(m_state.RightCount, m_state.WrongCount,
                       ScoreText(m_state.RightCount, m_state.WrongCount) + u'%');
}

// Return first submits the answer and, when a correction is shown, the next Return clears it and
// moves on. Calls outside a running fill-in quiz are ignored.
void QuizSession::answerEntered()
{
    if (!running() || m_options.mode != QuizMode::FillIn)
        return;
    if (m_stage == Stage::ShowingCorrection) {
        m_screen.clearCorrection();
        m_screen.clearAnswer();
        m_stage = Stage::Asking;
        continueFillIn();
        return;
    }
    const QString typed = m_screen.typedAnswer();
    const AnswerJudgement judgement = m_answerCheck->judge(m_state.QuizTerm, typed);
    const bool right = judgement.right();
    // Comes before the display calls, as showScore and UpdateProgress read the counts in m_state.
    recordAnswer(m_state, m_database, right);
    // A forgiven accent or typo is Hard in the study history.
    keepAnswer(right, AnswerVerdicts::gradeOf(judgement.verdict) == ReviewGrade::Hard);
    if (right) {
        showScore();
        UpdateProgress();
        // A forgiven difference is shown until the next Enter.
        if (judgement.verdict != AnswerVerdict::Exact && m_answerCheck->isForgiving()) {
            showFillInCorrection(judgement, typed);
            m_stage = Stage::ShowingCorrection;
            return;
        }
        m_screen.clearAnswer();
        continueFillIn();
        return;
    }
    // Without corrections nothing waits: only the progress is updated, and the answer box is
    // emptied for the next term.
    if (!m_options.correctWrongAnswers) {
        UpdateProgress();
        m_screen.clearAnswer();
        continueFillIn();
        return;
    }
    showScore();
    UpdateProgress();
    showFillInCorrection(judgement, typed);
    m_stage = Stage::ShowingCorrection;
}

void QuizSession::showFillInCorrection(const AnswerJudgement &judgement, const QString &typed)
{
    if (!m_answerCheck->isForgiving()) {
        m_screen.showCorrection(QuizMessages::correctionLine(m_database.TermTable[m_state.QuizTerm].Term),
                                QuizMessages::PressEnterToContinue);
        return;
    }
    m_screen.showMarkedCorrection(m_answerCheck->correction(m_state.QuizTerm, typed, judgement),
                                  QuizMessages::PressEnterToContinue);
}

void QuizSession::continueFillIn()
{
    // A fill-in quiz is never exhaustive, hence the fixed false where nextChoiceQuestionOrEnd
    // passes the result of a test.
    if (hasNextQuestion(m_state, false)) {
        PresentQuestion();
        m_screen.focusAnswer();
    } else {
        EndQuiz();
    }
}

void QuizSession::enterPressed()
{
    if (!running() || m_options.mode == QuizMode::FillIn)
        return;
    if (m_stage == Stage::ShowingCorrection) {
        // This press only continues: the answer was judged by the press before and must not be
        // counted twice.
        m_stage = Stage::Asking;
        ResetChoices();
        nextChoiceQuestionOrEnd();
        return;
    }
    if (m_selectedChoice == 0) {
        m_dialogs.notice(QuizMessages::MustSelect, QuizMessages::MustSelectTitle, MessageIcon::Information);
        return;
    }
    const bool right = m_selectedChoice == m_correctChoice;
    recordAnswer(m_state, m_database, right);
    keepAnswer(right);
    if (right) {
        showScore();
        UpdateProgress();
    } else if (m_options.correctWrongAnswers) {
        showScore();
        UpdateProgress();
        MarkCorrectChoice();
        m_stage = Stage::ShowingCorrection;
        // Returns before ResetChoices so that the marks stay until the next press.
        return;
    } else {
        UpdateProgress();
    }
    // Must precede the next question: it makes every choice available, which would undo the
    // locking of choices that PresentQuestion finds without a term.
    ResetChoices();
    m_screen.focusEnterButton();
    nextChoiceQuestionOrEnd();
}

void QuizSession::nextChoiceQuestionOrEnd()
{
    if (!hasNextQuestion(m_state, exhaustiveStatementQuiz())) {
        EndQuiz();
        return;
    }
    m_selectedChoice = 0;
    if (statementQuiz())
        NextStatementQuestion();
    else
        PresentQuestion();
}

void QuizSession::MarkCorrectChoice()
{
    // The caption is asked for only when the position lies in 1 to 5; otherwise the marked caption
    // is empty.
    const bool shown = m_correctChoice >= 1 && m_correctChoice <= QuizScreen::ChoiceCount;
    const QString marked = shown ? QuizMessages::markedChoice(m_screen.choiceCaption(m_correctChoice)) : QString();
    m_screen.showChoiceCorrection(m_selectedChoice, m_correctChoice, marked, QuizMessages::IncorrectAnswer,
                                  QuizMessages::ContinueCaption);
}

void QuizSession::ResetChoices()
{
    m_screen.resetChoices(QuizMessages::SelectTheBestAnswer, QuizMessages::EnterCaption);
}

// Progress and the end.

void QuizSession::UpdateProgress()
{
    const ProgressKind kind = exhaustiveStatementQuiz() ? ProgressKind::ExhaustiveTerms : ProgressKind::Questions;
    const std::optional<QuizProgress> progress = progressOf(m_state, kind, m_screen.progressBarWidth());
    if (!progress)
        return;
    m_screen.showProgress(QuizMessages::doneLabel(progress->done), QuizMessages::toGoLabel(progress->toGo),
                          progress->filledWidth);
}

void QuizSession::endQuizFromMenu()
{
    if (!running())
        return;
    EndQuiz();
    ResetChoices();
}

void QuizSession::EndQuiz()
{
    // Set first so that running() is false while the results are open and a stray Enter or a
    // second "End Quiz" does nothing.
    m_stage = Stage::Finished;
    // The last answer's score and progress are painted before the results cover the window
    // and the quiz's controls go.
    m_review.paintNow();
    m_review.HideQuizControls();

    const int firstMissed = MissedTerms::firstMissedTerm(m_database);
    // The first missed term becomes the current one; with none missed (0) the current term stays.
    if (firstMissed != 0)
        m_session.CurrentTerm = firstMissed;
    m_results.showResults(m_state.RightCount, m_state.WrongCount, MissedTerms::missedTermNames(m_database));
    // OK: what the quiz disabled is available again.
    m_review.setDisplayItemsEnabled(true);

    m_review.returnFromQuiz(m_state.WrongCount);
}
