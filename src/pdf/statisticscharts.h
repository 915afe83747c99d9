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

// One piece of text as drawn: `rect` is the room its text takes, elided to fit when it must.
struct Label
{
    QRectF rect;
    QString text;
    bool bold = false;
};

// The bars of `chart` laid out in `area` with `font`, in the order they are drawn.
QList<Bar> bars(Chart chart, const QRectF &area, const StatisticsFigures &figures, const Colours &colours,
                const QFont &font);
// Every text of `chart` laid out in `area` with `font`: title, figures line, axis, labels, legend.
QList<Label> labels(Chart chart, const QRectF &area, const StatisticsFigures &figures, const QFont &font);
// The height `chart` needs to show all of its labels: more for each class of the accuracy chart.
qreal heightFor(Chart chart, const StatisticsFigures &figures, const QFont &font);
void paint(Chart chart, QPainter &painter, const QRectF &area, const StatisticsFigures &figures,
           const Colours &colours, const QFont &font);

}
