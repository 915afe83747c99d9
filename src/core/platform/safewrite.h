#pragma once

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

    bool ok() const { return status == Status::Saved; }
};

Result writeFile(const QString &path, const QByteArray &bytes);

}
