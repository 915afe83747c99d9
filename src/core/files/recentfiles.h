#pragma once

#include <QString>
#include <QStringList>

#include <array>

// One entry of the recent-files list: the name shown in the File menu and the full path.
struct RecentFileRecord
{
    QString FileName;
    QString Path;
    bool isEmpty() const { return FileName.isEmpty(); }
};

// The four databases used last, most recent first. The non-empty entries stand together at
// the front and no two of them share a FileName (compared exactly), so two databases of the
// same name in different folders share one entry.
class RecentFiles
{
public:
    static constexpr int EntryCount = 4;

    // Positions 0 to 3; any other position reads as an empty entry.
    const RecentFileRecord &entry(int position) const;
    // Positions outside 0 to 3 are ignored.
    void setEntry(int position, RecentFileRecord record);
    // Brings the list up to date with the open database: drops every entry of that file name,
    // closes the gaps and, when the name is not empty, puts the database at the top.
    void UpdateRecentFiles(const QString &databaseFileName, const QString &databasePath);
    // Empties both fields.
    void clearEntry(int position);

    // "&1:  SPANISH.DTB" for position 0 and so on, the name as a screen shows it; empty when
    // the entry is empty.
    QString menuCaption(int position) const;
    QStringList menuCaptions() const;

private:
    std::array<RecentFileRecord, EntryCount> m_entries;
};
