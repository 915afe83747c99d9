/*
 * Lays out the statistics charts and paints them. layOut turns a chart and its figures into a
 * Drawing, plain lists of rules, bars and texts with their final positions; bars() and labels()
 * return parts of that list and paint() draws it, so all three agree on where things are. Class
 * accuracy goes through layOutClasses as horizontal rows, the other charts through seriesOf and
 * layOutColumns as vertical bars. Sizes are multiples of the font's line height, so the charts
 * scale with the font. heightFor repeats the vertical sums of the layout and has to change with
 * them.
 */
#include "pdf/statisticscharts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace StatisticsCharts {

namespace {

// The WCAG measure of brightness, from 0 for black to 1 for white: each channel is first turned
// from its sRGB value into linear light, then weighted by how bright the eye sees it.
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
    // The order of the two colours does not matter, and the 0.05 keeps the divisor above zero.
    // Black on white gives 1.05 / 0.05 = 21, the highest ratio there is.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A shade of the hue with at least the contrast graphics need against the background (3.5:1):
// darker on a light window, lighter on a dark one.
QColor hue(int degrees, const QColor &background)
{
    // At a luminance of about 0.18 black and white contrast equally with the background, so this
    // is where moving lighter starts to gain more than moving darker.
    const bool darkBackground = relativeLuminance(background) < 0.18f;
    float lightness = darkBackground ? 0.6f : 0.45f;
    QColor colour = QColor::fromHslF(float(degrees) / 360.0f, 0.7f, lightness).toRgb();
    // The bounds on lightness end the loop even if 3.5 is not reached. Starting at 0.45 or 0.6 in
    // steps of 0.03, the last value tried is about 0.03 or 0.96, still a valid lightness.
    while (contrast(colour, background) < 3.5f && lightness > 0.05f && lightness < 0.95f) {
        lightness += darkBackground ? 0.03f : -0.03f;
        colour = QColor::fromHslF(float(degrees) / 360.0f, 0.7f, lightness).toRgb();
    }
    return colour;
}

bool hasLegend(Chart chart)
{
    return chart == Chart::AnswersPerDay;
}

bool hasAxis(Chart chart)
{
    return chart == Chart::AnswersPerDay || chart == Chart::DueForecast;
}

// Vertical bars in equal slots across the plot, each made of the parts of `stacks` bottom up.
QList<Bar> stackedBars(const QRectF &plot, const QList<QList<double>> &stacks, const QList<QColor> &colours,
                       double maximum)
{
    QList<Bar> result;
    // Both the number of stacks and the maximum are divisors below; with no data or no room there
    // are simply no bars.
    if (stacks.isEmpty() || maximum <= 0 || plot.height() <= 0)
        return result;
    const qreal slot = plot.width() / qreal(stacks.size());
    // Many bars stand closer together: 30 stacks on a plot 300 wide get slots of 10 and bars of 8,
    // while 3 stacks get slots of 100 and bars of 60. The lower bound of 1 keeps very narrow bars
    // visible.
    const qreal width = std::max<qreal>(1, slot * (stacks.size() > 12 ? 0.8 : 0.6));
    for (qsizetype i = 0; i < stacks.size(); ++i) {
        qreal bottom = plot.bottom();
        const qreal left = plot.left() + slot * qreal(i) + (slot - width) / 2;
        for (qsizetype part = 0; part < stacks[i].size(); ++part) {
            // A part of 3 with a maximum of 12 on a plot 120 high becomes 30 high. Parts of zero
            // add no bar, so the result can be shorter than the input and its positions do not
            // match those of the stacks.
            const qreal height = plot.height() * stacks[i][part] / maximum;
            if (height <= 0)
                continue;
            // The colour goes by the part's place in its stack, so `colours` needs at least as
            // many entries as the longest stack has parts.
            result.append({QRectF(left, bottom - height, width, height), colours[part]});
            bottom -= height;
        }
    }
    return result;
}

// Wraps each value as a stack of one part, so that charts with plain bars can share stackedBars
// with the stacked one.
QList<QList<double>> single(const QList<double> &values)
{
    QList<QList<double>> stacks;
    for (double value : values)
        stacks.append(QList<double>{value});
    return stacks;
}

double sumOf(const QList<double> &stack)
{
    double sum = 0;
    for (double part : stack)
        sum += part;
    return sum;
}

// The height of the tallest whole stack, not of the largest part. It is 0 for no stacks or only
// zeros, which the layout takes as nothing to draw.
double largest(const QList<QList<double>> &stacks)
{
    double maximum = 0;
    for (const QList<double> &stack : stacks)
        maximum = std::max(maximum, sumOf(stack));
    return maximum;
}

// What a chart of vertical bars shows, before any position is known. `colours` has one entry for
// each part of a stack, not for each bar; `maximum` is the value that reaches the top of the plot.
// `labels` and `values` are either both empty or hold one text for each stack.
struct Series
{
    QList<QList<double>> stacks;
    QList<QColor> colours;
    double maximum = 0;
    // Under each bar (empty for charts labelled only at their ends), and above it.
    QStringList labels;
    QStringList values;
};

QString retentionValue(const StatisticsFigures::Retention &retention)
{
    // With 9 of 10 passed the share is followed by "(9/10)", so the reader sees how many answers
    // it rests on.
    return retention.share() ? StatisticsText::percent(*retention.share()) + u" ("_s + QString::number(retention.passed)
                                   + u'/' + QString::number(retention.total) + u')'
                             : u"no answers"_s;
}

QString accuracyValue(const StatisticsFigures::ClassAccuracy &entry)
{
    // A dash separates a class that was never asked from one whose answers were all wrong.
    return entry.answers > 0 ? StatisticsText::percent(entry.share()) : u"-"_s;
}

Series seriesOf(Chart chart, const StatisticsFigures &figures, const Colours &colours)
{
    Series series;
    switch (chart) {
    case Chart::AnswersPerDay:
        // The grades are stacked from index 0 at the bottom. The colours below and the names in
        // the legend use the same order, so all three have to change together.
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
    case Chart::Retention:
        // A missing share counts as 0 and draws no bar; its text above still says that there were
        // no answers.
        series.stacks = single({figures.young.share().value_or(0), figures.mature.share().value_or(0)});
        series.labels = {u"Young"_s, u"Mature"_s};
        series.values = {retentionValue(figures.young), retentionValue(figures.mature)};
        series.colours = {colours.young};
        // Fixed at 1 rather than at the larger share, so a bar's height is the share itself and
        // the target line can use the same scale.
        series.maximum = 1;
        break;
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
            series.values.append(accuracyValue(entry));
        }
        series.colours = {colours.mature};
        series.maximum = 1;
        break;
    }
    return series;
}

