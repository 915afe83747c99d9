#pragma once

#include "core/memory/memorystate.h"

#include <array>

// FSRS-6 in long-term mode: no learning steps within a day, every interval at least one day, no
// interval fuzz. It follows ts-fsrs 5.4.2 (FSRS with enable_short_term false) to the day; the
// tests replay sequences scheduled by it.
class FsrsScheduler
{
public:
    using Parameters = std::array<double, 21>;
    static constexpr Parameters DefaultParameters{
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double DefaultDesiredRetention = 0.90;
    static constexpr double MinimumDesiredRetention = 0.70;
    static constexpr double MaximumDesiredRetention = 0.97;
    static constexpr int DefaultMaximumInterval = 36500;

    // The days each grade would schedule, for the buttons of a due term.
    struct CandidateIntervals
    {
        int again = 0;
        int hard = 0;
        int good = 0;
        int easy = 0;
    };

    // Retention outside 0.70 to 0.97 is taken as the nearer bound; parameters outside the
    // ranges FSRS trains them in are clamped into them, as ts-fsrs does.
    explicit FsrsScheduler(double desiredRetention = DefaultDesiredRetention,
                           int maximumIntervalDays = DefaultMaximumInterval,
                           const Parameters &parameters = DefaultParameters);

    double desiredRetention() const { return m_desiredRetention; }
    int maximumInterval() const { return m_maximumInterval; }
    const Parameters &parameters() const { return m_parameters; }

    // The state after a review on `studyDay`; its intervalDays is the scheduled interval. A
    // review dated before the latest one (a log merged from a device in another time zone)
    // counts as a review on the same day.
    MemoryState review(const MemoryState &state, int studyDay, ReviewGrade grade) const;
    CandidateIntervals candidateIntervals(const MemoryState &state, int studyDay) const;

    // The chance of recall on a study day, or after a number of days (a fraction allowed) since
    // the latest review. A new term has none: 0, as ts-fsrs says.
    double retrievability(const MemoryState &state, int studyDay) const;
    double retrievabilityAfter(const MemoryState &state, double elapsedDays) const;

    // The days until the chance of recall falls to the desired retention, 1 to the maximum.
    int intervalFor(double stability) const;

private:
    using Candidates = std::array<MemoryState, 4>; // Again, Hard, Good, Easy

    Candidates candidates(const MemoryState &state, int studyDay) const;
    double forgettingCurve(double elapsedDays, double stability) const;
    double initialDifficulty(ReviewGrade grade) const;
    double nextDifficulty(double difficulty, ReviewGrade grade) const;
    // What Hard, Good and Easy share of the stability after a recall: all but their factors.
    double recallGrowth(double difficulty, double stability, double retrievability) const;
    double recallStability(double stability, double growth, ReviewGrade grade) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;

    Parameters m_parameters;
    double m_desiredRetention;
    int m_maximumInterval;
    double m_decay;
    double m_factor;
    double m_intervalModifier;
    // Worked out once: e^w8, and the initial difficulty of Easy that difficulties revert to.
    double m_recallScale;
    double m_easyInitialDifficulty;
};
