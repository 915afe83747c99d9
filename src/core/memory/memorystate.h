#pragma once

#include <optional>

// The learner's answer to a due term.
enum class ReviewGrade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// What the scheduler knows of the learner's memory of one term. It is never stored: replaying the
// term's reviews through FsrsScheduler::review gives it again.
struct MemoryState
{
    double stability = 0.0;  // days until the chance of recall falls to 90 %
    double difficulty = 0.0; // 1 (easy) to 10 (hard)
    int lastReviewDay = 0;   // study day of the latest review
    int intervalDays = 0;    // days from the latest review to the next
    int reviews = 0;
    int lapses = 0;          // Again on a term that had been reviewed before

    bool isNew() const { return reviews == 0; }
    // A new term has no due day: it waits until the learner takes it up.
    std::optional<int> dueDay() const
    {
        if (isNew())
            return std::nullopt;
        return lastReviewDay + intervalDays;
    }
};