struct Rule
{
    QLineF line;
    QColor colour;
    bool dashed = false;
};

// A text and whether the window's colour is laid under it first, so a rule it crosses stays
// out of the way of its letters.
struct Text
{
    Label label;
    bool onBackground = false;
};

// All that one chart draws, in the order it is drawn.
struct Drawing
{
    QList<Rule> rules;
    QList<Bar> bars;
    // Rules over the bars: the target a bar reaches or not.
    QList<Rule> marks;
    QList<Bar> swatches;
    QList<Text> texts;
};

// Lays out texts in the rows and columns of a chart with one font's measures.
class TextPlacer
{
public:
    // Keeps measures for both weights, since bold letters are wider and a heading measured with
    // the regular face would be elided at the wrong place.
    explicit TextPlacer(const QFont &font)
        : m_metrics(font)
        , m_boldMetrics(boldOf(font))
    {
    }

    static QFont boldOf(const QFont &font)
    {
        QFont bold = font;
        bold.setBold(true);
        return bold;
    }

    qreal line() const { return m_metrics.height(); }
    qreal width(const QString &text) const { return m_metrics.horizontalAdvance(text); }

    // `text` elided to `room`, set in `box` as `alignment` says, its rect as tight as its letters.
    Label place(const QString &text, const QRectF &box, Qt::Alignment alignment, bool bold = false,
                qreal room = -1) const
    {
        const QFontMetricsF &metrics = bold ? m_boldMetrics : m_metrics;
        // A negative `room`, the default, stands for the width of the box. A smaller room shortens
        // the text but leaves it aligned to the whole box: in a box 100 wide with a room of 90, a
        // centred text of 60 starts 20 from the left.
        const QString shown = metrics.elidedText(text, Qt::ElideRight, room < 0 ? box.width() : room);
        // Limits the rect to the room even where the ellipsis alone would be wider.
        const qreal textWidth = std::min(metrics.horizontalAdvance(shown), room < 0 ? box.width() : room);
        const qreal height = metrics.height();
        qreal x = box.left();
        if (alignment & Qt::AlignRight)
            x = box.right() - textWidth;
        else if (alignment & Qt::AlignHCenter)
            x = box.center().x() - textWidth / 2;
        // Centred vertically unless `alignment` asks for the top or the bottom, just as the left
        // edge is the default across.
        qreal y = box.center().y() - height / 2;
        if (alignment & Qt::AlignTop)
            y = box.top();
        else if (alignment & Qt::AlignBottom)
            y = box.bottom() - height;
        return {QRectF(x, y, textWidth, height), shown, bold};
    }

private:
    QFontMetricsF m_metrics;
    QFontMetricsF m_boldMetrics;
};

