#include "core/memory/databasekey.h"

#include "core/database/filenamefrompath.h"

namespace DatabaseKey {

QString ofPath(const QString &databasePath)
{
    QString name = FileNameFromPath(databasePath);
    // Only the last extension goes: "unit.3.dtb" is "unit.3".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name.normalized(QString::NormalizationForm_C);
}

}
