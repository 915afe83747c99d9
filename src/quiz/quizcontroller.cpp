#include "quizcontroller.h"

#include "missedterms.h"
#include "multiplechoicesetupdialog.h"
#include "quizmessages.h"
#include "quizorder.h"
#include "quizscore.h"
#include "quizsetupdialog.h"
#include "scoredialog.h"
#include "statementpool.h"
#include "statementquestion.h"
#include "termchoices.h"

#include "database/termdatabase.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "review/reviewwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// The text colour of an enabled control; a disabled one keeps its greyed text.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

}

QuizController::QuizController(TermDatabase &database, ReviewWindow &window, Dialogs &dialogs, Random &random,
                               QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_window(window)
    , m_dialogs(dialogs)
    , m_random(random)
{
    // Created once and only hidden afterwards; the window owns them.
    m_quizSetup = new QuizSetupDialog(database, window, dialogs, &window);
    m_multipleChoiceSetup = new MultipleChoiceSetupDialog(database, window, dialogs, &window);
    m_scoreDialog = new ScoreDialog(&window);

    connect(m_window.mnu_FillIn, &QAction::triggered, this, &QuizController::FillInTheBlankQuiz);
    connect(m_window.mnu_SelectTerm, &QAction::triggered, this, &QuizController::SelectTermQuiz);
    connect(m_window.mnu_SelectDefinition, &QAction::triggered, this, &QuizController::SelectDefinitionQuiz);
    connect(m_window.mnu_EndQuiz, &QAction::triggered, this, &QuizController::endQuizFromMenu);

    connect(m_window.Text1, &QLineEdit::returnPressed, this, &QuizController::answerEntered);
    connect(m_window.Command4, &QPushButton::clicked, this, &QuizController::enterPressed);
    m_window.Command4->installEventFilter(this);
    const QList<QRadioButton *> choices = choiceButtons();
    for (int i = 0; i < choices.size(); ++i) {
        connect(choices[i], &QRadioButton::clicked, this, [this, i] { choiceClicked(i + 1); });
        choices[i]->installEventFilter(this);
    }
    m_window.setQuizRedraw([this] { redrawQuestion(); });
}

QuizController::~QuizController()
{
    m_window.setQuizRedraw({});
}

QList<QRadioButton *> QuizController::choiceButtons() const
{
    return {m_window.Option4, m_window.Option5, m_window.Option6, m_window.Option7, m_window.Option8};
}

QList<QLabel *> QuizController::choiceNumbers() const
{
    return {m_window.Label7, m_window.Label8, m_window.Label9, m_window.Label10, m_window.Label11};
}

bool QuizController::subcategoryFilterActive() const
{
    return !m_window.mnu_SubAll->isChecked() && m_database.SubcategoryCount() != 0;
}

bool QuizController::correctWrongAnswers() const
{
    if (m_database.QuizMode == QuizModes::QuizModeSelectDefinition)
        return m_multipleChoiceSetup->correctWrongAnswers();
    return m_quizSetup->correctWrongAnswers();
}

bool QuizController::exhaustiveStatementQuiz() const
{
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
    m_window.mnu_TermsMissed->setEnabled(false);
    openQuizSetup(QuizModes::QuizModeSelectTerm);
}

void QuizController::openQuizSetup(qint16 quizMode)
{
    if (m_database.TermCount < 1)
        return;
    const int filterPosition = m_window.Combo1->currentIndex();
    m_quizSetup->prepare(quizMode, subcategoryFilterActive());
    m_database.QuizMode = quizMode;
    if (m_dialogs.runModal(*m_quizSetup) == QDialog::Accepted) {
        startFillInOrSelectTerm();
        return;
    }
    m_database.QuizMode = QuizModes::QuizModeReview;
    if (m_window.lastQuizWrongCount() > 0)
        m_window.mnu_TermsMissed->setEnabled(true);
    // A class combination chosen in the dialog may have moved the class filter under it.
    if (m_window.Combo1->currentIndex() != filterPosition)
        m_window.ShowCurrentTerm();
}

void QuizController::SelectDefinitionQuiz()
{
    if (m_database.TermCount < 1)
        return;
    const int filterPosition = m_window.Combo1->currentIndex();
    m_multipleChoiceSetup->prepare();
    m_database.QuizMode = QuizModes::QuizModeSelectDefinition;
    if (m_dialogs.runModal(*m_multipleChoiceSetup) == QDialog::Accepted) {
        startStatementQuiz();
        return;
    }
    m_database.QuizMode = QuizModes::QuizModeReview;
    if (m_window.Combo1->currentIndex() != filterPosition)
        m_window.ShowCurrentTerm();
}

void QuizController::startFillInOrSelectTerm()
{
    const bool fillIn = m_database.QuizMode == QuizModes::QuizModeFillIn;
    if (!m_quizSetup->showEntireDefinition())
        setDisplayItemsEnabled(false);
    m_random.reseed();

    m_state = QuizState();
    m_state.QuizSize = clampQuizSize(m_quizSetup->sizeText(), m_quizSetup->availableCount());
    m_quizSetup->setSize(m_state.QuizSize);
    m_window.Label18->setText(QString::number(m_state.RightCount));
    m_window.Label19->setText(QString::number(m_state.WrongCount));
    m_window.setLastQuizWrongCount(0);

    UpdateProgress();
    ClearQuizMarks(m_database);
    m_window.mnu_TermsMissed->setChecked(false);
    m_window.mnu_TermsMissed->setEnabled(false);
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
        m_window.Text1->setFocus();
}

void QuizController::startStatementQuiz()
{
    m_random.reseed();

    m_state = QuizState();
    const int available = m_multipleChoiceSetup->availableCount();
    m_state.QuizSize = clampQuizSize(m_multipleChoiceSetup->sizeText(), available);
    m_multipleChoiceSetup->setSize(m_state.QuizSize);
    m_state.RemainingCount = m_state.QuizSize;
    m_window.Label18->setText(QString::number(m_state.RightCount));
    m_window.Label19->setText(QString::number(m_state.WrongCount));
    m_state.FactsLeft = 0;
    m_window.setLastQuizWrongCount(0);

    UpdateProgress();
    ClearQuizMarks(m_database);
    m_window.mnu_TermsMissed->setChecked(false);
    m_window.mnu_TermsMissed->setEnabled(false);
    m_window.HideQuizControls();
    SetUpChoiceWindow();
    m_window.Command5->hide();
    m_window.Label14->setText(QuizMessages::StatementModeLabel);
    m_state.QuestionNumber = 0;

    resetRecentFalseStatements(m_state, available, subcategoryFilterActive());
    m_random.reseed();
    m_state.QuizOrder = BuildQuizOrder(m_database, m_multipleChoiceSetup->classChoice(),
                                       m_multipleChoiceSetup->classCombination(), m_random);
    m_state.OrderPosition = 0;
    if (m_state.QuizOrder.isEmpty()) {
        EndQuiz();
        return;
    }
    NextStatementQuestion();
}

// Window layouts.

void QuizController::disableMenusForQuiz()
{
    ReviewWindow &w = m_window;
    for (QAction *item : {w.mnu_FileLoad, w.mnu_FileNew, w.mnu_FileSave, w.mnu_FileSaveAs, w.mnu_FileStudy,
                          w.mnu_FileTest, w.mnu_EditDatabase, w.mnu_EditFind, w.mnu_EditFindNext, w.mnu_Drill,
                          w.mnu_TermsMissed, w.mnu_FillIn, w.mnu_SelectTerm, w.mnu_SelectDefinition})
        item->setEnabled(false);
    for (QAction *item : w.recentFileItems())
        item->setEnabled(false);
    w.mnu_EndQuiz->setEnabled(true);
}

void QuizController::setDisplayItemsEnabled(bool enabled)
{
    ReviewWindow &w = m_window;
    for (QAction *item : {w.mnu_ShowClass, w.mnu_Space, w.mnu_SubLabel, w.mnu_SubUpper, w.mnu_SubAll,
                          w.mnu_SubClass, w.mnu_subother})
        item->setEnabled(enabled);
    for (QAction *item : w.subcategoryItems())
        item->setEnabled(enabled);
}

// The question number, the mode label, the progress area and, when wrong answers are
// corrected, the running score; then the menus of a running quiz.
void QuizController::showQuizStatus(bool withScore, const QString &modeLabel)
{
    ReviewWindow &w = m_window;
    if (withScore) {
        for (QWidget *control : {w.Label3, w.Label4, w.Label15, w.Label18, w.Label19, w.Label20})
            control->show();
        w.Label20->clear();
    }
    w.Label6->show();
    w.Label14->setText(modeLabel);
    w.Label14->show();
    for (QWidget *control : {static_cast<QWidget *>(w.Label16), static_cast<QWidget *>(w.Label17),
                             static_cast<QWidget *>(w.Label21), static_cast<QWidget *>(w.Shape2),
                             static_cast<QWidget *>(w.Shape1)})
        control->show();
    disableMenusForQuiz();
}

void QuizController::SetUpFillInWindow()
{
    ReviewWindow &w = m_window;
    setTextColour(w.Label1, Qt::black);
    w.Label1->setText(QuizMessages::FillInPrompt);
    w.Label1->show();
    w.Text2->clear();
    w.Text2->show();
    w.Line1->show();
    // A typed answer left from an earlier quiz is gone.
    w.Text1->clear();
    w.Text1->show();
    w.Label2->clear();
    w.Label2->show();
    w.Label5->clear();
    w.Label5->show();
    showQuizStatus(m_quizSetup->correctWrongAnswers(), QuizMessages::FillInModeLabel);
}

void QuizController::SetUpChoiceWindow()
{
    ReviewWindow &w = m_window;
    setTextColour(w.Label1, Qt::black);
    w.Text2->show();
    w.Line1->show();
    w.Label1->setText(QuizMessages::ChoicePrompt);
    w.Label1->show();
    w.Frame2->show();
    w.Command4->show();
    w.Command4->setFocus();
    if (!m_quizSetup->showEntireDefinition())
        w.Command5->show();
    showQuizStatus(correctWrongAnswers(), QuizMessages::SelectTermModeLabel);
    if (m_database.QuizMode == QuizModes::QuizModeSelectDefinition)
        setDisplayItemsEnabled(false);
}

// Questions.

void QuizController::PresentQuestion()
{
    takeNextQuizTerm(m_state);
    m_window.clearDefinitionText();
    m_window.Label6->setText(QString::number(m_state.QuestionNumber) + u'.');
    if (m_quizSetup->showEntireDefinition()) {
        m_database.CurrentTerm = m_state.QuizTerm;
        m_window.ShowCurrentTerm();
    } else {
        m_window.ShowPartialDefinition(m_state.QuizTerm, m_quizSetup->HintFactCount(), m_quizSetup->showClassFirst(),
                                       m_random);
        m_window.writeDefinitionText();
    }
    m_selectedChoice = 0;
    if (m_database.QuizMode == QuizModes::QuizModeSelectTerm) {
        const TermChoices choices =
            BuildTermChoices(m_database, m_state.QuizTerm, m_state.SameClassAnswers, m_random);
        for (int i = 0; i < 5; ++i)
            setChoice(i + 1, choices.captions[i], choices.terms[i] != 0);
        m_correctChoice = choices.CorrectChoice;
    }
}

void QuizController::NextStatementQuestion()
{
    StatementQuestion question;
    {
        BusyCursor busy;
        question = ::NextStatementQuestion(m_state, m_database, statementOptions(), m_random);
    }
    if (question.notEnoughUniqueDefinitions)
        m_dialogs.notice(QuizMessages::NotEnoughUniqueDefinitions, QuizMessages::NotEnoughUniqueDefinitionsTitle,
                         MessageIcon::Exclamation);
    if (question.fewStatements)
        m_dialogs.notice(QuizMessages::questionType(question.QuestionType), QString(), MessageIcon::None);

    m_window.Label1->setText(question.questionLine);
    m_window.clearDefinitionText();
    for (int k = 0; k < question.statements.size(); ++k)
        m_window.AppendDefinitionLine(statementLetterLabel(k) + question.statements[k].Text);
    m_window.writeDefinitionText();
    m_window.Label6->setText(QString::number(m_state.QuestionNumber) + u'.');
    for (int i = 0; i < 5; ++i)
        setChoice(i + 1, question.choices[i], true);
    m_correctChoice = question.CorrectChoice;
    m_selectedChoice = 0;
}

void QuizController::setChoice(int choice, const QString &caption, bool available)
{
    QRadioButton *button = choiceButtons()[choice - 1];
    button->setText(caption);
    // A choice that no suitable term could fill cannot be picked.
    button->setEnabled(available);
    choiceNumbers()[choice - 1]->setEnabled(available);
}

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

void QuizController::showRunningScore()
{
    m_window.Label20->setText(ScoreText(m_state.RightCount, m_state.WrongCount) + u'%');
}

void QuizController::answerEntered()
{
    if (m_database.QuizMode != QuizModes::QuizModeFillIn)
        return;
    if (m_fillInWaiting) {
        m_window.Label2->clear();
        m_window.Label5->clear();
        m_window.Text1->clear();
        m_fillInWaiting = false;
        continueFillIn();
        return;
    }
    const QString &term = m_database.TermTable[m_state.QuizTerm].Term;
    const bool right = isRightFillInAnswer(m_window.Text1->text(), term);
    recordAnswer(m_state, m_database, right);
    if (right) {
        m_window.Label18->setText(QString::number(m_state.RightCount));
        showRunningScore();
        UpdateProgress();
        m_window.Text1->clear();
        continueFillIn();
        return;
    }
    if (!m_quizSetup->correctWrongAnswers()) {
        UpdateProgress();
        m_window.Text1->clear();
        continueFillIn();
        return;
    }
    m_window.Label19->setText(QString::number(m_state.WrongCount));
    showRunningScore();
    UpdateProgress();
    m_window.Label2->setText(QuizMessages::correctionLine(term));
    m_window.Label5->setText(QuizMessages::PressEnterToContinue);
    m_fillInWaiting = true;
}

void QuizController::continueFillIn()
{
    if (hasNextQuestion(m_state, false)) {
        PresentQuestion();
        m_window.Text1->setFocus();
    } else {
        EndQuiz();
    }
}

void QuizController::choiceClicked(int choice)
{
    m_selectedChoice = choice;
    m_window.Command4->setFocus();
}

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
    if (m_selectedChoice == 0) {
        m_dialogs.notice(QuizMessages::MustSelect, QuizMessages::MustSelectTitle, MessageIcon::Information);
        return;
    }
    const bool right = m_selectedChoice == m_correctChoice;
    recordAnswer(m_state, m_database, right);
    if (right) {
        m_window.Label18->setText(QString::number(m_state.RightCount));
        showRunningScore();
        UpdateProgress();
    } else if (correctWrongAnswers()) {
        m_window.Command4->setText(QuizMessages::ContinueCaption);
        m_window.Frame2->setTitle(QuizMessages::IncorrectAnswer);
        m_window.Label19->setText(QString::number(m_state.WrongCount));
        showRunningScore();
        UpdateProgress();
        choiceButtons()[m_selectedChoice - 1]->setEnabled(false);
        choiceNumbers()[m_selectedChoice - 1]->setEnabled(false);
        MarkCorrectChoice();
        m_choiceWaiting = true;
        return;
    } else {
        UpdateProgress();
    }
    ResetChoices();
    m_window.Command4->setFocus();
    nextChoiceQuestionOrEnd();
}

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
    if (m_correctChoice < 1 || m_correctChoice > 5)
        return;
    QRadioButton *button = choiceButtons()[m_correctChoice - 1];
    button->setChecked(true);
    button->setText(QuizMessages::markedChoice(button->text()));
    setTextColour(button, Qt::red);
}

