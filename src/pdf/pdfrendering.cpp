/*
 * Makes a PDF in memory: it sets up the writer, begins a painter, lets the caller's function draw
 * the pages and hands back the bytes, or an empty array if any step fails.
 */
#include "pdf/pdfrendering.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace PdfRendering {

QByteArray render(const QPageSize &pageSize, qreal marginMillimetres, const QString &title, const PageDrawer &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before the buffer is read, so the
        // bytes are complete.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(u"Vocabrix"_s);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                         QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres,
                                                   marginMillimetres),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.setPen(Qt::black);
        if (!draw(writer, painter)) {
            painter.end();
            return {};
        }
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

}
