#pragma once

#include "core/database/session.h"
#include "core/memory/quizanswerrecorder.h"
#include "core/quiz/fillinanswercheck.h"
#include "core/quiz/quizoptions.h"
#include "core/quiz/quizstate.h"
#include "core/quiz/statementoptions.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class Clock;
class Dialogs;
class QuizResultsScreen;
class QuizScreen;
class Random;
class ReviewPresenter;
class StudyMemory;
class TermDatabase;

// One run of the fill-in, select-term or statement quiz, from the set-up's OK to the results:
// the window laid out for it, the questions and their answers with the corrections, the score
// and the progress, the answers kept in the study history, and the way back to review. It
// shows the question's definition through the review and everything else on its screen; the
// results go to the results screen.
class QuizSession : public QObject
{
    Q_OBJECT

public:
    enum class Stage {
        // No quiz has run yet.
        Idle,
        // A question waits for its answer.
        Asking,
        // A wrong answer (or a forgiven one) is corrected until the next Enter.
        ShowingCorrection,
        // The last quiz ended; its counts stay until the next one starts.
        Finished,
    };

    // Every box goes through `dialogs`, every draw through `random`.
    QuizSession(TermDatabase &database, Session &session, ReviewPresenter &review, QuizScreen &screen,
                QuizResultsScreen &results, Dialogs &dialogs, Random &random, QObject *parent = nullptr);

    // From now on every judged answer is kept in the learner's study history.
    void keepAnswersIn(StudyMemory &memory, const Clock &clock) { m_answers.keepIn(memory, clock); }
    // The terms "Only Terms Due for Review" keeps a quiz to; nothing while they cannot be told
    // (the history is still being read).
    using DueTerms = std::function<std::optional<QList<int>>()>;
    void setDueTerms(DueTerms dueTerms) { m_dueTerms = std::move(dueTerms); }
    bool knowsDueTerms() const { return bool(m_dueTerms); }

    // The quiz of `options.mode` with these options, up to its first question, or straight to
    // the results when the chosen classes hold no term to ask.
    void start(const QuizOptions &options);

    // What the user does.
    // Return in the fill-in answer box.
    void answerEntered();
    // A choice was selected, 1 to 5.
    void choiceSelected(int choice) { m_selectedChoice = choice; }
    // The Enter button ("Enter" or "Continue...").
    void enterPressed();
    // "&End Quiz": ends a running quiz and resets the choices.
    void endQuizFromMenu();
    // An Options item changed under a fill-in or select-term question: it is drawn again.
    void redrawQuestion();

    Stage stage() const { return m_stage; }
    // A quiz runs: its questions take answers.
    bool running() const { return m_stage == Stage::Asking || m_stage == Stage::ShowingCorrection; }
    const QuizState &state() const { return m_state; }
    // 1 to 5: the right choice of the question shown.
    int CorrectChoice() const { return m_correctChoice; }
    // 0 to 5: the choice the user has selected, 0 for none.
    int SelectedChoice() const { return m_selectedChoice; }
    // True while a corrected answer waits for the next Enter.
    bool FillInWaiting() const { return m_stage == Stage::ShowingCorrection && m_options.mode == QuizMode::FillIn; }
    bool ChoiceWaiting() const { return m_stage == Stage::ShowingCorrection && m_options.mode != QuizMode::FillIn; }

private:
    bool statementQuiz() const { return m_options.mode == QuizMode::SelectDefinition; }
    bool exhaustiveStatementQuiz() const { return statementQuiz() && m_options.exhaustive; }

    void SetUpFillInWindow();
    void SetUpChoiceWindow();
    // With "Only Terms Due for Review" on, the order keeps only the due terms and the quiz is
    // no longer than they are.
    void keepToDueTerms();
    // The next fill-in or select-term question.
    void PresentQuestion();
    // The quiz term's whole definition, or its partial one.
    void showQuizTerm();
    void NextStatementQuestion();

    // The one place a judged answer goes to the study history.
    void keepAnswer(bool right, bool helped = false);
    // The correction of a wrong answer, or of a right one that the forgiving option accepted
    // although it differs from the term.
    void showFillInCorrection(const AnswerJudgement &judgement, const QString &typed);
    void continueFillIn();
    void nextChoiceQuestionOrEnd();
    void ResetChoices();
    void MarkCorrectChoice();
    // The right and wrong counts and the running score.
    void showScore();
    void UpdateProgress();
    // The results, then review.
    void EndQuiz();

    TermDatabase &m_database;
    Session &m_session;
    ReviewPresenter &m_review;
    QuizScreen &m_screen;
    QuizResultsScreen &m_results;
    Dialogs &m_dialogs;
    Random &m_random;

    Stage m_stage = Stage::Idle;
    QuizOptions m_options;
    // The review's subcategory filter and label options, as the statement quiz started.
    StatementOptions m_statementOptions;
    QuizState m_state;
    QuizAnswerRecorder m_answers;
    DueTerms m_dueTerms;
    // Judges the fill-in answers; prepared when a fill-in quiz starts.
    std::optional<FillInAnswerCheck> m_answerCheck;
    int m_correctChoice = 0;
    int m_selectedChoice = 0;
};
