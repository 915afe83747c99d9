/*
 * Turns each term's answers into its present scheduler state, from which the methods below work
 * out what is due. setTerms() replays all answers; apply() then adds single new ones, so it needs
 * setTerms() first. m_reviews and m_terms run in parallel, term number n at index n - 1, and each
 * term's reviews must be in time order, because every state builds on the one before.
 */
#include "core/memory/studyschedule.h"

#include "core/memory/studyday.h"
#include "core/platform/parallelparts.h"

#include <algorithm>
#include <numeric>

namespace {

// Terms are replayed on several threads once there are this many answers for each.
constexpr size_t AnswersPerThread = 50000;

}

StudySchedule::StudySchedule(QString databaseKey, const FsrsScheduler &scheduler, const QTimeZone &zone)
    : m_databaseKey(std::move(databaseKey)), m_scheduler(scheduler), m_calendar(zone)
{
}

void StudySchedule::setTerms(const QList<TermKey> &keys, std::vector<std::vector<Review>> reviews)
{
    m_reviews = std::move(reviews);
    m_reviews.resize(size_t(keys.size()));
    m_terms.assign(size_t(keys.size()), TermSchedule());
    m_termsByKey.clear();
    // Terms may share a key, so each key lists all its term numbers, and apply() updates every one
    // of them.
    for (qsizetype i = 0; i < keys.size(); ++i)
        m_termsByKey[keys[i]].append(int(i) + 1);

    // Each term's replay stands alone, so runs of terms with about as many answers each are
    // replayed side by side, each run with a calendar of its own.
    const size_t answers = std::accumulate(m_reviews.begin(), m_reviews.end(), size_t(0),
                                           [](size_t sum, const std::vector<Review> &r) { return sum + r.size(); });
    const size_t parts = ParallelParts::partsFor(answers, AnswersPerThread);
    if (parts == 1) {
        for (size_t i = 0; i < m_terms.size(); ++i)
            replayTerm(i, m_calendar);
        return;
    }
    // Part p covers the indices from firstTerm[p] up to, but not including, firstTerm[p + 1];
    // starts that are never reached stay at the end, which leaves their parts empty.
    std::vector<size_t> firstTerm(parts + 1, m_terms.size());
    firstTerm[0] = 0;
    size_t seen = 0;
    for (size_t i = 0, part = 1; i < m_terms.size() && part < parts; ++i) {
        seen += m_reviews[i].size();
        // A part ends with the term that brings the answers seen up to its share. With 10, 70 and
        // 20 answers in 2 parts, 10 * 2 is below 100 but 80 * 2 is not, so part 1 starts at index
        // 2.
        if (seen * parts >= answers * part)
            firstTerm[part++] = i + 1;
    }
    ParallelParts::run(parts, [this, &firstTerm](size_t part) {
        StudyCalendar calendar(m_calendar.zone());
        for (size_t i = firstTerm[part]; i < firstTerm[part + 1]; ++i)
            replayTerm(i, calendar);
    });
}

// Starts from an empty schedule and overwrites the term's entry at the end, so a term can be
// replayed again after an insertion. It writes only to this index, so setTerms() can replay
// different terms side by side.
void StudySchedule::replayTerm(size_t index, StudyCalendar &calendar)
{
    TermSchedule schedule;
    for (Review &review : m_reviews[index]) {
        const int day = calendar.dayOf(review.timeMs);
        review.studyDay = day;
        // Read before review() replaces the state, so it is the interval that led up to this
        // answer.
        review.intervalBefore = schedule.state.intervalDays;
        if (!schedule.firstReviewDay)
            schedule.firstReviewDay = day;
        schedule.state = m_scheduler.review(schedule.state, day, review.grade);
        schedule.lastReviewMs = std::max(schedule.lastReviewMs.value_or(review.timeMs), review.timeMs);
    }
    m_terms[index] = schedule;
}

int StudySchedule::studyDayOf(const QDateTime &moment) const
{
    return StudyDay::of(moment, m_calendar.zone());
}

std::optional<double> StudySchedule::retrievability(int termNumber, int studyDay) const
{
    const TermSchedule &schedule = term(termNumber);
    if (schedule.isNew())
        return std::nullopt;
    return m_scheduler.retrievability(schedule.state, studyDay);
}

