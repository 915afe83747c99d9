#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a whole file at once.
namespace WholeFile {

// The bytes of the regular file at `path`; nothing when there is none or it cannot be read to its
// end. A directory, a device or a pipe is no regular file: it could never be read to its end.
std::optional<QByteArray> read(const QString &path);

}
