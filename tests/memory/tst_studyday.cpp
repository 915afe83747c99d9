/*
 * Checks both directions between moments and study days: StudyDay::of() turns a moment into a day
 * number, StudyDay::start() turns a day number into the moment the day begins. The rows give
 * moments in UTC and the zone to judge them in, so the results do not depend on the zone of the
 * machine. Most of the care goes to the two nights on which Berlin changes its clocks.
 */
#include "core/memory/studyday.h"

#include <QTest>

class tst_StudyDay : public QObject
{
    Q_OBJECT

private slots:
    void studyDayOfMoment_data();
    void studyDayOfMoment();
    void startOfStudyDay_data();
    void startOfStudyDay();
};

namespace {

// Days since 1970-01-01, which is day 0; 2026-01-10 is day 20463. The count uses dates alone, so
// zones and clock changes cannot shift it.
int dayNumber(QDate date)
{
    return int(date.toJulianDay() - QDate(1970, 1, 1).toJulianDay());
}

// The text names no zone, so fromString() takes it as local time. setTimeZone() then keeps the
// date and the clock reading and changes only the zone; toTimeZone() would move the reading
// instead.
QDateTime utc(const char *iso)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

const QTimeZone Berlin("Europe/Berlin");

} // namespace

void tst_StudyDay::studyDayOfMoment_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDate>("studyDate");

    // Berlin is also used by the rows of the second table. Without its rules the clock changes
    // could not be tested, so this fails with the reason instead of with wrong days.
    QVERIFY2(Berlin.isValid(), "the tests need the time zone data (tzdata)");
    QTest::addRow("day 0 is 1970-01-01") << utc("1970-01-01T12:00:00") << QTimeZone::utc() << QDate(1970, 1, 1);
    QTest::addRow("03:59 in Berlin is the day before") << utc("2026-01-10T02:59:59") << Berlin << QDate(2026, 1, 9);
    QTest::addRow("04:00 in Berlin starts the day") << utc("2026-01-10T03:00:00") << Berlin << QDate(2026, 1, 10);
    // 23:30 UTC is 00:30 on January 11 in Berlin, four hours short of the new day. The next row
    // takes the same moment in UTC, where it is still the evening of the 10th.
    QTest::addRow("00:30 in Berlin counts for the evening")
        << utc("2026-01-10T23:30:00") << Berlin << QDate(2026, 1, 10);
    QTest::addRow("23:30 UTC, already the next date in Berlin")
        << utc("2026-01-10T23:30:00") << QTimeZone::utc() << QDate(2026, 1, 10);
    QTest::addRow("04:00 UTC in UTC") << utc("2026-01-10T04:00:00") << QTimeZone::utc() << QDate(2026, 1, 10);
    QTest::addRow("03:59 at UTC-5") << utc("2026-01-10T08:59:00") << QTimeZone(-5 * 3600) << QDate(2026, 1, 9);
    QTest::addRow("04:00 at UTC-5") << utc("2026-01-10T09:00:00") << QTimeZone(-5 * 3600) << QDate(2026, 1, 10);
    // The moment already carries the zone: 03:59 in Berlin must not be shifted by an hour a second
    // time.
    QTest::addRow("a moment given in Berlin time")
        << QDateTime(QDate(2026, 1, 10), QTime(3, 59), Berlin) << Berlin << QDate(2026, 1, 9);

    // Berlin moves its clocks from 02:00 to 03:00 on 2026-03-29, and back from 03:00 to 02:00 on
    // 2026-10-25; the day starts at 04:00 on the clock either way.
    QTest::addRow("spring: 03:00 summer time is still the day before")
        << utc("2026-03-29T01:00:00") << Berlin << QDate(2026, 3, 28);
    QTest::addRow("spring: 03:59 summer time is the day before")
        << utc("2026-03-29T01:59:59") << Berlin << QDate(2026, 3, 28);
    // Adding four hours to midnight would be wrong here: midnight is 23:00 UTC, so that would give
    // 03:00 UTC, which is 05:00 on the clock.
    QTest::addRow("spring: 04:00 summer time starts the day")
        << utc("2026-03-29T02:00:00") << Berlin << QDate(2026, 3, 29);
    QTest::addRow("autumn: the first 02:30 is the day before")
        << utc("2026-10-25T00:30:00") << Berlin << QDate(2026, 10, 24);
    QTest::addRow("autumn: the second 02:30 is the day before")
        << utc("2026-10-25T01:30:00") << Berlin << QDate(2026, 10, 24);
    // Here midnight plus four hours would come too early: 22:00 UTC plus four is 02:00 UTC, only
    // 03:00 on the clock.
    QTest::addRow("autumn: 03:59 winter time is the day before")
        << utc("2026-10-25T02:59:59") << Berlin << QDate(2026, 10, 24);
    QTest::addRow("autumn: 04:00 winter time starts the day")
        << utc("2026-10-25T03:00:00") << Berlin << QDate(2026, 10, 25);
}

void tst_StudyDay::studyDayOfMoment()
{
    QFETCH(QDateTime, moment);
    QFETCH(QTimeZone, zone);
    QFETCH(QDate, studyDate);

    QCOMPARE(StudyDay::of(moment, zone), dayNumber(studyDate));
}

void tst_StudyDay::startOfStudyDay_data()
{
    QTest::addColumn<QDate>("studyDate");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("hours");

    QTest::addRow("winter in Berlin") << QDate(2026, 1, 10) << Berlin << utc("2026-01-10T03:00:00") << 24;
    // From 03:00 UTC on the 28th to 02:00 UTC on the 29th are 23 hours. The hour is missing from
    // this study day, since the clocks change before 04:00 on the 29th.
    QTest::addRow("the day before summer time is 23 hours")
        << QDate(2026, 3, 28) << Berlin << utc("2026-03-28T03:00:00") << 23;
    QTest::addRow("the first day of summer time") << QDate(2026, 3, 29) << Berlin << utc("2026-03-29T02:00:00") << 24;
    // From 02:00 UTC on the 24th to 03:00 UTC on the 25th are 25 hours.
    QTest::addRow("the day before winter time is 25 hours")
        << QDate(2026, 10, 24) << Berlin << utc("2026-10-24T02:00:00") << 25;
    QTest::addRow("UTC-5") << QDate(2026, 1, 10) << QTimeZone(-5 * 3600) << utc("2026-01-10T09:00:00") << 24;
}

// A study day starts at 04:00 on the clock and lasts until the next one starts; the moment before
// its start belongs to the day before.
void tst_StudyDay::startOfStudyDay()
{
    QFETCH(QDate, studyDate);
    QFETCH(QTimeZone, zone);
    QFETCH(QDateTime, start);
    QFETCH(int, hours);

    const int day = dayNumber(studyDate);
    const QDateTime begins = StudyDay::start(day, zone);
    QCOMPARE(begins.toUTC(), start);
    // The length is measured between two starts, so it also checks the start of the following day.
    // secsTo() counts seconds that really pass, not the difference on the clock.
    QCOMPARE(begins.secsTo(StudyDay::start(day + 1, zone)), qint64(hours) * 3600);
    // The start belongs to its own day and the second before it to the previous one, so of() and
    // start() agree on the border.
    QCOMPARE(StudyDay::of(begins, zone), day);
    QCOMPARE(StudyDay::of(begins.addSecs(-1), zone), day - 1);
}

QTEST_GUILESS_MAIN(tst_StudyDay)
#include "tst_studyday.moc"
