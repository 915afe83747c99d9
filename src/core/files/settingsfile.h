#pragma once

#include "core/files/recentfiles.h"
#include "core/memory/studysettings.h"

#include <QString>

// The settings file keeps the recent-files list between runs: a "[Recent Files]" line, then
// the paths of the four entries, most recent first, an empty line for an empty entry. A
// "[Study History]" section may follow, with lines "Folder=PATH", "Desired Retention=0.90" and
// "New Terms per Day=20"; a reader that knows only the recent files stops before it. While the
// fill-in quiz forgives small differences, a "[Quiz]" section with the line "ForgivingAnswers=1"
// comes last; without it the file is what it was before the option.
namespace SettingsFile {

// Everything the file keeps.
struct Contents
{
    RecentFiles recentFiles;
    bool forgivingAnswers = false;
};

// The longest path the system accepts (PATH_MAX), in bytes of the file and of UTF-8.
inline constexpr qsizetype MostPathBytes = 4096;

// The list the file at `settingsPath` holds; an empty list when there is no such file, it
// cannot be read (see SafeRead) or it has no "[Recent Files]" line. A path line longer than
// MostPathBytes is not taken: its entry stays empty.
RecentFiles read(const QString &settingsPath);
// The list that the bytes of a settings file hold, as read() reads it.
RecentFiles parse(const QByteArray &bytes);
// The list and the quiz option, read as read() reads the list; the option is on only when a
// "[Quiz]" line outside the list is followed, before the next line that starts with "[", by
// "ForgivingAnswers=1".
Contents readContents(const QString &settingsPath);
Contents parseContents(const QByteArray &bytes);
// The bytes write() writes for the list (and the quiz option) into a file without a study
// history section.
QByteArray bytesOf(const RecentFiles &recentFiles);
QByteArray bytesOf(const Contents &contents);
// The bytes of a settings file for the list, with `keptText` (the study history section as
// text) after it.
QByteArray bytesOf(const RecentFiles &recentFiles, const QString &keptText);
// The study history settings of the file at `settingsPath`; the defaults for what it does not
// set, or sets to a value out of range.
StudySettings readStudySettings(const QString &settingsPath);
StudySettings parseStudySettings(const QByteArray &bytes);
// The "[Study History]" section of the settings, as text.
QString studySectionOf(const StudySettings &settings);
// Replaces the file's study history section with the settings, keeping its recent files and the
// quiz option; false on any failure, which leaves the old file whole. A folder holding a line
// break is not kept.
bool writeStudySettings(const QString &settingsPath, const StudySettings &settings);
// Whether `path` is no longer than a path can be (MostPathBytes in UTF-8).
bool isPathLength(const QString &path);

// Replaces the file at `settingsPath` with the list (and the quiz option), keeping the file's
// study history section; false on any failure, which leaves the old file whole (the caller
// shows the message).
bool write(const QString &settingsPath, const RecentFiles &recentFiles);
bool write(const QString &settingsPath, const Contents &contents);

inline const QString WriteFailedText = QStringLiteral("Cannot Create Initialization File.");
inline const QString WriteFailedTitle = QStringLiteral("Error...");

}
