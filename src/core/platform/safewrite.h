#pragma once

#include "core/platform/fileproblem.h"

#include <QByteArray>
#include <QString>

// Writing a whole file so that a failure leaves the old one as it was: the bytes go to a
// temporary file beside it, which takes the old file's place only once every byte is written.
namespace SafeWrite {

enum class Status {
    Saved,
    // No file could be made at the path, or the finished one could not take the old one's place.
    CannotCreate,
    // The bytes did not all reach the disk (a full disk, a size limit).
    WriteFailed,
};

struct Result
{
    Status status = Status::Saved;
    // What the system said went wrong; empty once saved.
    QString errorText;
    // Why, as far as the folder and the disk show; Other when only errorText says.
    FileProblem problem = FileProblem::None;

    bool ok() const { return status == Status::Saved; }
};

Result writeFile(const QString &path, const QByteArray &bytes);

// Why a file of `size` bytes cannot be written at `path`, looked for after a write failed:
// a folder in its place, a missing or read-only folder, a read-only file, a disk without the
// room. Other when none of these shows.
FileProblem diagnose(const QString &path, qint64 size = 0);

}
