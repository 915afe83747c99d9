#include "core/memory/studyhistorybuilder.h"

#include "core/memory/studylogline.h"
#include "core/platform/parallelparts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

namespace {

void appendPart(QByteArray &into, const std::string &part)
{
    const auto size = quint32(part.size());
    into.append(reinterpret_cast<const char *>(&size), sizeof size);
    into.append(part.data(), qsizetype(part.size()));
}

QString textOf(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

const std::string NoText;

// The answers of the keys are put in order on several threads once there are this many each.
constexpr size_t AnswersPerThread = 100000;

}

quint32 StudyHistoryBuilder::internKey(const std::string &database, const std::string &className,
                                       const std::string &term)
{
    m_scratch.clear();
    appendPart(m_scratch, database);
    appendPart(m_scratch, className);
    appendPart(m_scratch, term);
    const auto found = m_rawKeys.constFind(m_scratch);
    if (found != m_rawKeys.constEnd())
        return *found;
    // A key written by hand or by another program may not be normalized yet.
    const quint32 index = m_history.keyIndex(textOf(database).normalized(QString::NormalizationForm_C),
                                             {TermKey::normalized(textOf(className)), TermKey::normalized(textOf(term))});
    m_rawKeys.insert(m_scratch, index);
    return index;
}

quint32 StudyHistoryBuilder::internDevice(const std::string &device)
{
    const QByteArray raw = QByteArray::fromRawData(device.data(), qsizetype(device.size()));
    const auto found = m_rawDevices.constFind(raw);
    if (found != m_rawDevices.constEnd())
        return *found;
    const quint32 index = m_history.deviceIndex(textOf(device));
    m_rawDevices.insert(QByteArray(device.data(), qsizetype(device.size())), index);
    return index;
}

void StudyHistoryBuilder::add(const StudyLogLine &line)
{
    Pending pending{};
    pending.timeMs = line.timeMs;
    pending.counter = line.counter;
    pending.device = internDevice(line.device);
    if (line.kind == StudyEvent::Kind::Answer) {
        pending.key = internKey(line.database, line.className, line.term);
        pending.factsFingerprint = line.factsFingerprint;
        pending.answerMs = quint32(std::min<qint64>(line.answerMs, std::numeric_limits<quint32>::max()));
        pending.grade = quint8(line.grade);
        pending.source = quint8(line.source);
    } else {
        pending.alias = true;
        pending.key = internKey(line.database, line.hasTermKey ? line.className : NoText,
                                line.hasTermKey ? line.term : NoText);
        pending.toKey = internKey(line.toDatabase, line.hasTermKey ? line.toClassName : NoText,
                                  line.hasTermKey ? line.toTerm : NoText);
    }
    m_pending.push_back(pending);
}

void StudyHistoryBuilder::absorb(StudyHistoryBuilder &&other)
{
    std::vector<quint32> keys(other.m_history.m_keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const StudyHistory::Key &key = other.m_history.m_keys[i];
        keys[i] = m_history.keyIndex(key.database, key.term);
    }
    std::vector<quint32> devices(size_t(other.m_history.m_devices.size()));
    for (size_t i = 0; i < devices.size(); ++i)
        devices[i] = m_history.deviceIndex(other.m_history.m_devices[qsizetype(i)]);
    m_pending.reserve(m_pending.size() + other.m_pending.size());
    for (Pending pending : other.m_pending) {
        pending.device = devices[pending.device];
        pending.key = keys[pending.key];
        if (pending.alias)
            pending.toKey = keys[pending.toKey];
        m_pending.push_back(pending);
    }
    other = StudyHistoryBuilder();
}

bool StudyHistoryBuilder::keepsBefore(const Pending &a, const Pending &b) const
{
    const auto contents = [](const Pending &p) {
        return std::tie(p.alias, p.timeMs, p.grade, p.source, p.answerMs, p.factsFingerprint);
    };
    if (contents(a) != contents(b))
        return contents(a) < contents(b);
    const auto names = [this](quint32 key) {
        const StudyHistory::Key &k = m_history.m_keys[key];
        return std::tie(k.database, k.term.className, k.term.term);
    };
    if (a.key != b.key)
        return names(a.key) < names(b.key);
    return a.toKey != b.toKey && names(a.toKey) < names(b.toKey);
}

StudyHistory StudyHistoryBuilder::finish()
{
    StudyHistory &history = m_history;
    const auto byId = [](const Pending &a, const Pending &b) {
        return a.device != b.device ? a.device < b.device : a.counter < b.counter;
    };
    // One device's log read in its order is in that order already.
    if (!std::is_sorted(m_pending.begin(), m_pending.end(), byId))
        std::sort(m_pending.begin(), m_pending.end(), byId);

    // One event per id, the same one whatever the order the lines came in.
    size_t kept = 0;
    for (size_t i = 0; i < m_pending.size();) {
        size_t best = i;
        size_t next = i + 1;
        while (next < m_pending.size() && m_pending[next].device == m_pending[i].device
               && m_pending[next].counter == m_pending[i].counter) {
            if (keepsBefore(m_pending[next], m_pending[best]))
                best = next;
            ++next;
        }
        history.m_readIds.push_back({m_pending[best].device, m_pending[best].counter});
        m_pending[kept++] = m_pending[best];
        i = next;
    }
    m_pending.resize(kept);

    std::vector<size_t> perKey(history.m_keys.size(), 0);
    for (const Pending &pending : m_pending) {
        if (!pending.alias)
            ++perKey[pending.key];
    }
    for (size_t key = 0; key < perKey.size(); ++key)
        history.m_answers[key].reserve(perKey[key]);
    for (const Pending &pending : m_pending) {
        if (pending.alias) {
            history.m_aliases.push_back({pending.timeMs, pending.counter, pending.device, pending.key, pending.toKey});
            continue;
        }
        history.m_answers[pending.key].push_back({pending.timeMs, pending.counter, pending.factsFingerprint,
                                                  pending.device, pending.answerMs, pending.grade, pending.source});
        ++history.m_answerCount;
    }
    std::vector<Pending>().swap(m_pending);

    const auto before = [&history](const auto &a, const auto &b) { return history.happenedBefore(a, b); };
    const size_t parts = ParallelParts::partsFor(size_t(history.m_answerCount), AnswersPerThread);
    const size_t keyCount = history.m_answers.size();
    ParallelParts::run(parts, [&](size_t part) {
        for (size_t key = keyCount * part / parts; key < keyCount * (part + 1) / parts; ++key) {
            std::vector<StudyHistory::Answer> &answers = history.m_answers[key];
            if (!std::is_sorted(answers.begin(), answers.end(), before))
                std::sort(answers.begin(), answers.end(), before);
        }
    });
    std::sort(history.m_aliases.begin(), history.m_aliases.end(), before);
    m_rawKeys.clear();
    m_rawDevices.clear();
    return std::move(m_history);
}
