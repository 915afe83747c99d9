/*
 * Checks FsrsScheduler's arithmetic against reference values, with no clock, log or window
 * involved. One data-driven test replays whole review sequences from a JSON file holding the
 * results of ts-fsrs; the others use values written into their tables for a worked sequence,
 * interval rounding and limits, and the forgetting curve. The sequences are loaded once before any
 * test, because the data function turns them into rows. A replay starts from an empty MemoryState
 * and feeds each returned state into the next review, so an early error carries into the later
 * steps. The largest relative error met is gathered across the rows and printed at the end.
 */
#include "core/memory/fsrsscheduler.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

class tst_FsrsScheduler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void matchesTsFsrs_data();
    void matchesTsFsrs();
    void workedSequence_data();
    void workedSequence();
    void intervalForStability_data();
    void intervalForStability();
    void retrievabilityAfter_data();
    void retrievabilityAfter();
    void reviewBeforeTheLatestCountsAsSameDay();

private:
    // Filled by initTestCase, which Qt Test runs before any data function, so matchesTsFsrs_data
    // can build its rows from it.
    QJsonArray m_sequences;
    // Grows over all rows of matchesTsFsrs and is read once, in cleanupTestCase.
    double m_largestRelativeError = 0.0;
};

namespace {

// Sequences start on a study day far from 0, so nothing may take a day number for a count.
constexpr int FirstStudyDay = 20454;
// Relative, so that one limit suits stabilities of a few days as well as of hundreds: at 2.0 it
// allows a difference of 0.000002, at 200 one of 0.0002.
constexpr double Tolerance = 1e-6;

// The floor under the divisor avoids dividing by zero when the expected value is 0. It also makes
// that case strict: with 0 expected, a result of 1e-6 gives an error of 1e6.
double relativeError(double got, double expected)
{
    return std::abs(got - expected) / std::max(std::abs(expected), 1e-12);
}

FsrsScheduler::Parameters parametersOf(const QJsonObject &sequence)
{
    if (!sequence.contains("parameters"))
        return FsrsScheduler::DefaultParameters;
    // Starts with zeros, so a list shorter than the array leaves the rest at 0, not at the
    // defaults; values beyond the array's size are ignored.
    FsrsScheduler::Parameters parameters{};
    const QJsonArray values = sequence["parameters"].toArray();
    for (qsizetype i = 0; i < values.size() && i < qsizetype(parameters.size()); ++i)
        parameters[size_t(i)] = values[i].toDouble();
    return parameters;
}

// Puts the four intervals in the order of the grades' numbers, Again to Easy, which is the order
// the vectors list them in.
QList<int> intervalsOf(const FsrsScheduler::CandidateIntervals &intervals)
{
    return {intervals.again, intervals.hard, intervals.good, intervals.easy};
}

} // namespace

