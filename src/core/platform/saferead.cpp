/*
 * Reads files whole or opens them for piecewise reading, under one size limit. read() does the
 * work and reports a cause, readFile() drops that cause, and openFile() hands the open file to its
 * caller. diagnose() only looks at the file's metadata, so a later read can still fail after it
 * returns None.
 */
#include "core/platform/saferead.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace SafeRead {

namespace {

Result failure(FileProblem problem, const QString &systemText = {})
{
    return {std::nullopt, problem, systemText};
}

// Why a file that QFile could not open cannot be read.
FileProblem openProblem(const QFile &file)
{
    // Only a failed open on a file that the permissions close to us counts as NotReadable;
    // otherwise the system's text carries the cause.
    return file.error() == QFileDevice::OpenError && !QFileInfo(file.fileName()).isReadable() ? FileProblem::NotReadable
                                                                                              : FileProblem::Other;
}

}

FileProblem diagnose(const QString &path)
{
    const QFileInfo info(path);
    // A symbolic link whose target is gone counts as missing too, because exists() follows links.
    if (!info.exists())
        return FileProblem::Missing;
    if (info.isDir())
        return FileProblem::IsAFolder;
    if (!info.isFile())
        return FileProblem::NotAPlainFile;
    if (!info.isReadable())
        return FileProblem::NotReadable;
    if (info.size() > MostBytes)
        return FileProblem::TooLarge;
    return FileProblem::None;
}

Result read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failure(FileProblem::Missing);
    if (info.isDir())
        return failure(FileProblem::IsAFolder);
    // Checked before opening, since opening a pipe can block until a writer appears.
    if (!info.isFile())
        return failure(FileProblem::NotAPlainFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(openProblem(file), file.errorString());
    // Checked before readAll(), so an oversized file is refused without being loaded.
    if (file.size() > MostBytes)
        return failure(FileProblem::TooLarge);
    try {
        QByteArray bytes = file.readAll();
        // readAll() has no failure result of its own; without this check, a partial read would
        // pass as the whole file.
        if (file.error() != QFileDevice::NoError)
            return failure(FileProblem::Other, file.errorString());
        // The file may have grown since its size was taken.
        if (bytes.size() > MostBytes)
            return failure(FileProblem::TooLarge);
        return {std::move(bytes), FileProblem::None, {}};
    } catch (const std::bad_alloc &) {
        return failure(FileProblem::OutOfMemory);
    }
}

std::optional<QByteArray> readFile(const QString &path)
{
    return read(path).bytes;
}

std::unique_ptr<QFile> openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() > MostBytes)
        return nullptr;
    return file;
}

}
