#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;

// The PDF writer as every document of the program sets it up: portrait pages of `pageSize`
// with even margins, the title and the program as the creator, a painter begun on it.
namespace PdfRendering {

// What draws the pages; false when a page could not be added.
using PageDrawer = std::function<bool(QPdfWriter &writer, QPainter &painter)>;

// The PDF that `draw` paints, or nothing when it could not be made.
QByteArray render(const QPageSize &pageSize, qreal marginMillimetres, const QString &title, const PageDrawer &draw);

}
