#pragma once

#include "core/exchange/exportresult.h"

#include "core/database/termdatabase.h"

#include <QDateTime>

// A database as an Anki package in the legacy layout, which current Anki, AnkiDroid and
// AnkiMobile import: a zip of "collection.anki2" (SQLite, schema 11) and an empty "media" list.
namespace AnkiPackageWriter {

// One note a term, of the note type "Vocabrix Basic" (fields Term and Definition, one card
// "{{Term}}" / "{{Definition}}"): the term and its facts without their subcategory prefixes,
// joined by "<br>", as HTML. The notes lie in one deck named after the database's description,
// each in the sub-deck of its class (a term without a class in the deck itself). A note's guid
// comes from the description, the class and the term, so exporting the database again gives
// the same notes, which Anki then updates, as their modification time is `exportTime`. Note
// ids come from the description and follow the order of the terms, so an import of the
// package reads them in that order, and a term that keeps its place keeps its id.
ExportResult write(const TermDatabase &db, const QDateTime &exportTime);

}
