/*
 * Works out the statistics figures of one database from its replayed schedule. It first finds the
 * earliest answer day and marks the days with answers, which gives the streak; then it goes
 * through the terms once more, counting answers, retention and accuracy inside the period and
 * adding up the terms' present states. These loops take the terms from 1 to the smaller of the
 * schedule's and the database's counts; database terms beyond that count as new.
 */
#include "core/memory/statistics.h"

#include "core/database/termdatabase.h"
#include "core/memory/studyschedule.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace Statistics {

namespace {

bool passed(ReviewGrade grade)
{
    return grade != ReviewGrade::Again;
}

// `answered[i]` for the days up to today, today at `todayIndex`.
int streakUpTo(const std::vector<bool> &answered, int todayIndex)
{
    // A day without answers yet does not break the streak until it is over.
    int day = answered[size_t(todayIndex)] ? todayIndex : todayIndex - 1;
    // With days 5 to 8 answered and today, day 9, still empty, counting starts at 8 and gives 4.
    // If today is day 0 and empty, it starts at -1 and gives 0.
    int streak = 0;
    while (day >= 0 && answered[size_t(day)]) {
        ++streak;
        --day;
    }
    return streak;
}

}

QDate dateOfStudyDay(int studyDay)
{
    return QDate(1970, 1, 1).addDays(studyDay);
}

StatisticsFigures compute(const TermDatabase &database, const StudySchedule &schedule, int today, int periodDays)
{
    StatisticsFigures figures;
    figures.today = dateOfStudyDay(today);
    figures.desiredRetention = schedule.scheduler().desiredRetention();
    figures.dueForecast = QList<int>(ForecastDays, 0);

    const int termCount = std::min(schedule.termCount(), database.TermCount);
    // Starting from today leaves a range of one day when there are no reviews.
    int firstDay = today;
    for (int n = 1; n <= termCount; ++n)
        for (const StudySchedule::Review &review : schedule.reviews(n))
            firstDay = std::min(firstDay, review.studyDay);
    // Which days up to today have answers, for the streak.
    std::vector<bool> answered(size_t(today - firstDay + 1), false);
    // Reviews dated after today have no slot in the vector and must be left out.
    for (int n = 1; n <= termCount; ++n)
        for (const StudySchedule::Review &review : schedule.reviews(n))
            if (review.studyDay <= today)
                answered[size_t(review.studyDay - firstDay)] = true;
    figures.streak = streakUpTo(answered, today - firstDay);
    // This has to come after the streak, which needs the whole history. With today 100 and a
    // period of 7, the first day becomes 94.
    if (periodDays > 0)
        firstDay = today - periodDays + 1;
    for (int day = firstDay; day <= today; ++day)
        figures.days.append({dateOfStudyDay(day), {}});

    // Classes in the order of the class lists: sorted, case ignored.
    QMap<QString, StatisticsFigures::ClassAccuracy> classes;
    const auto classEntry = [&classes](const QString &name) -> StatisticsFigures::ClassAccuracy & {
        // The null character parts the folded name from the exact one, so "Verb" and "verb" sort
        // next to each other yet stay two entries.
        const QString sortKey = name.toCaseFolded() + QChar(0) + name;
        auto found = classes.find(sortKey);
        if (found == classes.end())
            found = classes.insert(sortKey, {name, 0, 0});
        return *found;
    };

    const FsrsScheduler &scheduler = schedule.scheduler();
    QList<StatisticsFigures::HardTerm> reviewed;
    for (int n = 1; n <= termCount; ++n) {
        const TermRecord &record = database.TermTable[n];
        StatisticsFigures::ClassAccuracy &accuracy = classEntry(record.Class);
        const std::vector<StudySchedule::Review> &reviews = schedule.reviews(n);
        int lastDay = std::numeric_limits<int>::min();
        for (const StudySchedule::Review &review : reviews) {
            const int day = review.studyDay;
            const ReviewGrade grade = review.grade;
            if (day >= firstDay && day <= today) {
                // Grades run from 1 to 4 and the slots from 0 to 3; the day's index holds because
                // figures.days starts at firstDay without gaps.
                ++figures.days[day - firstDay].byGrade[size_t(int(grade) - 1)];
                ++accuracy.answers;
                if (passed(grade))
                    ++accuracy.right;
                // A term's first answer of a day, not its first answer of all.
                if (lastDay != std::numeric_limits<int>::min() && day > lastDay) {
                    // The interval before the answer decides, not the term's state today: 21 days
                    // counts as mature, 20 as young.
                    StatisticsFigures::Retention &retention =
                        review.intervalBefore >= MatureIntervalDays ? figures.mature : figures.young;
                    ++retention.total;
                    if (passed(grade))
                        ++retention.passed;
                }
            }
            // Moves on for reviews outside the period too, so a term answered before the period
            // has its first answer inside it counted for retention.
            lastDay = std::max(lastDay, day);
        }

        const TermSchedule &term = schedule.term(n);
        if (term.isNew()) {
            ++figures.newTerms;
            continue;
        }
        if (term.state.intervalDays >= MatureIntervalDays)
            ++figures.matureTerms;
        else
            ++figures.youngTerms;
        const double recall = scheduler.retrievability(term.state, today);
        figures.recallEstimate += recall;
        if (const std::optional<int> due = term.dueDay()) {
            // With today 100, a term due on 98 is overdue, one due on 103 goes to slot 3, and one
            // due on 130 is past the 30 slots and counted in neither.
            if (*due < today)
                ++figures.overdue;
            else if (*due - today < ForecastDays)
                ++figures.dueForecast[*due - today];
        }
        reviewed.append({record.Term, record.Class, n, term.state.lapses, term.state.difficulty, recall});
    }
    for (int n = termCount + 1; n <= database.TermCount; ++n) {
        // The call alone creates the entry, so a class without answers is still listed.
        classEntry(database.TermTable[n].Class);
        ++figures.newTerms;
    }
    figures.classes = classes.values();

    // Being stable, the sort keeps terms with equal lapses and difficulty in term table order.
    std::stable_sort(reviewed.begin(), reviewed.end(),
                     [](const StatisticsFigures::HardTerm &a, const StatisticsFigures::HardTerm &b) {
                         if (a.lapses != b.lapses)
                             return a.lapses > b.lapses;
                         return a.difficulty > b.difficulty;
                     });
    figures.hardest = reviewed.mid(0, HardestCount);
    return figures;
}

}
