#include "core/memory/studyreplay.h"

#include "core/database/termdatabase.h"
#include "core/memory/factsfingerprint.h"
#include "core/memory/studyhistory.h"
#include "core/platform/parallelparts.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace StudyReplay {

namespace {

// The answers are copied out on several threads once there are this many for each.
constexpr size_t AnswersPerThread = 100000;

struct Place
{
    QString database;
    TermKey term;
};

QString placeText(const QString &database, const TermKey &term)
{
    return QString::number(database.size()) + QLatin1Char(':') + database + QString::number(term.className.size())
           + QLatin1Char(':') + term.className + term.term;
}

class Attribution
{
public:
    Attribution(const StudyHistory &history, const QString &databaseKey, const QSet<TermKey> &current)
        : m_history(history), m_databaseKey(databaseKey), m_current(current)
    {
        const std::span<const StudyHistory::Alias> aliases = history.aliases();
        for (size_t i = 0; i < aliases.size(); ++i) {
            const StudyHistory::Key &from = history.key(aliases[i].from);
            if (from.term.isEmpty())
                m_databaseAliases[from.database].push_back(i);
            else
                m_termAliases[placeText(from.database, from.term)].push_back(i);
        }
    }

    // The databases whose answers may end up in this one: itself and those aliases lead from.
    QSet<QString> sourceDatabases() const
    {
        QSet<QString> reached{m_databaseKey};
        QList<QString> toVisit{m_databaseKey};
        const std::span<const StudyHistory::Alias> aliases = m_history.aliases();
        // Each database is visited once; the aliases are looked through once per visit.
        while (!toVisit.isEmpty()) {
            const QString target = toVisit.takeLast();
            for (const StudyHistory::Alias &alias : aliases) {
                const QString &from = m_history.key(alias.from).database;
                if (m_history.key(alias.to).database == target && !reached.contains(from)) {
                    reached.insert(from);
                    toVisit.append(from);
                }
            }
        }
        return reached;
    }

    bool hasAliases() const { return !m_history.aliases().empty(); }

    // Where an answer recorded at `place` before alias number `firstAlias` (the first alias of
    // that place after it) belongs: the last place of its chain this database has, else the last
    // place of the chain in this database (a key gone from it), else nowhere here.
    std::optional<Place> destination(const Place &start, std::optional<size_t> firstAlias) const
    {
        Place place = start;
        std::optional<Place> inDatabase;
        std::optional<Place> current;
        const auto note = [&](const Place &p) {
            if (p.database != m_databaseKey)
                return;
            inDatabase = p;
            if (m_current.contains(p.term))
                current = p;
        };
        note(place);
        std::optional<size_t> next = firstAlias;
        // Each step takes a later alias, so the walk ends within one pass over them.
        while (next) {
            const StudyHistory::Alias &alias = m_history.aliases()[*next];
            const StudyHistory::Key &to = m_history.key(alias.to);
            place = Place{to.database, to.term.isEmpty() ? place.term : to.term};
            note(place);
            next = firstAliasAfter(place, alias);
        }
        if (current)
            return current;
        return inDatabase;
    }

    // The first alias that renames `place` and happened after `moment` (an answer or an alias).
    template<typename Moment>
    std::optional<size_t> firstAliasAfter(const Place &place, const Moment &moment) const
    {
        std::optional<size_t> best;
        const auto consider = [&](const std::vector<size_t> *indices) {
            if (!indices)
                return;
            const std::span<const StudyHistory::Alias> aliases = m_history.aliases();
            const auto at = std::upper_bound(indices->begin(), indices->end(), moment,
                                             [&](const Moment &m, size_t i) { return m_history.happenedBefore(m, aliases[i]); });
            if (at != indices->end() && (!best || *at < *best))
                best = *at;
        };
        const auto databaseFound = m_databaseAliases.constFind(place.database);
        consider(databaseFound == m_databaseAliases.constEnd() ? nullptr : &*databaseFound);
        const auto termFound = m_termAliases.constFind(placeText(place.database, place.term));
        consider(termFound == m_termAliases.constEnd() ? nullptr : &*termFound);
        return best;
    }

private:
    const StudyHistory &m_history;
    const QString &m_databaseKey;
    const QSet<TermKey> &m_current;
    QHash<QString, std::vector<size_t>> m_databaseAliases;
    QHash<QString, std::vector<size_t>> m_termAliases;
};

void sortAnswers(const StudyHistory &history, std::vector<const StudyHistory::Answer *> &answers)
{
    std::sort(answers.begin(), answers.end(), [&history](const StudyHistory::Answer *a, const StudyHistory::Answer *b) {
        return history.happenedBefore(*a, *b);
    });
}

}

