/*
 * Turns imported reviews into study events and appends to the log those the history lacks.
 * record() builds the events with eventsOf(), gathers for each term the counters the history holds
 * under this database's device, and writes the rest in one call. Device and counter together
 * identify a review, and both come out the same at each import, which is how a repeat is
 * recognized.
 */
#include "core/memory/importedhistory.h"

#include "core/database/termdatabase.h"
#include "core/memory/factsfingerprint.h"
#include "core/memory/studyhistory.h"
#include "core/memory/studylog.h"
#include "core/memory/termkey.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <optional>

namespace ImportedHistory {

namespace {

struct Term
{
    TermKey key;
    quint64 factsFingerprint = 0;
};

}

QString deviceOf(const QString &database)
{
    // Depends on the database's key alone, so importing again, on whatever machine, gives the same
    // name.
    const QByteArray digest = QCryptographicHash::hash(database.toUtf8(), QCryptographicHash::Sha1);
    return QLatin1String("anki-") + QString::fromLatin1(digest.toHex().left(16));
}

std::vector<StudyEvent> eventsOf(const QString &database, const TermDatabase &db, const QList<ImportedReview> &reviews)
{
    // A term has many reviews: its key and fingerprint are worked out once, for the term at the
    // place it was imported at, while it is still there.
    std::vector<std::optional<Term>> terms(size_t(db.TermCount) + 1);
    const auto termOf = [&](const ImportedReview &review) {
        const int n = review.termNumber;
        // The number alone is not enough: another term may stand at that place by now, so class
        // and name must match too.
        if (n >= 1 && n <= db.TermCount && db.TermTable[n].Class == review.className
            && db.TermTable[n].Term == review.term) {
            if (!terms[size_t(n)])
                terms[size_t(n)] = Term{TermKey::of(db.TermTable[n]), FactsFingerprint::of(db.TermTable[n])};
            return *terms[size_t(n)];
        }
        // The term has moved or changed: the key comes from the review's own text, normalized, and
        // the fingerprint is 0, for none.
        return Term{{TermKey::normalized(review.className), TermKey::normalized(review.term)}, 0};
    };
    const QString device = deviceOf(database);
    std::vector<StudyEvent> events;
    events.reserve(size_t(reviews.size()));
    for (const ImportedReview &review : reviews) {
        const Term term = termOf(review);
        StudyEvent event;
        event.kind = StudyEvent::Kind::Answer;
        event.device = device;
        event.counter = review.counter;
        event.timeMs = review.timeMs;
        event.database = database;
        event.key = term.key;
        event.source = StudySource::Anki;
        event.grade = ReviewGrade(review.grade);
        event.answerMs = review.answerMs;
        event.factsFingerprint = term.factsFingerprint;
        events.push_back(std::move(event));
    }
    return events;
}

Outcome record(StudyLog &log, const StudyHistory &history, const QString &database, const TermDatabase &db,
               const QList<ImportedReview> &reviews)
{
    Outcome outcome;
    std::vector<StudyEvent> events = eventsOf(database, db, reviews);
    // The counters of the answers from Anki the history has for each term: under this
    // database's device, they are the ids an earlier import wrote.
    const QString device = deviceOf(database);
    QHash<TermKey, QSet<quint64>> knownCounters;
    for (const StudyEvent &event : events) {
        // True also for a term whose set is empty, so the history is searched once for each term.
        if (knownCounters.contains(event.key))
            continue;
        QSet<quint64> &counters = knownCounters[event.key];
        // A term the history does not know keeps an empty set, and its reviews all count as new.
        if (const std::optional<quint32> key = history.findKey(database, event.key)) {
            for (const StudyHistory::Answer &answer : history.answersOf(*key)) {
                // The source alone would not do, since a counter identifies a review only together
                // with its device.
                if (answer.source == quint8(StudySource::Anki) && history.deviceName(answer.device) == device)
                    counters.insert(answer.counter);
            }
        }
    }
    for (StudyEvent &event : events) {
        if (knownCounters[event.key].contains(event.counter))
            ++outcome.known;
        else
            outcome.added.push_back(std::move(event));
    }
    outcome.kept = log.recordImported(outcome.added);
    // The history is to take what is in `added`, so it must not hold events the log has not kept.
    if (!outcome.kept)
        outcome.added.clear();
    return outcome;
}

}
