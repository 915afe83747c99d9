#pragma once

#include "core/platform/fileproblem.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Reading a whole file that the user chose or that the program keeps, so that no file can
// exhaust memory: only a regular file (a folder, a device or a pipe could never be read to its
// end) of at most MostBytes, and a failed allocation reads as a failed read.
namespace SafeRead {

inline constexpr qint64 MostBytes = qint64(256) << 20;

struct Result
{
    // Nothing when the file is not a readable regular file of at most MostBytes.
    std::optional<QByteArray> bytes;
    // Why there are no bytes.
    FileProblem problem = FileProblem::None;
    // What the system said when that is all that is known.
    QString systemText;
};

Result read(const QString &path);
// The bytes alone.
std::optional<QByteArray> readFile(const QString &path);

// Why the file at `path` cannot be read whole, as far as looking at it shows: missing, a
// folder, not a plain file, not readable, larger than MostBytes; None when none of these.
FileProblem diagnose(const QString &path);

// The file opened for reading, for a reader that takes it a piece at a time and so never holds
// it whole: nothing when it is not a readable regular file of at most MostBytes. Such a reader
// stops, and fails, once it has read more than MostBytes (the file may grow while it reads).
std::unique_ptr<QFile> openFile(const QString &path);

}
