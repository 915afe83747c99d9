#pragma once

#include "core/database/termdatabase.h"
#include "core/database/textencoding.h"

#include <QByteArray>

// The bytes of a .dtb file for a database: the description, three header comment lines, the
// subcategory section when the database has one (also an empty one), then the terms with
// TAB-indented class and facts, one empty line between terms. Every line ends with CR LF.
// Every fact of FactTail is written, also beyond the 100 that a display shows.
namespace DatabaseWriter {

// Written in the database's encoding while the bytes read back as written (see
// TextCodec::encode); `used` receives the encoding the file will be read in.
QByteArray write(const TermDatabase &db, TextEncoding *used = nullptr);

}
