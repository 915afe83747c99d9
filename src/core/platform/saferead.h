#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a whole file that the user chose or that the program keeps, so that no file can
// exhaust memory: only a regular file (a folder, a device or a pipe could never be read to its
// end) of at most MostBytes, and a failed allocation reads as a failed read.
namespace SafeRead {

inline constexpr qint64 MostBytes = qint64(256) << 20;

// The bytes of the file; nothing when it is not a readable regular file of at most MostBytes.
std::optional<QByteArray> readFile(const QString &path);

}
