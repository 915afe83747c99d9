#pragma once

#include <QDateTime>
#include <QTimeZone>

// Study days: a study day starts at 04:00 local time, so a session past midnight still counts
// for the evening it began in. Days are numbered from 1970-01-01, and the days between two
// reviews are the difference of their numbers.
namespace StudyDay {

constexpr int StartHour = 4;

// The study day `moment` (valid, in any time zone) falls in, read on the clocks of `zone`.
int of(const QDateTime &moment, const QTimeZone &zone);

// The moment `studyDay` starts in `zone`: 04:00 on its date, local time.
QDateTime start(int studyDay, const QTimeZone &zone);

} // namespace StudyDay