// Heights in lines of text. The heading takes 2.2: the title fills the first line and the subtitle
// starts at 1.2 and is one line high. Both layouts and heightFor count on these values.
constexpr qreal TitleLines = 2.2;
constexpr qreal ClassRowLines = 1.4;

void addHeading(Drawing &drawing, Chart chart, const QRectF &area, const StatisticsFigures &figures,
                const TextPlacer &placer)
{
    const qreal line = placer.line();
    drawing.texts.append({placer.place(StatisticsText::title(chart), QRectF(area.left(), area.top(), area.width(), line),
                                       Qt::AlignLeft | Qt::AlignTop, true)});
    drawing.texts.append({placer.place(StatisticsText::subtitle(chart, figures),
                                       QRectF(area.left(), area.top() + line * 1.2, area.width(), line),
                                       Qt::AlignLeft | Qt::AlignTop)});
}

// Accuracy by class lies on its side: a row for each class, its name at the left, so long names
// stay readable.
void layOutClasses(Drawing &drawing, const QRectF &area, const StatisticsFigures &figures, const Colours &colours,
                   const TextPlacer &placer)
{
    const qreal line = placer.line();
    const qreal gap = line * 0.4;
    const qreal rowHeight = line * ClassRowLines;
    const qreal top = area.top() + line * (TitleLines + 0.4);
    qreal widestName = 0;
    for (const StatisticsFigures::ClassAccuracy &entry : figures.classes)
        widestName = std::max(widestName, placer.width(entry.className));
    // Names get at most 55% of the width, and longer ones are elided, so a single long class name
    // cannot squeeze out the bars.
    const qreal nameWidth = std::min(widestName, area.width() * 0.55);
    const qreal barLeft = area.left() + nameWidth + gap;
    // Leaves room after a full bar for its "100%". With an area 300 wide, names of 165, gaps of 4
    // and a "100%" of 25, the bars start at 169 and may grow to 102; a share of 0.5 then gives a
    // bar of 51 with its value starting at 224.
    const qreal barRoom = std::max<qreal>(0, area.right() - barLeft - placer.width(u"100%"_s) - gap);
    for (qsizetype i = 0; i < figures.classes.size(); ++i) {
        const StatisticsFigures::ClassAccuracy &entry = figures.classes[i];
        const qreal y = top + rowHeight * qreal(i);
        // Stops at the first row that would pass the bottom edge; the half unit forgives rounding,
        // so a row that fits exactly is not dropped.
        if (y + rowHeight > area.bottom() + 0.5)
            break;
        drawing.texts.append({placer.place(entry.className, QRectF(area.left(), y, nameWidth, rowHeight),
                                           Qt::AlignLeft | Qt::AlignVCenter)});
        const qreal barWidth = barRoom * entry.share();
        if (barWidth > 0)
            drawing.bars.append({QRectF(barLeft, y + rowHeight * 0.15, barWidth, rowHeight * 0.7), colours.mature});
        drawing.texts.append({placer.place(accuracyValue(entry),
                                           QRectF(barLeft + barWidth + gap, y, area.right() - barLeft - barWidth - gap,
                                                  rowHeight),
                                           Qt::AlignLeft | Qt::AlignVCenter)});
    }
    // The vertical rule runs only beside rows that fit. With rows of 14 in a height of 50 it spans
    // 3 rows, or 42, even if there are 5 classes. The 0.01 guards against a quotient such as
    // 2.9999 losing a row.
    const qreal shownRows = std::min<qreal>(qreal(figures.classes.size()),
                                            std::floor((area.bottom() - top) / rowHeight + 0.01));
    if (shownRows > 0)
        drawing.rules.append({QLineF(barLeft, top, barLeft, top + rowHeight * shownRows), colours.grid});
}

