#pragma once

#include "core/memory/statisticstext.h"

#include <QWidget>

// One statistics chart on the screen: the shared drawing in the palette's colours, and its
// values as the accessible description, so a screen reader reads the table the bars show.
class StatisticsChartView : public QWidget
{
    Q_OBJECT

public:
    StatisticsChartView(StatisticsChart chart, QWidget *parent = nullptr);

    void setFigures(const StatisticsFigures &figures);
    StatisticsChart chart() const { return m_chart; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the chart is drawn inside the widget.
    QRectF chartArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int margin() const;

    StatisticsChart m_chart;
    StatisticsFigures m_figures;
};
