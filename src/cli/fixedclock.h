#pragma once

#include "core/platform/clock.h"

// The time a command was told to act at (--at): it stands still.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime now) : m_now(std::move(now)) {}
    qint64 monotonicMilliseconds() const override { return 0; }
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};
