/*
 * Slices a path just past its last "/"; one that ends in "/" gives an empty name.
 */
#include "core/database/filenamefrompath.h"

QString FileNameFromPath(const QString &path)
{
    return path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
}
