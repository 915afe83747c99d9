/*
 * Turns the quiz's requests into changes of the window's controls, and the user's clicks and keys
 * into three signals. A layout call and showStatus bring up the controls, then the question,
 * choice, correction, score and progress calls fill them in. Answers come back partly through the
 * widgets' own signals and partly through eventFilter, which handles keys on the Enter button and
 * double-clicks on a choice. Choices are numbered from 1 throughout, and only choiceButton and
 * choiceNumber turn that into an array index.
 */
#include "ui/review/quizview.h"

#include "core/platform/screentext.h"
#include "core/quiz/answercorrection.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

// `text` as rich text that keeps every blank.
QString richText(const QString &text)
{
    // Escaping comes first; the other way round, the ampersand of each "&nbsp;" would itself be
    // escaped. "a < b" becomes "a&nbsp;&lt;&nbsp;b".
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

QString span(const char *style, const QString &text)
{
    // Both values go in with one arg call, so a "%1" inside the text is not taken for a
    // placeholder.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(QLatin1String(style), richText(text));
}

// The correction line with the marks: letters typed otherwise underlined in red, letters
// left out in red on yellow, letters typed in addition struck through, optional text grey.
QString markedLine(const AnswerCorrection &correction)
{
    QString line = richText(correction.lead);
    for (const AnswerMark &mark : correction.marks) {
        switch (mark.kind) {
        case AnswerMark::Kind::Same:
            line += richText(mark.expected);
            break;
        case AnswerMark::Kind::Different:
            line += span("color:#c00000; text-decoration:underline;", mark.expected);
            break;
        case AnswerMark::Kind::Missing:
            line += span("color:#c00000; background-color:#ffe28a;", mark.expected);
            break;
        // The one kind that shows what was typed, as the expected text has nothing at this place.
        case AnswerMark::Kind::Extra:
            line += span("color:#c00000; text-decoration:line-through;", mark.typed);
            break;
        case AnswerMark::Kind::Omitted:
            line += span("color:#808080;", mark.expected);
            break;
        }
    }
    // The tail passes through ScreenText::cut as plain text, before escaping, so that call never
    // meets markup.
    return line + richText(ScreenText::cut(correction.tail));
}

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

QuizView::QuizView(const QuizControls &controls, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("quizView"));
    // Signal connected to signal: Return in the box is passed straight on, and the receiver
    // fetches the text with typedAnswer.
    connect(m_controls.answer, &QLineEdit::returnPressed, this, &QuizView::answerEntered);
    connect(m_controls.enter, &QPushButton::clicked, this, &QuizView::enterPressed);
    m_controls.enter->installEventFilter(this);
    for (int choice = 1; choice <= ChoiceCount; ++choice) {
        QRadioButton *button = choiceButton(choice);
        // clicked comes from the user's click and not from setChecked, so the code below can move
        // the mark without reporting a choice. Where a key or double-click sets the mark, the
        // signal is therefore emitted by hand.
        connect(button, &QRadioButton::clicked, this, [this, choice] {
            emit choiceSelected(choice);
            focusEnterButton();
        });
        button->installEventFilter(this);
    }
}

QRadioButton *QuizView::choiceButton(int choice) const
{
    // The number must lie between 1 and ChoiceCount and is not checked here; 0 would wrap round to
    // a huge index.
    return m_controls.choices[std::size_t(choice - 1)];
}

QLabel *QuizView::choiceNumber(int choice) const
{
    return m_controls.choiceNumbers[std::size_t(choice - 1)];
}

void QuizView::showPrompt(const QString &prompt)
{
    // A find hit in a term's name colours this same caption, so the colour is set back along with
    // the text.
    QPalette palette = m_controls.caption->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_controls.caption->setPalette(palette);
    m_controls.caption->setText(ScreenText::cut(prompt));
    m_controls.caption->show();
}

void QuizView::showFillInLayout(const QString &prompt)
{
    const QuizControls &c = m_controls;
    showPrompt(prompt);
    c.definition->clear();
    c.definition->show();
    c.separator->show();
    // A typed answer left from an earlier quiz is gone.
    c.answer->clear();
    c.answer->show();
    clearCorrection();
    c.correction->show();
    c.continuePrompt->show();
}

