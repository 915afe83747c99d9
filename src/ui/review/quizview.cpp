#include "ui/review/quizview.h"

#include "ui/review/reviewwindow.h"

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
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

QString span(const char *style, const QString &text)
{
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
        case AnswerMark::Kind::Extra:
            line += span("color:#c00000; text-decoration:line-through;", mark.typed);
            break;
        case AnswerMark::Kind::Omitted:
            line += span("color:#808080;", mark.expected);
            break;
        }
    }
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

QuizView::QuizView(ReviewWindow &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("quizView"));
    connect(m_window.Text1, &QLineEdit::returnPressed, this, &QuizView::answerEntered);
    connect(m_window.Command4, &QPushButton::clicked, this, &QuizView::enterPressed);
    m_window.Command4->installEventFilter(this);
    for (int choice = 1; choice <= ChoiceCount; ++choice) {
        QRadioButton *button = choiceButton(choice);
        connect(button, &QRadioButton::clicked, this, [this, choice] {
            emit choiceSelected(choice);
            focusEnterButton();
        });
        button->installEventFilter(this);
    }
}

QRadioButton *QuizView::choiceButton(int choice) const
{
    const std::array<QRadioButton *, ChoiceCount> buttons = {
        m_window.Option4, m_window.Option5, m_window.Option6, m_window.Option7, m_window.Option8};
    return buttons[std::size_t(choice - 1)];
}

QLabel *QuizView::choiceNumber(int choice) const
{
    const std::array<QLabel *, ChoiceCount> numbers = {
        m_window.Label7, m_window.Label8, m_window.Label9, m_window.Label10, m_window.Label11};
    return numbers[std::size_t(choice - 1)];
}

void QuizView::showPrompt(const QString &prompt)
{
    m_window.setCaptionColour(Qt::black);
    m_window.Label1->setText(ScreenText::cut(prompt));
    m_window.Label1->show();
}

void QuizView::showFillInLayout(const QString &prompt)
{
    ReviewWindow &w = m_window;
    showPrompt(prompt);
    w.Text2->clear();
    w.Text2->show();
    w.Line1->show();
    // A typed answer left from an earlier quiz is gone.
    w.Text1->clear();
    w.Text1->show();
    clearCorrection();
    w.Label2->show();
    w.Label5->show();
}

void QuizView::showChoiceLayout(const QString &prompt, bool moreInfo)
{
    ReviewWindow &w = m_window;
    w.Text2->show();
    w.Line1->show();
    showPrompt(prompt);
    w.Frame2->show();
    w.Command4->show();
    w.Command4->setFocus();
    if (moreInfo)
        w.Command5->show();
}

void QuizView::showStatus(bool withScore, const QString &modeLabel)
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
}

void QuizView::showQuestionNumber(int number)
{
    m_window.Label6->setText(QString::number(number) + u'.');
}

void QuizView::showQuestionLine(const QString &line)
{
    m_window.Label1->setText(ScreenText::cut(line));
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
    return m_window.Text1->text();
}

void QuizView::clearAnswer()
{
    m_window.Text1->clear();
}

void QuizView::focusAnswer()
{
    m_window.Text1->setFocus();
}

void QuizView::showCorrection(const QString &correction, const QString &continuePrompt)
{
    m_window.Label2->setTextFormat(Qt::AutoText);
    m_window.Label2->setText(ScreenText::cut(correction));
    m_window.Label5->setText(continuePrompt);
}

void QuizView::clearCorrection()
{
    m_window.Label2->clear();
    m_window.Label2->setTextFormat(Qt::AutoText);
    m_window.Label2->setAccessibleName(QString());
    m_window.Text1->setAccessibleDescription(QString());
    m_window.Label5->clear();
}

void QuizView::showMarkedCorrection(const AnswerCorrection &correction, const QString &continuePrompt)
{
    if (correction.marks.isEmpty()) {
        showCorrection(correction.line(), continuePrompt);
    } else {
        m_window.Label2->setTextFormat(Qt::RichText);
        m_window.Label2->setText(markedLine(correction));
        m_window.Label5->setText(continuePrompt);
    }
    m_window.Label2->setAccessibleName(correction.spoken);
    m_window.Text1->setAccessibleDescription(correction.spoken);
}

void QuizView::focusEnterButton()
{
    m_window.Command4->setFocus();
}

void QuizView::showChoiceCorrection(int chosen, int correct, const QString &markedCaption,
                                    const QString &frameTitle, const QString &buttonCaption)
{
    m_window.Command4->setText(buttonCaption);
    m_window.Frame2->setTitle(frameTitle);
    choiceButton(chosen)->setEnabled(false);
    choiceNumber(chosen)->setEnabled(false);
    if (correct < 1 || correct > ChoiceCount)
        return;
    QRadioButton *button = choiceButton(correct);
    button->setChecked(true);
    button->setText(markedCaption);
    setTextColour(button, Qt::red);
}

void QuizView::resetChoices(const QString &frameTitle, const QString &buttonCaption)
{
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
    m_window.Frame2->setTitle(frameTitle);
    m_window.Command4->setText(buttonCaption);
}

void QuizView::showScore(int right, int wrong, const QString &runningScore)
{
    m_window.Label18->setText(QString::number(right));
    m_window.Label19->setText(QString::number(wrong));
    m_window.Label20->setText(runningScore);
}

int QuizView::progressBarWidth() const
{
    return m_window.Shape2->width();
}

void QuizView::showProgress(const QString &done, const QString &toGo, int filledWidth)
{
    ReviewWindow &w = m_window;
    w.Label16->setText(done);
    w.Label17->setText(toGo);
    w.Shape1->resize(filledWidth, w.Shape2->height());
    // At once, so the display moves while a long loop runs.
    w.Shape1->repaint();
    w.Label16->repaint();
    w.Label17->repaint();
}

bool QuizView::eventFilter(QObject *watched, QEvent *event)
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
            QRadioButton *button = choiceButton(choice);
            if (button->isEnabled()) {
                button->setChecked(true);
                emit choiceSelected(choice);
            }
            return true;
        }
        // Space still presses the button; every other typed character is dropped.
        if (!typed.isEmpty() && typed.front().isPrint() && typed != QStringLiteral(" "))
            return true;
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int choice = 1; choice <= ChoiceCount; ++choice) {
            QRadioButton *button = choiceButton(choice);
            if (watched != button || !button->isEnabled())
                continue;
            button->setChecked(true);
            emit choiceSelected(choice);
            focusEnterButton();
            emit enterPressed();
            // Consumed, so the release that follows does not click the next question's choice.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
