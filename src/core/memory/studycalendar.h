#pragma once

#include <QHash>
#include <QTimeZone>

// The study day (StudyDay::of) of UTC times, for replaying millions of answers: a day's offset
// from UTC is looked up once and kept, and only a day on which the zone changes its clocks asks
// the time zone for each moment.
class StudyCalendar
{
public:
    explicit StudyCalendar(QTimeZone zone);

    int dayOf(qint64 utcMilliseconds);
    const QTimeZone &zone() const { return m_zone; }

private:
    static constexpr int Varies = std::numeric_limits<int>::min();
    // The zone's offset in seconds all through the UTC day, or Varies.
    int offsetThrough(qint64 utcDay);

    QTimeZone m_zone;
    QHash<qint64, int> m_offsets;
    qint64 m_lastUtcDay = std::numeric_limits<qint64>::min();
    int m_lastOffset = 0;
};
