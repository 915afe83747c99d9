#include "ui/quiz/quizcontroller.h"

#include "ui/quiz/multiplechoicesetupdialog.h"
#include "core/quiz/quizmessages.h"
#include "core/quiz/quizorder.h"
#include "core/quiz/quizscore.h"
#include "ui/quiz/quizsetupdialog.h"
#include "ui/quiz/scoredialog.h"
#include "core/quiz/statementpool.h"
#include "core/quiz/statementquestion.h"
#include "ui/quiz/statementquestiondisplay.h"
#include "core/memory/memorymessages.h"

#include <QSet>
#include "core/quiz/termchoices.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/platform/busycursor.h"
#include "core/platform/dialogs.h"
#include "core/platform/random.h"
#include "core/review/missedterms.h"
#include "core/review/classlistmodel.h"
#include "core/review/reviewpresenter.h"
#include "ui/review/quizview.h"
#include "ui/review/reviewparts.h"

#include <QCoreApplication>

QuizController::QuizController(TermDatabase &database, Session &session, const ReviewParts &window, Dialogs &dialogs,
                               Random &random, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_review(window.review)
    , m_view(window.quizView)
    , m_combination(window.classCombination)
    , m_dialogParent(window.window)
    , m_dialogs(dialogs)
    , m_random(random)
{
    m_answerCheck.emplace(m_database, false);
    connect(&m_view, &QuizView::answerEntered, this, &QuizController::answerEntered);
    connect(&m_view, &QuizView::enterPressed, this, &QuizController::enterPressed);
    connect(&m_view, &QuizView::choiceSelected, this, [this](int choice) { m_selectedChoice = choice; });
    connect(&m_review, &ReviewPresenter::quizRedrawWanted, this, &QuizController::redrawQuestion);
}

// Created once and only hidden afterwards; the dialog parent owns them.
QuizSetupDialog &QuizController::quizSetupDialog()
{
    if (!m_quizSetup) {
        m_quizSetup = new QuizSetupDialog(m_database, m_session, m_review.classLists(), m_combination, m_dialogParent);
        // The partial definition's class line follows the review's "Show Term &Class".
        connect(m_quizSetup, &QuizSetupDialog::showClassChosen, &m_review, &ReviewPresenter::setShowTermClass);
        if (m_dueTerms)
            m_quizSetup->showDueOnlyOption();
        // As the settings file kept it.
        m_quizSetup->setForgivingAnswers(m_session.ForgivingAnswers);
    }
    return *m_quizSetup;
}

MultipleChoiceSetupDialog &QuizController::multipleChoiceSetupDialog()
{
    if (!m_multipleChoiceSetup) {
        m_multipleChoiceSetup = new MultipleChoiceSetupDialog(m_database, m_session, m_review.classLists(),
                                                              m_combination, m_dialogParent);
        if (m_dueTerms)
            m_multipleChoiceSetup->showDueOnlyOption();
    }
    return *m_multipleChoiceSetup;
}

ScoreDialog &QuizController::scoreDialog()
{
    if (!m_scoreDialog)
        m_scoreDialog = new ScoreDialog(m_dialogParent);
    return *m_scoreDialog;
}

bool QuizController::subcategoryFilterActive() const
{
    return !m_review.subcategoryFilter().AllCategories && m_database.SubcategoryCount() != 0;
}

bool QuizController::correctWrongAnswers()
{
    if (m_session.quizMode() == QuizMode::SelectDefinition)
        return multipleChoiceSetupDialog().correctWrongAnswers();
    return quizSetupDialog().correctWrongAnswers();
}

bool QuizController::exhaustiveStatementQuiz()
{
    return m_session.quizMode() == QuizMode::SelectDefinition && multipleChoiceSetupDialog().exhaustive();
}

StatementOptions QuizController::statementOptions()
{
    return StatementOptions::from(m_review.subcategoryFilter(), m_review.displayOptions(),
                                  multipleChoiceSetupDialog().exhaustive(), multipleChoiceSetupDialog().distribution());
}

// Set-up.

void QuizController::FillInTheBlankQuiz()
{
    openQuizSetup(QuizMode::FillIn);
}

void QuizController::SelectTermQuiz()
{
    m_review.setMissedTermsReviewOffered(false);
    openQuizSetup(QuizMode::SelectTerm);
}

void QuizController::openQuizSetup(QuizMode quizMode)
{
    if (m_database.TermCount < 1)
        return;
    quizSetupDialog().prepare(quizMode, subcategoryFilterActive());
    m_session.setQuizMode(quizMode);
    if (m_dialogs.runModal(quizSetupDialog()) == QDialog::Accepted) {
        startFillInOrSelectTerm();
        return;
    }
    m_session.setQuizMode(QuizMode::Review);
    if (m_review.lastQuizWrongCount() > 0)
        m_review.setMissedTermsReviewOffered(true);
}

void QuizController::SelectDefinitionQuiz()
{
    if (m_database.TermCount < 1)
        return;
    multipleChoiceSetupDialog().prepare();
    m_session.setQuizMode(QuizMode::SelectDefinition);
    if (m_dialogs.runModal(multipleChoiceSetupDialog()) == QDialog::Accepted) {
        startStatementQuiz();
        return;
    }
    m_session.setQuizMode(QuizMode::Review);
}

void QuizController::startFillInOrSelectTerm()
{
    QuizSetupDialog &setUp = quizSetupDialog();
    const bool fillIn = m_session.quizMode() == QuizMode::FillIn;
    if (!setUp.showEntireDefinition())
        m_review.setDisplayItemsEnabled(false);
    m_random.reseed();

    m_state = QuizState();
    m_state.QuizSize = clampQuizSize(setUp.sizeText(), setUp.availableCount());
    setUp.setSize(m_state.QuizSize);
    m_view.showScore(m_state.RightCount, m_state.WrongCount, QString());
    m_review.withdrawMissedTermsReview();

    UpdateProgress();
    ClearQuizMarks(m_database);
    m_review.HideQuizControls();
    if (fillIn)
        SetUpFillInWindow();
    else
        SetUpChoiceWindow();

    m_state.SameClassAnswers = setUp.sameClassAnswers();
    if (fillIn) {
        m_session.ForgivingAnswers = setUp.forgivingAnswers();
        m_answerCheck.emplace(m_database, m_session.ForgivingAnswers);
    }
    m_state.QuizOrder = BuildQuizOrder(m_database, setUp.classChoice(), setUp.classCombination(), m_random);
    keepToDueTerms(setUp);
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
    MultipleChoiceSetupDialog &setUp = multipleChoiceSetupDialog();
    m_random.reseed();

    m_state = QuizState();
    const int available = setUp.availableCount();
    m_state.QuizSize = clampQuizSize(setUp.sizeText(), available);
    setUp.setSize(m_state.QuizSize);
    m_state.RemainingCount = m_state.QuizSize;
    m_view.showScore(m_state.RightCount, m_state.WrongCount, QString());
    m_state.FactsLeft = 0;
    m_review.withdrawMissedTermsReview();

    UpdateProgress();
    ClearQuizMarks(m_database);
    m_review.HideQuizControls();
    SetUpChoiceWindow();
    m_state.QuestionNumber = 0;

    resetRecentFalseStatements(m_state, available, m_database, statementOptions());
    m_random.reseed();
    m_state.QuizOrder = BuildQuizOrder(m_database, setUp.classChoice(), setUp.classCombination(), m_random);
    keepToDueTerms(setUp);
    m_state.OrderPosition = 0;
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
    m_view.showStatus(quizSetupDialog().correctWrongAnswers(), QuizMessages::FillInModeLabel);
    m_review.setQuizMenuState();
}

void QuizController::SetUpChoiceWindow()
{
    const bool statements = m_session.quizMode() == QuizMode::SelectDefinition;
    // A statement question has no partial definition to reveal more of.
    m_view.showChoiceLayout(QuizMessages::ChoicePrompt, !statements && !quizSetupDialog().showEntireDefinition());
    m_view.showStatus(correctWrongAnswers(),
                      statements ? QuizMessages::StatementModeLabel : QuizMessages::SelectTermModeLabel);
    m_review.setQuizMenuState();
    if (statements)
        m_review.setDisplayItemsEnabled(false);
}

// Questions.

void QuizController::PresentQuestion()
{
    const QuizSetupDialog &setUp = quizSetupDialog();
    takeNextQuizTerm(m_state);
    m_review.clearDefinitionText();
    m_view.showQuestionNumber(m_state.QuestionNumber);
    if (setUp.showEntireDefinition()) {
        m_session.CurrentTerm = m_state.QuizTerm;
        m_review.ShowCurrentTerm();
    } else {
        m_review.ShowPartialDefinition(m_state.QuizTerm, setUp.HintFactCount(), setUp.showClassFirst(), m_random);
        m_review.writeDefinitionText();
    }
    m_selectedChoice = 0;
    if (m_session.quizMode() == QuizMode::SelectTerm) {
        const TermChoices choices =
            BuildTermChoices(m_database, m_state.QuizTerm, m_state.SameClassAnswers, m_random);
        for (int i = 0; i < QuizView::ChoiceCount; ++i)
            m_view.showChoice(i + 1, choices.captions[std::size_t(i)], choices.terms[std::size_t(i)] != 0);
        m_correctChoice = choices.CorrectChoice;
    }
    m_answers.questionShown();
}

void QuizController::NextStatementQuestion()
{
    StatementQuestion question;
    {
        BusyCursor busy;
        question = ::NextStatementQuestion(m_state, m_database, statementOptions(), m_random);
    }
    StatementQuestionDisplay::showNotices(m_dialogs, question);
    StatementQuestionDisplay::show(m_view, m_review, question, m_state.QuestionNumber);
    m_correctChoice = question.CorrectChoice;
    m_selectedChoice = 0;
    m_answers.questionShown();
}

void QuizController::redrawQuestion()
{
    const QuizSetupDialog &setUp = quizSetupDialog();
    m_review.clearDefinitionText();
    if (setUp.showEntireDefinition()) {
        m_session.CurrentTerm = m_state.QuizTerm;
        m_review.ShowCurrentTerm();
        return;
    }
    m_review.ShowPartialDefinition(m_state.QuizTerm, setUp.HintFactCount(), setUp.showClassFirst(), m_random);
    m_review.writeDefinitionText();
}

// Answers.

void QuizController::offerDueTermsOnly(DueTerms dueTerms)
{
    m_dueTerms = std::move(dueTerms);
    if (m_quizSetup)
        m_quizSetup->showDueOnlyOption();
    if (m_multipleChoiceSetup)
        m_multipleChoiceSetup->showDueOnlyOption();
}

void QuizController::keepToDueTerms(const SetupDialog &setUp)
{
    if (!m_dueTerms || !setUp.dueTermsOnly())
        return;
    const std::optional<QList<int>> due = m_dueTerms();
    if (!due)
        m_dialogs.notice(MemoryMessages::StillLoading, MemoryMessages::Title, MessageIcon::Information);
    const QSet<int> dueSet = due ? QSet<int>(due->cbegin(), due->cend()) : QSet<int>();
    m_state.QuizOrder.removeIf([&dueSet](int term) { return !dueSet.contains(term); });
    m_state.QuizSize = std::min(m_state.QuizSize, int(m_state.QuizOrder.size()));
    if (m_state.RemainingCount > m_state.QuizSize)
        m_state.RemainingCount = m_state.QuizSize;
    UpdateProgress();
}

void QuizController::keepAnswer(bool right, bool helped)
{
    m_answers.judged(m_database, m_state.QuizTerm, m_session.quizMode(),
                     !right   ? QuizAnswerRecorder::Outcome::Wrong
                     : helped ? QuizAnswerRecorder::Outcome::RightWithHelp
                              : QuizAnswerRecorder::Outcome::Right);
}

void QuizController::showScore()
{
    m_view.showScore(m_state.RightCount, m_state.WrongCount,
                     ScoreText(m_state.RightCount, m_state.WrongCount) + u'%');
}

void QuizController::answerEntered()
{
    if (m_session.quizMode() != QuizMode::FillIn)
        return;
    if (m_fillInWaiting) {
        m_view.clearCorrection();
        m_view.clearAnswer();
        m_fillInWaiting = false;
        continueFillIn();
        return;
    }
    const QString typed = m_view.typedAnswer();
    const AnswerJudgement judgement = m_answerCheck->judge(m_state.QuizTerm, typed);
    const bool right = judgement.right();
    recordAnswer(m_state, m_database, right);
    // A forgiven accent or typo is Hard in the study history.
    keepAnswer(right, AnswerVerdicts::gradeOf(judgement.verdict) == ReviewGrade::Hard);
    if (right) {
        showScore();
        UpdateProgress();
        // A forgiven difference is shown until the next Enter.
        if (judgement.verdict != AnswerVerdict::Exact && m_answerCheck->isForgiving()) {
            showFillInCorrection(judgement, typed);
            m_fillInWaiting = true;
            return;
        }
        m_view.clearAnswer();
        continueFillIn();
        return;
    }
    if (!quizSetupDialog().correctWrongAnswers()) {
        UpdateProgress();
        m_view.clearAnswer();
        continueFillIn();
        return;
    }
    showScore();
    UpdateProgress();
    showFillInCorrection(judgement, typed);
    m_fillInWaiting = true;
}

void QuizController::showFillInCorrection(const AnswerJudgement &judgement, const QString &typed)
{
    if (!m_answerCheck->isForgiving()) {
        m_view.showCorrection(QuizMessages::correctionLine(m_database.TermTable[m_state.QuizTerm].Term),
                              QuizMessages::PressEnterToContinue);
        return;
    }
    m_view.showMarkedCorrection(m_answerCheck->correction(m_state.QuizTerm, typed, judgement),
                                QuizMessages::PressEnterToContinue);
}

void QuizController::continueFillIn()
{
    if (hasNextQuestion(m_state, false)) {
        PresentQuestion();
        m_view.focusAnswer();
    } else {
        EndQuiz();
    }
}

void QuizController::enterPressed()
{
    const QuizMode mode = m_session.quizMode();
    if (mode != QuizMode::SelectTerm && mode != QuizMode::SelectDefinition)
        return;
    if (m_choiceWaiting) {
        m_choiceWaiting = false;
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
    } else if (correctWrongAnswers()) {
        showScore();
        UpdateProgress();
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

void QuizController::nextChoiceQuestionOrEnd()
{
    if (!hasNextQuestion(m_state, exhaustiveStatementQuiz())) {
        EndQuiz();
        return;
    }
    m_selectedChoice = 0;
    if (m_session.quizMode() == QuizMode::SelectDefinition)
        NextStatementQuestion();
    else
        PresentQuestion();
}

void QuizController::MarkCorrectChoice()
{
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
    if (m_session.quizMode() == QuizMode::TestFile)
        kind = ProgressKind::TestFile;
    else if (exhaustiveStatementQuiz())
        kind = ProgressKind::ExhaustiveTerms;
    const std::optional<QuizProgress> progress = progressOf(m_state, kind, m_view.progressBarWidth());
    if (!progress)
        return;
    m_view.showProgress(QuizMessages::doneLabel(progress->done), QuizMessages::toGoLabel(progress->toGo),
                        progress->filledWidth);
}

void QuizController::endQuizFromMenu()
{
    const QuizMode mode = m_session.quizMode();
    if (mode != QuizMode::FillIn && mode != QuizMode::SelectTerm
        && mode != QuizMode::SelectDefinition)
        return;
    EndQuiz();
    ResetChoices();
}

void QuizController::EndQuiz()
{
    m_choiceWaiting = false;
    m_fillInWaiting = false;
    // Paints what is pending; input waits, so no answer can arrive while the quiz ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_review.HideQuizControls();

    const int firstMissed = MissedTerms::firstMissedTerm(m_database);
    if (firstMissed != 0)
        m_session.CurrentTerm = firstMissed;
    scoreDialog().showResults(m_state.RightCount, m_state.WrongCount, MissedTerms::missedTermNames(m_database));
    m_dialogs.runModal(scoreDialog());
    // OK: what the quiz disabled is available again.
    m_review.setDisplayItemsEnabled(true);

    m_review.returnFromQuiz(m_state.WrongCount);
}
