/*
 * Turns UTC times into study day numbers by plain arithmetic wherever one offset holds all through
 * the UTC day. dayOf remembers the last day's offset, offsetThrough keeps those looked up before,
 * and days with a clock change go through StudyDay::of.
 */
#include "core/memory/studycalendar.h"

#include "core/memory/studyday.h"

#include <QDateTime>

namespace {

constexpr qint64 DayMs = 86400000;

// Division truncates toward zero, but -1 ms must fall on day -1, not on day 0.
qint64 floorDivide(qint64 value, qint64 by)
{
    const qint64 quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

}

StudyCalendar::StudyCalendar(QTimeZone zone) : m_zone(std::move(zone))
{
}

int StudyCalendar::offsetThrough(qint64 utcDay)
{
    const auto found = m_offsets.constFind(utcDay);
    if (found != m_offsets.constEnd())
        return *found;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(utcDay * DayMs, QTimeZone::utc());
    int offset = m_zone.offsetFromUtc(start);
    if (m_zone.hasTransitions()) {
        // Looking from 1 ms earlier also finds a change exactly at the day's start.
        const QTimeZone::OffsetData next = m_zone.nextTransition(start.addMSecs(-1));
        if (next.atUtc.isValid() && next.atUtc.toMSecsSinceEpoch() < (utcDay + 1) * DayMs)
            offset = Varies;
    }
    m_offsets.insert(utcDay, offset);
    return offset;
}

int StudyCalendar::dayOf(qint64 utcMilliseconds)
{
    const qint64 utcDay = floorDivide(utcMilliseconds, DayMs);
    if (utcDay != m_lastUtcDay) {
        m_lastOffset = offsetThrough(utcDay);
        m_lastUtcDay = utcDay;
    }
    if (m_lastOffset == Varies)
        return StudyDay::of(QDateTime::fromMSecsSinceEpoch(utcMilliseconds, QTimeZone::utc()), m_zone);
    // 02:30 UTC on day 0, one hour ahead, is 03:30 local; less four hours it is negative, so day
    // -1.
    const qint64 local = utcMilliseconds + qint64(m_lastOffset) * 1000 - qint64(StudyDay::StartHour) * 3600000;
    return int(floorDivide(local, DayMs));
}
