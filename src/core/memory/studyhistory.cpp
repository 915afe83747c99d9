/*
 * Adds single events to a merged study history after the log was read, and finds keys in it. Keys
 * and devices are numbered in the order they first turn up, and those numbers tie the lists and
 * hash tables together. An event passes the id check first, then has its names normalized and
 * turned into key numbers, and is at last inserted at its place in time. Lookups take names as
 * they are given, so callers must normalize them the way add() does.
 */
#include "core/memory/studyhistory.h"

#include <algorithm>
#include <numeric>

namespace {

// One string for a key's three parts that no other three parts make.
QString keyText(const QString &database, const TermKey &term)
{
    // The lengths in front mark where each name ends: "ab", "c", "d" give "2:ab1:cd", while "a",
    // "bc", "d" give "1:a2:bcd".
    return QString::number(database.size()) + QLatin1Char(':') + database + QString::number(term.className.size())
           + QLatin1Char(':') + term.className + term.term;
}

}

std::optional<quint32> StudyHistory::findKey(const QString &database, const TermKey &term) const
{
    const auto found = m_keyIndex.constFind(keyText(database, term));
    if (found == m_keyIndex.constEnd())
        return std::nullopt;
    return *found;
}

quint32 StudyHistory::keyIndex(const QString &database, const TermKey &term)
{
    const QString text = keyText(database, term);
    const auto found = m_keyIndex.constFind(text);
    if (found != m_keyIndex.constEnd())
        return *found;
    const auto index = quint32(m_keys.size());
    // m_keys and m_answers grow together, so one index serves both; a key met only in aliases has
    // an empty answer list.
    m_keys.push_back({database, term});
    m_answers.emplace_back();
    m_keyIndex.insert(text, index);
    m_keysByDatabase[database].append(index);
    return index;
}

quint32 StudyHistory::deviceIndex(const QString &device)
{
    const auto found = m_deviceIndex.constFind(device);
    if (found != m_deviceIndex.constEnd())
        return *found;
    const auto index = quint32(m_devices.size());
    m_devices.append(device);
    m_deviceIndex.insert(device, index);
    rankDevices();
    return index;
}

// Ranks devices by name, since the index follows arrival: devices met as "b", "a" get ranks 1 and
// 0. A new device can shift the ranks but not the relative order of the old ones, so lists already
// sorted stay sorted.
void StudyHistory::rankDevices()
{
    std::vector<quint32> byName(size_t(m_devices.size()));
    std::iota(byName.begin(), byName.end(), 0u);
    std::sort(byName.begin(), byName.end(), [this](quint32 a, quint32 b) { return m_devices[a] < m_devices[b]; });
    m_deviceRank.assign(byName.size(), 0);
    for (size_t rank = 0; rank < byName.size(); ++rank)
        m_deviceRank[byName[rank]] = quint32(rank);
}

bool StudyHistory::knows(const EventId &id) const
{
    // The binary search needs m_readIds sorted by device index and counter, so ids that come later
    // go into m_addedIds instead.
    return std::binary_search(m_readIds.begin(), m_readIds.end(), id) || m_addedIds.count(id) > 0;
}

bool StudyHistory::add(const StudyEvent &event)
{
    if (event.device.isEmpty())
        return false;
    const EventId id{deviceIndex(event.device), event.counter};
    if (knows(id))
        return false;
    m_addedIds.insert(id);

    const QString database = event.database.normalized(QString::NormalizationForm_C);
    const TermKey key{TermKey::normalized(event.key.className), TermKey::normalized(event.key.term)};
    if (event.kind == StudyEvent::Kind::Answer) {
        Answer answer;
        answer.timeMs = event.timeMs;
        answer.counter = event.counter;
        answer.factsFingerprint = event.factsFingerprint;
        answer.device = id.device;
        answer.answerMs = quint32(std::clamp<qint64>(event.answerMs, 0, std::numeric_limits<quint32>::max()));
        answer.grade = quint8(event.grade);
        answer.source = quint8(event.source);
        std::vector<Answer> &answers = m_answers[keyIndex(database, key)];
        const auto at = std::upper_bound(answers.begin(), answers.end(), answer,
                                         [this](const Answer &a, const Answer &b) { return happenedBefore(a, b); });
        answers.insert(at, answer);
        ++m_answerCount;
        return true;
    }
    Alias alias;
    alias.timeMs = event.timeMs;
    alias.counter = event.counter;
    alias.device = id.device;
    alias.from = keyIndex(database, key);
    alias.to = keyIndex(event.toDatabase.normalized(QString::NormalizationForm_C),
                        {TermKey::normalized(event.toKey.className), TermKey::normalized(event.toKey.term)});
    const auto at = std::upper_bound(m_aliases.begin(), m_aliases.end(), alias,
                                     [this](const Alias &a, const Alias &b) { return happenedBefore(a, b); });
    m_aliases.insert(at, alias);
    return true;
}
