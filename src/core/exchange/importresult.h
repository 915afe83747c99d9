#pragma once

#include "core/database/termdatabase.h"
#include "core/exchange/importedreview.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What an import of another program's file gave.
struct ImportResult
{
    // An untitled database (no path, no file name, neither loaded nor saved) whose description is
    // the file's title or name. Every value is one the .dtb file carries: written and read back,
    // it gives the same terms.
    TermDatabase database;
    // One line for every value the import changed and every row, note or entry it left out,
    // each naming where it stands in the file: the first ImportedTerms::ReportLimit lines about
    // records, and every line about the file as a whole.
    QStringList report;
    // Lines about records after the first ImportedTerms::ReportLimit, counted but not kept.
    qsizetype reportLeftOut = 0;
    // Rows, notes or entries that gave no term: those without one and those beyond the limit.
    int skipped = 0;
    // TermLimit terms were taken and the file held more.
    bool limitReached = false;
    // The review history the file holds for the terms taken (an Anki package's), oldest first.
    QList<ImportedReview> reviews;
    // Set when the file could not be read at all; nothing was imported then.
    std::optional<QString> error;
};
