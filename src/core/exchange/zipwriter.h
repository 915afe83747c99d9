#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A zip archive built in memory: members are added by name, deflated, all with one time.
class ZipWriter
{
public:
    void add(const QString &name, const QByteArray &bytes);
    // The archive; nothing when libzip could not build it (memory).
    std::optional<QByteArray> finish(const QDateTime &modified) const;

private:
    struct Entry
    {
        QString name;
        QByteArray bytes;
    };
    QList<Entry> m_entries;
};