void QuizController::ResetChoices()
{
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (QRadioButton *button : choiceButtons()) {
        button->setEnabled(true);
        // Auto-exclusive buttons keep one checked; clearing all five needs the rule off.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        setTextColour(button, windowText);
    }
    for (QLabel *number : choiceNumbers())
        number->setEnabled(true);
    m_window.Frame2->setTitle(QuizMessages::SelectTheBestAnswer);
    m_window.Command4->setText(QuizMessages::EnterCaption);
}

bool QuizController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.Command4 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_window.Command4->click();
            return true;
        }
        const QString typed = key->text();
        if (typed.size() == 1 && typed.front() >= u'1' && typed.front() <= u'5') {
            const int choice = typed.front().unicode() - u'0';
            QRadioButton *button = choiceButtons()[choice - 1];
            if (button->isEnabled()) {
                button->setChecked(true);
                m_selectedChoice = choice;
            }
            return true;
        }
        // Space still presses the button; every other typed character is dropped.
        if (!typed.isEmpty() && typed.front().isPrint() && typed != u" "_s)
            return true;
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QList<QRadioButton *> choices = choiceButtons();
        const auto index = choices.indexOf(qobject_cast<QRadioButton *>(watched));
        if (index >= 0 && choices[index]->isEnabled()) {
            choices[index]->setChecked(true);
            choiceClicked(int(index) + 1);
            enterPressed();
            // Consumed, so the release that follows does not click the next question's choice.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Progress and the end.

void QuizController::UpdateProgress()
{
    ProgressKind kind = ProgressKind::Questions;
    if (m_database.QuizMode == QuizModes::QuizModeTestFile)
        kind = ProgressKind::TestFile;
    else if (exhaustiveStatementQuiz())
        kind = ProgressKind::ExhaustiveTerms;
    const std::optional<QuizProgress> progress = progressOf(m_state, kind, m_window.Shape2->width());
    if (!progress)
        return;
    m_window.Label16->setText(QuizMessages::doneLabel(progress->done));
    m_window.Label17->setText(QuizMessages::toGoLabel(progress->toGo));
    m_window.Shape1->resize(progress->filledWidth, m_window.Shape2->height());
    // At once, so the display moves while a long loop runs.
    m_window.Shape1->repaint();
    m_window.Label16->repaint();
    m_window.Label17->repaint();
}

void QuizController::endQuizFromMenu()
{
    const qint16 mode = m_database.QuizMode;
    if (mode != QuizModes::QuizModeFillIn && mode != QuizModes::QuizModeSelectTerm
        && mode != QuizModes::QuizModeSelectDefinition)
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
    m_window.HideQuizControls();

    const int firstMissed = MissedTerms::firstMissedTerm(m_database);
    if (firstMissed != 0)
        m_database.CurrentTerm = firstMissed;
    m_scoreDialog->showResults(m_state.RightCount, m_state.WrongCount, MissedTerms::missedTermNames(m_database));
    m_dialogs.runModal(*m_scoreDialog);
    // OK: what the quiz disabled is available again.
    setDisplayItemsEnabled(true);

    const bool missed = m_state.WrongCount > 0;
    ReviewWindow &w = m_window;
    w.setLastQuizWrongCount(m_state.WrongCount);
    w.mnu_TermsMissed->setEnabled(missed);
    w.mnu_TermsMissed->setChecked(missed);
    w.HScroll1->setPageStep(missed ? 50 : 5);
    w.Command3->setVisible(missed);
    w.Label22->setEnabled(!missed);
    w.Combo1->setEnabled(!missed);
    m_database.QuizMode = QuizModes::QuizModeReview;

    if (!missed)
        m_database.CurrentTerm = 1;
    w.setFirstMissedTerm(m_database.CurrentTerm);
    w.HScroll1->setMaximum(m_database.TermCount);
    w.HScroll1->setValue(w.FirstMissedTerm());
    w.Option3->setChecked(true);
    w.EnterDrillMode();
    w.ShowCurrentTerm();
}
