/*
 * Lays the statistics out page by page and turns them into PDF bytes, which write then saves to a
 * file. The drawing is a callback given to PdfRendering::render, which supplies the writer and the
 * painter. One running position, y, moves down from the charts to the table, and the callback
 * returns false as soon as a new page cannot be started.
 */
#include "pdf/statisticspdf.h"

#include "pdf/pdfrendering.h"
#include "pdf/statisticscharts.h"

#include "core/memory/statisticstext.h"
#include "core/platform/safewrite.h"

#include <QFont>
#include <QFontMetricsF>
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
    // The shares add up to 1, so the five columns fill the width: in an area 1000 wide they start
    // at 0, 360, 640, 750 and 870.
    const QList<qreal> shares = {0.36, 0.28, 0.11, 0.12, 0.13};
    QFont bold = font;
    bold.setBold(true);
    qreal y = area.top();
    // A row is drawn only when it fits whole; rows past the bottom are dropped, not carried over.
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
    return PdfRendering::render(pageSize, MarginMillimetres, title, [&](QPdfWriter &writer, QPainter &painter) {
        // Binding the font to the writer gives metrics in the writer's resolution, the unit of
        // page and of the heights below.
        const QFont font(chartFont(), &writer);
        const QFontMetricsF metrics(font);
        const StatisticsCharts::Colours colours = StatisticsCharts::Colours::forBackground(Qt::white, Qt::black);
        const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        QFont heading = font;
        heading.setPointSizeF(font.pointSizeF() * 1.5);
        heading.setBold(true);
        const qreal headingHeight = QFontMetricsF(heading).height() * 1.5;
        // Draws at the top of the painter's coordinates and leaves the pen black, which paintTable
        // relies on because it sets none.
        const auto drawHeading = [&](const QString &text) {
            painter.setFont(heading);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                             text);
        };

        // The charts of columns share the first page; accuracy by class, a row for each class,
        // follows on pages of its own as long as it needs.
        drawHeading(title);
        const QList<StatisticsChart> columnCharts = {StatisticsChart::AnswersPerDay, StatisticsChart::DueForecast,
                                                     StatisticsChart::Retention, StatisticsChart::TermStates};
        const qreal gap = metrics.height();
        // Four charts have three gaps: a page 1000 high with a heading of 60 and gaps of 20 gives
        // each (1000 - 60 - 60) / 4 = 220.
        const qreal chartHeight = (page.height() - headingHeight - gap * qreal(columnCharts.size() - 1))
                                  / qreal(columnCharts.size());
        qreal y = page.top() + headingHeight;
        for (StatisticsChart chart : columnCharts) {
            StatisticsCharts::paint(chart, painter, QRectF(page.left(), y, page.width(), chartHeight), figures, colours,
                                    font);
            y += chartHeight + gap;
        }

        // With 25 classes and room for 10 on a page, first goes 0, 10, 20, 25. The body runs once
        // even without classes.
        qsizetype first = 0;
        do {
            if (!writer.newPage())
                return false;
            StatisticsFigures part = figures;
            qsizetype count = 0;
            // Measuring also sets part.classes, so part holds the rows of the latest call.
            const auto partHeight = [&](qsizetype rows) {
                part.classes = figures.classes.mid(first, rows);
                return StatisticsCharts::heightFor(StatisticsChart::ClassAccuracy, part, font);
            };
            while (first + count < figures.classes.size() && partHeight(count + 1) <= page.height())
                ++count;
            // The search may have stopped on one row too many, so this call puts back the rows
            // that fit. At least one is taken, or a row taller than the page would keep the loop
            // from ending.
            const qreal height = partHeight(std::max<qsizetype>(1, count));
            StatisticsCharts::paint(StatisticsChart::ClassAccuracy, painter, QRectF(page.left(), page.top(), page.width(),
                                                                                    height),
                                    part, colours, font);
            y = page.top() + height + gap;
            first += std::max<qsizetype>(1, count);
        } while (first < figures.classes.size());

        const QList<QStringList> table = StatisticsText::hardestTable(figures);
        // The factor 1.3 has to match the line height in paintTable, or the last rows could be cut
        // off.
        const qreal tableHeight = headingHeight + metrics.height() * 1.3 * qreal(table.size());
        if (y + tableHeight > page.bottom()) {
            if (!writer.newPage())
                return false;
            y = page.top();
        }
        painter.translate(0, y);
        drawHeading(StatisticsText::hardestTitle());
        // The origin now lies y down the page, so the bottom is raised by y: with a page 1000 high
        // and y at 600 the table ends at 400, the foot of the page.
        paintTable(painter, page.adjusted(0, headingHeight, 0, -y), table, font);
        return true;
    });
}

bool write(const QString &path, const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title)
{
    const QByteArray bytes = render(figures, pageSize, title);
    return !bytes.isEmpty() && SafeWrite::writeFile(path, bytes).ok();
}

}
