#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Rows of cells in delimited text: comma-separated values (RFC 4180), tab-separated values and
// the notes of Anki's plain text. A row ends at CR LF, a lone CR or a lone LF.
namespace CsvTable {

struct Record
{
    // 1-based: the record's place among the rows, and the line of the text it starts on.
    int row = 0;
    int line = 0;
    QStringList cells;
};

struct Table
{
    QList<Record> records;
    // The last record's quoted cell had no closing quote and so took the rest of the text.
    bool unclosedQuote = false;
};

// `quoted`: a cell that begins with a double quote runs to the next quote that is not doubled,
// separators and line breaks inside it being text and "" standing for one quote; what follows
// the closing quote up to the separator is kept as it stands. Without `quoted` a quote is text
// like any other character. A line break after the last row adds no row.
Table parse(QStringView text, QChar separator, bool quoted);

// The cells joined by the separator, without a line end. `quoted`: a cell that holds the separator,
// a quote, a CR or a LF is put in quotes, its quotes doubled.
QString row(const QStringList &cells, QChar separator, bool quoted);

}
