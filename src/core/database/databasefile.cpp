#include "core/database/databasefile.h"

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"

#include "core/platform/saferead.h"

#include <new>

namespace DatabaseFile {

LoadOutcome load(const QString &path)
{
    const std::optional<QByteArray> bytes = SafeRead::readFile(path);
    if (!bytes)
        return {};
    try {
        return DatabaseReader::read(*bytes);
    } catch (const std::bad_alloc &) {
        return {};
    }
}

SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used)
{
    return SafeWrite::writeFile(path, DatabaseWriter::write(db, used)).status;
}

}
