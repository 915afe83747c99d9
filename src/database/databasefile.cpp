#include "databasefile.h"

#include "databasereader.h"
#include "databasewriter.h"

#include <QFile>
#include <QFileInfo>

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
    return SafeWrite::writeFile(path, DatabaseWriter::write(db, used)).status;
}

}