void QuizView::showChoiceLayout(const QString &prompt, bool moreInfo)
{
    const QuizControls &c = m_controls;
    c.definition->show();
    c.separator->show();
    showPrompt(prompt);
    c.choicesFrame->show();
    c.enter->show();
    c.enter->setFocus();
    // Nothing is hidden here: when moreInfo is false the button keeps the visibility it had.
    if (moreInfo)
        c.moreInfo->show();
}

void QuizView::showStatus(bool withScore, const QString &modeLabel)
{
    const QuizControls &c = m_controls;
    // Without a score these controls are left as they are, not hidden. With one, the running score
    // starts blank, while the two counts keep their text until showScore.
    if (withScore) {
        for (QWidget *control : {c.rightCaption, c.wrongCaption, c.scoreCaption, c.rightCount, c.wrongCount,
                                 c.runningScore})
            control->show();
        c.runningScore->clear();
    }
    c.questionNumber->show();
    c.modeLabel->setText(modeLabel);
    c.modeLabel->show();
    for (QWidget *control : {static_cast<QWidget *>(c.done), static_cast<QWidget *>(c.toGo),
                             static_cast<QWidget *>(c.progressCaption), static_cast<QWidget *>(c.progressTrough),
                             static_cast<QWidget *>(c.progressFill)})
        control->show();
}

void QuizView::showQuestionNumber(int number)
{
    m_controls.questionNumber->setText(QString::number(number) + u'.');
}

void QuizView::showQuestionLine(const QString &line)
{
    m_controls.caption->setText(ScreenText::cut(line));
}

void QuizView::showChoice(int choice, const QString &caption, bool available)
{
    QRadioButton *button = choiceButton(choice);
    button->setText(ScreenText::cut(caption));
    // A choice that no suitable term could fill cannot be picked.
    button->setEnabled(available);
    choiceNumber(choice)->setEnabled(available);
}

QString QuizView::choiceCaption(int choice) const
{
    return choiceButton(choice)->text();
}

QString QuizView::typedAnswer() const
{
    return m_controls.answer->text();
}

void QuizView::clearAnswer()
{
    m_controls.answer->clear();
}

void QuizView::focusAnswer()
{
    m_controls.answer->setFocus();
}

void QuizView::showCorrection(const QString &correction, const QString &continuePrompt)
{
    // A marked correction leaves the label set to rich text, so the format is set again before the
    // plain line goes in.
    m_controls.correction->setTextFormat(Qt::AutoText);
    m_controls.correction->setText(ScreenText::cut(correction));
    m_controls.continuePrompt->setText(continuePrompt);
}

void QuizView::clearCorrection()
{
    m_controls.correction->clear();
    m_controls.correction->setTextFormat(Qt::AutoText);
    m_controls.correction->setAccessibleName(QString());
    m_controls.answer->setAccessibleDescription(QString());
    m_controls.continuePrompt->clear();
}

void QuizView::showMarkedCorrection(const AnswerCorrection &correction, const QString &continuePrompt)
{
    // Without marks the plain line is shown, but the spoken words below are still set, whichever
    // way the line was drawn.
    if (correction.marks.isEmpty()) {
        showCorrection(correction.line(), continuePrompt);
    } else {
        m_controls.correction->setTextFormat(Qt::RichText);
        m_controls.correction->setText(markedLine(correction));
        m_controls.continuePrompt->setText(continuePrompt);
    }
    m_controls.correction->setAccessibleName(correction.spoken);
    m_controls.answer->setAccessibleDescription(correction.spoken);
}

void QuizView::focusEnterButton()
{
    m_controls.enter->setFocus();
}

