#include "core/platform/safewrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace SafeWrite {

Result writeFile(const QString &path, const QByteArray &bytes)
{
    // Without a name QSaveFile would write its temporary file into the working folder.
    if (path.isEmpty())
        return {Status::CannotCreate, QStringLiteral("No file name was given")};
    // A folder is never replaced by a file.
    if (QFileInfo(path).isDir())
        return {Status::CannotCreate, QStringLiteral("A folder stands at %1").arg(path)};
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered flush can
    // lose the rest of the bytes without an error, and commit() would then report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Status::CannotCreate, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {Status::WriteFailed, error};
    }
    if (file.commit())
        return {};
    // A complete temporary file that cannot take the old file's place: the old file cannot be
    // replaced, which is a creation failure rather than a short write.
    return {file.error() == QFileDevice::RenameError ? Status::CannotCreate : Status::WriteFailed,
            file.errorString()};
}

}