// The charts of vertical bars: title and figures line, a line of room, the plot with its axis,
// the labels under it and the legend.
void layOutColumns(Drawing &drawing, Chart chart, const QRectF &area, const StatisticsFigures &figures,
                   const Colours &colours, const TextPlacer &placer)
{
    const qreal line = placer.line();
    const qreal gap = line * 0.4;
    const Series series = seriesOf(chart, figures, colours);
    // The axis is drawn only if there is something to measure, but its width below is reserved in
    // either case, so the plot keeps its place when the figures are all zero.
    const bool axis = hasAxis(chart) && series.maximum > 0;
    const QString axisTop = QString::number(qRound(series.maximum));
    // At least four digits wide, so the left edge of the plot does not shift as the largest count
    // grows from 9 to 9999.
    const qreal axisWidth = hasAxis(chart) ? std::max(placer.width(u"0000"_s), placer.width(axisTop)) + gap : 0;
    const qreal legendHeight = hasLegend(chart) ? line * 1.2 : 0;
    // Rows are taken from the bottom up, and the plot gets what is left. For an area 120 high with
    // lines of 10, the legend starts at 108, the labels at 98 and the plot at 34, which makes it
    // 64 high; without a legend the plot is 76 high.
    const QRectF legendRow(area.left(), area.bottom() - legendHeight, area.width(), legendHeight);
    const QRectF labelRow(area.left(), legendRow.top() - line, area.width(), line);
    // A line of room above the plot for the value over the tallest bar.
    const qreal top = area.top() + line * (TitleLines + 1.2);
    const QRectF plot(area.left() + axisWidth, top, area.width() - axisWidth, std::max<qreal>(0, labelRow.top() - top));

    drawing.rules.append({QLineF(plot.bottomLeft(), plot.bottomRight()), colours.grid});
    if (axis) {
        drawing.rules.append({QLineF(plot.topLeft(), plot.topRight()), colours.grid});
        const qreal axisRight = plot.left() - gap;
        // The box reaches half a line above and below the rule, so the number is centred on it.
        drawing.texts.append({placer.place(axisTop, QRectF(area.left(), plot.top() - line / 2, axisRight - area.left(), line),
                                           Qt::AlignRight | Qt::AlignVCenter)});
        drawing.texts.append({placer.place(u"0"_s,
                                           QRectF(area.left(), plot.bottom() - line / 2, axisRight - area.left(), line),
                                           Qt::AlignRight | Qt::AlignVCenter)});
    }
    drawing.bars = stackedBars(plot, series.stacks, series.colours, series.maximum);

    const qsizetype count = series.stacks.size();
    if (!series.labels.isEmpty() && count > 0) {
        const qreal slot = plot.width() / qreal(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QRectF under(plot.left() + slot * qreal(i), labelRow.top(), slot, line);
            drawing.texts.append({placer.place(series.labels[i], under, Qt::AlignCenter, false, slot - gap)});
            // The same scaling as in stackedBars, so the value sits just above its bar, with a
            // tenth of a line between them. With a maximum of 0 there is no bar, and the value
            // stands over the baseline.
            const qreal barTop = series.maximum > 0 ? plot.bottom() - plot.height() * sumOf(series.stacks[i]) / series.maximum
                                                    : plot.bottom();
            // Laid on the background because the target line of the retention chart can cross it.
            drawing.texts.append({placer.place(series.values[i], QRectF(under.left(), barTop - line * 1.1, slot, line),
                                               Qt::AlignHCenter | Qt::AlignBottom, false, slot - gap),
                                  true});
        }
    } else if (count > 0) {
        // Reached only with at least one stack, which first() and last() need, as there is one
        // stack for each day. The forecast counts today as its first entry, so 30 entries end at
        // "+29 days".
        const QString first = chart == Chart::AnswersPerDay ? figures.days.first().date.toString(Qt::ISODate) : u"Today"_s;
        const QString last = chart == Chart::AnswersPerDay ? figures.days.last().date.toString(Qt::ISODate)
                                                           : u"+%1 days"_s.arg(figures.dueForecast.size() - 1);
        const QRectF under(plot.left(), labelRow.top(), plot.width(), line);
        // The first end's label gives way when both do not fit.
        if (placer.width(first) + placer.width(last) + gap <= under.width())
            drawing.texts.append({placer.place(first, under, Qt::AlignLeft | Qt::AlignVCenter)});
        drawing.texts.append({placer.place(last, under, Qt::AlignRight | Qt::AlignVCenter)});
    }
    // Covers an empty list as well as one of zeros, since both give a maximum of 0. The message is
    // left out if the plot is lower than a line.
    if (!axis && hasAxis(chart) && plot.height() >= line)
        drawing.texts.append({placer.place(chart == Chart::AnswersPerDay ? u"No answers in this period"_s
                                                                         : u"Nothing due in the next 30 days"_s,
                                           plot, Qt::AlignCenter)});

    if (chart == Chart::Retention) {
        // Measured up from the baseline on the scale of the bars: a desired retention of 0.9 on a
        // plot 76 high lies 68.4 above it, so a bar that touches the line has met the target.
        const qreal y = plot.bottom() - plot.height() * figures.desiredRetention;
        drawing.marks.append({QLineF(plot.left(), y, plot.right(), y), colours.target, true});
    }

    if (hasLegend(chart)) {
        static const std::array<QString, 4> names = {u"Again"_s, u"Hard"_s, u"Good"_s, u"Easy"_s};
        const qreal box = line * 0.7;
        const qreal boxGap = line * 0.25;
        const qreal itemGap = line * 0.8;
        qreal total = 0;
        for (const QString &name : names)
            total += box + boxGap + placer.width(name) + itemGap;
        // There is no gap after the last name, so the one added for it in the loop is taken off
        // again.
        total -= itemGap;
        // The legend lines up with the plot if it fits there; otherwise it starts at the edge of
        // the area and gains the width of the axis.
        qreal x = plot.left() + total <= area.right() ? plot.left() : area.left();
        for (std::size_t i = 0; i < names.size(); ++i) {
            drawing.swatches.append({QRectF(x, legendRow.center().y() - box / 2, box, box), colours.grades[i]});
            x += box + boxGap;
            drawing.texts.append({placer.place(names[i], QRectF(x, legendRow.top(), area.right() - x, legendRow.height()),
                                               Qt::AlignLeft | Qt::AlignVCenter)});
            x += placer.width(names[i]) + itemGap;
        }
    }
}

