#pragma once

#include "core/exchange/exportresult.h"
#include "core/exchange/importresult.h"

#include "core/database/termdatabase.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// Importing the terms of other programs' files into a database, and exporting a database for
// them: CSV and TSV tables, Anki's notes in plain text and its packages, KVTML (KWordQuiz,
// Parley).
namespace Exchange {

enum class Format { Csv, Tsv, Anki, Kvtml, AnkiPackage };

// By the file name's extension, in any case: ".csv", ".tsv", ".kvtml", ".txt" for Anki's notes,
// ".apkg" and ".colpkg" for its packages.
std::optional<Format> formatFromFileName(const QString &fileName);
// By the name a user types: "csv", "tsv", "anki", "kvtml", "apkg" (or "colpkg"), in any case.
std::optional<Format> formatFromName(const QString &name);
QString formatName(Format format);

struct ImportOptions
{
    // The class of the terms whose record names none; by default the file's base name.
    std::optional<QString> className;
    // Anki packages: a note's tags become its last fact.
    bool tagsAsFact = false;
};

// `fileName` names the file the bytes come from: its base name is the description (unless the
// file has a title of its own) and the class of terms that have none.
ImportResult importData(const QByteArray &bytes, Format format, const QString &fileName,
                        const ImportOptions &options);
// Reads the file at `path` whole; a file that cannot be read gives an error.
ImportResult importFile(const QString &path, Format format, const ImportOptions &options);

// Why a file of that name is not to be written in that format, if it is not: an Anki package
// named ".colpkg", which Anki would open as a whole collection in place of the user's own.
std::optional<QString> exportRefused(const QString &path, Format format);
// `exportTime` is when an Anki package's notes were last changed, so Anki takes them as newer
// than the ones it has from an earlier export.
ExportResult exportDatabase(const TermDatabase &db, Format format,
                            const QDateTime &exportTime = QDateTime::currentDateTimeUtc());

}
