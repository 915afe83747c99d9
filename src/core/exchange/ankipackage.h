#pragma once

#include "core/exchange/importresult.h"

#include <QByteArray>
#include <QString>

// Anki's packages: a deck (.apkg) or a whole collection (.colpkg), in each layout Anki has
// written. A zip holding the collection as SQLite ("collection.anki2", then
// "collection.anki21"), or zstd-compressed SQLite of schema 18 ("collection.anki21b") with a
// "meta" member naming the layout, which comes first: such a package also holds an old-style
// collection with a single note asking the user to update.
namespace AnkiPackage {

// No member is unpacked to more than this; a package whose collection needs more is refused.
inline constexpr qint64 MostBytes = qint64(1) << 30;

struct Options
{
    // The class of the notes that no deck names; not blank.
    QString fallbackClass;
    QString description;
    // Whether a note's tags become its last fact.
    bool tagsAsFact = false;
};

// Each note a term, in the order of the notes' ids ("Note 1", ...): the note type's sort field
// the term, its other fields the facts, as text (HTML is read as the Anki notes import reads
// it; a cloze deletion is its answer; a sound reference is left out). The class is the deck of
// the note's first card, the last level of a nested deck. Media are not imported; the report
// says how many there are. The reviews of the cards of the terms taken come with them, but
// not those of kinds "manual" and "rescheduled", which are no answers.
ImportResult readFile(const QString &path, const Options &options);
// The same for the package's bytes; `path` names it in messages.
ImportResult readBytes(const QByteArray &bytes, const QString &path, const Options &options);

}
