#include "ui/platform/formcontrols.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace FormControls {

QFont formFont(bool bold, qreal pointSize)
{
    QFont font = QApplication::font();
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
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

bool pressFocusedButton(const QWidget &dialog, const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    if (auto *focused = qobject_cast<QPushButton *>(dialog.focusWidget()))
        focused->click();
    return true;
}

}
