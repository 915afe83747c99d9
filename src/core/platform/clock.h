#pragma once

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic clock, for measuring intervals.
    virtual qint64 monotonicMilliseconds() const = 0;
    // The local date and time.
    virtual QDateTime now() const = 0;
};
