/*
 * Joins cells into one row, looking through a cell first and quoting it where a reader would
 * otherwise end it too early or take its quote for an opening one.
 */
#include "core/exchange/csvtable.h"

namespace CsvTable {

namespace {

const QChar Quote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool needsQuotes(const QString &cell, QChar separator)
{
    for (QChar c : cell) {
        if (c == separator || c == Quote || isLineEnd(c))
            return true;
    }
    return false;
}

}

QString row(const QStringList &cells, QChar separator, bool quoted)
{
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text.append(separator);
        // The cell a"b is written as "a""b". Without `quoted` the caller has to take separators
        // and line breaks out first.
        if (quoted && needsQuotes(cells[i], separator)) {
            QString cell = cells[i];
            cell.replace(Quote, QLatin1String("\"\""));
            text.append(Quote + cell + Quote);
        } else {
            text.append(cells[i]);
        }
    }
    return text;
}

}
