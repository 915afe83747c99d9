/*
 * Drives a StatisticsWindow through its controls and watches what it asks for, shows and emits.
 * The window holds no figures of its own: it calls the function given to setFiguresSource() with a
 * number of days and fills its charts and its table from the result. The tests find the controls
 * by object name and use made-up figures, so no database is involved. The second test also shows
 * the window, since sizes can only be judged on a screen.
 */
#include "ui/memory/statisticschartview.h"
#include "ui/memory/statisticswindow.h"

#include "pdf/statisticscharts.h"
#include "support/controls.h"

#include <QComboBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The statistics window's wiring: the period asks for its figures, the charts read out their
// values, the hardest terms open in the review.
class tst_StatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void periodsChartsAndHardestTerms()
    {
        StatisticsWindow window;
        QList<int> asked;
        window.setFiguresSource([&asked](int periodDays) {
            asked.append(periodDays);
            StatisticsFigures figures;
            figures.today = QDate(2026, 12, 20);
            // The period comes back as the number of Good answers, so the text of a chart tells
            // which call its figures came from.
            figures.days = {{QDate(2026, 12, 20), {0, 1, periodDays, 0}}};
            // The third value is the term's number, 0 for one that is no longer in the database;
            // the last is its recall, empty for the second term.
            figures.hardest = {{u"hablar"_s, u"Verbs"_s, 7, 2, 8.5, 0.4}, {u"gone"_s, u"Verbs"_s, 0, 1, 3.0, {}}};
            return figures;
        });
        // Setting the source asks for figures at once, for 30 days, before the window is shown.
        QCOMPARE(asked, QList<int>{30});
        auto *period = control<QComboBox>(window, u"cboPeriod"_s);
        // Entry 3 stands for the whole history and asks with 0, entry 1 asks with 90. Each change
        // asks exactly once.
        period->setCurrentIndex(3);
        period->setCurrentIndex(1);
        QCOMPARE(asked, (QList<int>{30, 0, 90}));

        const QList<StatisticsChartView *> charts = window.findChildren<StatisticsChartView *>();
        QCOMPARE(charts.size(), qsizetype(AllStatisticsCharts.size()));
        // A chart view carries the number of its chart in its object name.
        auto *answers = control<StatisticsChartView>(window, u"chart%1"_s.arg(int(StatisticsChart::AnswersPerDay)));
        QCOMPARE(answers->accessibleName(), u"Answers per Day"_s);
        // The columns are the date, Again, Hard, Good, Easy and their sum: 0 + 1 + 90 + 0 = 91.
        // The 90 shows that the chart follows the last period chosen, not the first.
        QVERIFY2(answers->accessibleDescription().contains(u"2026-12-20\t0\t1\t90\t0\t91"_s),
                 qPrintable(answers->accessibleDescription()));

        auto *hardest = control<QTableWidget>(window, u"tblHardest"_s);
        QCOMPARE(hardest->rowCount(), 2);
        QCOMPARE(hardest->item(0, 0)->text(), u"hablar"_s);
        QCOMPARE(hardest->item(0, 4)->text(), u"40%"_s);
        // No recall is known here, which must not read as 0%.
        QCOMPARE(hardest->item(1, 4)->text(), u"-"_s);

        QSignalSpy chosen(&window, &StatisticsWindow::termChosen);
        // Shown first, so that the checks of isVisible() can tell a window left open from one that
        // has closed.
        window.show();
        // A term no longer in the database opens nothing.
        emit hardest->cellDoubleClicked(1, 0);
        QCOMPARE(chosen.size(), 0);
        QVERIFY(window.isVisible());
        // Another column than before: the row alone decides which term opens. Choosing a term also
        // hides the window.
        emit hardest->cellDoubleClicked(0, 1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), 7);
        QVERIFY(!window.isVisible());
    }

    // The window keeps to the screen, and each chart is as tall as its labels need: the
    // accuracy chart a row for each of many classes.
    void fitsTheScreenAndEveryChartHoldsItsLabels()
    {
        StatisticsFigures figures;
        figures.today = QDate(2026, 12, 20);
        figures.days = {{QDate(2026, 12, 20), {2, 1, 5, 1}}};
        figures.dueForecast = QList<int>(30, 3);
        for (int i = 1; i <= 30; ++i)
            figures.classes.append({u"Chapter %1"_s.arg(i), i % 10, 10});
        StatisticsWindow window;
        // The period is ignored, so the window shows the same figures that labels() is given
        // below.
        window.setFiguresSource([&figures](int) { return figures; });
        window.show();
        // Until the window is exposed its layout may not have its final sizes, and the checks
        // below read sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(window.width() <= available.width() && window.height() <= available.height(),
                 qPrintable(u"%1 x %2 on %3 x %4"_s.arg(window.width()).arg(window.height()).arg(available.width())
                                .arg(available.height())));
        for (StatisticsChartView *view : window.findChildren<StatisticsChartView *>()) {
            // The labels are worked out again from the view's own area and font, so they are the
            // ones its size has to hold.
            const QRectF area = view->chartArea();
            QVERIFY(QRectF(view->rect()).contains(area));
            const QList<StatisticsCharts::Label> labels = StatisticsCharts::labels(view->chart(), area, figures, view->font());
            for (const StatisticsCharts::Label &label : labels)
                QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label.rect), qPrintable(label.text));
            // The text must equal the class name, so a shortened one fails, and all thirty names
            // must be there.
            if (view->chart() == StatisticsChart::ClassAccuracy)
                for (const StatisticsFigures::ClassAccuracy &entry : figures.classes)
                    QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                         [&entry](const StatisticsCharts::Label &label) {
                                             return label.text == entry.className;
                                         }),
                             qPrintable(entry.className));
        }
        window.close();
    }
};

QTEST_MAIN(tst_StatisticsWindow)
#include "tst_statisticswindow.moc"
