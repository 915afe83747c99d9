/*
 * Computes statistics from one hand-made answer history and compares them with figures that can be
 * counted by hand. initTestCase() runs once before the tests and fills the database, the schedule
 * and today's day number; the tests share these and none sets them again. Each test calls
 * Statistics::compute() with a period in days, where 0 takes in the whole history. Terms are
 * matched by position: the first key and the first list of reviews belong to term 1 of the
 * database.
 */
#include "core/memory/statistics.h"

#include "core/memory/studyday.h"
#include "core/memory/studyschedule.h"

#include "support/termfixtures.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 DayMs = 24 * 60 * 60 * 1000;

// Noon UTC of the study day `day`, counted back from the fixture's today.
qint64 at(int daysAgo)
{
    // DayMs is 64 bits wide and so is the product: 30 days are already 2,592,000,000 ms, more than
    // an int holds. UTC has no clock changes, so going back whole days lands on noon again.
    return QDateTime(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch() - daysAgo * DayMs;
}

StudySchedule::Review review(int daysAgo, ReviewGrade grade)
{
    return {at(daysAgo), grade};
}

}

// The figures of a small history whose answers are known one by one.
class tst_Statistics : public QObject
{
    Q_OBJECT

private:
    TermDatabase m_database;
    // The answers are stamped in UTC as well, so noon falls well inside a study day whatever the
    // zone of the machine. The default scheduler is also the one initTestCase() works out the
    // mature term's due days with.
    StudySchedule m_schedule{u"fixture"_s, FsrsScheduler(), QTimeZone::utc()};
    int m_today = 0;

private slots:
    void initTestCase()
    {
        // Ten young terms answered twice: first Good, then a first answer of the day that
        // passes for eight and fails for two. One more answer on the same day does not count.
        std::vector<std::vector<StudySchedule::Review>> reviews;
        QList<TermKey> keys;
        for (int i = 1; i <= 10; ++i) {
            const QString cls = i <= 6 ? u"Verbs"_s : u"Nouns"_s;
            TermFixtures::addTerm(m_database, u"term %1"_s.arg(i), cls, {u"fact"_s});
            // Terms 1, 3, 5 and 7 get Good, 2, 4, 6 and 8 Hard, 9 and 10 Again. Hard is a pass, so
            // eight of ten pass.
            const ReviewGrade second = i <= 8 ? (i % 2 ? ReviewGrade::Good : ReviewGrade::Hard) : ReviewGrade::Again;
            reviews.push_back({review(10, ReviewGrade::Good), review(7, second)});
        }
        // Term 1 has already passed on this day. The extra Again stays out of retention, but it
        // counts as an answer of the day, as a wrong answer of its class and as a lapse.
        reviews[0].push_back(review(7, ReviewGrade::Again));
        // A mature term: answered Good whenever due, until its interval reached 21 days, then
        // once more, today.
        TermFixtures::addTerm(m_database, u"old"_s, u"Verbs"_s, {u"fact"_s});
        {
            const FsrsScheduler scheduler;
            MemoryState state;
            // Days are counted forward from the first answer, day 0, because the length of the
            // climb is known only after the scheduler has run.
            std::vector<int> days{0};
            state = scheduler.review(state, 0, ReviewGrade::Good);
            while (state.intervalDays < 21) {
                days.push_back(state.lastReviewDay + state.intervalDays);
                state = scheduler.review(state, days.back(), ReviewGrade::Good);
            }
            // The day the term falls due after its last Good becomes today. A review on day d then
            // lies span - d days back, which puts the last Good intervalDays, at least 21, days
            // ago.
            const int span = state.lastReviewDay + state.intervalDays;
            std::vector<StudySchedule::Review> old;
            for (int day : days)
                old.push_back(review(span - day, ReviewGrade::Good));
            old.push_back(review(0, ReviewGrade::Easy));
            reviews.push_back(old);
        }
        // Two terms never answered.
        TermFixtures::addTerm(m_database, u"new 1"_s, u"Nouns"_s, {u"fact"_s});
        TermFixtures::addTerm(m_database, u"new 2"_s, u"Adjectives"_s, {u"fact"_s});
        // Adds empty lists for terms 12 and 13, so that there are as many lists as keys.
        reviews.resize(13);
        for (int n = 1; n <= m_database.TermCount; ++n)
            keys.append(TermKey::of(m_database.TermTable[n]));
        m_schedule.setTerms(keys, reviews);
        m_today = StudyDay::of(QDateTime::fromMSecsSinceEpoch(at(0), QTimeZone::utc()), QTimeZone::utc());
    }

    void retentionCountsTheFirstAnswerOfADay()
    {
        // The last eight days: the ten young terms' second answers and the mature term's last.
        const StatisticsFigures figures = Statistics::compute(m_database, m_schedule, m_today, 8);
        // Today is the last day of the period, so eight days reach back to seven days ago and
        // leave out the Good answers of ten days ago.
        QCOMPARE(figures.young.total, 10);
        QCOMPARE(figures.young.passed, 8);
        QCOMPARE(*figures.young.share(), 0.8);
        QCOMPARE(figures.mature.total, 1);
        QCOMPARE(figures.mature.passed, 1);
        QCOMPARE(figures.desiredRetention, 0.9);
    }

