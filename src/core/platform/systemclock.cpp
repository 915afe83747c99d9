/*
 * Answers elapsed time from a timer started at construction, wall time from Qt.
 */
#include "core/platform/systemclock.h"

SystemClock::SystemClock()
{
    m_timer.start();
}

qint64 SystemClock::monotonicMilliseconds() const
{
    return m_timer.elapsed();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}
