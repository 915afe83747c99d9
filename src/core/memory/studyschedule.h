#pragma once

#include "core/memory/fsrsscheduler.h"
#include "core/memory/studycalendar.h"
#include "core/memory/studyevent.h"
#include "core/memory/termkey.h"
#include "core/memory/termschedule.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Where every term of one database stands: its answers replayed through the scheduler, by term
// number (1 to the database's TermCount), with the queues a review session asks from it. Made
// by StudyReplay; answers recorded afterwards are applied one at a time.
class StudySchedule
{
public:
    struct Review
    {
        qint64 timeMs = 0;
        ReviewGrade grade = ReviewGrade::Good;
        // Filled in by the replay, for the statistics: the answer's study day, and the term's
        // interval before it (0 for its first answer).
        int studyDay = 0;
        int intervalBefore = 0;
    };
    // Which terms count (the class filter); every term when empty.
    using Eligible = std::function<bool(int termNumber)>;

    StudySchedule(QString databaseKey, const FsrsScheduler &scheduler, const QTimeZone &zone);

    // The terms, keys[0] being term 1, each with its answers in the order they happened.
    void setTerms(const QList<TermKey> &keys, std::vector<std::vector<Review>> reviews);

    const QString &databaseKey() const { return m_databaseKey; }
    const FsrsScheduler &scheduler() const { return m_scheduler; }
    int termCount() const { return int(m_terms.size()); }
    const TermSchedule &term(int termNumber) const { return m_terms[size_t(termNumber - 1)]; }
    int answerCount(int termNumber) const { return int(m_reviews[size_t(termNumber - 1)].size()); }
    // The term's answers in the order they happened.
    const std::vector<Review> &reviews(int termNumber) const { return m_reviews[size_t(termNumber - 1)]; }

    int studyDayOf(const QDateTime &moment) const;
    // The chance of recall of the term on the study day; nothing for a new term.
    std::optional<double> retrievability(int termNumber, int studyDay) const;
    // The days each grade would give the term answered on the study day.
    FsrsScheduler::CandidateIntervals intervals(int termNumber, int studyDay) const;

    // Terms in review due on or before the study day.
    int dueCount(int studyDay, const Eligible &eligible = {}) const;
    // Those terms, most overdue first (the earlier due day, then the lower term number).
    QList<int> dueTerms(int studyDay, const Eligible &eligible = {}) const;
    // New terms first answered on the study day.
    int newTermsTakenUp(int studyDay, const Eligible &eligible = {}) const;
    // What a review session on the study day asks: the due terms, most overdue first, then new
    // terms in the database's order while fewer than `newTermsPerDay` were taken up that day.
    QList<int> reviewQueue(int studyDay, int newTermsPerDay, const Eligible &eligible = {}) const;
    // The first study day after `studyDay` on which a term falls due; nothing when none will.
    std::optional<int> nextDueDay(int studyDay, const Eligible &eligible = {}) const;

    // Applies an answer recorded after the replay to the terms of its key; false when the event
    // is no answer to a term of this database.
    bool apply(const StudyEvent &event);

private:
    void replayTerm(size_t index, StudyCalendar &calendar);
    bool counts(int termNumber, const Eligible &eligible) const { return !eligible || eligible(termNumber); }

    QString m_databaseKey;
    FsrsScheduler m_scheduler;
    mutable StudyCalendar m_calendar;
    QHash<TermKey, QList<int>> m_termsByKey;
    std::vector<std::vector<Review>> m_reviews;
    std::vector<TermSchedule> m_terms;
};
