#pragma once

#include "core/memory/statisticsfigures.h"

class StudySchedule;
class TermDatabase;

// The statistics of one database from its replayed study history.
namespace Statistics {

// Terms whose interval is this long or longer are mature, the others young.
inline constexpr int MatureIntervalDays = 21;
inline constexpr int ForecastDays = 30;
inline constexpr int HardestCount = 20;

// The figures on study day `today` over the last `periodDays` study days (today among them),
// or over the whole history for 0. Answer counts, retention and accuracy count the period's
// answers; the states, the forecast, the streak and the hardest terms are those of today.
StatisticsFigures compute(const TermDatabase &database, const StudySchedule &schedule, int today, int periodDays);

// The date a study day number stands for.
QDate dateOfStudyDay(int studyDay);

}
