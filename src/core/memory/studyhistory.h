#pragma once

#include "core/memory/studyevent.h"
#include "core/memory/termkey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

class StudyHistoryBuilder;

// Every event of the study log, merged by id: an event read twice (from a file seen twice, or
// a sync tool's copy) counts once, so the result depends neither on the order the files are
// read in nor on how often one is seen. The answers are kept per key (database, class, term)
// in the order they happened (time, then the id), compactly, since a log may hold millions.
class StudyHistory
{
public:
    struct Answer
    {
        qint64 timeMs = 0;
        quint64 counter = 0;
        quint64 factsFingerprint = 0;
        quint32 device = 0;
        quint32 answerMs = 0;
        quint8 grade = 0;
        quint8 source = 0;
    };
    struct Alias
    {
        qint64 timeMs = 0;
        quint64 counter = 0;
        quint32 device = 0;
        // Keys; a database alias has keys with no class and no term.
        quint32 from = 0;
        quint32 to = 0;
    };
    struct Key
    {
        QString database;
        TermKey term;
    };
    // Lines that could not be read: how many, and the first one's place.
    struct BadLines
    {
        qint64 count = 0;
        QString firstFile;
        qint64 firstLine = 0;
    };

    StudyHistory() = default;

    // Adds an event recorded after the log was read; false when its id is known already.
    bool add(const StudyEvent &event);

    qint64 answerCount() const { return m_answerCount; }
    qint64 eventCount() const { return m_answerCount + qint64(m_aliases.size()); }

    const Key &key(quint32 index) const { return m_keys[index]; }
    quint32 keyCount() const { return quint32(m_keys.size()); }
    // The key of `database`, `term`, when the history has it.
    std::optional<quint32> findKey(const QString &database, const TermKey &term) const;
    // The keys of the database's terms that have answers or aliases.
    QList<quint32> keysOf(const QString &database) const { return m_keysByDatabase.value(database); }
    // The name of the device an answer or alias (their `device`) came from.
    const QString &deviceName(quint32 device) const { return m_devices[device]; }
    // The key's answers, in the order they happened.
    std::span<const Answer> answersOf(quint32 key) const { return m_answers[key]; }
    // Every alias, in the order they happened.
    std::span<const Alias> aliases() const { return m_aliases; }
    QStringList databases() const { return m_keysByDatabase.keys(); }

    // The order events happened in: time, then device name and counter, so that two devices'
    // events of one millisecond always fall in the same order.
    template<typename A, typename B>
    bool happenedBefore(const A &a, const B &b) const
    {
        if (a.timeMs != b.timeMs)
            return a.timeMs < b.timeMs;
        if (a.device != b.device)
            return m_deviceRank[a.device] < m_deviceRank[b.device];
        return a.counter < b.counter;
    }

    // What reading the log found wrong; filled in by the reader.
    BadLines badLines;
    QStringList unreadableFiles;

private:
    friend class StudyHistoryBuilder;

    struct EventId
    {
        quint32 device;
        quint64 counter;
        bool operator==(const EventId &) const = default;
        bool operator<(const EventId &other) const
        {
            return device != other.device ? device < other.device : counter < other.counter;
        }
    };
    struct EventIdHash
    {
        size_t operator()(const EventId &id) const { return std::hash<quint64>()(id.counter * 1000003u ^ id.device); }
    };

    quint32 keyIndex(const QString &database, const TermKey &term);
    quint32 deviceIndex(const QString &device);
    bool knows(const EventId &id) const;
    void rankDevices();

    std::vector<Key> m_keys;
    QHash<QString, quint32> m_keyIndex;
    QHash<QString, QList<quint32>> m_keysByDatabase;
    std::vector<std::vector<Answer>> m_answers;
    std::vector<Alias> m_aliases;
    QStringList m_devices;
    QHash<QString, quint32> m_deviceIndex;
    std::vector<quint32> m_deviceRank;
    // The ids read from the log, sorted, and those added since.
    std::vector<EventId> m_readIds;
    std::unordered_set<EventId, EventIdHash> m_addedIds;
    qint64 m_answerCount = 0;
};
