#pragma once

#include "core/memory/statisticstext.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <array>

class QFont;
class QPainter;
class QPalette;

// The statistics charts drawn with a QPainter, so the window, the PDF and the tests share one
// drawing. Each chart fills the rectangle it is given: its title, a line of figures, the bars.
namespace StatisticsCharts {

using Chart = StatisticsChart;

struct Colours
{
    QColor text;
    QColor background;
    QColor grid;
    // Again, Hard, Good, Easy.
    std::array<QColor, 4> grades;
    QColor newTerms;
    QColor young;
    QColor mature;
    QColor due;
    QColor target;

    // Hues that keep their meaning, made dark on a light window and light on a dark one, so
    // bars and their labels stay readable on the palette's background.
    static Colours fromPalette(const QPalette &palette);
    static Colours forBackground(const QColor &background, const QColor &text);
};

// One bar (or one part of a stacked bar) as drawn.
struct Bar
{
    QRectF rect;
    QColor colour;
};

// The bars of `chart` laid out in `area` with `font`, in the order they are drawn.
QList<Bar> bars(Chart chart, const QRectF &area, const StatisticsFigures &figures, const Colours &colours,
                const QFont &font);
void paint(Chart chart, QPainter &painter, const QRectF &area, const StatisticsFigures &figures,
           const Colours &colours, const QFont &font);

}
