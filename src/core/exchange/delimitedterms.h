#pragma once

#include "core/exchange/devicepieces.h"
#include "core/exchange/exportresult.h"
#include "core/exchange/importresult.h"

#include "core/database/termdatabase.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// Terms as a table: CSV (commas, cells quoted as RFC 4180 says) and TSV (tabs, nothing quoted).
// The export's header row is "Term,Class,Fact 1,...,Fact N" and its facts are stored ones, with
// their subcategory prefixes. The import reads that layout, its header known by its first two
// cells in any case, and any other table as rows of a term and then its facts.
namespace DelimitedTerms {

struct Layout
{
    QChar separator;
    bool quoted = false;
};

inline constexpr Layout Csv{QLatin1Char(','), true};
inline constexpr Layout Tsv{QLatin1Char('\t'), false};

// Text as ImportText decodes it: UTF-32 or UTF-16 after their byte order marks, else UTF-8 or
// Windows-1252. A row of blank cells is passed over; a row with cells but no term is left out
// and reported. Terms of a table without the header row, and terms of the layout whose class
// cell is blank while they have facts, get `fallbackClass`.
ImportResult read(DevicePieces &pieces, Layout layout, const QString &fallbackClass, const QString &description);

// UTF-8 without a byte order mark, every row as wide as the header. A TSV cell cannot hold a tab
// or a line break: they become blanks, and the report says where.
ExportResult write(const TermDatabase &db, Layout layout);

}
