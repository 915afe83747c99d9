/*
 * Checks chart geometry in two ways: by counting coloured pixels in a painted image, and by
 * comparing the rectangles that bars() and labels() return for the same area, figures and font.
 * The pixel tests use a bar's rectangle only to find its middle column and then measure the height
 * in the image. The label tests draw nothing and run over many widths and sets of figures. One
 * more test writes the PDF to a temporary folder and reads its text back.
 */
#include "pdf/statisticscharts.h"
#include "pdf/statisticspdf.h"

#include "support/pdftext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The charts as a user sees them: bars read back from the pixels of a drawing.
class tst_StatisticsCharts : public QObject
{
    Q_OBJECT

private:
    static StatisticsCharts::Colours colours()
    {
        return StatisticsCharts::Colours::forBackground(Qt::white, Qt::black);
    }

    // Paints one chart over the whole of a white image. The callers then pass bars() the same
    // area, figures, colours and font, which is what makes its rectangles fit the pixels.
    static QImage draw(StatisticsChart chart, const StatisticsFigures &figures, const QSize &size)
    {
        // Without an alpha channel pixel() returns opaque values, which can be compared directly
        // with QColor::rgb().
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        StatisticsCharts::paint(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)), figures, colours(), font());
        return image;
    }

    static QFont font()
    {
        QFont font(u"DejaVu Sans"_s);
        // Pixels, not points, so the text keeps its size whatever the resolution of the screen.
        font.setPixelSize(12);
        return font;
    }

    // Figures with the spread a learner of a year has: three-digit days, five-digit states,
    // retention beside the target, long class names; or those of a database never studied.
    static StatisticsFigures figuresNamed(const QString &name)
    {
        StatisticsFigures figures;
        figures.today = QDate(2026, 12, 20);
        // The names are matched as text: "a year" has 365 days instead of 30, "never studied" has
        // no answers, "one class" has one very long class name instead of six. A name that matches
        // none of these, such as "a month", gets 30 studied days and six classes.
        const bool studied = name != u"never studied"_s;
        const int days = name == u"a year"_s ? 365 : 30;
        for (int day = 0; day < days; ++day) {
            // Scatters the counts in a fixed way, so that each run sees the same figures: day 1
            // gives 37, day 7 gives 259 % 251 = 8. A count is at most 250, which makes 50 + 35 +
            // 125 + 27 = 237 answers in a day.
            const int count = studied ? (day * 37) % 251 : 0;
            // The last day is today: of 30 days, day 0 lies 29 days back and day 29 none.
            figures.days.append({figures.today.addDays(day - days + 1), {count / 5, count / 7, count / 2, count / 9}});
        }
        for (int day = 0; day < 30; ++day)
            figures.dueForecast.append(studied ? (day * 53) % 121 : 0);
        if (studied) {
            // Passed and total: 325 of 457 is about 71%, 10 of 11 about 91%.
            figures.young = {325, 457};
            figures.mature = {10, 11};
            figures.newTerms = 35;
            figures.youngTerms = 1040;
            figures.matureTerms = 18100;
            figures.streak = 230;
            figures.overdue = 64;
        } else {
            figures.newTerms = 320;
        }
        const QStringList classNames = name == u"one class"_s
            ? QStringList{u"Irregular Verbs of the Second Conjugation in the Subjunctive Mood, with Their Exceptions"_s}
            : QStringList{u"Adjectives Describing Character and Temperament"_s, u"Everyday Nouns"_s,
                          u"Food, Drink and the Kitchen: Utensils, Ingredients and Recipes"_s,
                          u"Idiomatic Expressions Heard at the Market"_s, u"Numbers"_s, u"Travel"_s};
        // The six classes get 0, 7, 4, 1, 8 and 5 right of 10, so there is a class with nothing
        // right among them. In a database never studied a class has 0 of 0, which gives no share
        // at all.
        for (qsizetype i = 0; i < classNames.size(); ++i)
            figures.classes.append({classNames[i], studied ? int(i * 7 % 10) : 0, studied ? 10 : 0});
        return figures;
    }

    // The height of the run of `colour` pixels in column x, counted from the bottom of the run.
    static int columnHeight(const QImage &image, int x, const QColor &colour)
    {
        // Counts each pixel of exactly this colour in column x, in one run or in several. A pixel
        // blended at the edge of a bar has another colour and is left out, which is one reason why
        // the callers allow a difference of one.
        int height = 0;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == colour.rgb())
                ++height;
        return height;
    }

