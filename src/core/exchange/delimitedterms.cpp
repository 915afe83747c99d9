/*
 * Turns the steps of CsvReader into records of ImportedTerms, and a database into rows of
 * CsvTable. Reading keeps one row's term and class aside until the row ends, while facts go on to
 * the collector as they come. Writing gathers the rows first, because the header can be written
 * only once the widest row is known.
 */
#include "core/exchange/delimitedterms.h"

#include "core/exchange/csvreader.h"
#include "core/exchange/csvtable.h"
#include "core/exchange/exchangemessages.h"
#include "core/exchange/importedterms.h"
#include "core/exchange/importtext.h"
#include "core/exchange/linebreaks.h"

#include "core/database/dtbrules.h"
#include "core/database/termlines.h"

#include <algorithm>

namespace DelimitedTerms {

namespace {

// The first row of the exported layout: "Term" and "Class", in any case, blanks around.
bool isHeader(const QString &first, const QString &second)
{
    const auto is = [](const QString &cell, QLatin1String name) {
        return DtbRules::trimmedFact(cell).compare(name, Qt::CaseInsensitive) == 0;
    };
    return is(first, QLatin1String("Term")) && is(second, QLatin1String("Class"));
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

ImportResult read(DevicePieces &pieces, Layout layout, const QString &fallbackClass, const QString &description)
{
    ImportText text(pieces);
    CsvReader reader(text, layout.separator.unicode(), layout.quoted);
    ImportedTerms terms(ImportedTerms::Records::Rows, ImportedTerms::Facts::Stored, fallbackClass);
    bool withHeader = false;
    // The row being read: the cells it has had, its term and class cells, whether every cell
    // was blank, and whether it is the header.
    qsizetype column = 0;
    QString term;
    QString className;
    bool blank = true;
    bool header = false;
    QString cell;
    // next() clears `cell` at its start, so the cell may be moved out of it in the loop's body.
    for (CsvReader::Step step; (step = reader.next(cell)) != CsvReader::Step::TextEnd;) {
        // A header or blank row has begun a record too, and is passed over by not finishing it.
        // The class goes along only under a header: an empty one then says that the cell was
        // blank, nullopt that the table has no such column.
        if (step == CsvReader::Step::RowEnd) {
            if (!header && !blank)
                terms.finishRecord(std::move(term), withHeader ? std::optional<QString>(className) : std::nullopt);
            column = 0;
            term.clear();
            className.clear();
            blank = true;
            header = false;
            continue;
        }
        blank = blank && DtbRules::trimmedFact(cell).isEmpty();
        // For the row "Term,Class,Fact 1", column 0 puts "Term" in `term`, column 1 sets both
        // flags, and column 2 meets no branch that takes it. In later rows column 1 is then the
        // class; without a header it is the first fact.
        if (column == 0) {
            terms.beginRecord(reader.row());
            term = std::move(cell);
        } else if (column == 1 && reader.row() == 1 && isHeader(term, cell)) {
            withHeader = header = true;
        } else if (column == 1 && withHeader) {
            className = std::move(cell);
        } else if (!header) {
            terms.addFacts(std::move(cell));
        }
        ++column;
    }
    // An open quote takes the rest of the text, so row() still names the row it stands in.
    if (reader.unclosedQuote())
        terms.report(ExchangeMessages::unclosedQuote(terms.where(reader.row())));
    return terms.take(description, text.databaseEncoding());
}

ExportResult write(const TermDatabase &db, Layout layout)
{
    QList<QStringList> rows;
    qsizetype factColumns = 0;
    // The records in TermTable start at 1.
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        QStringList row{term.Term, term.Class};
        for (QStringView fact : writtenFacts(term))
            row.append(fact.toString());
        // The first two cells are the term and the class.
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
        // Short rows are filled up with empty cells: with three fact columns the header has five
        // cells, and a term with one fact gets two more.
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
