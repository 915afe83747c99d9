#pragma once

#include "recentfiles.h"

#include <QString>

// The settings file keeps the recent-files list between runs: a "[Recent Files]" line, then
// the paths of the four entries, most recent first, an empty line for an empty entry.
namespace SettingsFile {

// The list the file at `settingsPath` holds; an empty list when there is no such file or it
// has no "[Recent Files]" line.
RecentFiles read(const QString &settingsPath);
// Replaces the file at `settingsPath` with the list; false on any failure, which leaves the
// old file whole (the caller shows the message).
bool write(const QString &settingsPath, const RecentFiles &recentFiles);

inline const QString WriteFailedText = QStringLiteral("Cannot Create Initialization File.");
inline const QString WriteFailedTitle = QStringLiteral("Error...");

}
