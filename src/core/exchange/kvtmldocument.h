#pragma once

#include "core/exchange/devicepieces.h"
#include "core/exchange/exportresult.h"
#include "core/exchange/importresult.h"

#include "core/database/termdatabase.h"

#include <QByteArray>
#include <QString>

// The XML vocabulary files of KWordQuiz and Parley (KVTML 2.0, and the <e>/<o>/<t> entries of
// the first version).
namespace KvtmlDocument {

// The description is <information><title>, else `fallbackDescription`. Each entry's translation
// with the lowest id is the term; the texts of its other translations, and the comment, example
// and paraphrase of every translation, are its facts in the order of the document. Its class is
// the name of the innermost lesson that holds it, else `fallbackClass`. An entry whose term has
// no text is left out and reported. A file that is no well-formed KVTML gives an error. The
// text of an element is all the text inside it, its elements too; a document whose elements
// nest more than 10,000 deep gives an error, so that no file takes memory many times its size.
// The encoding
// is the one the file declares or marks (UTF-8 when it says none); a file that declares UTF-8
// but holds other bytes is read as Windows-1252, and the report says so.
ImportResult read(DevicePieces &pieces, const QString &fallbackClass, const QString &fallbackDescription);

// KVTML 2.0 in UTF-8: the description as title, the identifiers "Term" and "Definition", one
// entry per term with the term as translation 0 and its facts, without their subcategory
// prefixes and one a line, as translation 1, and one lesson per class in the order the classes
// first appear.
ExportResult write(const TermDatabase &db);

}
