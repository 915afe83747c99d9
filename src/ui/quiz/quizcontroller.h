#pragma once

#include "core/memory/quizanswerrecorder.h"
#include "core/quiz/quizstate.h"
#include "core/quiz/statementoptions.h"

#include "core/database/session.h"
#include "core/quiz/fillinanswercheck.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class ClassCombinationChooser;
class Clock;
class Dialogs;
class MultipleChoiceSetupDialog;
class QuizSetupDialog;
class QuizView;
struct ReviewParts;
class Random;
class ReviewPresenter;
class ScoreDialog;
class SetupDialog;
class StudyMemory;
class TermDatabase;
class QWidget;

// Runs the three quizzes of the Learn menu in the review window, through its presenter and its
// quiz view: the set-up dialogs, the
// questions with their answers and corrections, progress and running score, and the end of a
// quiz with the results dialog and the way back to review (the missed-terms review after a
// miss). The set-up and results dialogs are built when first needed and then live as long as
// the controller, so they keep the user's choices from one quiz to the next.
class QuizController : public QObject
{
    Q_OBJECT

public:
    // Connects the quiz view's answer controls. Every box and dialog goes through `dialogs`,
    // every draw through `random`; the window owns the dialogs.
    QuizController(TermDatabase &database, Session &session, const ReviewParts &window, Dialogs &dialogs,
                   Random &random, QObject *parent = nullptr);

    // "&Fill in the Blank Quiz...", "Multiple Choice Quiz:  Select &Term...", "Multiple Choice
    // Quiz:  Select &Definition...": the set-up dialog, and on OK the quiz.
    void FillInTheBlankQuiz();
    void SelectTermQuiz();
    void SelectDefinitionQuiz();
    // Ends any quiz: the results dialog, then review.
    void EndQuiz();
    // "&End Quiz": ends a running quiz and resets the choices.
    void endQuizFromMenu();

    // The window's layouts and displays during a quiz.
    void SetUpFillInWindow();
    void SetUpChoiceWindow();
    // The next fill-in or select-term question.
    void PresentQuestion();
    // The next statement question.
    void NextStatementQuestion();
    void UpdateProgress();

    // From now on every judged answer is kept in the learner's study history.
    void keepAnswersIn(StudyMemory &memory, const Clock &clock) { m_answers.keepIn(memory, clock); }
    // The set-up dialogs offer "Only Terms Due for Review", which keeps the quiz to the terms
    // `dueTerms` gives (nothing while they cannot be told: the history is still being read).
    using DueTerms = std::function<std::optional<QList<int>>()>;
    void offerDueTermsOnly(DueTerms dueTerms);

    const QuizState &state() const { return m_state; }
    // 1 to 5: the right choice of the question shown.
    int CorrectChoice() const { return m_correctChoice; }
    // 0 to 5: the choice the user has selected, 0 for none.
    int SelectedChoice() const { return m_selectedChoice; }
    // True while a corrected wrong answer waits for the next Enter.
    bool FillInWaiting() const { return m_fillInWaiting; }
    bool ChoiceWaiting() const { return m_choiceWaiting; }

    // Built on first use; the dialog parent owns them.
    QuizSetupDialog &quizSetupDialog();
    MultipleChoiceSetupDialog &multipleChoiceSetupDialog();
    ScoreDialog &scoreDialog();

private:
    void openQuizSetup(QuizMode quizMode);
    // OK in the set-up dialogs.
    void startFillInOrSelectTerm();
    void startStatementQuiz();
    // The one place a judged answer goes to the study history.
    void keepAnswer(bool right, bool helped = false);
    // With "Only Terms Due for Review" on, the order keeps only the due terms and the quiz is
    // no longer than they are.
    void keepToDueTerms(const SetupDialog &setUp);

    // The answer box's Enter.
    void answerEntered();
    // The correction of a wrong answer, or of a right one that the forgiving option accepted
    // although it differs from the term.
    void showFillInCorrection(const AnswerJudgement &judgement, const QString &typed);
    void continueFillIn();
    // The Enter button ("Enter" or "Continue...").
    void enterPressed();
    void nextChoiceQuestionOrEnd();
    void ResetChoices();
    void MarkCorrectChoice();

    // The right and wrong counts and the running score.
    void showScore();
    // The Options items redraw a fill-in or select-term question.
    void redrawQuestion();
    // "Correct Wrong Answers" of the running quiz's set-up.
    bool correctWrongAnswers();
    bool exhaustiveStatementQuiz();
    StatementOptions statementOptions();
    bool subcategoryFilterActive() const;

    TermDatabase &m_database;
    Session &m_session;
    ReviewPresenter &m_review;
    QuizView &m_view;
    ClassCombinationChooser &m_combination;
    QWidget *m_dialogParent = nullptr;
    Dialogs &m_dialogs;
    Random &m_random;
    QuizSetupDialog *m_quizSetup = nullptr;
    MultipleChoiceSetupDialog *m_multipleChoiceSetup = nullptr;
    ScoreDialog *m_scoreDialog = nullptr;

    QuizState m_state;
    QuizAnswerRecorder m_answers;
    DueTerms m_dueTerms;
    // Judges the fill-in answers; prepared when a fill-in quiz starts.
    std::optional<FillInAnswerCheck> m_answerCheck;
    int m_correctChoice = 0;
    int m_selectedChoice = 0;
    bool m_fillInWaiting = false;
    bool m_choiceWaiting = false;
};
