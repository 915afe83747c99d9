#pragma once

#include "core/database/session.h"
#include "core/quiz/quizoptions.h"
#include "core/quiz/quizresultsscreen.h"
#include "core/quiz/quizsession.h"

#include <QObject>

class ClassCombinationChooser;
class Clock;
class Dialogs;
class MultipleChoiceSetupDialog;
class QuizSetupDialog;
struct ReviewParts;
class Random;
class ReviewPresenter;
class ScoreDialog;
class SetupDialog;
class StudyMemory;
class TermDatabase;
class QWidget;

// The three quizzes of the Learn menu in the review window: their set-up dialogs, whose OK
// starts the quiz session over the window's quiz view, and the results dialog the session ends
// with. The set-up and results dialogs are built when first needed and then live as long as
// the controller, so they keep the user's choices from one quiz to the next.
class QuizController : public QObject, private QuizResultsScreen
{
    Q_OBJECT

public:
    // Every box and dialog goes through `dialogs`, every draw through `random`; the window owns
    // the dialogs.
    QuizController(TermDatabase &database, Session &session, const ReviewParts &window, Dialogs &dialogs,
                   Random &random, QObject *parent = nullptr);

    // "&Fill in the Blank Quiz...", "Multiple Choice Quiz:  Select &Term...", "Multiple Choice
    // Quiz:  Select &Definition...": the set-up dialog, and on OK the quiz.
    void FillInTheBlankQuiz();
    void SelectTermQuiz();
    void SelectDefinitionQuiz();
    // "&End Quiz".
    void endQuizFromMenu() { m_quiz.endQuizFromMenu(); }

    // From now on every judged answer is kept in the learner's study history.
    void keepAnswersIn(StudyMemory &memory, const Clock &clock) { m_quiz.keepAnswersIn(memory, clock); }
    // The set-up dialogs offer "Only Terms Due for Review", which keeps the quiz to the terms
    // `dueTerms` gives.
    void offerDueTermsOnly(QuizSession::DueTerms dueTerms);

    QuizSession &session() { return m_quiz; }
    const QuizState &state() const { return m_quiz.state(); }

    // Built on first use; the dialog parent owns them.
    QuizSetupDialog &quizSetupDialog();
    MultipleChoiceSetupDialog &multipleChoiceSetupDialog();
    ScoreDialog &scoreDialog();

private:
    // The one way into a quiz: its set-up dialog, and on OK the session started with what the
    // dialog holds.
    void runQuiz(QuizMode quizMode);
    SetupDialog &setupDialogOf(QuizMode quizMode);
    QuizOptions optionsOf(QuizMode quizMode);
    bool subcategoryFilterActive() const;

    void showResults(int right, int wrong, const QStringList &missedTerms) override;

    TermDatabase &m_database;
    Session &m_session;
    ReviewPresenter &m_review;
    ClassCombinationChooser &m_combination;
    QWidget *m_dialogParent = nullptr;
    Dialogs &m_dialogs;
    QuizSetupDialog *m_quizSetup = nullptr;
    MultipleChoiceSetupDialog *m_multipleChoiceSetup = nullptr;
    ScoreDialog *m_scoreDialog = nullptr;
    QuizSession m_quiz;
};
