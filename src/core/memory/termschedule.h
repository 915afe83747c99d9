#pragma once

#include "core/memory/memorystate.h"

#include <optional>

// One term as its answers left it: the scheduler's state, and when it was last and first
// answered. A term never answered is new.
struct TermSchedule
{
    MemoryState state;
    // UTC milliseconds of the latest answer.
    std::optional<qint64> lastReviewMs;
    // The study day of the first answer: new terms taken up that day count towards its limit.
    std::optional<int> firstReviewDay;

    bool isNew() const { return state.isNew(); }
    std::optional<int> dueDay() const { return state.dueDay(); }
};
