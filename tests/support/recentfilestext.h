#pragma once

#include "core/files/recentfiles.h"

#include <QStringList>

// "NAME=path" per entry, "-" for an empty one, so a failed comparison shows the whole list.
inline QString describe(const RecentFiles &recentFiles)
{
    QStringList parts;
    for (int position = 0; position < RecentFiles::EntryCount; ++position) {
        const RecentFileRecord &record = recentFiles.entry(position);
        parts.append(record.isEmpty() && record.Path.isEmpty()
                         ? QStringLiteral("-")
                         : record.FileName + QLatin1Char('=') + record.Path);
    }
    return parts.join(QLatin1String(", "));
}
