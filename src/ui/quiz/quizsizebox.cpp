#include "ui/quiz/quizsizebox.h"

#include <QKeyEvent>

QuizSizeBox::QuizSizeBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void QuizSizeBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    const QString typed = event->text();
    // Control characters (Backspace, Ctrl+V and the like) and keys without text pass on, so
    // editing and pasting work; a printable character other than a digit is dropped.
    const bool printable = !typed.isEmpty() && typed.front().isPrint();
    if (printable && !(typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9')) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void QuizSizeBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}
