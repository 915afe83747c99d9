#include "core/exchange/exchange.h"

#include "core/exchange/ankinotes.h"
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

constexpr FormatName Formats[] = {
    {Format::Csv, QLatin1String("csv"), QLatin1String("csv")},
    {Format::Tsv, QLatin1String("tsv"), QLatin1String("tsv")},
    {Format::Anki, QLatin1String("anki"), QLatin1String("txt")},
    {Format::Kvtml, QLatin1String("kvtml"), QLatin1String("kvtml")},
};

}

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
    const QFileInfo file(fileName);
    QString name = file.completeBaseName().trimmed();
    if (name.isEmpty())
        name = file.fileName().trimmed();
    if (name.isEmpty())
        name = formatName(format);
    const QString chosenClass = options.className.value_or(QString()).trimmed();
    const QString fallbackClass = chosenClass.isEmpty() ? name : chosenClass;

    switch (format) {
    case Format::Csv:
        return DelimitedTerms::read(pieces, DelimitedTerms::Csv, fallbackClass, name);
    case Format::Tsv:
        return DelimitedTerms::read(pieces, DelimitedTerms::Tsv, fallbackClass, name);
    case Format::Anki:
        return AnkiNotes::read(pieces, fallbackClass, name);
    case Format::Kvtml:
        return KvtmlDocument::read(pieces, fallbackClass, name);
    }
    return {};
}

}

ImportResult importData(const QByteArray &bytes, Format format, const QString &fileName,
                        const ImportOptions &options)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    DevicePieces pieces(buffer);
    return importPieces(pieces, format, fileName, options);
}

ImportResult importFile(const QString &path, Format format, const ImportOptions &options)
{
    ImportResult imported;
    // The file is read a piece at a time: what an import holds is the terms it keeps.
    if (const std::unique_ptr<QFile> file = SafeRead::openFile(path)) {
        DevicePieces pieces(*file);
        imported = importPieces(pieces, format, path, options);
        if (!pieces.failed())
            return imported;
    }
    ImportResult failed;
    failed.error = FileMessages::withCause(ExchangeMessages::readFailed(path), SafeRead::diagnose(path));
    return failed;
}

ExportResult exportDatabase(const TermDatabase &db, Format format)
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
    }
    return {};
}

}
