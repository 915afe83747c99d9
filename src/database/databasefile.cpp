/*
 * Joins whole-file access to the .dtb parser and writer: load() returns a default outcome for an
 * unreadable path, and save() passes on the write's status.
 */
#include "databasefile.h"

#include "databasereader.h"
#include "databasewriter.h"

#include "platform/wholefile.h"

namespace DatabaseFile {

LoadOutcome load(const QString &path)
{
    const std::optional<QByteArray> bytes = WholeFile::read(path);
    if (!bytes)
        return LoadOutcome();
    return DatabaseReader::read(*bytes);
}

SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used)
{
    return SafeWrite::writeFile(path, DatabaseWriter::write(db, used)).status;
}

}
