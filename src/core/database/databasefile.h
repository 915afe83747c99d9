#pragma once

#include "core/database/databasereader.h"
#include "core/database/termdatabase.h"
#include "core/database/textencoding.h"

#include "core/platform/safewrite.h"

#include <QString>

// Reading and writing .dtb files on disk. No boxes are shown here: the caller reports failures.
namespace DatabaseFile {

// ok is false when the path is not a readable regular file of at most SafeRead::MostBytes,
// holds no description line, or memory ran out while reading it.
using LoadOutcome = DatabaseReader::ReadResult;

LoadOutcome load(const QString &path);

using SaveStatus = SafeWrite::Status;

// Writes through SafeWrite, so a failed save leaves the old file whole.
SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used = nullptr);

}
