/*
 * Keeps one elapsed timer per clock, so readings of two instances don't compare.
 */
#pragma once

#include "core/platform/clock.h"

#include <QElapsedTimer>

class SystemClock : public Clock
{
public:
    SystemClock();
    qint64 monotonicMilliseconds() const override;
    QDateTime now() const override;

private:
    QElapsedTimer m_timer;
};
