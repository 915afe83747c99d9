#include "core/memory/fsrsscheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double MinimumStability = 0.001;
constexpr double MaximumStability = 36500.0;

// The ranges FSRS trains each parameter in, for long-term mode (where w19 may be 0).
constexpr std::array<std::pair<double, double>, 21> ParameterRanges{{
    {0.001, 100.0}, {0.001, 100.0}, {0.001, 100.0}, {0.001, 100.0}, // initial stability
    {1.0, 10.0},    {0.001, 4.0},                                   // initial difficulty
    {0.001, 4.0},   {0.001, 0.75},                                  // difficulty
    {0.0, 4.5},     {0.0, 0.8},     {0.001, 3.5},                   // stability after recall
    {0.001, 5.0},   {0.001, 0.25},  {0.001, 0.9},   {0.0, 4.0},     // stability after a lapse
    {0.0, 1.0},     {1.0, 6.0},                                     // Hard, Easy
    {0.0, 2.0},     {0.0, 2.0},     {0.0, 0.8},                     // same day (unused here)
    {0.1, 0.8},                                                     // decay
}};

// JavaScript's Math.round: a half goes up, also for negative numbers.
double roundHalfUp(double value)
{
    const double floor = std::floor(value);
    return value - floor >= 0.5 ? floor + 1.0 : floor;
}

// ts-fsrs rounds nearly every intermediate result to 8 decimals. Doing the same keeps the
// intervals equal to its own where a product lands next to a half day.
double round8(double value)
{
    return roundHalfUp(value * 1e8) / 1e8;
}

int gradeIndex(ReviewGrade grade)
{
    return static_cast<int>(grade) - 1;
}

constexpr std::array<ReviewGrade, 4> Grades{ReviewGrade::Again, ReviewGrade::Hard, ReviewGrade::Good,
                                            ReviewGrade::Easy};

} // namespace

FsrsScheduler::FsrsScheduler(double desiredRetention, int maximumIntervalDays,
                             const Parameters &parameters)
    : m_desiredRetention(std::isnan(desiredRetention)
                             ? DefaultDesiredRetention
                             : std::clamp(desiredRetention, MinimumDesiredRetention,
                                          MaximumDesiredRetention))
    , m_maximumInterval(std::max(1, maximumIntervalDays))
{
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        const double value = std::isnan(parameters[i]) ? 0.0 : parameters[i];
        m_parameters[i] = std::clamp(value, ParameterRanges[i].first, ParameterRanges[i].second);
    }
    // R(t, S) = (1 + factor * t / S) ^ decay, with factor chosen so that R(S, S) = 0.9.
    m_decay = -m_parameters[20];
    m_factor = round8(std::exp((1.0 / m_decay) * std::log(0.9)) - 1.0);
    m_intervalModifier = round8((std::pow(m_desiredRetention, 1.0 / m_decay) - 1.0) / m_factor);
    m_recallScale = std::exp(m_parameters[8]);
    m_easyInitialDifficulty = initialDifficulty(ReviewGrade::Easy);
}

MemoryState FsrsScheduler::review(const MemoryState &state, int studyDay, ReviewGrade grade) const
{
    const auto index = static_cast<size_t>(gradeIndex(grade));
    if (state.isNew())
        return candidates(state, studyDay)[index];
    // What candidates() gives for this grade, working out no more than it needs: a grade's
    // interval depends on those of the grades below it (and Again's on Hard's), never above.
    const int elapsed = std::max(0, studyDay - state.lastReviewDay);
    const double r = forgettingCurve(elapsed, state.stability);
    const double growth = recallGrowth(state.difficulty, state.stability, r);
    std::array<double, 4> stability{};
    stability[0] = forgetStability(state.difficulty, state.stability, r);
    const size_t highest = std::max<size_t>(index, 1);
    for (size_t i = 1; i <= highest; ++i)
        stability[i] = recallStability(state.stability, growth, Grades[i]);
    const int hardInterval = intervalFor(stability[1]);
    int interval = std::min(intervalFor(stability[0]), hardInterval);
    for (size_t i = 1; i <= index; ++i)
        interval = std::max(i == 1 ? hardInterval : intervalFor(stability[i]), interval + 1);

    MemoryState next;
    next.stability = stability[index];
    next.difficulty = nextDifficulty(state.difficulty, grade);
    next.lastReviewDay = std::max(state.lastReviewDay, studyDay);
    next.intervalDays = interval;
    next.reviews = state.reviews + 1;
    next.lapses = state.lapses + (grade == ReviewGrade::Again ? 1 : 0);
    return next;
}

FsrsScheduler::CandidateIntervals FsrsScheduler::candidateIntervals(const MemoryState &state,
                                                                    int studyDay) const
{
    const Candidates next = candidates(state, studyDay);
    return {next[0].intervalDays, next[1].intervalDays, next[2].intervalDays, next[3].intervalDays};
}

double FsrsScheduler::retrievability(const MemoryState &state, int studyDay) const
{
    return retrievabilityAfter(state, studyDay - state.lastReviewDay);
}

