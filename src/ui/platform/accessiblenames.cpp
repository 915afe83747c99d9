#include "ui/platform/accessiblenames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace AccessibleNames {

void labelField(QLabel *label, QWidget *field)
{
    static const QRegularExpression trailingMarks(QStringLiteral("[\\s:\\-]+$"));
    label->setBuddy(field);
    const QString name = label->text().remove(trailingMarks);
    field->setAccessibleName(name);
    // The edit field of an editable box holds the focus while the user types, and a screen
    // reader names the field, not the box around it.
    if (const auto *box = qobject_cast<const QComboBox *>(field); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}

}
