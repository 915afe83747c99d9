/*
 * Converts between moments and study day numbers by counting Julian days from 1970-01-01.
 */
#include "core/memory/studyday.h"

namespace {

const qint64 FirstDay = QDate(1970, 1, 1).toJulianDay();

} // namespace

int StudyDay::of(const QDateTime &moment, const QTimeZone &zone)
{
    const QDateTime local = moment.toTimeZone(zone);
    QDate date = local.date();
    // 03:30 on 2 January 1970 still belongs to day 0; 04:00 begins day 1.
    if (local.time().hour() < StartHour)
        date = date.addDays(-1);
    return static_cast<int>(date.toJulianDay() - FirstDay);
}

QDateTime StudyDay::start(int studyDay, const QTimeZone &zone)
{
    return QDateTime(QDate::fromJulianDay(FirstDay + studyDay), QTime(StartHour, 0), zone);
}
