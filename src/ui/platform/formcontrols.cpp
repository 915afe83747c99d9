/*
 * Makes the basic controls of the forms with the object name, font, colours and key behaviour they
 * share. button() and pressFocusedButton() belong together: the first takes Enter away from the
 * dialog's default button, the second gives it to the button in focus.
 */
#include "ui/platform/formcontrols.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace FormControls {

QFont formFont(bool bold, qreal pointSize)
{
    QFont font = QApplication::font();
    // The hint matters only when the font's own family cannot be found.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QLabel *label(QWidget *parent, QAnyStringView name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name.toString());
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(QWidget *parent, QAnyStringView name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name.toString());
    // A push button in a dialog is auto-default unless told otherwise, and would then answer
    // Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QRadioButton *option(QWidget *parent, QAnyStringView name, const QString &text)
{
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(name.toString());
    option->setBackgroundRole(QPalette::Window);
    return option;
}

QFrame *shape(QWidget *parent, QAnyStringView name, const QColor &fill)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(name.toString());
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, fill);
    // WindowText draws a plain frame line, should the caller give the shape one.
    palette.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(palette);
    // Without this a child widget leaves its background unpainted and the fill would not show.
    shape->setAutoFillBackground(true);
    return shape;
}

bool pressFocusedButton(const QWidget &dialog, const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    if (auto *focused = qobject_cast<QPushButton *>(dialog.focusWidget()))
        focused->click();
    // True even when no button has the focus, so that the caller can keep Enter from QDialog.
    return true;
}

}