// The one place where positions are decided. The colours are only copied into the result and do
// not move anything, which labels() relies on.
Drawing layOut(Chart chart, const QRectF &area, const StatisticsFigures &figures, const Colours &colours,
               const QFont &font)
{
    const TextPlacer placer(font);
    Drawing drawing;
    addHeading(drawing, chart, area, figures, placer);
    if (chart == Chart::ClassAccuracy)
        layOutClasses(drawing, area, figures, colours, placer);
    else
        layOutColumns(drawing, chart, area, figures, colours, placer);
    return drawing;
}

}

Colours Colours::forBackground(const QColor &background, const QColor &text)
{
    Colours colours;
    colours.text = text;
    colours.background = background;
    // Halfway between text and background, so the rules stay quieter than the letters on light and
    // dark windows alike: black on white gives a middle grey.
    colours.grid = QColor::fromRgbF((text.redF() + background.redF()) / 2, (text.greenF() + background.greenF()) / 2,
                                    (text.blueF() + background.blueF()) / 2);
    // Red, orange, green and blue, in the order of the grade indexes. Every hue is shaded for this
    // background, so the colours have to be made anew when the background changes.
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
    // Only the bars of the data; the small squares of the legend are kept apart as swatches and
    // are not included.
    return layOut(chart, area, figures, colours, font).bars;
}

