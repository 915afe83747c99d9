#pragma once

#include "core/database/databasereader.h"
#include "core/database/termdatabase.h"
#include "core/database/textencoding.h"

#include "core/platform/safewrite.h"

#include <QString>

// Reading and writing .dtb files on disk. No boxes are shown here: the caller reports failures.
namespace DatabaseFile {

// ok is false when the path is not a readable regular file of at most SafeRead::MostBytes,
// holds no description line, or memory ran out while reading it; problem says which.
using LoadOutcome = DatabaseReader::ReadResult;

LoadOutcome load(const QString &path);

using SaveStatus = SafeWrite::Status;

// Writes through SafeWrite, so a failed save leaves the old file whole.
SafeWrite::Result write(const QString &path, const TermDatabase &db, TextEncoding *used = nullptr);
// The same, when only whether it worked matters.
SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used = nullptr);

// Whether both paths name one file that exists, also through a link or another spelling of the
// path ("./a.dtb", "x/../a.dtb").
bool sameFile(const QString &first, const QString &second);
// How many terms writing `db` to `path` would lose: the terms its read left unread, when `path`
// is the file they are in; else 0.
int termsLostByWriting(const TermDatabase &db, const QString &path);

}
