#include "core/files/recentfiles.h"

#include "core/platform/screentext.h"

#include <utility>

namespace {

bool isPosition(int position)
{
    return position >= 0 && position < RecentFiles::EntryCount;
}

}

const RecentFileRecord &RecentFiles::entry(int position) const
{
    static const RecentFileRecord none;
    return isPosition(position) ? m_entries[position] : none;
}

void RecentFiles::setEntry(int position, RecentFileRecord record)
{
    if (isPosition(position))
        m_entries[position] = std::move(record);
}

void RecentFiles::clearEntry(int position)
{
    if (isPosition(position))
        m_entries[position] = {};
}

void RecentFiles::UpdateRecentFiles(const QString &databaseFileName, const QString &databasePath)
{
    for (RecentFileRecord &record : m_entries) {
        if (record.FileName == databaseFileName)
            record.FileName.clear();
    }

    // Close the gaps, keeping the order of the entries that remain. The positions left over
    // are emptied as a whole: a path left behind in an entry without a name would otherwise
    // be taken for the most recent database.
    int filled = 0;
    for (int position = 0; position < EntryCount; ++position) {
        if (m_entries[position].isEmpty())
            continue;
        if (position != filled)
            m_entries[filled] = std::move(m_entries[position]);
        ++filled;
    }
    for (int position = filled; position < EntryCount; ++position)
        m_entries[position] = {};

    if (databaseFileName.isEmpty())
        return;
    for (int position = EntryCount - 1; position > 0; --position)
        m_entries[position] = std::move(m_entries[position - 1]);
    m_entries[0] = {databaseFileName, databasePath};
}

QString RecentFiles::menuCaption(int position) const
{
    const RecentFileRecord &record = entry(position);
    if (record.isEmpty())
        return {};
    // A menu takes "&" for the access key; doubled, an ampersand in a file name shows as itself.
    QString name = ScreenText::cut(record.FileName);
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QLatin1Char('&') + QString::number(position + 1) + QLatin1String(":  ") + name;
}

QStringList RecentFiles::menuCaptions() const
{
    QStringList captions;
    for (int position = 0; position < EntryCount; ++position)
        captions.append(menuCaption(position));
    return captions;
}