FsrsScheduler::CandidateIntervals StudySchedule::intervals(int termNumber, int studyDay) const
{
    return m_scheduler.candidateIntervals(term(termNumber).state, studyDay);
}

int StudySchedule::dueCount(int studyDay, const Eligible &eligible) const
{
    int count = 0;
    for (int n = 1; n <= termCount(); ++n) {
        const std::optional<int> due = term(n).dueDay();
        if (due && *due <= studyDay && counts(n, eligible))
            ++count;
    }
    return count;
}

QList<int> StudySchedule::dueTerms(int studyDay, const Eligible &eligible) const
{
    QList<int> due;
    for (int n = 1; n <= termCount(); ++n) {
        const std::optional<int> day = term(n).dueDay();
        if (day && *day <= studyDay && counts(n, eligible))
            due.append(n);
    }
    // Stable, so terms due on the same day keep their number order: terms 2, 5 and 7 due on days
    // 12, 10 and 12 come out as 5, 2, 7.
    std::stable_sort(due.begin(), due.end(), [this](int a, int b) { return *term(a).dueDay() < *term(b).dueDay(); });
    return due;
}

int StudySchedule::newTermsTakenUp(int studyDay, const Eligible &eligible) const
{
    int count = 0;
    for (int n = 1; n <= termCount(); ++n) {
        if (term(n).firstReviewDay == studyDay && counts(n, eligible))
            ++count;
    }
    return count;
}

QList<int> StudySchedule::reviewQueue(int studyDay, int newTermsPerDay, const Eligible &eligible) const
{
    QList<int> queue = dueTerms(studyDay, eligible);
    // Terms first answered on this day use up the allowance: with 10 a day and 4 taken up, up to 6
    // new ones follow the due terms. A negative result adds none, and due terms are not limited by
    // it.
    int room = newTermsPerDay - newTermsTakenUp(studyDay, eligible);
    for (int n = 1; n <= termCount() && room > 0; ++n) {
        if (term(n).isNew() && counts(n, eligible)) {
            queue.append(n);
            --room;
        }
    }
    return queue;
}

std::optional<int> StudySchedule::nextDueDay(int studyDay, const Eligible &eligible) const
{
    std::optional<int> next;
    for (int n = 1; n <= termCount(); ++n) {
        const std::optional<int> day = term(n).dueDay();
        if (day && *day > studyDay && counts(n, eligible) && (!next || *day < *next))
            next = day;
    }
    return next;
}

bool StudySchedule::apply(const StudyEvent &event)
{
    if (event.kind != StudyEvent::Kind::Answer || event.database != m_databaseKey)
        return false;
    const QList<int> numbers = m_termsByKey.value(event.key);
    for (const int n : numbers) {
        const auto index = size_t(n - 1);
        std::vector<Review> &reviews = m_reviews[index];
        Review review{event.timeMs, event.grade};
        // An equal time goes behind the answers already there: among 100, 200 and 300, a new 300
        // is appended, while a new 200 goes in before 300 and causes a replay.
        const auto at = std::upper_bound(reviews.begin(), reviews.end(), review,
                                         [](const Review &a, const Review &b) { return a.timeMs < b.timeMs; });
        if (at != reviews.end()) {
            // A clock set back: the answer falls between earlier ones, and the term is replayed.
            reviews.insert(at, review);
            replayTerm(index, m_calendar);
            continue;
        }
        // The same steps as in replayTerm(), for the newest answer alone; the two must stay alike,
        // or a schedule kept up by apply() would differ from a replayed one.
        TermSchedule &schedule = m_terms[index];
        const int day = m_calendar.dayOf(review.timeMs);
        review.studyDay = day;
        review.intervalBefore = schedule.state.intervalDays;
        reviews.push_back(review);
        if (!schedule.firstReviewDay)
            schedule.firstReviewDay = day;
        schedule.state = m_scheduler.review(schedule.state, day, review.grade);
        schedule.lastReviewMs = review.timeMs;
    }
    return !numbers.isEmpty();
}
