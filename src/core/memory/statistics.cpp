#include "core/memory/statistics.h"

#include "core/database/termdatabase.h"
#include "core/memory/studycalendar.h"
#include "core/memory/studyschedule.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <limits>

namespace Statistics {

namespace {

bool passed(ReviewGrade grade)
{
    return grade != ReviewGrade::Again;
}

int streakUpTo(const QSet<int> &answerDays, int today)
{
    // A day without answers yet does not break the streak until it is over.
    int day = answerDays.contains(today) ? today : today - 1;
    int streak = 0;
    while (answerDays.contains(day)) {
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

StatisticsFigures compute(const TermDatabase &database, const StudySchedule &schedule, const QTimeZone &zone,
                          int today, int periodDays)
{
    StatisticsFigures figures;
    figures.today = dateOfStudyDay(today);
    figures.desiredRetention = schedule.scheduler().desiredRetention();
    figures.dueForecast = QList<int>(ForecastDays, 0);

    StudyCalendar calendar(zone);
    const int termCount = std::min(schedule.termCount(), database.TermCount);
    // The study day of every answer, worked out once: the period's start may depend on them.
    std::vector<std::vector<int>> answerDays(static_cast<size_t>(termCount));
    int firstDay = today;
    QSet<int> daysWithAnswers;
    for (int n = 1; n <= termCount; ++n) {
        const std::vector<StudySchedule::Review> &reviews = schedule.reviews(n);
        std::vector<int> &days = answerDays[size_t(n - 1)];
        days.reserve(reviews.size());
        for (const StudySchedule::Review &review : reviews) {
            const int day = calendar.dayOf(review.timeMs);
            days.push_back(day);
            firstDay = std::min(firstDay, day);
            daysWithAnswers.insert(day);
        }
    }
    if (periodDays > 0)
        firstDay = today - periodDays + 1;
    for (int day = firstDay; day <= today; ++day)
        figures.days.append({dateOfStudyDay(day), {}});
    figures.streak = streakUpTo(daysWithAnswers, today);

    // Classes in the order of the class lists: sorted, case ignored.
    QMap<QString, StatisticsFigures::ClassAccuracy> classes;
    const auto classEntry = [&classes](const QString &name) -> StatisticsFigures::ClassAccuracy & {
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
        const std::vector<int> &days = answerDays[size_t(n - 1)];
        MemoryState state;
        int lastDay = std::numeric_limits<int>::min();
        for (size_t i = 0; i < reviews.size(); ++i) {
            const int day = days[i];
            const ReviewGrade grade = reviews[i].grade;
            if (day >= firstDay && day <= today) {
                ++figures.days[day - firstDay].byGrade[size_t(int(grade) - 1)];
                ++accuracy.answers;
                if (passed(grade))
                    ++accuracy.right;
                if (!state.isNew() && day > lastDay) {
                    StatisticsFigures::Retention &retention =
                        state.intervalDays >= MatureIntervalDays ? figures.mature : figures.young;
                    ++retention.total;
                    if (passed(grade))
                        ++retention.passed;
                }
            }
            state = scheduler.review(state, day, grade);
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
            if (*due < today)
                ++figures.overdue;
            else if (*due - today < ForecastDays)
                ++figures.dueForecast[*due - today];
        }
        reviewed.append({record.Term, record.Class, n, term.state.lapses, term.state.difficulty, recall});
    }
    for (int n = termCount + 1; n <= database.TermCount; ++n) {
        classEntry(database.TermTable[n].Class);
        ++figures.newTerms;
    }
    figures.classes = classes.values();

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