    void answersPerDayByGrade()
    {
        const StatisticsFigures figures = Statistics::compute(m_database, m_schedule, m_today, 30);
        QCOMPARE(figures.days.size(), 30);
        QCOMPARE(figures.days.last().date, QDate(2026, 12, 20));
        // Index 29 is today, so 29 - n is the day n days ago.
        const StatisticsFigures::Day &tenAgo = figures.days[29 - 10];
        QCOMPARE(tenAgo.date, QDate(2026, 12, 10));
        QCOMPARE(tenAgo.byGrade[2], 10);
        const StatisticsFigures::Day &sevenAgo = figures.days[29 - 7];
        // In the order Again, Hard, Good, Easy: terms 9 and 10 and the extra answer of term 1 make
        // three Again, terms 2, 4, 6 and 8 four Hard, terms 1, 3, 5 and 7 four Good.
        const std::array<int, 4> expected{3, 4, 4, 0};
        QCOMPARE(sevenAgo.byGrade, expected);
        QCOMPARE(figures.days.last().byGrade[3], 1);
        // Answers today and never yesterday: a streak of one.
        QCOMPARE(figures.streak, 1);
    }

    void periodLimitsTheAnswersButNotTheStates()
    {
        const StatisticsFigures week = Statistics::compute(m_database, m_schedule, m_today, 7);
        QCOMPARE(week.days.size(), 7);
        // Seven days begin six days ago, one day after the last answers of the young terms.
        QCOMPARE(week.young.total, 0);
        QCOMPARE(week.mature.total, 1);
        // The states cover the whole database as it stands today: 2 + 10 + 1 are its 13 terms.
        QCOMPARE(week.newTerms, 2);
        QCOMPARE(week.youngTerms, 10);
        QCOMPARE(week.matureTerms, 1);
    }

    void classesAndHardestTerms()
    {
        const StatisticsFigures figures = Statistics::compute(m_database, m_schedule, m_today, 0);
        QCOMPARE(figures.classes.size(), 3);
        QCOMPARE(figures.classes[0].className, u"Adjectives"_s);
        // A class without a single answer still has its entry.
        QCOMPARE(figures.classes[0].answers, 0);
        QCOMPARE(figures.classes[1].className, u"Nouns"_s);
        // Terms 7 to 10: eight answers, two of them Again.
        QCOMPARE(figures.classes[1].answers, 8);
        QCOMPARE(figures.classes[1].right, 6);
        QCOMPARE(figures.classes[2].className, u"Verbs"_s);
        // Among the Verbs only the extra answer of term 1 was Again.
        QCOMPARE(figures.classes[2].right, figures.classes[2].answers - 1);

        // Terms 12 and 13 were never answered and are not listed.
        QCOMPARE(figures.hardest.size(), 11);
        // The lapses first: term 1 (Again after its second answer), 9 and 10.
        QSet<int> lapsed;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(figures.hardest[i].lapses, 1);
            lapsed.insert(figures.hardest[i].termIndex);
        }
        QCOMPARE(lapsed, (QSet<int>{1, 9, 10}));
        for (int i = 1; i < figures.hardest.size(); ++i)
            if (figures.hardest[i].lapses == figures.hardest[i - 1].lapses)
                QVERIFY(figures.hardest[i].difficulty <= figures.hardest[i - 1].difficulty);
    }

    void forecastAndRecall()
    {
        const StatisticsFigures figures = Statistics::compute(m_database, m_schedule, m_today, 0);
        QCOMPARE(figures.dueForecast.size(), 30);
        int forecast = 0;
        for (int due : figures.dueForecast)
            forecast += due;
        int overdue = 0, later = 0;
        double recall = 0;
        for (int n = 1; n <= 11; ++n) {
            // Terms 1 to 11 have answers, so their due day and recall can be read without a check;
            // the loop stops before the two that have none.
            const int due = *m_schedule.term(n).dueDay();
            if (due < m_today)
                ++overdue;
            else if (due - m_today >= 30)
                ++later;
            recall += *m_schedule.retrievability(n, m_today);
        }
        QCOMPARE(figures.overdue, overdue);
        QVERIFY(overdue > 0);
        // An answered term is in exactly one group: overdue, due on one of the 30 days that start
        // with today, or due later.
        QCOMPARE(forecast + overdue + later, 11);
        // The estimate is a sum of chances, one for each answered term, so it reads as a number of
        // terms between 0 and 11. The tolerance allows for rounding in the sum.
        QVERIFY(qAbs(figures.recallEstimate - recall) < 1e-9);
        QVERIFY(figures.recallEstimate > 0 && figures.recallEstimate < 11);
    }
};

QTEST_GUILESS_MAIN(tst_Statistics)
#include "tst_statistics.moc"