StudySchedule replay(const TermDatabase &database, const QString &databaseKey, const StudyHistory &history,
                     const FsrsScheduler &scheduler, const QTimeZone &zone)
{
    QList<TermKey> keys;
    QSet<TermKey> current;
    for (int n = 1; n <= database.TermCount; ++n) {
        keys.append(TermKey::of(database.TermTable[n]));
        current.insert(keys.last());
    }

    // The answers of each key of this database, current or gone.
    QHash<TermKey, std::vector<const StudyHistory::Answer *>> byKey;
    const Attribution attribution(history, databaseKey, current);
    const QSet<QString> sources = attribution.hasAliases() ? attribution.sourceDatabases() : QSet<QString>{databaseKey};
    for (const QString &source : sources) {
        for (const quint32 index : history.keysOf(source)) {
            const StudyHistory::Key &key = history.key(index);
            const std::span<const StudyHistory::Answer> answers = history.answersOf(index);
            if (answers.empty())
                continue;
            if (!attribution.hasAliases()) {
                std::vector<const StudyHistory::Answer *> &into = byKey[key.term];
                for (const StudyHistory::Answer &answer : answers)
                    into.push_back(&answer);
                continue;
            }
            const Place start{key.database, key.term};
            std::optional<size_t> walked;
            std::optional<Place> destination;
            bool known = false;
            for (const StudyHistory::Answer &answer : answers) {
                const std::optional<size_t> first = attribution.firstAliasAfter(start, answer);
                // Answers before the same alias go the same way.
                if (!known || first != walked) {
                    destination = attribution.destination(start, first);
                    walked = first;
                    known = true;
                }
                if (destination)
                    byKey[destination->term].push_back(&answer);
            }
        }
    }
    if (attribution.hasAliases()) {
        for (auto &answers : byKey)
            sortAnswers(history, answers);
    }

    // A term renamed outside the program: the same class and facts as exactly one key gone
    // from the database, and no other term without answers shares them.
    QHash<QPair<QString, quint64>, QList<TermKey>> goneByFacts;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (current.contains(it.key()))
            continue;
        for (auto answer = it->rbegin(); answer != it->rend(); ++answer) {
            if ((*answer)->factsFingerprint != 0) {
                goneByFacts[{it.key().className, (*answer)->factsFingerprint}].append(it.key());
                break;
            }
        }
    }
    if (!goneByFacts.isEmpty()) {
        QHash<QPair<QString, quint64>, QList<TermKey>> newByFacts;
        QSet<TermKey> seen;
        for (int n = 1; n <= database.TermCount; ++n) {
            const TermRecord &record = database.TermTable[n];
            const TermKey &key = keys[n - 1];
            if (record.factCount() == 0 || byKey.contains(key) || seen.contains(key))
                continue;
            seen.insert(key);
            newByFacts[{key.className, FactsFingerprint::of(record)}].append(key);
        }
        for (auto it = newByFacts.cbegin(); it != newByFacts.cend(); ++it) {
            const QList<TermKey> gone = goneByFacts.value(it.key());
            if (it->size() == 1 && gone.size() == 1)
                byKey[it->first()] = byKey.value(gone.first());
        }
    }

    // Each term's answers copied out on its own, runs of terms side by side.
    std::vector<std::vector<StudySchedule::Review>> reviews(size_t(keys.size()));
    const auto &answersByKey = std::as_const(byKey);
    const size_t parts = ParallelParts::partsFor(size_t(history.answerCount()), AnswersPerThread);
    ParallelParts::run(parts, [&](size_t part) {
        for (auto i = qsizetype(size_t(keys.size()) * part / parts); i < qsizetype(size_t(keys.size()) * (part + 1) / parts);
             ++i) {
            const auto found = answersByKey.constFind(keys[i]);
            if (found == answersByKey.constEnd())
                continue;
            std::vector<StudySchedule::Review> &into = reviews[size_t(i)];
            into.reserve(found->size());
            for (const StudyHistory::Answer *answer : *found)
                into.push_back({answer->timeMs, static_cast<ReviewGrade>(answer->grade)});
        }
    });
    StudySchedule schedule(databaseKey, scheduler, zone);
    schedule.setTerms(keys, std::move(reviews));
    return schedule;
}

}
