#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Rows of cells as delimited text: comma-separated values (RFC 4180), tab-separated values and
// the notes of Anki's plain text. CsvReader reads them back.
namespace CsvTable {

// The cells joined by the separator, without a line end. `quoted`: a cell that holds the
// separator, a quote, a CR or a LF is put in quotes, its quotes doubled.
QString row(const QStringList &cells, QChar separator, bool quoted);

}
