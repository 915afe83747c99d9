#pragma once

#include "core/exchange/devicepieces.h"
#include "core/exchange/exportresult.h"
#include "core/exchange/importresult.h"

#include "core/database/termdatabase.h"

#include <QByteArray>
#include <QString>

// Anki's notes in plain text: header lines ("#separator:tab", "#html:true", "#tags column:3",
// ...) and then one note a row, its fields cut at the separator and quoted as in CSV where they
// need it.
namespace AnkiNotes {

// Text as ImportText decodes it. The header lines are the lines at the start that read
// "#key:value", the key at most 64 characters; those read are "#separator:" (tab, comma,
// semicolon, space, pipe, colon or a character), "#html:", "#deck:", "#tags:" and the columns of
// tags, deck, note type and guid ("#tags column:N", counted from 1), which hold no facts; a
// later line of the same key wins. Without a header the separator is a tab and the fields are
// text. The first other field is the term, the rest are its facts; with HTML, a line break or a
// block cuts a field into facts. The class is the deck column, else the deck of the header, else
// the first tag (an "_" in it a blank), else `fallbackClass`. Rows are named by the line they
// start on.
ImportResult read(DevicePieces &pieces, const QString &fallbackClass, const QString &description);

// Notes Anki imports as its Basic note type, in UTF-8: the term, the facts without their
// subcategory prefixes joined by "<br>", as HTML, and the class as the one tag (its blanks "_"),
// after the lines "#separator:tab", "#html:true" and "#tags column:3".
ExportResult write(const TermDatabase &db);

}