double FsrsScheduler::retrievabilityAfter(const MemoryState &state, double elapsedDays) const
{
    if (state.isNew())
        return 0.0;
    return forgettingCurve(std::max(0.0, elapsedDays), state.stability);
}

int FsrsScheduler::intervalFor(double stability) const
{
    const double days = std::max(1.0, roundHalfUp(stability * m_intervalModifier));
    return static_cast<int>(std::min(days, static_cast<double>(m_maximumInterval)));
}

FsrsScheduler::Candidates FsrsScheduler::candidates(const MemoryState &state, int studyDay) const
{
    Candidates next;
    if (state.isNew()) {
        for (ReviewGrade grade : Grades) {
            MemoryState &to = next[static_cast<size_t>(gradeIndex(grade))];
            to.stability = std::max(m_parameters[static_cast<size_t>(gradeIndex(grade))], 0.1);
            to.difficulty = std::clamp(initialDifficulty(grade), 1.0, 10.0);
            to.lastReviewDay = studyDay;
        }
    } else {
        const int elapsed = std::max(0, studyDay - state.lastReviewDay);
        const double r = forgettingCurve(elapsed, state.stability);
        const double growth = recallGrowth(state.difficulty, state.stability, r);
        for (ReviewGrade grade : Grades) {
            MemoryState &to = next[static_cast<size_t>(gradeIndex(grade))];
            // In long-term mode a review on the same day is no different: there R = 1, so a
            // pass keeps the stability as it is and Again takes the lapse formula (capped at
            // the old stability) rather than FSRS's same-day formula.
            to.stability = grade == ReviewGrade::Again
                               ? forgetStability(state.difficulty, state.stability, r)
                               : recallStability(state.stability, growth, grade);
            to.difficulty = nextDifficulty(state.difficulty, grade);
            to.lastReviewDay = std::max(state.lastReviewDay, studyDay);
            to.lapses = state.lapses;
        }
        ++next[0].lapses;
    }
    for (MemoryState &to : next)
        to.reviews = state.reviews + 1;

    // Each grade's interval is kept above the one before: Again no longer than Hard, then Hard,
    // Good and Easy at least a day apart. ts-fsrs does this after the clamp to the maximum
    // interval, so Hard, Good and Easy may pass the maximum by one to three days; we keep that.
    int again = intervalFor(next[0].stability);
    int hard = intervalFor(next[1].stability);
    int good = intervalFor(next[2].stability);
    int easy = intervalFor(next[3].stability);
    again = std::min(again, hard);
    hard = std::max(hard, again + 1);
    good = std::max(good, hard + 1);
    easy = std::max(easy, good + 1);
    next[0].intervalDays = again;
    next[1].intervalDays = hard;
    next[2].intervalDays = good;
    next[3].intervalDays = easy;
    return next;
}

double FsrsScheduler::forgettingCurve(double elapsedDays, double stability) const
{
    return round8(std::pow(1.0 + (m_factor * elapsedDays) / stability, m_decay));
}

double FsrsScheduler::initialDifficulty(ReviewGrade grade) const
{
    const double g = static_cast<double>(grade);
    return round8(m_parameters[4] - std::exp((g - 1.0) * m_parameters[5]) + 1.0);
}

double FsrsScheduler::nextDifficulty(double difficulty, ReviewGrade grade) const
{
    const double delta = -m_parameters[6] * (static_cast<double>(grade) - 3.0);
    const double damped = difficulty + round8(delta * (10.0 - difficulty) / 9.0);
    // Mean reversion towards the initial difficulty of Easy, unclamped.
    const double w7 = m_parameters[7];
    const double reverted = round8(w7 * m_easyInitialDifficulty + (1.0 - w7) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

double FsrsScheduler::recallGrowth(double difficulty, double stability, double retrievability) const
{
    const Parameters &w = m_parameters;
    return m_recallScale * (11.0 - difficulty) * std::pow(stability, -w[9])
           * (std::exp((1.0 - retrievability) * w[10]) - 1.0);
}

double FsrsScheduler::recallStability(double stability, double growth, ReviewGrade grade) const
{
    const Parameters &w = m_parameters;
    const double hardPenalty = grade == ReviewGrade::Hard ? w[15] : 1.0;
    const double easyBonus = grade == ReviewGrade::Easy ? w[16] : 1.0;
    const double grown = stability * (1.0 + growth * hardPenalty * easyBonus);
    return round8(std::clamp(grown, MinimumStability, MaximumStability));
}

double FsrsScheduler::forgetStability(double difficulty, double stability, double retrievability) const
{
    const Parameters &w = m_parameters;
    const double afterLapse = round8(std::clamp(w[11] * std::pow(difficulty, -w[12])
                                                    * (std::pow(stability + 1.0, w[13]) - 1.0)
                                                    * std::exp((1.0 - retrievability) * w[14]),
                                                MinimumStability, MaximumStability));
    // A lapse never raises the stability. The cap is S itself, not S / e^(w17 * w18): ts-fsrs
    // applies the same-day factor only with short-term steps on.
    return std::min(std::max(round8(stability), MinimumStability), afterLapse);
}
