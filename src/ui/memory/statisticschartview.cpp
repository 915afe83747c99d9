/*
 * Shows one chart as a widget whose height follows its figures. setFigures() stores them, renews
 * the texts for screen reader and tooltip, and asks for a new layout and a repaint; size and
 * painting then both work from the stored figures.
 */
#include "ui/memory/statisticschartview.h"

#include "pdf/statisticscharts.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

StatisticsChartView::StatisticsChartView(StatisticsChart chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
{
    setAccessibleName(StatisticsText::title(chart));
    // Tab reaches the chart, so its description can be read without a mouse.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatisticsChartView::setFigures(const StatisticsFigures &figures)
{
    m_figures = figures;
    setAccessibleDescription(StatisticsText::subtitle(m_chart, figures) + u'\n'
                             + StatisticsText::tableText(StatisticsText::table(m_chart, figures)));
    setToolTip(StatisticsText::subtitle(m_chart, figures));
    // The accuracy chart grows a row for each class.
    updateGeometry();
    update();
}

int StatisticsChartView::margin() const
{
    return fontMetrics().height() / 2;
}

QSize StatisticsChartView::sizeHint() const
{
    return {fontMetrics().height() * 30, minimumSizeHint().height()};
}

QSize StatisticsChartView::minimumSizeHint() const
{
    // Rounded up so that no part of a pixel is lost. The added margin covers what chartArea()
    // takes off above and below.
    return {fontMetrics().height() * 18,
            int(std::ceil(StatisticsCharts::heightFor(m_chart, m_figures, font()))) + margin()};
}

void StatisticsChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const StatisticsCharts::Colours colours = StatisticsCharts::Colours::fromPalette(palette());
    StatisticsCharts::paint(m_chart, painter, chartArea(), m_figures, colours, font());
}

QRectF StatisticsChartView::chartArea() const
{
    const int side = margin();
    // Half the margin goes above and half below: a margin of 9 takes 4 + 4 = 8, within the 9 that
    // minimumSizeHint() added.
    return QRectF(rect().adjusted(side, side / 2, -side, -side / 2));
}
