/*
 * Makes labels and buttons owned by their parent widget, and handles Enter for dialogs that have
 * no default button.
 */
#include "formcontrols.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace FormControls {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1StringView(name));
    // Qt makes push buttons in a dialog auto-default, which would let Enter press one without
    // pressFocusedButton.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

bool pressFocusedButton(const QWidget &dialog, const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // The cast gives null when nothing or another kind of widget has the focus.
    if (auto *focused = qobject_cast<QPushButton *>(dialog.focusWidget()))
        focused->click();
    return true;
}

}