QList<Label> labels(Chart chart, const QRectF &area, const StatisticsFigures &figures, const QFont &font)
{
    QList<Label> result;
    // Black on white is an arbitrary choice here, because only the texts and their places are
    // returned.
    for (const Text &text : layOut(chart, area, figures, Colours::forBackground(Qt::white, Qt::black), font).texts)
        result.append(text.label);
    return result;
}

qreal heightFor(Chart chart, const StatisticsFigures &figures, const QFont &font)
{
    const qreal line = QFontMetricsF(font).height();
    // Mirrors layOutClasses: heading, 0.4 of a line, the rows and 0.2 to spare. Five classes with
    // lines of 10 need 98. At least one row is counted, so a chart without classes keeps some
    // height.
    if (chart == Chart::ClassAccuracy)
        return line * (TitleLines + 0.4 + ClassRowLines * qreal(std::max<qsizetype>(1, figures.classes.size())) + 0.2);
    return line * 12;
}

void paint(Chart chart, QPainter &painter, const QRectF &area, const StatisticsFigures &figures,
           const Colours &colours, const QFont &font)
{
    const Drawing drawing = layOut(chart, area, figures, colours, font);
    painter.save();
    // Rules as thick as a stroke of the letters, so a dashed one stays dashed on paper too.
    const qreal ruleWidth = QFontMetricsF(font).height() / 15;
    const auto drawRules = [&painter, ruleWidth](const QList<Rule> &rules) {
        for (const Rule &rule : rules) {
            QPen pen(rule.colour, ruleWidth);
            if (rule.dashed)
                pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            painter.drawLine(rule.line);
        }
    };
    // The order decides what covers what: bars over the grid, the target line over the bars, and
    // the texts on top of everything.
    drawRules(drawing.rules);
    for (const Bar &bar : drawing.bars)
        painter.fillRect(bar.rect, bar.colour);
    drawRules(drawing.marks);
    for (const Bar &swatch : drawing.swatches)
        painter.fillRect(swatch.rect, swatch.colour);
    // Made by the same function as the font TextPlacer measured with, so the bold texts fit the
    // rects laid out for them.
    const QFont bold = TextPlacer::boldOf(font);
    // Set only now, as drawing the rules leaves the pen in the colour of the last one.
    painter.setPen(colours.text);
    for (const Text &text : drawing.texts) {
        // The patch is as large as the text's own rect and is painted just before it, so it hides
        // the line only behind the letters.
        if (text.onBackground)
            painter.fillRect(text.label.rect, colours.background);
        painter.setFont(text.label.bold ? bold : font);
        painter.drawText(text.label.rect, Qt::AlignLeft | Qt::AlignVCenter, text.label.text);
    }
    painter.restore();
}

}
