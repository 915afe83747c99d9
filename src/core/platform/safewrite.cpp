#include "core/platform/safewrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace SafeWrite {

namespace {

Result failure(Status status, const QString &path, qint64 size, const QString &errorText)
{
    return {status, errorText, diagnose(path, size)};
}

}

Result writeFile(const QString &path, const QByteArray &bytes)
{
    // Without a name QSaveFile would write its temporary file into the working folder.
    if (path.isEmpty())
        return {Status::CannotCreate, QStringLiteral("No file name was given"), FileProblem::Other};
    // A folder is never replaced by a file.
    if (QFileInfo(path).isDir())
        return {Status::CannotCreate, QStringLiteral("A folder stands at %1").arg(path), FileProblem::IsAFolder};
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered flush can
    // lose the rest of the bytes without an error, and commit() would then report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(Status::CannotCreate, path, bytes.size(), file.errorString());
    // A short write says nothing of why; writing the rest again either goes on or fails with
    // the system's reason (a full disk, a size limit).
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return failure(Status::WriteFailed, path, bytes.size(), error);
        }
        written += step;
    }
    if (file.commit())
        return {};
    // A complete temporary file that cannot take the old file's place: the old file cannot be
    // replaced, which is a creation failure rather than a short write.
    return failure(file.error() == QFileDevice::RenameError ? Status::CannotCreate : Status::WriteFailed, path,
                   bytes.size(), file.errorString());
}

FileProblem diagnose(const QString &path, qint64 size)
{
    const QFileInfo file(path);
    if (file.isDir())
        return FileProblem::IsAFolder;
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return FileProblem::FolderMissing;
    // The temporary file is made in the folder, which the old file's place is taken from.
    if (!folder.isWritable())
        return FileProblem::FolderReadOnly;
    if (file.exists() && !file.isWritable())
        return FileProblem::FileReadOnly;
    const QStorageInfo disk(folder.absoluteFilePath());
    if (disk.isValid() && disk.bytesAvailable() < std::max<qint64>(size, 1))
        return FileProblem::DiskFull;
    return FileProblem::Other;
}

}
