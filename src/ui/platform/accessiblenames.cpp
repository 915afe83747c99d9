#include "ui/platform/accessiblenames.h"

#include <QLabel>
#include <QRegularExpression>

namespace AccessibleNames {

void labelField(QLabel *label, QWidget *field)
{
    static const QRegularExpression trailingMarks(QStringLiteral("[\\s:\\-]+$"));
    label->setBuddy(field);
    field->setAccessibleName(label->text().remove(trailingMarks));
}

}
