#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The times of the study log: UTC with milliseconds, "2026-03-01T09:15:02.123Z", years 0001 to
// 9999, as milliseconds since 1970-01-01 UTC.
namespace LogTime {

QByteArray format(qint64 millisecondsSinceEpoch);
// Exactly that form, a real date and time; nothing for anything else.
std::optional<qint64> parse(QByteArrayView text);

inline constexpr qint64 Earliest = -62135596800000; // 0001-01-01T00:00:00.000Z
inline constexpr qint64 Latest = 253402300799999;   // 9999-12-31T23:59:59.999Z

}
