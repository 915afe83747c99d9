#include "pdf/statisticspdf.h"

#include "pdf/statisticscharts.h"

#include "core/memory/statisticstext.h"
#include "core/platform/safewrite.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace StatisticsPdf {

namespace {

constexpr qreal MarginMillimetres = 18;

QFont chartFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    return font;
}

// The hardest terms in columns, a header row in bold.
void paintTable(QPainter &painter, const QRectF &area, const QList<QStringList> &rows, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal line = metrics.height() * 1.3;
    const QList<qreal> shares = {0.36, 0.28, 0.11, 0.12, 0.13};
    QFont bold = font;
    bold.setBold(true);
    qreal y = area.top();
    for (qsizetype row = 0; row < rows.size() && y + line <= area.bottom(); ++row) {
        painter.setFont(row == 0 ? bold : font);
        qreal x = area.left();
        for (qsizetype column = 0; column < rows[row].size() && column < shares.size(); ++column) {
            const qreal width = area.width() * shares[column];
            const Qt::Alignment align = column >= 2 ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(QRectF(x, y, width - metrics.averageCharWidth(), line), align | Qt::AlignVCenter,
                             metrics.elidedText(rows[row][column], Qt::ElideRight, width - metrics.averageCharWidth()));
            x += width;
        }
        y += line;
    }
}

}

QByteArray render(const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(u"Vocabrix"_s);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                         QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                                                   MarginMillimetres),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const QFont font(chartFont(), &writer);
        const StatisticsCharts::Colours colours = StatisticsCharts::Colours::forBackground(Qt::white, Qt::black);
        const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        QFont heading = font;
        heading.setPointSizeF(font.pointSizeF() * 1.5);
        heading.setBold(true);
        const qreal headingHeight = QFontMetricsF(heading).height() * 1.5;
        painter.setFont(heading);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                         title);

        const qreal gap = QFontMetricsF(font).height();
        const qreal chartHeight = (page.height() - headingHeight - gap * qreal(AllStatisticsCharts.size() - 1))
                                  / qreal(AllStatisticsCharts.size());
        qreal y = page.top() + headingHeight;
        for (StatisticsChart chart : AllStatisticsCharts) {
            StatisticsCharts::paint(chart, painter, QRectF(page.left(), y, page.width(), chartHeight), figures, colours,
                                    font);
            y += chartHeight + gap;
        }

        if (!writer.newPage())
            return {};
        painter.setFont(heading);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                         StatisticsText::hardestTitle());
        paintTable(painter, page.adjusted(0, headingHeight, 0, 0), StatisticsText::hardestTable(figures), font);
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

bool write(const QString &path, const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title)
{
    const QByteArray bytes = render(figures, pageSize, title);
    return !bytes.isEmpty() && SafeWrite::writeFile(path, bytes).ok();
}

}
