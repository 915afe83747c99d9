#pragma once

#include "databasereader.h"
#include "termdatabase.h"
#include "textencoding.h"

#include <QString>

// Reading and writing .dtb files on disk. No boxes are shown here: the caller reports failures.
namespace DatabaseFile {

// ok is false when the path is not a readable file or holds no description line.
using LoadOutcome = DatabaseReader::ReadResult;

LoadOutcome load(const QString &path);

enum class SaveStatus { Saved, CannotCreate, WriteFailed };

// Writes through a temporary file that replaces the old one only once it is complete, so a
// failed save leaves the old file whole.
SaveStatus save(const QString &path, const TermDatabase &db, TextEncoding *used = nullptr);

}
