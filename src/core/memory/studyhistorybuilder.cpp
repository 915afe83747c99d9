/*
 * Turns parsed log lines into a finished history in two phases. Collecting, through add() or
 * takeOver(), stores each line as a small fixed-size record whose names are replaced by indexes
 * into m_history. finish() then sorts the records by id, keeps one per id, and spreads the answers
 * over their keys into places counted beforehand, so that no two threads write to the same one. It
 * moves the history out, so it comes last, after the pieces have been taken over.
 */
#include "core/memory/studyhistorybuilder.h"

#include "core/memory/studylogline.h"
#include "core/platform/parallelparts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <tuple>
#include <utility>

namespace {

// The size bytes in front keep the joined parts apart: "ab" with "c" and "a" with "bc" give
// different keys. They are in the machine's own byte order, which is enough for a table that lives
// in memory only.
void appendPart(std::string &into, const std::string &part)
{
    const auto size = quint32(part.size());
    into.append(reinterpret_cast<const char *>(&size), sizeof size);
    into.append(part);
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
    // The table is searched by the raw bytes, so only the first sight of a spelling pays for
    // decoding and normalizing; two spellings that normalize alike end at the same index.
    const auto found = m_rawKeys.find(m_scratch);
    if (found != m_rawKeys.end())
        return found->second;
    // A key written by hand or by another program may not be normalized yet.
    const quint32 index = m_history.keyIndex(textOf(database).normalized(QString::NormalizationForm_C),
                                             {TermKey::normalized(textOf(className)), TermKey::normalized(textOf(term))});
    m_rawKeys.emplace(m_scratch, index);
    return index;
}

quint32 StudyHistoryBuilder::internDevice(const std::string &device)
{
    // The lines of one device's log come one after another.
    if (m_lastDevice && device == m_lastDeviceName)
        return *m_lastDevice;
    const auto found = m_rawDevices.find(device);
    const quint32 index = found != m_rawDevices.end() ? found->second : m_history.deviceIndex(textOf(device));
    if (found == m_rawDevices.end())
        m_rawDevices.emplace(device, index);
    m_lastDevice = index;
    m_lastDeviceName = device;
    return index;
}

void StudyHistoryBuilder::expectBytes(qint64 bytes)
{
    constexpr qint64 ShortestLine = 128;
    // Beyond that the room grows as events come: a file of that size holds garbage more likely.
    constexpr qint64 MostExpected = 8 << 20;
    // A log of 12800 bytes asks room for 100 more events; at most 8388608 are asked for, and a
    // negative size asks for none.
    const size_t wanted = m_pending.size() + size_t(std::clamp<qint64>(bytes / ShortestLine, 0, MostExpected));
    if (m_pending.capacity() >= wanted)
        return;
    try {
        m_pending.reserve(wanted);
    } catch (const std::bad_alloc &) {
        // Only a head start: without it the room grows as the events come.
    }
}

void StudyHistoryBuilder::add(const StudyLogLine &line)
{
    // Zeroed first, so an answer's toKey is 0 and keepsBefore() finds it equal between two
    // answers.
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

void StudyHistoryBuilder::takeOver(const std::vector<StudyHistoryBuilder *> &pieces)
{
    // The keys in the order the pieces met them, so that they are numbered as when read on one
    // thread; then the events copied over side by side.
    std::vector<size_t> starts;
    size_t total = m_pending.size();
    for (StudyHistoryBuilder *piece : pieces) {
        // m_keysThere already covers the keys of earlier takeovers, so only new ones are
        // translated. This stays on the calling thread because keyIndex() changes m_history.
        for (size_t i = piece->m_keysThere.size(); i < piece->m_history.m_keys.size(); ++i) {
            const StudyHistory::Key &key = piece->m_history.m_keys[i];
            piece->m_keysThere.push_back(m_history.keyIndex(key.database, key.term));
        }
        for (auto i = qsizetype(piece->m_devicesThere.size()); i < piece->m_history.m_devices.size(); ++i)
            piece->m_devicesThere.push_back(m_history.deviceIndex(piece->m_history.m_devices[i]));
        // With 10 events here and pieces of 4 and 6, the pieces start at 10 and 14 and the total
        // is 20.
        starts.push_back(total);
        total += piece->m_pending.size();
    }
    // At least doubling the room keeps many small takeovers from moving all the events each time.
    if (m_pending.capacity() < total)
        m_pending.reserve(std::max(total, 2 * m_pending.capacity()));
    m_pending.resize(total);
    // Each part reads its own piece and writes its own range, and the shared vector no longer
    // changes size, so no lock is needed.
    ParallelParts::run(pieces.size(), [&](size_t part) {
        StudyHistoryBuilder &piece = *pieces[part];
        Pending *into = m_pending.data() + starts[part];
        for (Pending pending : piece.m_pending) {
            pending.device = piece.m_devicesThere[pending.device];
            pending.key = piece.m_keysThere[pending.key];
            if (pending.alias)
                pending.toKey = piece.m_keysThere[pending.toKey];
            *into++ = pending;
        }
        piece.m_pending.clear();
    });
}

bool StudyHistoryBuilder::keepsBefore(const Pending &a, const Pending &b) const
{
    const auto contents = [](const Pending &p) {
        return std::tie(p.alias, p.timeMs, p.grade, p.source, p.answerMs, p.factsFingerprint);
    };
    // The tuples compare field by field and false sorts before true, so an answer wins over an
    // alias with the same id; next comes the earlier time, then the lower grade.
    if (contents(a) != contents(b))
        return contents(a) < contents(b);
    // Key indexes depend on the reading order, so differing keys are compared by their names,
    // which do not.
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
    // This order has to match EventId's operator<, because m_readIds is filled in it and later
    // searched by halves.
    const auto byId = [](const Pending &a, const Pending &b) {
        return a.device != b.device ? a.device < b.device : a.counter < b.counter;
    };
    // One device's log read in its order is in that order already.
    if (!std::is_sorted(m_pending.begin(), m_pending.end(), byId))
        std::sort(m_pending.begin(), m_pending.end(), byId);

    // One event per id, the same one whatever the order the lines came in. A log read once
    // holds each id once: looked for side by side, and only when some id comes twice are the
    // events gone through one by one.
    const size_t idParts = ParallelParts::partsFor(m_pending.size(), AnswersPerThread);
    // One char per part, as threads could not write neighbouring bits of a vector<bool>
    // independently.
    std::vector<char> twice(idParts, 0);
    ParallelParts::run(idParts, [&](size_t part) {
        // Each part also compares its first event with the last one of the part before, so a pair
        // split over a border is found; the first part starts at 1, having nothing before it.
        const size_t first = std::max<size_t>(m_pending.size() * part / idParts, 1);
        for (size_t i = first; i < m_pending.size() * (part + 1) / idParts; ++i) {
            if (m_pending[i].device == m_pending[i - 1].device && m_pending[i].counter == m_pending[i - 1].counter) {
                twice[part] = 1;
                break;
            }
        }
    });
    if (std::find(twice.begin(), twice.end(), 1) == twice.end()) {
        history.m_readIds.resize(m_pending.size());
        ParallelParts::run(idParts, [&](size_t part) {
            for (size_t i = m_pending.size() * part / idParts; i < m_pending.size() * (part + 1) / idParts; ++i)
                history.m_readIds[i] = {m_pending[i].device, m_pending[i].counter};
        });
    } else {
        history.m_readIds.reserve(m_pending.size());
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
            // kept never passes i, so this overwrites only events already dealt with or the group
            // just decided.
            if (kept != best)
                m_pending[kept] = m_pending[best];
            ++kept;
            i = next;
        }
        m_pending.resize(kept);
    }

    for (const Pending &pending : m_pending) {
        if (pending.alias)
            history.m_aliases.push_back({pending.timeMs, pending.counter, pending.device, pending.key, pending.toKey});
    }
    history.m_answerCount = qint64(m_pending.size() - history.m_aliases.size());

    // The answers go to their keys from runs of the events side by side, each run to the
    // places it has in each key after the runs before it; then each key is put in order.
    const auto before = [&history](const auto &a, const auto &b) { return history.happenedBefore(a, b); };
    const size_t parts = ParallelParts::partsFor(m_pending.size(), AnswersPerThread);
    const size_t keyCount = history.m_answers.size();
    const auto runStart = [this, parts](size_t part) { return m_pending.size() * part / parts; };
    // Holds at first the number of answers each run has for each key, later the place where the
    // run writes its next one.
    std::vector<std::vector<size_t>> places(parts, std::vector<size_t>(keyCount, 0));
    ParallelParts::run(parts, [&](size_t part) {
        for (size_t i = runStart(part); i < runStart(part + 1); ++i) {
            if (!m_pending[i].alias)
                ++places[part][m_pending[i].key];
        }
    });
    std::vector<size_t> counts(keyCount, 0);
    for (size_t key = 0; key < keyCount; ++key) {
        // The exchange puts the running total in the run's place and adds the run's own number:
        // runs with 3 and 2 answers for a key get places 0 and 3, and the count ends at 5.
        for (size_t part = 0; part < parts; ++part)
            counts[key] += std::exchange(places[part][key], counts[key]);
    }
    ParallelParts::run(parts, [&](size_t part) {
        // Here the keys are split over the threads, not the events, so each list is resized by one
        // thread, and before any answer is written into it.
        for (size_t key = keyCount * part / parts; key < keyCount * (part + 1) / parts; ++key)
            history.m_answers[key].resize(counts[key]);
    });
    ParallelParts::run(parts, [&](size_t part) {
        std::vector<size_t> &place = places[part];
        for (size_t i = runStart(part); i < runStart(part + 1); ++i) {
            const Pending &pending = m_pending[i];
            if (!pending.alias)
                history.m_answers[pending.key][place[pending.key]++] = {pending.timeMs, pending.counter,
                                                                        pending.factsFingerprint, pending.device,
                                                                        pending.answerMs, pending.grade, pending.source};
        }
    });
    ParallelParts::run(parts, [&](size_t part) {
        for (size_t key = keyCount * part / parts; key < keyCount * (part + 1) / parts; ++key) {
            std::vector<StudyHistory::Answer> &answers = history.m_answers[key];
            // Answers arrive in id order, device by device, so a key answered on one device is
            // normally in order already; several devices or a clock set back need the sort.
            if (!std::is_sorted(answers.begin(), answers.end(), before))
                std::sort(answers.begin(), answers.end(), before);
        }
    });
    // Swapping with an empty vector gives the memory back, which clear() would not.
    decltype(m_pending)().swap(m_pending);
    std::sort(history.m_aliases.begin(), history.m_aliases.end(), before);
    m_rawKeys.clear();
    m_rawDevices.clear();
    m_lastDevice.reset();
    return std::move(m_history);
}