void QuizView::showChoiceCorrection(int chosen, int correct, const QString &markedCaption,
                                    const QString &frameTitle, const QString &buttonCaption)
{
    m_controls.enter->setText(buttonCaption);
    m_controls.choicesFrame->setTitle(frameTitle);
    choiceButton(chosen)->setEnabled(false);
    choiceNumber(chosen)->setEnabled(false);
    // A number outside the range, such as 0, means no choice to point out: the wrong one is
    // disabled and the captions are changed, and that is all.
    if (correct < 1 || correct > ChoiceCount)
        return;
    QRadioButton *button = choiceButton(correct);
    // Auto-exclusive buttons under one parent release each other, so this also takes the mark off
    // the chosen one. No choiceSelected follows.
    button->setChecked(true);
    button->setText(markedCaption);
    setTextColour(button, Qt::red);
}

void QuizView::resetChoices(const QString &frameTitle, const QString &buttonCaption)
{
    // Taken from the application, not from the button, whose own palette may still hold the red of
    // the last correction.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (int choice = 1; choice <= ChoiceCount; ++choice) {
        QRadioButton *button = choiceButton(choice);
        button->setEnabled(true);
        // Auto-exclusive buttons keep one checked; clearing all five needs the rule off.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        setTextColour(button, windowText);
    }
    for (int choice = 1; choice <= ChoiceCount; ++choice)
        choiceNumber(choice)->setEnabled(true);
    m_controls.choicesFrame->setTitle(frameTitle);
    m_controls.enter->setText(buttonCaption);
}

void QuizView::showScore(int right, int wrong, const QString &runningScore)
{
    m_controls.rightCount->setText(QString::number(right));
    m_controls.wrongCount->setText(QString::number(wrong));
    m_controls.runningScore->setText(runningScore);
}

int QuizView::progressBarWidth() const
{
    return m_controls.progressTrough->width();
}

void QuizView::showProgress(const QString &done, const QString &toGo, int filledWidth)
{
    const QuizControls &c = m_controls;
    c.done->setText(done);
    c.toGo->setText(toGo);
    // The width is used as given, in pixels on the scale of progressBarWidth: with a trough 200
    // wide, 50 fills a quarter.
    c.progressFill->resize(filledWidth, c.progressTrough->height());
    // At once, so the display moves while a long loop runs.
    c.progressFill->repaint();
    c.done->repaint();
    c.toGo->repaint();
}

void QuizView::showBusy(bool busy)
{
    // The optional holds one BusyCursor at most, so repeated calls do not nest: a single false
    // ends it, and a false without a true before it does nothing.
    if (busy)
        m_busy.emplace();
    else
        m_busy.reset();
}

bool QuizView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.enter && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // click goes the same way as the mouse and ends in enterPressed; a disabled button
            // ignores it.
            m_controls.enter->click();
            return true;
        }
        const QString typed = key->text();
        // The digits are written out and have to follow ChoiceCount, because choiceButton does not
        // check its argument. Typing "3" gives 51 - 48 = 3.
        if (typed.size() == 1 && typed.front() >= u'1' && typed.front() <= u'5') {
            const int choice = typed.front().unicode() - u'0';
            QRadioButton *button = choiceButton(choice);
            // The digit of a disabled choice is swallowed without effect. The focus stays on the
            // Enter button, so Return can confirm straight after the digit.
            if (button->isEnabled()) {
                button->setChecked(true);
                emit choiceSelected(choice);
            }
            return true;
        }
        // Space still presses the button; every other typed character is dropped.
        if (!typed.isEmpty() && typed.front().isPrint() && typed != QStringLiteral(" "))
            return true;
        // Space and keys without printable text, such as the arrows, go on to the button's own
        // handling.
        return false;
    }
    // The first click of the pair has already reported the choice through clicked, so
    // choiceSelected arrives twice for one double-click and receivers have to bear the repeat.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int choice = 1; choice <= ChoiceCount; ++choice) {
            QRadioButton *button = choiceButton(choice);
            if (watched != button || !button->isEnabled())
                continue;
            button->setChecked(true);
            emit choiceSelected(choice);
            focusEnterButton();
            // Sent after choiceSelected, so the receiver already knows the choice when the answer
            // is confirmed.
            emit enterPressed();
            // Consumed, so the release that follows does not click the next question's choice.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
