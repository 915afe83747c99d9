/*
 * Runs a quiz from menu choice to results. Each menu method goes through runQuiz, which prepares
 * the set-up dialog for the mode, shows it modally and, on OK, gathers its contents into
 * QuizOptions for the quiz session. The session reports back through the private QuizResultsScreen
 * interface, which shows the score dialog. Dialogs are created on demand and reused, so settings
 * that arrive before a dialog exists are applied when it is built.
 */
#include "ui/quiz/quizcontroller.h"

#include "ui/quiz/multiplechoicesetupdialog.h"
#include "ui/quiz/quizsetupdialog.h"
#include "ui/quiz/scoredialog.h"

#include "core/database/termdatabase.h"
#include "core/platform/dialogs.h"
#include "core/quiz/quizorder.h"
#include "core/review/reviewpresenter.h"
#include "ui/review/quizview.h"
#include "ui/review/reviewparts.h"

// The session is given *this as its results screen while the controller is still being
// constructed. It is the last member declared, so the members before it are already set and
// outlive it.
QuizController::QuizController(TermDatabase &database, Session &session, const ReviewParts &window, Dialogs &dialogs,
                               Random &random, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_review(window.review)
    , m_combination(window.classCombination)
    , m_dialogParent(window.window)
    , m_dialogs(dialogs)
    , m_quiz(database, session, window.review, window.quizView, *this, dialogs, random)
{
    QuizView &view = window.quizView;
    connect(&view, &QuizView::answerEntered, &m_quiz, &QuizSession::answerEntered);
    connect(&view, &QuizView::enterPressed, &m_quiz, &QuizSession::enterPressed);
    connect(&view, &QuizView::choiceSelected, &m_quiz, &QuizSession::choiceSelected);
    // The review asks for the redraw, but the session knows the question, so the request is passed
    // straight on.
    connect(&m_review, &ReviewPresenter::quizRedrawWanted, &m_quiz, &QuizSession::redrawQuestion);
}

// Created once and only hidden afterwards; the dialog parent owns them.
QuizSetupDialog &QuizController::quizSetupDialog()
{
    if (!m_quizSetup) {
        m_quizSetup = new QuizSetupDialog(m_database, m_session, m_review.classLists(), m_combination, m_dialogParent);
        // The partial definition's class line follows the review's "Show Term &Class".
        connect(m_quizSetup, &QuizSetupDialog::showClassChosen, &m_review, &ReviewPresenter::setShowTermClass);
        // Covers the case where offerDueTermsOnly was called before this dialog was built; dialogs
        // that already exist are handled there.
        if (m_quiz.knowsDueTerms())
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
        if (m_quiz.knowsDueTerms())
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

void QuizController::offerDueTermsOnly(QuizSession::DueTerms dueTerms)
{
    // The session gets the source first: knowsDueTerms is what a dialog built later asks to decide
    // whether to show the option. Dialogs that exist already are updated below.
    m_quiz.setDueTerms(std::move(dueTerms));
    if (m_quizSetup)
        m_quizSetup->showDueOnlyOption();
    if (m_multipleChoiceSetup)
        m_multipleChoiceSetup->showDueOnlyOption();
}

bool QuizController::subcategoryFilterActive() const
{
    // The filter counts only if it leaves some category out and the database has subcategories at
    // all.
    return !m_review.subcategoryFilter().AllCategories && m_database.SubcategoryCount() != 0;
}

void QuizController::FillInTheBlankQuiz()
{
    runQuiz(QuizMode::FillIn);
}

void QuizController::SelectTermQuiz()
{
    m_review.setMissedTermsReviewOffered(false);
    runQuiz(QuizMode::SelectTerm);
}

void QuizController::SelectDefinitionQuiz()
{
    runQuiz(QuizMode::SelectDefinition);
}

SetupDialog &QuizController::setupDialogOf(QuizMode quizMode)
{
    if (quizMode == QuizMode::SelectDefinition)
        return multipleChoiceSetupDialog();
    return quizSetupDialog();
}

void QuizController::runQuiz(QuizMode quizMode)
{
    // With no terms there is nothing to ask, so neither the dialogs nor the session's mode are
    // touched.
    if (m_database.TermCount < 1)
        return;
    if (quizMode == QuizMode::SelectDefinition)
        multipleChoiceSetupDialog().prepare();
    else
        quizSetupDialog().prepare(quizMode, subcategoryFilterActive());
    // The mode must be set before the dialog runs, because the dialog's class list compares it
    // with the modes it serves before opening the combination dialog. Cancelling puts it back to
    // Review below.
    m_session.setQuizMode(quizMode);
    if (m_dialogs.runModal(setupDialogOf(quizMode)) == QDialog::Accepted) {
        // The options are read only now, after OK, so they hold the user's final choices. The mode
        // set above stays in force for the running quiz.
        m_quiz.start(optionsOf(quizMode));
        return;
    }
    m_session.setQuizMode(QuizMode::Review);
    // The select-term menu item took the missed-terms review away before its set-up.
    if (quizMode != QuizMode::SelectDefinition && m_review.lastQuizWrongCount() > 0)
        m_review.setMissedTermsReviewOffered(true);
}

QuizOptions QuizController::optionsOf(QuizMode quizMode)
{
    SetupDialog &setUp = setupDialogOf(quizMode);
    QuizOptions options;
    options.mode = quizMode;
    options.availableCount = setUp.availableCount();
    // The typed text is limited by the count in the dialog's label, so that count has to be read
    // first.
    options.size = clampQuizSize(setUp.sizeText(), options.availableCount);
    // The size box shows the size the quiz runs with.
    setUp.setSize(options.size);
    options.classChoice = setUp.classChoice();
    options.classCombination = setUp.classCombination();
    options.correctWrongAnswers = setUp.correctWrongAnswers();
    options.dueTermsOnly = setUp.dueTermsOnly();
    if (quizMode == QuizMode::SelectDefinition) {
        options.exhaustive = multipleChoiceSetupDialog().exhaustive();
        options.distribution = multipleChoiceSetupDialog().distribution();
        // The options below belong to the other set-up dialog. Leaving here keeps their defaults
        // and avoids building that dialog for nothing.
        return options;
    }
    const QuizSetupDialog &quizSetUp = quizSetupDialog();
    options.showEntireDefinition = quizSetUp.showEntireDefinition();
    options.showClassFirst = quizSetUp.showClassFirst();
    options.hintFactCount = quizSetUp.HintFactCount();
    options.sameClassAnswers = quizSetUp.sameClassAnswers();
    options.forgivingAnswers = quizSetUp.forgivingAnswers();
    return options;
}

void QuizController::showResults(int right, int wrong, const QStringList &missedTerms)
{
    // The dialog is reused, so the new figures are put in before it is shown again.
    scoreDialog().showResults(right, wrong, missedTerms);
    m_dialogs.runModal(scoreDialog());
}
