/*
 * Joins the file access of SafeRead and SafeWrite to DatabaseReader and DatabaseWriter, which turn
 * bytes into a TermDatabase and back, and hands file problems to the caller as values.
 */
#include "core/database/databasefile.h"

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"

#include "core/platform/saferead.h"

#include <QFileInfo>

#include <new>

namespace DatabaseFile {

LoadOutcome load(const QString &path)
{
    LoadOutcome failed;
    const SafeRead::Result file = SafeRead::read(path);
    if (!file.bytes) {
        failed.problem = file.problem;
        failed.systemText = file.systemText;
        return failed;
    }
    try {
        return DatabaseReader::read(*file.bytes);
    } catch (const std::bad_alloc &) {
        // What was parsed so far is dropped: `failed` still holds an empty database.
        failed.problem = FileProblem::OutOfMemory;
        return failed;
    }
}

SafeWrite::Result write(const QString &path, const TermDatabase &db, TextEncoding *used)
{
    return SafeWrite::writeFile(path, DatabaseWriter::write(db, used));
}

SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used)
{
    return write(path, db, used).status;
}

bool sameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    // The canonical path of a missing file is empty; without the test below, two missing files
    // would count as the same.
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

int termsLostByWriting(const TermDatabase &db, const QString &path)
{
    // The count is tested first, so the disk is asked only when terms were left unread.
    return db.UnreadTermCount > 0 && sameFile(path, db.UnreadTermsPath) ? db.UnreadTermCount : 0;
}

}
