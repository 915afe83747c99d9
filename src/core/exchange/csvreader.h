#pragma once

#include "core/exchange/importtext.h"

#include <QChar>
#include <QString>

// The cells of delimited text one at a time, row after row: comma-separated values (RFC 4180),
// tab-separated values and the notes of Anki's plain text. A row ends at CR LF, a lone CR or a
// lone LF; a line break after the last row adds no row, and an empty line is a row of one
// empty cell. Nothing is kept but the cell being read, so a table of any size takes no memory.
//
// `quoted`: a cell that begins with a double quote runs to the next quote that is not doubled,
// separators and line breaks inside it being text and "" standing for one quote; what follows
// the closing quote up to the separator is kept as it stands. Without `quoted` a quote is text
// like any other character.
class CsvReader
{
public:
    enum class Step { Cell, RowEnd, TextEnd };

    // `separator` is one whole character, also one outside the Basic Multilingual Plane.
    CsvReader(ImportText &text, char32_t separator, bool quoted);

    // Cell: `cell` is the next cell of the row. RowEnd: the row has no more cells. TextEnd: no
    // rows are left.
    Step next(QString &cell);

    // The row being read, 1-based: its place among the rows and the line it starts on.
    int row() const { return m_row; }
    int line() const { return m_rowLine; }
    // The last row's quoted cell had no closing quote and so took the rest of the text.
    bool unclosedQuote() const { return m_unclosedQuote; }

private:
    bool atSeparator();
    bool atLineEnd();
    void readQuoted(QString &cell);
    void skipLineEnd();

    ImportText &m_text;
    QChar m_separator[2];
    qsizetype m_separatorSize = 1;
    bool m_quoted;
    int m_row = 0;
    int m_line = 1;
    int m_rowLine = 1;
    bool m_inRow = false;
    // The last cell ended at a line end or at the end of the text, which ends the row.
    bool m_rowEnds = false;
    bool m_unclosedQuote = false;
};
