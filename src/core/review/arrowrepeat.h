#pragma once

#include "core/review/reviewpresenter.h"

#include <QtGlobal>

class Clock;

// An arrow button of the review held down. Its click makes the first step; once it has been
// held for RepeatDelayMilliseconds every poll makes one more, until it is let go or can no
// longer be used (it was hidden or disabled, or a quiz started).
class ArrowRepeat
{
public:
    static constexpr qint64 RepeatDelayMilliseconds = 400;

    using Direction = ReviewPresenter::Direction;
    enum class Poll { Wait, Step, End };

    explicit ArrowRepeat(const Clock &clock);

    void press(Direction direction);
    void release();
    bool held() const { return m_held; }
    Direction direction() const { return m_direction; }
    // What a poll while the button is held does: wait for the delay, step, or end the hold as a
    // release would when the button is not `usable` any more.
    Poll poll(bool usable);

private:
    const Clock &m_clock;
    bool m_held = false;
    Direction m_direction = Direction::Next;
    qint64 m_pressedAt = 0;
};