private slots:
    void barHeightsFollowTheValues_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QList<int>>("values");
        QTest::addRow("due forecast, a day with none between") << int(StatisticsChart::DueForecast)
                                                               << QList<int>{4, 0, 2, 1};
        QTest::addRow("terms by state") << int(StatisticsChart::TermStates) << QList<int>{30, 10, 20};
    }
    void barHeightsFollowTheValues()
    {
        QFETCH(int, chart);
        QFETCH(QList<int>, values);
        StatisticsFigures figures;
        figures.today = QDate(2026, 12, 20);
        QColor colour = colours().due;
        if (StatisticsChart(chart) == StatisticsChart::DueForecast) {
            // Four days are enough here; the forecast does not need its usual 30.
            figures.dueForecast = values;
        } else {
            figures.newTerms = values[0];
            figures.youngTerms = values[1];
            figures.matureTerms = values[2];
            colour = colours().newTerms;
        }
        const QSize size(600, 300);
        const QImage image = draw(StatisticsChart(chart), figures, size);
        const QList<StatisticsCharts::Bar> bars =
            StatisticsCharts::bars(StatisticsChart(chart), QRectF(QPointF(0, 0), QSizeF(size)), figures, colours(), font());
        // The heights are measured against the tallest bar and not against the axis, so the chart
        // is free to choose its scale.
        const int largest = *std::max_element(values.begin(), values.end());
        int tallest = 0;
        for (const StatisticsCharts::Bar &bar : bars)
            tallest = std::max(tallest, columnHeight(image, int(bar.rect.center().x()), colour));
        // Without a minimum a chart that draws nothing would pass, since each height and each
        // expected height would be 0.
        QVERIFY(tallest > 100);
        int barIndex = 0;
        for (int value : values) {
            // A value of 0 has no bar, so barIndex moves on only for the others: 4, 0, 2, 1 use
            // bars 0, 1 and 2. The comparison after the loop then finds a bar too many.
            if (value == 0)
                continue;
            const StatisticsCharts::Bar &bar = bars[barIndex++];
            const int height = columnHeight(image, int(bar.rect.center().x()), colour);
            // If 4 is drawn 200 pixels high, 2 must be 100 and 1 must be 50, give or take a pixel
            // for rounding.
            QVERIFY2(qAbs(height - tallest * value / largest) <= 1,
                     qPrintable(u"value %1: %2 pixels of %3"_s.arg(value).arg(height).arg(tallest)));
        }
        QCOMPARE(barIndex, int(bars.size()));
    }

    void answersStackByGrade()
    {
        StatisticsFigures figures;
        figures.today = QDate(2026, 12, 20);
        figures.days = {{QDate(2026, 12, 19), {1, 1, 2, 0}}, {QDate(2026, 12, 20), {0, 0, 8, 0}}};
        const QSize size(400, 300);
        const QImage image = draw(StatisticsChart::AnswersPerDay, figures, size);
        const QList<StatisticsCharts::Bar> bars = StatisticsCharts::bars(
            StatisticsChart::AnswersPerDay, QRectF(QPointF(0, 0), QSizeF(size)), figures, colours(), font());
        // Grades without answers get no bar: day one has three, in the order Again, Hard, Good,
        // and day two has one, so bars[3] is the Good of day two.
        QCOMPARE(bars.size(), 4);
        const int x0 = int(bars[0].rect.center().x());
        const int x1 = int(bars[3].rect.center().x());
        // This bar stands for eight answers and serves as the measure: one answer is an eighth of
        // it and two are a quarter.
        const int good = columnHeight(image, x1, colours().grades[2]);
        // Day one: Again, Hard and twice Good; day two eight Good, the tallest bar.
        QVERIFY(good > 80);
        QVERIFY(qAbs(columnHeight(image, x0, colours().grades[0]) - good / 8) <= 1);
        QVERIFY(qAbs(columnHeight(image, x0, colours().grades[1]) - good / 8) <= 1);
        QVERIFY(qAbs(columnHeight(image, x0, colours().grades[2]) - good / 4) <= 1);
        // Again at the bottom.
        QVERIFY(bars[0].rect.bottom() > bars[1].rect.bottom() - 0.5);
        // y grows downwards, so the top of Again must not lie above the bottom of Hard. The half
        // pixel allows for rounding where the two meet.
        QVERIFY(bars[0].rect.top() >= bars[1].rect.bottom() - 0.5);
    }

    void coloursStayReadableOnDarkAndLightWindows_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addRow("light") << QColor(Qt::white) << QColor(Qt::black);
        QTest::addRow("grey") << QColor(0xc0, 0xc0, 0xc0) << QColor(Qt::black);
        QTest::addRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(Qt::white);
    }
    void coloursStayReadableOnDarkAndLightWindows()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        const StatisticsCharts::Colours chartColours = StatisticsCharts::Colours::forBackground(background, text);
        // Relative luminance as WCAG defines it: each channel is made linear first, then weighted,
        // green the most. Black gives 0 and white 1.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
            return 0.2126f * channel(c.redF()) + 0.7152f * channel(c.greenF()) + 0.0722f * channel(c.blueF());
        };
        // The lighter colour goes on top, so the order of the arguments does not matter and the
        // result is at least 1. Against white a bar passes with a luminance of up to 1.05 / 3 -
        // 0.05 = 0.30. On the grey background no colour is light enough, so its bars have to be
        // darker; on the dark one none is dark enough, so they have to be lighter.
        const auto contrast = [&](const QColor &a, const QColor &b) {
            const float la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
        };
        // 3:1, the contrast graphics need to be told apart from their background.
        for (const QColor &bar : {chartColours.grades[0], chartColours.grades[1], chartColours.grades[2],
                                  chartColours.grades[3], chartColours.due, chartColours.newTerms,
                                  chartColours.young, chartColours.mature})
            QVERIFY2(contrast(bar, background) >= 3.0f, qPrintable(bar.name()));
    }

    void labelsStayInsideTheChartAndApart_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<int>("width");
        // Twelve rows for each chart: four sets of figures at three widths. The names of the
        // figures must be spelled as in figuresNamed(), which takes an unknown one for a month.
        for (StatisticsChart chart : AllStatisticsCharts)
            for (const QString &figures : {u"a month"_s, u"a year"_s, u"never studied"_s, u"one class"_s})
                for (int width : {220, 560, 1100})
                    QTest::addRow("%s, %s, %d wide", qPrintable(StatisticsText::title(chart)), qPrintable(figures), width)
                        << int(chart) << figures << width;
    }
    void labelsStayInsideTheChartAndApart()
    {
        QFETCH(int, chart);
        QFETCH(QString, figures);
        QFETCH(int, width);
        const StatisticsFigures shown = figuresNamed(figures);
        // The area does not start at 0, 0, so a label placed without regard to the area's corner
        // would fall outside it. The height is the one the chart asks for with these figures and
        // this font.
        const QRectF area(10, 20, width, StatisticsCharts::heightFor(StatisticsChart(chart), shown, font()));
        const QList<StatisticsCharts::Label> labels = StatisticsCharts::labels(StatisticsChart(chart), area, shown, font());
        const QList<StatisticsCharts::Bar> bars = StatisticsCharts::bars(StatisticsChart(chart), area, shown, colours(), font());
        QFont bold = font();
        bold.setBold(true);
        // Rectangles that only touch, or share a strip of up to half a pixel through rounding, do
        // not count as overlapping.
        const auto overlap = [](const QRectF &a, const QRectF &b) {
            const QRectF common = a.intersected(b);
            return common.width() > 0.5 && common.height() > 0.5;
        };
        // The checks below run over the labels, so an empty list would pass them all. Even a
        // database never studied must give two.
        QVERIFY(labels.size() >= 2);
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const StatisticsCharts::Label &label = labels[i];
            QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label.rect), qPrintable(label.text));
            // Measured in the weight the label is drawn in, as bold text is usually wider. With
            // the text inside its rectangle, the checks on rectangles hold for the text too.
            const qreal textWidth = QFontMetricsF(label.bold ? bold : font()).horizontalAdvance(label.text);
            QVERIFY2(textWidth <= label.rect.width() + 0.5, qPrintable(label.text));
            // Starts after i, so each pair is compared once and no label with itself.
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!overlap(label.rect, labels[j].rect), qPrintable(label.text + u" / "_s + labels[j].text));
            for (const StatisticsCharts::Bar &bar : bars)
                QVERIFY2(!overlap(label.rect, bar.rect), qPrintable(label.text));
        }
    }

    // Half the window is room enough for a class name of a few words, and every class gets its row.
    void classNamesStayReadable()
    {
        const StatisticsFigures figures = figuresNamed(u"a month"_s);
        const QRectF area(0, 0, 560, StatisticsCharts::heightFor(StatisticsChart::ClassAccuracy, figures, font()));
        QStringList shown;
        for (const StatisticsCharts::Label &label :
             StatisticsCharts::labels(StatisticsChart::ClassAccuracy, area, figures, font()))
            shown.append(label.text);
        for (const StatisticsFigures::ClassAccuracy &entry : figures.classes) {
            // A long name may be cut after 40 characters: "Adjectives Describing Character and
            // Temp" is enough. left() returns a shorter name whole, so "Travel" must appear
            // complete.
            const QString start = entry.className.left(40);
            const bool found = std::any_of(shown.begin(), shown.end(), [&](const QString &text) {
                return text.startsWith(start);
            });
            QVERIFY2(found, qPrintable(entry.className + u" among "_s + shown.join(u" | "_s)));
        }
    }

    void pdfHoldsEveryChartAndTheHardestTerms()
    {
        StatisticsFigures figures;
        figures.today = QDate(2026, 12, 20);
        figures.days = {{QDate(2026, 12, 20), {1, 0, 3, 1}}};
        figures.dueForecast = QList<int>(30, 1);
        // 8 right of 10 is the 80% looked for below; the last value of the hardest term, 0.8, is
        // the same share.
        figures.classes = {{u"Verbs"_s, 8, 10}};
        figures.hardest = {{u"hablar"_s, u"Verbs"_s, 1, 3, 5.5, 0.8}};
        QTemporaryDir folder;
        const QString path = folder.filePath(u"stats.pdf"_s);
        QVERIFY(StatisticsPdf::write(path, figures, QPageSize(QPageSize::A4), u"Spanish"_s));
        const QList<QStringList> pages = PdfText::pages(path);
        QCOMPARE(pages.size(), 2);
        const QString text = PdfText::allLines(pages).join(u'\n');
        for (const QString &expected : {u"Answers per Day"_s, u"Due in the Next 30 Days"_s, u"Retention"_s,
                                        u"Terms by State"_s, u"Accuracy by Class"_s, u"Hardest Terms"_s, u"hablar"_s,
                                        u"80%"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        // The term has to be on the second page, not just somewhere in the text.
        QVERIFY(pages[1].join(u'\n').contains(u"hablar"_s));
    }
};

// Fonts and painting need a GUI application object, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(tst_StatisticsCharts)
#include "tst_statisticscharts.moc"
