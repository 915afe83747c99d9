/*
 * Chooses the reader or writer for a format and works out the names an import needs. The text
 * formats share one path, importPieces(), over DevicePieces made from a buffer or from an open
 * file, while Anki packages leave it early because they have readers of their own. The Formats
 * table ties names and extensions to formats for the three lookups. Exporting takes no path, so a
 * caller has to ask exportRefused() before it writes.
 */
#include "core/exchange/exchange.h"

#include "core/exchange/ankinotes.h"
#include "core/exchange/ankipackage.h"
#include "core/exchange/ankipackagemessages.h"
#include "core/exchange/ankipackagewriter.h"
#include "core/exchange/delimitedterms.h"
#include "core/exchange/exchangemessages.h"
#include "core/exchange/kvtmldocument.h"

#include "core/platform/filemessages.h"
#include "core/platform/saferead.h"

#include <QBuffer>
#include <QFileInfo>

namespace Exchange {

namespace {

struct FormatName
{
    Format format;
    QLatin1String name;
    QLatin1String extension;
};

// The order counts: formatName() takes the first entry of a format, so a package is called "apkg",
// although "colpkg" is known as well.
constexpr FormatName Formats[] = {
    {Format::Csv, QLatin1String("csv"), QLatin1String("csv")},
    {Format::Tsv, QLatin1String("tsv"), QLatin1String("tsv")},
    {Format::Anki, QLatin1String("anki"), QLatin1String("txt")},
    {Format::Kvtml, QLatin1String("kvtml"), QLatin1String("kvtml")},
    {Format::AnkiPackage, QLatin1String("apkg"), QLatin1String("apkg")},
    {Format::AnkiPackage, QLatin1String("colpkg"), QLatin1String("colpkg")},
};

// The description of the terms a file gives and the class of those that name none.
struct FileNames
{
    QString description;
    QString fallbackClass;
};

// Tries the base name, then the whole file name, then the format's name, so the description is not
// empty: "words.de.csv" gives "words.de", and ".csv", whose base name is empty, gives ".csv". A
// class of blanks counts as none chosen.
FileNames namesFor(const QString &fileName, Format format, const ImportOptions &options)
{
    const QFileInfo file(fileName);
    QString name = file.completeBaseName().trimmed();
    if (name.isEmpty())
        name = file.fileName().trimmed();
    if (name.isEmpty())
        name = formatName(format);
    const QString chosenClass = options.className.value_or(QString()).trimmed();
    return {name, chosenClass.isEmpty() ? name : chosenClass};
}

AnkiPackage::Options packageOptions(const FileNames &names, const ImportOptions &options)
{
    return {names.fallbackClass, names.description, options.tagsAsFact};
}

}

// Just the part after the last dot counts, and a name without one matches no entry.
std::optional<Format> formatFromFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    for (const FormatName &known : Formats) {
        if (suffix.compare(known.extension, Qt::CaseInsensitive) == 0)
            return known.format;
    }
    return std::nullopt;
}

std::optional<Format> formatFromName(const QString &name)
{
    for (const FormatName &known : Formats) {
        if (name.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.format;
    }
    return std::nullopt;
}

QString formatName(Format format)
{
    for (const FormatName &known : Formats) {
        if (known.format == format)
            return known.name;
    }
    return {};
}

namespace {

ImportResult importPieces(DevicePieces &pieces, Format format, const QString &fileName, const ImportOptions &options)
{
    const FileNames names = namesFor(fileName, format, options);
    const QString &name = names.description;
    const QString &fallbackClass = names.fallbackClass;

    switch (format) {
    case Format::Csv:
        return DelimitedTerms::read(pieces, DelimitedTerms::Csv, fallbackClass, name);
    case Format::Tsv:
        return DelimitedTerms::read(pieces, DelimitedTerms::Tsv, fallbackClass, name);
    case Format::Anki:
        return AnkiNotes::read(pieces, fallbackClass, name);
    case Format::Kvtml:
        return KvtmlDocument::read(pieces, fallbackClass, name);
    case Format::AnkiPackage:
        // A zip is no stream of text: importData() and importFile() read packages themselves.
        break;
    }
    return {};
}

}

ImportResult importData(const QByteArray &bytes, Format format, const QString &fileName,
                        const ImportOptions &options)
{
    if (format == Format::AnkiPackage)
        return AnkiPackage::readBytes(bytes, fileName, packageOptions(namesFor(fileName, format, options), options));
    // The data goes in before open(), since QBuffer does not take new data while it is open. The
    // buffer is declared before the pieces that refer to it and so outlives them.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    DevicePieces pieces(buffer);
    return importPieces(pieces, format, fileName, options);
}

ImportResult importFile(const QString &path, Format format, const ImportOptions &options)
{
    // A package is read member by member, so its media are never loaded.
    if (format == Format::AnkiPackage)
        return AnkiPackage::readFile(path, packageOptions(namesFor(path, format, options), options));
    ImportResult imported;
    // The file is read a piece at a time: what an import holds is the terms it keeps.
    if (const std::unique_ptr<QFile> file = SafeRead::openFile(path)) {
        DevicePieces pieces(*file);
        imported = importPieces(pieces, format, path, options);
        // Readers get an empty piece both at the end and after a failure, so a result may look
        // complete though part of the file is absent. The answer of failed() decides after the
        // import, and a partial result is dropped.
        if (!pieces.failed())
            return imported;
    }
    // Reached when the file did not open and when reading it broke off; diagnose() is asked for
    // the cause in both cases.
    ImportResult failed;
    failed.error = FileMessages::withCause(ExchangeMessages::readFailed(path), SafeRead::diagnose(path));
    return failed;
}

std::optional<QString> exportRefused(const QString &path, Format format)
{
    // The file name has to be looked at because "apkg" and "colpkg" are one Format.
    if (format == Format::AnkiPackage && QFileInfo(path).suffix().compare(QLatin1String("colpkg"), Qt::CaseInsensitive) == 0)
        return AnkiPackageMessages::collectionRefused(path);
    return std::nullopt;
}

ExportResult exportDatabase(const TermDatabase &db, Format format, const QDateTime &exportTime)
{
    switch (format) {
    case Format::Csv:
        return DelimitedTerms::write(db, DelimitedTerms::Csv);
    case Format::Tsv:
        return DelimitedTerms::write(db, DelimitedTerms::Tsv);
    case Format::Anki:
        return AnkiNotes::write(db);
    case Format::Kvtml:
        return KvtmlDocument::write(db);
    case Format::AnkiPackage:
        return AnkiPackageWriter::write(db, exportTime);
    }
    return {};
}

}
