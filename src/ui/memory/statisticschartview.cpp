#include "ui/memory/statisticschartview.h"

#include "pdf/statisticscharts.h"

#include <QFontMetrics>
#include <QPainter>

StatisticsChartView::StatisticsChartView(StatisticsChart chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
{
    setAccessibleName(StatisticsText::title(chart));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatisticsChartView::setFigures(const StatisticsFigures &figures)
{
    m_figures = figures;
    setAccessibleDescription(StatisticsText::subtitle(m_chart, figures) + u'\n'
                             + StatisticsText::tableText(StatisticsText::table(m_chart, figures)));
    setToolTip(StatisticsText::subtitle(m_chart, figures));
    update();
}

QSize StatisticsChartView::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 30, line * 13};
}

QSize StatisticsChartView::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 18, line * 11};
}

void StatisticsChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const StatisticsCharts::Colours colours = StatisticsCharts::Colours::fromPalette(palette());
    const int margin = fontMetrics().height() / 2;
    StatisticsCharts::paint(m_chart, painter, QRectF(rect().adjusted(margin, margin / 2, -margin, -margin / 2)),
                            m_figures, colours, font());
}
