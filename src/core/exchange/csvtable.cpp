#include "core/exchange/csvtable.h"

namespace CsvTable {

namespace {

const QChar Quote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

class Parser
{
public:
    Parser(QStringView text, QChar separator, bool quoted)
        : m_text(text), m_separator(separator), m_quoted(quoted)
    {
    }

    Table run()
    {
        while (m_at < m_text.size()) {
            if (m_atCellStart && m_quoted && m_text[m_at] == Quote) {
                readQuoted();
                continue;
            }
            const QChar c = m_text[m_at];
            if (c == m_separator) {
                endCell();
                ++m_at;
            } else if (isLineEnd(c)) {
                endRecord();
                skipLineEnd();
            } else {
                m_cell.append(c);
                m_atCellStart = false;
                m_recordOpen = true;
                ++m_at;
            }
        }
        if (m_recordOpen)
            endRecord();
        return std::move(m_table);
    }

private:
    // From the opening quote to the closing one; m_at stops after it, at the end of the text
    // for a cell that has none.
    void readQuoted()
    {
        m_recordOpen = true;
        m_atCellStart = false;
        ++m_at;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c == Quote) {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == Quote) {
                    m_cell.append(Quote);
                    m_at += 2;
                    continue;
                }
                ++m_at;
                return;
            }
            if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !nextIs(QLatin1Char('\n'))))
                ++m_line;
            m_cell.append(c);
            ++m_at;
        }
        m_table.unclosedQuote = true;
    }

    bool nextIs(QChar c) const { return m_at + 1 < m_text.size() && m_text[m_at + 1] == c; }

    void skipLineEnd()
    {
        if (m_text[m_at] == QLatin1Char('\r') && nextIs(QLatin1Char('\n')))
            ++m_at;
        ++m_at;
        ++m_line;
        m_recordLine = m_line;
    }

    void endCell()
    {
        m_cells.append(m_cell);
        m_cell.clear();
        m_atCellStart = true;
        m_recordOpen = true;
    }

    void endRecord()
    {
        m_cells.append(m_cell);
        m_cell.clear();
        m_table.records.append({m_row, m_recordLine, m_cells});
        m_cells.clear();
        m_atCellStart = true;
        m_recordOpen = false;
        ++m_row;
    }

    QStringView m_text;
    QChar m_separator;
    bool m_quoted;
    qsizetype m_at = 0;
    int m_row = 1;
    int m_line = 1;
    int m_recordLine = 1;
    bool m_atCellStart = true;
    // Something of the record has been read: a character, a separator or a quote.
    bool m_recordOpen = false;
    QString m_cell;
    QStringList m_cells;
    Table m_table;
};

bool needsQuotes(const QString &cell, QChar separator)
{
    for (QChar c : cell) {
        if (c == separator || c == Quote || isLineEnd(c))
            return true;
    }
    return false;
}

}

Table parse(QStringView text, QChar separator, bool quoted)
{
    return Parser(text, separator, quoted).run();
}

QString row(const QStringList &cells, QChar separator, bool quoted)
{
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text.append(separator);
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
