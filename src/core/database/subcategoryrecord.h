#pragma once

#include <QChar>
#include <QString>

struct SubcategoryRecord
{
    QString Name;
    // The one character that tags a fact; a blank when the file gave none.
    QChar Code = QLatin1Char(' ');

    bool operator==(const SubcategoryRecord &) const = default;
};
