#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

class DocumentLines;

// The generated documents as PDF: their lines as the text file holds them, in a fixed-pitch
// font so the columns the tabs make stay aligned, wrapped to the page width. A block of lines
// (a term with its facts, a question with its choices) moves to the next page whole when it
// fits there; a block that starts a page (the answer key) does so.
namespace PdfDocument {

// Letter for paper of 216 x 279 mm, A4 for any other.
QPageSize pageSizeFor(int widthMillimetres, int heightMillimetres);
// The paper of the user's locale (LC_PAPER): Letter or A4.
QPageSize systemPageSize();

// The PDF of `lines` on pages of `pageSize`, titled `title`.
QByteArray render(const DocumentLines &lines, const QPageSize &pageSize, const QString &title);
// Replaces the file at `path` whole, or leaves it as it was; false when it could not be written.
bool write(const QString &path, const DocumentLines &lines, const QPageSize &pageSize);

}
