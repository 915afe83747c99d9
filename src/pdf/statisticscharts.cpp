#include "pdf/statisticscharts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace StatisticsCharts {

namespace {

float relativeLuminance(const QColor &colour)
{
    const auto channel = [](float value) {
        return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(colour.redF()) + 0.7152f * channel(colour.greenF()) + 0.0722f * channel(colour.blueF());
}

float contrast(const QColor &a, const QColor &b)
{
    const float la = relativeLuminance(a);
    const float lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A shade of the hue with at least the contrast graphics need against the background (3.5:1):
// darker on a light window, lighter on a dark one.
QColor hue(int degrees, const QColor &background)
{
    const bool darkBackground = relativeLuminance(background) < 0.18f;
    float lightness = darkBackground ? 0.6f : 0.45f;
    QColor colour = QColor::fromHslF(float(degrees) / 360.0f, 0.7f, lightness).toRgb();
    while (contrast(colour, background) < 3.5f && lightness > 0.05f && lightness < 0.95f) {
        lightness += darkBackground ? 0.03f : -0.03f;
        colour = QColor::fromHslF(float(degrees) / 360.0f, 0.7f, lightness).toRgb();
    }
    return colour;
}

// A chart's rectangle cut into its rows: title, figures line, plot, labels, legend.
struct Frame
{
    QRectF titleRow;
    QRectF subtitleRow;
    QRectF plot;
    QRectF labelRow;
    QRectF legendRow;
    qreal axisWidth = 0;
};

bool hasLegend(Chart chart)
{
    return chart == Chart::AnswersPerDay;
}

bool hasAxis(Chart chart)
{
    return chart == Chart::AnswersPerDay || chart == Chart::DueForecast;
}

Frame frameOf(Chart chart, const QRectF &area, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal line = metrics.height();
    Frame frame;
    frame.titleRow = QRectF(area.left(), area.top(), area.width(), line * 1.2);
    frame.subtitleRow = QRectF(area.left(), frame.titleRow.bottom(), area.width(), line);
    const qreal legend = hasLegend(chart) ? line : 0;
    frame.legendRow = QRectF(area.left(), area.bottom() - legend, area.width(), legend);
    frame.labelRow = QRectF(area.left(), frame.legendRow.top() - line, area.width(), line);
    frame.axisWidth = hasAxis(chart) ? metrics.horizontalAdvance(u"00000"_s) : 0;
    // A line of room above the bars for the value labels.
    const qreal top = frame.subtitleRow.bottom() + line;
    frame.plot = QRectF(area.left() + frame.axisWidth, top, area.width() - frame.axisWidth,
                        std::max<qreal>(0, frame.labelRow.top() - top));
    return frame;
}

// Vertical bars in equal slots across the plot, each made of the parts of `stacks` bottom up.
QList<Bar> stackedBars(const QRectF &plot, const QList<QList<double>> &stacks, const QList<QColor> &colours,
                       double maximum)
{
    QList<Bar> result;
    if (stacks.isEmpty() || maximum <= 0 || plot.height() <= 0)
        return result;
    const qreal slot = plot.width() / qreal(stacks.size());
    const qreal width = std::max<qreal>(1, slot * (stacks.size() > 12 ? 0.8 : 0.6));
    for (qsizetype i = 0; i < stacks.size(); ++i) {
        qreal bottom = plot.bottom();
        const qreal left = plot.left() + slot * qreal(i) + (slot - width) / 2;
        for (qsizetype part = 0; part < stacks[i].size(); ++part) {
            const qreal height = plot.height() * stacks[i][part] / maximum;
            if (height <= 0)
                continue;
            result.append({QRectF(left, bottom - height, width, height), colours[part]});
            bottom -= height;
        }
    }
    return result;
}

QList<QList<double>> single(const QList<double> &values)
{
    QList<QList<double>> stacks;
    for (double value : values)
        stacks.append(QList<double>{value});
    return stacks;
}

double largest(const QList<QList<double>> &stacks)
{
    double maximum = 0;
    for (const QList<double> &stack : stacks) {
        double sum = 0;
        for (double part : stack)
            sum += part;
        maximum = std::max(maximum, sum);
    }
    return maximum;
}

struct Series
{
    QList<QList<double>> stacks;
    QList<QColor> colours;
    double maximum = 0;
    // Under each bar (empty for charts labelled only at their ends), and above it.
    QStringList labels;
    QStringList values;
};

Series seriesOf(Chart chart, const StatisticsFigures &figures, const Colours &colours)
{
    Series series;
    switch (chart) {
    case Chart::AnswersPerDay:
        for (const StatisticsFigures::Day &day : figures.days)
            series.stacks.append(QList<double>{double(day.byGrade[0]), double(day.byGrade[1]), double(day.byGrade[2]),
                                  double(day.byGrade[3])});
        series.colours = {colours.grades[0], colours.grades[1], colours.grades[2], colours.grades[3]};
        series.maximum = largest(series.stacks);
        break;
    case Chart::DueForecast: {
        QList<double> values;
        for (int due : figures.dueForecast)
            values.append(due);
        series.stacks = single(values);
        series.colours = {colours.due};
        series.maximum = largest(series.stacks);
        break;
    }
    case Chart::Retention: {
        const auto add = [&series](const StatisticsFigures::Retention &retention, const QString &label) {
            series.stacks.append(QList<double>{retention.share().value_or(0)});
            series.labels.append(label);
            series.values.append(retention.share() ? StatisticsText::percent(*retention.share()) + u" ("_s
                                                         + QString::number(retention.passed) + u'/'
                                                         + QString::number(retention.total) + u')'
                                                   : u"no answers"_s);
        };
        add(figures.young, u"Young"_s);
        add(figures.mature, u"Mature"_s);
        series.colours = {colours.young};
        series.maximum = 1;
        break;
    }
    case Chart::TermStates:
        series.stacks = single({double(figures.newTerms), double(figures.youngTerms), double(figures.matureTerms)});
        series.labels = {u"New"_s, u"Young"_s, u"Mature"_s};
        series.values = {QString::number(figures.newTerms), QString::number(figures.youngTerms),
                         QString::number(figures.matureTerms)};
        series.colours = {colours.newTerms};
        series.maximum = largest(series.stacks);
        break;
    case Chart::ClassAccuracy:
        for (const StatisticsFigures::ClassAccuracy &entry : figures.classes) {
            series.stacks.append(QList<double>{entry.share()});
            series.labels.append(entry.className);
            series.values.append(entry.answers > 0 ? StatisticsText::percent(entry.share()) : u"-"_s);
        }
        series.colours = {colours.mature};
        series.maximum = 1;
        break;
    }
    return series;
}

}

Colours Colours::forBackground(const QColor &background, const QColor &text)
{
    Colours colours;
    colours.text = text;
    colours.background = background;
    colours.grid = QColor::fromRgbF((text.redF() + background.redF()) / 2, (text.greenF() + background.greenF()) / 2,
                                    (text.blueF() + background.blueF()) / 2);
    colours.grades = {hue(0, background), hue(35, background), hue(120, background), hue(210, background)};
    colours.newTerms = hue(210, background);
    colours.young = hue(90, background);
    colours.mature = hue(140, background);
    colours.due = hue(260, background);
    colours.target = text;
    return colours;
}

Colours Colours::fromPalette(const QPalette &palette)
{
    return forBackground(palette.color(QPalette::Window), palette.color(QPalette::WindowText));
}

QList<Bar> bars(Chart chart, const QRectF &area, const StatisticsFigures &figures, const Colours &colours,
                const QFont &font)
{
    const Frame frame = frameOf(chart, area, font);
    const Series series = seriesOf(chart, figures, colours);
    return stackedBars(frame.plot, series.stacks, series.colours, series.maximum);
}

void paint(Chart chart, QPainter &painter, const QRectF &area, const StatisticsFigures &figures,
           const Colours &colours, const QFont &font)
{
    painter.save();
    const Frame frame = frameOf(chart, area, font);
    const Series series = seriesOf(chart, figures, colours);
    const QFontMetricsF metrics(font);

    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours.text);
    painter.drawText(frame.titleRow, Qt::AlignLeft | Qt::AlignVCenter, StatisticsText::title(chart));
    painter.setFont(font);
    painter.drawText(frame.subtitleRow, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(StatisticsText::subtitle(chart, figures), Qt::ElideRight, frame.subtitleRow.width()));

    painter.setPen(colours.grid);
    painter.drawLine(QPointF(frame.plot.left(), frame.plot.bottom()), QPointF(frame.plot.right(), frame.plot.bottom()));
    if (hasAxis(chart) && series.maximum > 0) {
        painter.drawLine(QPointF(frame.plot.left(), frame.plot.top()), QPointF(frame.plot.right(), frame.plot.top()));
        painter.setPen(colours.text);
        const QRectF axis(area.left(), frame.plot.top() - metrics.height() / 2, frame.axisWidth - 4, metrics.height());
        painter.drawText(axis, Qt::AlignRight | Qt::AlignVCenter, QString::number(qRound(series.maximum)));
        painter.drawText(QRectF(area.left(), frame.plot.bottom() - metrics.height() / 2, frame.axisWidth - 4,
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, u"0"_s);
    }

    for (const Bar &bar : stackedBars(frame.plot, series.stacks, series.colours, series.maximum))
        painter.fillRect(bar.rect, bar.colour);

    painter.setPen(colours.text);
    const qsizetype count = series.stacks.size();
    if (!series.labels.isEmpty() && count > 0) {
        const qreal slot = frame.plot.width() / qreal(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QRectF under(frame.plot.left() + slot * qreal(i), frame.labelRow.top(), slot, frame.labelRow.height());
            painter.drawText(under, Qt::AlignHCenter | Qt::AlignVCenter,
                             metrics.elidedText(series.labels[i], Qt::ElideRight, slot - 2));
            double sum = 0;
            for (double part : series.stacks[i])
                sum += part;
            const qreal top = series.maximum > 0 ? frame.plot.bottom() - frame.plot.height() * sum / series.maximum
                                                 : frame.plot.bottom();
            const QRectF above(under.left(), top - metrics.height(), slot, metrics.height());
            painter.drawText(above, Qt::AlignHCenter | Qt::AlignBottom,
                             metrics.elidedText(series.values[i], Qt::ElideRight, slot - 2));
        }
    } else if (chart == Chart::AnswersPerDay && !figures.days.isEmpty()) {
        painter.drawText(frame.labelRow.adjusted(frame.axisWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         figures.days.first().date.toString(Qt::ISODate));
        painter.drawText(frame.labelRow, Qt::AlignRight | Qt::AlignVCenter, figures.days.last().date.toString(Qt::ISODate));
    } else if (chart == Chart::DueForecast && !figures.dueForecast.isEmpty()) {
        painter.drawText(frame.labelRow.adjusted(frame.axisWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, u"Today"_s);
        painter.drawText(frame.labelRow, Qt::AlignRight | Qt::AlignVCenter,
                         u"+%1 days"_s.arg(figures.dueForecast.size() - 1));
    }

    if (chart == Chart::Retention) {
        QPen pen(colours.target);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        const qreal y = frame.plot.bottom() - frame.plot.height() * figures.desiredRetention;
        painter.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
    }

    if (hasLegend(chart)) {
        static const std::array<QString, 4> names = {u"Again"_s, u"Hard"_s, u"Good"_s, u"Easy"_s};
        qreal x = frame.legendRow.left() + frame.axisWidth;
        const qreal box = metrics.height() * 0.7;
        for (std::size_t i = 0; i < names.size(); ++i) {
            painter.fillRect(QRectF(x, frame.legendRow.center().y() - box / 2, box, box), colours.grades[i]);
            x += box + 4;
            painter.setPen(colours.text);
            painter.drawText(QPointF(x, frame.legendRow.top() + metrics.ascent()), names[i]);
            x += metrics.horizontalAdvance(names[i]) + metrics.height();
        }
    }
    painter.restore();
}

}
