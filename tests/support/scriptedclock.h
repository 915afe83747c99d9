#pragma once

#include "core/platform/clock.h"

#include <QDateTime>

// A clock that stands still until the test moves it.
class ScriptedClock : public Clock
{
public:
    qint64 monotonicMilliseconds() const override { return m_milliseconds; }
    QDateTime now() const override { return m_now; }

    void advance(qint64 milliseconds) { m_milliseconds += milliseconds; }
    void setNow(const QDateTime &now) { m_now = now; }

private:
    qint64 m_milliseconds = 0;
    QDateTime m_now = QDateTime(QDate(2000, 1, 1), QTime(12, 0));
};
