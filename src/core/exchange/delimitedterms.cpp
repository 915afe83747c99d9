#include "core/exchange/delimitedterms.h"

#include "core/exchange/csvtable.h"
#include "core/exchange/exchangemessages.h"
#include "core/exchange/importedterms.h"
#include "core/exchange/linebreaks.h"

#include "core/database/dtbrules.h"
#include "core/database/termlines.h"
#include "core/database/textcodec.h"

#include <algorithm>

namespace DelimitedTerms {

namespace {

bool isHeader(const CsvTable::Record &record)
{
    const auto cellIs = [&](int i, QLatin1String name) {
        return i < record.cells.size()
               && DtbRules::trimmedFact(record.cells[i]).compare(name, Qt::CaseInsensitive) == 0;
    };
    return cellIs(0, QLatin1String("Term")) && cellIs(1, QLatin1String("Class"));
}

bool isBlankRow(const CsvTable::Record &record)
{
    return std::all_of(record.cells.cbegin(), record.cells.cend(), [](const QString &cell) {
        return DtbRules::trimmedFact(cell).isEmpty();
    });
}

// A TSV cell: its tabs and line breaks are blanks.
QString tsvCell(QString value, bool &tabs, bool &lineBreaks)
{
    if (value.contains(QLatin1Char('\t'))) {
        tabs = true;
        value.replace(QLatin1Char('\t'), QLatin1Char(' '));
    }
    if (DtbRules::holdsLineBreak(value)) {
        lineBreaks = true;
        value = LineBreaks::joined(value);
    }
    return value;
}

}

ImportResult read(const QByteArray &bytes, Layout layout, const QString &fallbackClass,
                  const QString &description)
{
    const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
    const CsvTable::Table table = CsvTable::parse(decoded.text, layout.separator, layout.quoted);
    ImportedTerms terms(ImportedTerms::Records::Rows, ImportedTerms::Facts::Stored, fallbackClass);
    const bool withHeader = !table.records.isEmpty() && isHeader(table.records.front());
    for (qsizetype i = withHeader ? 1 : 0; i < table.records.size(); ++i) {
        const CsvTable::Record &record = table.records[i];
        if (isBlankRow(record))
            continue;
        const QString term = record.cells.value(0);
        if (withHeader)
            terms.add(record.row, term, record.cells.value(1), record.cells.mid(2));
        else
            terms.add(record.row, term, std::nullopt, record.cells.mid(1));
    }
    if (table.unclosedQuote)
        terms.report(ExchangeMessages::unclosedQuote(terms.where(table.records.back().row)));
    return terms.take(description, decoded.encoding);
}

ExportResult write(const TermDatabase &db, Layout layout)
{
    QList<QStringList> rows;
    qsizetype factColumns = 0;
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        QStringList row{term.Term, term.Class};
        for (QStringView fact : writtenFacts(term))
            row.append(fact.toString());
        factColumns = std::max(factColumns, row.size() - 2);
        rows.append(row);
    }

    QStringList header{QStringLiteral("Term"), QStringLiteral("Class")};
    for (qsizetype k = 1; k <= factColumns; ++k)
        header.append(QStringLiteral("Fact %1").arg(k));

    ExportResult result;
    const QLatin1String lineEnd("\r\n");
    QString text = CsvTable::row(header, layout.separator, layout.quoted) + lineEnd;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList &row = rows[i];
        row.resize(header.size());
        if (!layout.quoted) {
            bool tabs = false;
            bool lineBreaks = false;
            for (QString &cell : row)
                cell = tsvCell(cell, tabs, lineBreaks);
            // The header is row 1.
            const QString where = QStringLiteral("Row %1 (\"%2\")").arg(i + 2).arg(row[0]);
            if (tabs)
                result.report.append(ExchangeMessages::tabsReplaced(where));
            if (lineBreaks)
                result.report.append(ExchangeMessages::lineBreaksReplaced(where));
        }
        text.append(CsvTable::row(row, layout.separator, layout.quoted) + lineEnd);
    }
    result.bytes = text.toUtf8();
    return result;
}

}
