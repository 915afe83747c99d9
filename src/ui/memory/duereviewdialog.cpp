/*
 * Draws a review session and turns clicks and keys into calls on it. The session holds the state;
 * the dialog keeps none of its own, and after each accepted step showState() sets the controls
 * afresh from it. Term texts and calendar dates come through the two callbacks, so the dialog
 * needs neither the database nor the time zone. Whoever starts a session calls showState() before
 * showing the window, since the constructor leaves the texts empty.
 */
#include "duereviewdialog.h"

#include "core/memory/memorymessages.h"
#include "ui/platform/contexthelp.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

DueReviewDialog::DueReviewDialog(DueReviewSession &session, TermTextOf termTextOf, DateOf dateOf, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_termTextOf(std::move(termTextOf))
    , m_dateOf(std::move(dateOf))
{
    setObjectName(u"frm_DueReview"_s);
    setWindowTitle(MemoryMessages::DueReviewTitle);
    setModal(true);
    ContextHelp::setContextNumber(this, HelpContext);

    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(u"lbl_Progress"_s);
    m_termLabel = new QLabel(this);
    m_termLabel->setObjectName(u"lbl_Term"_s);
    m_termLabel->setAlignment(Qt::AlignCenter);
    m_termLabel->setWordWrap(true);
    QFont termFont = m_termLabel->font();
    // The term stands out by size: a 10 point font becomes 16 points.
    termFont.setPointSizeF(termFont.pointSizeF() * 1.6);
    termFont.setBold(true);
    m_termLabel->setFont(termFont);
    m_definitionBox = new QTextEdit(this);
    m_definitionBox->setObjectName(u"txt_Definition"_s);
    m_definitionBox->setReadOnly(true);
    // The box must not take the focus, or it would receive the keys meant for keyPressEvent().
    m_definitionBox->setFocusPolicy(Qt::NoFocus);
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(u"lbl_Message"_s);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);

    m_showAnswerButton = new QPushButton(MemoryMessages::ShowAnswer, this);
    m_showAnswerButton->setObjectName(u"cmd_ShowAnswer"_s);
    // Makes one grade button without a caption, since the caption holds an interval that differs
    // by term and is set in showState(). Like the definition box, the button takes no focus, so
    // Space cannot press a grade by accident.
    const auto gradeButton = [this](const char *name, ReviewGrade grade) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(button->fontMetrics().height() * 3);
        // The parameter hides the method of the same name, hence this->grade.
        connect(button, &QPushButton::clicked, this, [this, grade] { this->grade(grade); });
        return button;
    };
    m_againButton = gradeButton("cmd_Again", ReviewGrade::Again);
    m_hardButton = gradeButton("cmd_Hard", ReviewGrade::Hard);
    m_goodButton = gradeButton("cmd_Good", ReviewGrade::Good);
    m_easyButton = gradeButton("cmd_Easy", ReviewGrade::Easy);
    m_closeButton = new QPushButton(u"Close"_s, this);
    m_closeButton->setObjectName(u"cmd_Close"_s);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    connect(m_showAnswerButton, &QPushButton::clicked, this, &DueReviewDialog::showAnswer);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *grades = new QHBoxLayout;
    for (QPushButton *button : {m_againButton, m_hardButton, m_goodButton, m_easyButton})
        grades->addWidget(button);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progressLabel);
    layout->addWidget(m_termLabel);
    layout->addWidget(m_definitionBox, 1);
    // The message and the definition box are never visible together, so whichever shows takes all
    // the spare height.
    layout->addWidget(m_messageLabel, 1);
    layout->addWidget(m_showAnswerButton);
    layout->addLayout(grades);
    layout->addLayout(bottom);
    resize(460, 360);
}

// Works from the session's state alone, so it may be called at any time and repeated. A term is
// being asked in ShowingTerm and ShowingAnswer; in any other state only the message and "Close"
// remain.
void DueReviewDialog::showState()
{
    using State = DueReviewSession::State;
    const State state = m_session.state();
    const bool asking = state == State::ShowingTerm || state == State::ShowingAnswer;
    const bool answerShown = state == State::ShowingAnswer;

    m_progressLabel->setVisible(asking);
    m_termLabel->setVisible(asking);
    m_definitionBox->setVisible(asking);
    m_messageLabel->setVisible(!asking);
    m_showAnswerButton->setVisible(asking);
    m_showAnswerButton->setEnabled(state == State::ShowingTerm);
    // The grades are visible but disabled until the answer shows, so the layout stays the same
    // when it appears.
    for (QPushButton *button : {m_againButton, m_hardButton, m_goodButton, m_easyButton}) {
        button->setVisible(asking);
        button->setEnabled(answerShown);
    }
    if (!asking) {
        // There may be no next due day, and only an existing one can be turned into a date.
        const std::optional<int> next = m_session.nextDueDay();
        m_messageLabel->setText(MemoryMessages::nothingDue(state == State::Finished,
                                                           next ? std::optional<QDate>(m_dateOf(*next)) : std::nullopt,
                                                           m_dateOf(m_session.studyDay())));
        m_closeButton->setFocus();
        return;
    }
    // The current term still counts as remaining: in a queue of 20, 20 remaining gives position 1
    // and 5 remaining gives 16.
    const int position = m_session.queueLength() - m_session.remaining() + 1;
    m_progressLabel->setText(MemoryMessages::progress(position, m_session.queueLength(), m_session.currentIsNew()));
    const TermText text = m_termTextOf(m_session.currentTerm());
    m_termLabel->setText(text.term);
    // The box is emptied while the term is asked, which also removes the definition of the term
    // before.
    m_definitionBox->setPlainText(answerShown ? text.definition : QString());
    const FsrsScheduler::CandidateIntervals intervals = m_session.currentIntervals();
    m_againButton->setText(MemoryMessages::gradeButtonText(u"1  Again"_s, intervals.again));
    m_hardButton->setText(MemoryMessages::gradeButtonText(u"2  Hard"_s, intervals.hard));
    m_goodButton->setText(MemoryMessages::gradeButtonText(u"3  Good"_s, intervals.good));
    m_easyButton->setText(MemoryMessages::gradeButtonText(u"4  Easy"_s, intervals.easy));
    if (state == State::ShowingTerm)
        m_showAnswerButton->setFocus();
}

void DueReviewDialog::keyPressEvent(QKeyEvent *event)
{
    // Digits on the keypad carry KeypadModifier, and some keyboard layouts need Shift for digits,
    // so these two are let through. Ctrl+1 or Alt+1 is no grade and goes to QDialog.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        showAnswer();
        return;
    case Qt::Key_1:
        grade(ReviewGrade::Again);
        return;
    case Qt::Key_2:
        grade(ReviewGrade::Hard);
        return;
    case Qt::Key_3:
        grade(ReviewGrade::Good);
        return;
    case Qt::Key_4:
        grade(ReviewGrade::Easy);
        return;
    default:
        // QDialog keeps its own keys, such as Escape to close.
        QDialog::keyPressEvent(event);
    }
}

// Space can arrive in any state; the controls are redrawn only when the session accepts the step.
void DueReviewDialog::showAnswer()
{
    if (m_session.showAnswer())
        showState();
}

void DueReviewDialog::grade(ReviewGrade grade)
{
    // The disabled buttons stop clicks but not the keys 1 to 4, so a grade before the answer is
    // shown is dropped here.
    if (m_session.state() != DueReviewSession::State::ShowingAnswer)
        return;
    m_session.grade(grade);
    showState();
}
