#include "databasefile.h"

#include "databasereader.h"
#include "databasewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DatabaseFile {

LoadOutcome load(const QString &path)
{
    LoadOutcome outcome;
    // Only regular files: a directory, a device or a pipe could never be read to its end.
    if (!QFileInfo(path).isFile())
        return outcome;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return outcome;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return outcome;
    return DatabaseReader::read(bytes);
}

SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used)
{
    if (QFileInfo(path).isDir())
        return SaveStatus::CannotCreate;
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered flush can
    // lose the rest of the bytes without an error, and commit() would then report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveStatus::CannotCreate;
    const QByteArray bytes = DatabaseWriter::write(db, used);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return SaveStatus::WriteFailed;
    }
    if (file.commit())
        return SaveStatus::Saved;
    // A complete temporary file that cannot take the old file's place: the old file cannot be
    // replaced, which is a creation failure rather than a short write.
    return file.error() == QFileDevice::RenameError ? SaveStatus::CannotCreate
                                                    : SaveStatus::WriteFailed;
}

}
