/*
 * Times a hold from the stamp press() takes; poll() compares it with the clock and never renews
 * it, so the caller's polling sets the repeat rate.
 */
#include "core/review/arrowrepeat.h"

#include "core/platform/clock.h"

ArrowRepeat::ArrowRepeat(const Clock &clock)
    : m_clock(clock)
{
}

void ArrowRepeat::press(Direction direction)
{
    m_held = true;
    m_direction = direction;
    m_pressedAt = m_clock.monotonicMilliseconds();
}

void ArrowRepeat::release()
{
    m_held = false;
}

ArrowRepeat::Poll ArrowRepeat::poll(bool usable)
{
    if (!m_held || !usable) {
        release();
        return Poll::End;
    }
    // 399 ms still waits; exactly 400 ms steps.
    if (m_clock.monotonicMilliseconds() - m_pressedAt < RepeatDelayMilliseconds)
        return Poll::Wait;
    return Poll::Step;
}