void tst_FsrsScheduler::initTestCase()
{
    QFile file(QStringLiteral(VOCABRIX_TEST_DATA "/fsrs-vectors.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QJsonParseError error;
    const QJsonDocument vectors = QJsonDocument::fromJson(file.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    m_sequences = vectors["sequences"].toArray();
    // A missing "sequences" key reads as an empty array without an error. Without this check
    // matchesTsFsrs would then have no rows to compare.
    QVERIFY(!m_sequences.isEmpty());
}

void tst_FsrsScheduler::cleanupTestCase()
{
    qInfo("largest relative difference from ts-fsrs: %.3g", m_largestRelativeError);
}

void tst_FsrsScheduler::matchesTsFsrs_data()
{
    QTest::addColumn<QJsonObject>("sequence");
    for (const QJsonValue &sequence : std::as_const(m_sequences))
        QTest::newRow(qPrintable(sequence["name"].toString())) << sequence.toObject();
}

// Every review of every sequence that ts-fsrs scheduled: the chance of recall before it, the four
// intervals offered, then the stability, difficulty, interval and counts after it.
void tst_FsrsScheduler::matchesTsFsrs()
{
    QFETCH(QJsonObject, sequence);
    const FsrsScheduler scheduler(sequence["retention"].toDouble(),
                                  sequence["maximumInterval"].toInt(FsrsScheduler::DefaultMaximumInterval),
                                  parametersOf(sequence));
    MemoryState state;
    int day = FirstStudyDay;
    const QJsonArray reviews = sequence["reviews"].toArray();
    for (qsizetype i = 0; i < reviews.size(); ++i) {
        const QJsonArray review = reviews[i].toArray();
        // The first number is the days since the previous review, so the days add up; 0 is a
        // second review on the same day.
        day += review[0].toInt();
        const auto grade = static_cast<ReviewGrade>(review[1].toInt());
        const double expectedRetrievability = review[2].toDouble();
        QList<int> expectedIntervals;
        for (const QJsonValue &days : review[3].toArray())
            expectedIntervals.append(days.toInt());
        const double expectedStability = review[4].toDouble();
        const double expectedDifficulty = review[5].toDouble();
        const int expectedInterval = review[6].toInt();
        const int expectedReviews = review[7].toInt();
        const int expectedLapses = review[8].toInt();
        const QString at = QStringLiteral("review %1: ").arg(i + 1);

        // The chance of recall and the offered intervals belong to the state before the review, so
        // both must be taken before the state is replaced below.
        const double r = scheduler.retrievability(state, day);
        const QList<int> intervals = intervalsOf(scheduler.candidateIntervals(state, day));
        state = scheduler.review(state, day, grade);

        const double rError = relativeError(r, expectedRetrievability);
        const double stabilityError = relativeError(state.stability, expectedStability);
        const double difficultyError = relativeError(state.difficulty, expectedDifficulty);
        // Recorded before the checks, since a failing QVERIFY2 leaves the function and the error
        // that failed would be lost from the final message.
        m_largestRelativeError = std::max({m_largestRelativeError, rError, stabilityError, difficultyError});
        QVERIFY2(rError <= Tolerance,
                 qPrintable(at + QStringLiteral("retrievability %1, ts-fsrs %2").arg(r).arg(expectedRetrievability)));
        const auto daysText = [](const QList<int> &days) {
            QStringList text;
            for (int d : days)
                text.append(QString::number(d));
            return text.join(QLatin1Char(' '));
        };
        // Intervals are whole days and must match exactly; a tiny difference in stability can show
        // here when it crosses a rounding boundary.
        QVERIFY2(intervals == expectedIntervals,
                 qPrintable(at + QStringLiteral("intervals offered %1, ts-fsrs %2")
                                     .arg(daysText(intervals), daysText(expectedIntervals))));
        QVERIFY2(stabilityError <= Tolerance,
                 qPrintable(at + QStringLiteral("stability %1, ts-fsrs %2").arg(state.stability, 0, 'g', 12)
                                     .arg(expectedStability, 0, 'g', 12)));
        QVERIFY2(difficultyError <= Tolerance,
                 qPrintable(at + QStringLiteral("difficulty %1, ts-fsrs %2").arg(state.difficulty, 0, 'g', 12)
                                     .arg(expectedDifficulty, 0, 'g', 12)));
        QVERIFY2(state.intervalDays == expectedInterval,
                 qPrintable(at + QStringLiteral("interval %1, ts-fsrs %2").arg(state.intervalDays).arg(expectedInterval)));
        // The due day is a study day, not a count: 3 days after a review on day 20454 is day
        // 20457.
        QVERIFY2(state.dueDay() == day + expectedInterval, qPrintable(at + "due day"));
        QVERIFY2(state.reviews == expectedReviews && state.lapses == expectedLapses,
                 qPrintable(at + QStringLiteral("%1 reviews and %2 lapses, ts-fsrs %3 and %4")
                                     .arg(state.reviews).arg(state.lapses).arg(expectedReviews).arg(expectedLapses)));
    }
}

void tst_FsrsScheduler::workedSequence_data()
{
    QTest::addColumn<QList<int>>("elapsedDays");
    QTest::addColumn<QList<int>>("grades");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("lapses");

    // Each row replays the sequence up to one more review. Long-term mode differs from the
    // short-term values in two places, marked in the row names.
    const QList<int> days{0, 1, 3, 8, 1, 5, 0};
    // Grades by number, from 1 for Again to 4 for Easy. Each pairs with the days at the same
    // index, so the fourth review is an Again on day 20454 + 0 + 1 + 3 + 8 = 20466.
    const QList<int> grades{3, 3, 3, 1, 2, 3, 4};
    // Stability 2.3065 alone would round to 2 days; Good gets 3 because it has to stay above Hard.
    QTest::addRow("first review, Good: 3 days, above Hard's 2")
        << days.first(1) << grades.first(1) << 2.3065 << 2.118104 << 3 << 0;
    QTest::addRow("+1 day, Good") << days.first(2) << grades.first(2) << 7.315301 << 2.111214 << 7 << 0;
    QTest::addRow("+3 days, Good") << days.first(3) << grades.first(3) << 19.833474 << 2.104331 << 20 << 0;
    QTest::addRow("+8 days, Again is a lapse")
        << days.first(4) << grades.first(4) << 1.880595 << 7.389976 << 2 << 1;
    QTest::addRow("+1 day, Hard") << days.first(5) << grades.first(5) << 3.102541 << 8.252573 << 3 << 1;
    QTest::addRow("+5 days, Good") << days.first(6) << grades.first(6) << 8.349024 << 8.239548 << 8 << 1;
    // No day has passed, so the stability stays at 8.349024 from the row before and only the
    // difficulty falls. The stability would round to 8 days, but the interval is 10 to keep the
    // grades' intervals apart.
    QTest::addRow("same day, Easy keeps the stability, 2 days above Good")
        << days << grades << 8.349024 << 7.636516 << 10 << 1;
}

void tst_FsrsScheduler::workedSequence()
{
    QFETCH(QList<int>, elapsedDays);
    QFETCH(QList<int>, grades);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, interval);
    QFETCH(int, lapses);

    const FsrsScheduler scheduler;
    MemoryState state;
    int day = FirstStudyDay;
    for (qsizetype i = 0; i < grades.size(); ++i) {
        day += elapsedDays[i];
        state = scheduler.review(state, day, static_cast<ReviewGrade>(grades[i]));
    }
    // An absolute limit is enough here, as the expected values are written to at most six decimals
    // and so are off by no more than 0.0000005.
    QVERIFY2(std::abs(state.stability - stability) < 1e-6, qPrintable(QString::number(state.stability, 'f', 8)));
    QVERIFY2(std::abs(state.difficulty - difficulty) < 1e-6, qPrintable(QString::number(state.difficulty, 'f', 8)));
    QCOMPARE(state.intervalDays, interval);
    QCOMPARE(state.lapses, lapses);
    QCOMPARE(state.reviews, grades.size());
}

void tst_FsrsScheduler::intervalForStability_data()
{
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("maximumInterval");
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("interval");

    const int maximum = FsrsScheduler::DefaultMaximumInterval;
    QTest::addRow("S 10 at 0.80") << 0.80 << maximum << 10.0 << 33;
    QTest::addRow("S 10 at 0.85") << 0.85 << maximum << 10.0 << 19;
    // Stability is the number of days after which the chance of recall is 0.9, so at this
    // retention the interval equals the stability. A higher retention shortens it and a lower one
    // lengthens it.
    QTest::addRow("S 10 at 0.90") << 0.90 << maximum << 10.0 << 10;
    QTest::addRow("S 10 at 0.95") << 0.95 << maximum << 10.0 << 4;
    QTest::addRow("retention 0.50 is taken as 0.70") << 0.50 << maximum << 10.0 << 93;
    QTest::addRow("retention 0.99 is taken as 0.97") << 0.99 << maximum << 10.0 << 2;
    // NaN compares false with both ends of a range, so limiting the value to the range would not
    // catch it; it has to be replaced by the default.
    QTest::addRow("retention NaN is taken as 0.90")
        << std::numeric_limits<double>::quiet_NaN() << maximum << 10.0 << 10;
    QTest::addRow("a half day rounds up, 1.5") << 0.90 << maximum << 1.5 << 2;
    // Together with 1.5 this tells rounding up from rounding to the even number, which would give
    // 2 for both.
    QTest::addRow("a half day rounds up, 2.5") << 0.90 << maximum << 2.5 << 3;
    QTest::addRow("at least one day") << 0.97 << maximum << 0.5 << 1;
    // At 0.70 a stability of 10 already gives 93 days, so 36500 would come to more than nine times
    // the maximum without the limit.
    QTest::addRow("no more than the maximum") << 0.70 << maximum << 36500.0 << 36500;
    QTest::addRow("no more than a lower maximum") << 0.90 << 30 << 100.0 << 30;
    QTest::addRow("a maximum below one day is one day") << 0.90 << 0 << 100.0 << 1;
}

void tst_FsrsScheduler::intervalForStability()
{
    QFETCH(double, retention);
    QFETCH(int, maximumInterval);
    QFETCH(double, stability);
    QFETCH(int, interval);

    QCOMPARE(FsrsScheduler(retention, maximumInterval).intervalFor(stability), interval);
}

void tst_FsrsScheduler::retrievabilityAfter_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("elapsedDays");
    QTest::addColumn<double>("retrievability");

    // Values from ts-fsrs's forgetting_curve.
    QTest::addRow("after S days, 0.9") << 2.3065 << 2.3065 << 0.9;
    QTest::addRow("after S days at S 365.5") << 365.5 << 365.5 << 0.9;
    // Unlike retrievability, which takes a study day, retrievabilityAfter takes elapsed time and
    // must not round it to whole days.
    QTest::addRow("a fraction of a day") << 2.3065 << 0.25 << 0.98454886;
    QTest::addRow("two and a half days") << 10.0 << 2.5 << 0.96676346;
    QTest::addRow("long after") << 3.0 << 100.0 << 0.58141037;
    QTest::addRow("just reviewed") << 3.0 << 0.0 << 1.0;
    QTest::addRow("a time before the review counts as none") << 3.0 << -2.0 << 1.0;
}

void tst_FsrsScheduler::retrievabilityAfter()
{
    QFETCH(double, stability);
    QFETCH(double, elapsedDays);
    QFETCH(double, retrievability);

    MemoryState state;
    state.stability = stability;
    state.difficulty = 5.0;
    state.reviews = 1;
    const FsrsScheduler scheduler;
    QVERIFY2(std::abs(scheduler.retrievabilityAfter(state, elapsedDays) - retrievability) < 1e-9,
             qPrintable(QString::number(scheduler.retrievabilityAfter(state, elapsedDays), 'f', 10)));
    // A term never reviewed has no chance of recall, whatever the elapsed time, even 0 or less.
    // QCOMPARE's tolerance for doubles is relative, so against 0.0 only an exact 0 passes.
    QCOMPARE(scheduler.retrievabilityAfter(MemoryState{}, elapsedDays), 0.0);
}

// Logs merged from devices in different time zones may put a review on a study day before the
// latest one; it is a same-day review, and the latest day stays the one intervals count from.
void tst_FsrsScheduler::reviewBeforeTheLatestCountsAsSameDay()
{
    const FsrsScheduler scheduler;
    MemoryState state = scheduler.review(MemoryState{}, FirstStudyDay, ReviewGrade::Good);
    // The latest review is now on day 20464; the loop compares a review on day 20459 with one on
    // day 20464.
    state = scheduler.review(state, FirstStudyDay + 10, ReviewGrade::Good);

    for (ReviewGrade grade : {ReviewGrade::Again, ReviewGrade::Hard, ReviewGrade::Easy}) {
        const MemoryState earlier = scheduler.review(state, FirstStudyDay + 5, grade);
        const MemoryState sameDay = scheduler.review(state, FirstStudyDay + 10, grade);
        QCOMPARE(earlier.stability, sameDay.stability);
        QCOMPARE(earlier.difficulty, sameDay.difficulty);
        QCOMPARE(earlier.intervalDays, sameDay.intervalDays);
        // Equal due days show that the earlier review did not move the latest day back: counted
        // from day 20459, the due day would come 5 days sooner.
        QCOMPARE(earlier.dueDay(), sameDay.dueDay());
    }
    // A day before the latest review counts as no time elapsed, so recall is certain.
    QCOMPARE(scheduler.retrievability(state, FirstStudyDay + 5), 1.0);
}

QTEST_GUILESS_MAIN(tst_FsrsScheduler)
#include "tst_fsrsscheduler.moc"
