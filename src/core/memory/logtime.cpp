/*
 * Converts between milliseconds since 1970 and a fixed 24-character UTC text such as
 * 1970-01-01T00:00:00.000Z. format() splits the clamped time into a day number and the time within
 * that day; parse() checks layout, ranges and month length before it goes the other way. Both rest
 * on integer arithmetic over 400-year eras of 146097 days, so no locale or time zone plays a part.
 */
#include "core/memory/logtime.h"

#include <algorithm>

namespace LogTime {

namespace {

constexpr qint64 DayMs = 86400000;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back (the
// algorithms of Howard Hinnant's "chrono-compatible low-level date algorithms").
qint64 daysFromCivil(qint64 year, unsigned month, unsigned day)
{
    // Years run from March here, which puts the leap day last; 1970-01-01 counts as year 1969, day
    // 306.
    year -= month <= 2;
    // Division truncates towards zero, so a negative year is shifted first to round down: -1 falls
    // in era -1.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + qint64(dayOfEra) - 719468;
}

struct Civil
{
    qint64 year;
    unsigned month;
    unsigned day;
};

Civil civilFromDays(qint64 days)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = unsigned(days - era * 146097);
    // The divisions take out the leap days before dividing by 365: day 1460, the first leap day,
    // gives 1459 / 365 = 3, not year 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0: day 31 gives 157 / 153 = 1, April, and the next line makes it
    // the 1st.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {qint64(yearOfEra) + era * 400 + (month <= 2), month, day};
}

bool leapYear(qint64 year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned daysInMonth(qint64 year, unsigned month)
{
    static constexpr unsigned Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : Days[month - 1];
}

void putDigits(char *at, qint64 value, int count)
{
    // Filled from the right, so 7 in two places becomes "07"; the value must not be negative.
    for (int i = count - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
}

// The number in text[from, from + count), which must be digits; -1 otherwise.
qint64 digits(QByteArrayView text, qsizetype from, int count)
{
    qint64 value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}

QByteArray format(qint64 millisecondsSinceEpoch)
{
    const qint64 ms = std::clamp(millisecondsSinceEpoch, Earliest, Latest);
    qint64 days = ms / DayMs;
    qint64 inDay = ms % DayMs;
    // The remainder takes the sign of the time: -1 ms becomes day -1 at 23:59:59.999 rather than a
    // negative time on day 0.
    if (inDay < 0) {
        inDay += DayMs;
        --days;
    }
    const Civil date = civilFromDays(days);
    QByteArray text(24, Qt::Uninitialized);
    char *at = text.data();
    putDigits(at, date.year, 4);
    at[4] = '-';
    putDigits(at + 5, date.month, 2);
    at[7] = '-';
    putDigits(at + 8, date.day, 2);
    at[10] = 'T';
    putDigits(at + 11, inDay / 3600000, 2);
    at[13] = ':';
    putDigits(at + 14, inDay / 60000 % 60, 2);
    at[16] = ':';
    putDigits(at + 17, inDay / 1000 % 60, 2);
    at[19] = '.';
    putDigits(at + 20, inDay % 1000, 3);
    at[23] = 'Z';
    return text;
}

std::optional<qint64> parse(QByteArrayView text)
{
    if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    const qint64 year = digits(text, 0, 4);
    const qint64 month = digits(text, 5, 2);
    const qint64 day = digits(text, 8, 2);
    const qint64 hour = digits(text, 11, 2);
    const qint64 minute = digits(text, 14, 2);
    const qint64 second = digits(text, 17, 2);
    const qint64 millisecond = digits(text, 20, 3);
    // digits() gives -1 for a non-digit, which is below each lower bound here, so one test covers
    // both.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59 || millisecond < 0)
        return std::nullopt;
    // Must follow the month check, because daysInMonth() indexes its table with the month.
    if (day > qint64(daysInMonth(year, unsigned(month))))
        return std::nullopt;
    const qint64 days = daysFromCivil(year, unsigned(month), unsigned(day));
    return days * DayMs + hour * 3600000 + minute * 60000 + second * 1000 + millisecond;
}

}
