/*
 * Checks the rectangle that placedFrame gives for a wanted frame, a minimum size and an available
 * area. A frame that fits is moved as little as needed, a larger one is shrunk to the area, and
 * the minimum size wins over the area. The rows work on plain rectangles, so no window is opened.
 */
#include "core/platform/placedframe.h"

#include <QTest>

class tst_PlacedFrame : public QObject
{
    Q_OBJECT

private slots:
    void putsTheWholeFrameOnTheArea_data();
    void putsTheWholeFrameOnTheArea();
};

void tst_PlacedFrame::putsTheWholeFrameOnTheArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("placed");

    // The area of a 1280 x 800 screen at scale 2 under a top panel of 24 pixels.
    const QRect area(0, 24, 640, 376);
    QTest::addRow("on the area: where it is") << QRect(10, 40, 300, 200) << QSize(100, 100) << QRect(10, 40, 300, 200);
    QTest::addRow("title bar above the area: moved down")
        << QRect(4, -20, 300, 200) << QSize(100, 100) << QRect(4, 24, 300, 200);
    QTest::addRow("under the panel: moved below it") << QRect(4, 0, 300, 200) << QSize(100, 100) << QRect(4, 24, 300, 200);
    // The area ends at 640 across and 24 + 376 = 400 down, so the frame goes to 640 - 300 = 340
    // and 400 - 200 = 200.
    QTest::addRow("past the right and the bottom: moved back")
        << QRect(500, 300, 300, 200) << QSize(100, 100) << QRect(340, 200, 300, 200);
    QTest::addRow("left of the area: moved right") << QRect(-50, 40, 300, 200) << QSize(100, 100) << QRect(0, 40, 300, 200);
    // The main window at 2x: 631 x 400 inside, with a title bar of 21 and borders of 1.
    QTest::addRow("taller than the area: as tall as the area, at its top")
        << QRect(4, -21, 633, 422) << QSize(633, 355) << QRect(4, 24, 633, 376);
    QTest::addRow("wider and taller: the area") << QRect(-10, -10, 900, 700) << QSize(0, 0) << area;
    // The height shrinks from 422 only to the minimum of 400, which is 24 more than the area has;
    // the overhang goes to the bottom so that the title bar stays in reach.
    QTest::addRow("the minimum is taller: the minimum, its top on the area")
        << QRect(4, -21, 633, 422) << QSize(633, 400) << QRect(4, 24, 633, 400);
    QTest::addRow("exactly the area: where it is") << area << QSize(0, 0) << area;
}

void tst_PlacedFrame::putsTheWholeFrameOnTheArea()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, minimum);
    QFETCH(QRect, placed);
    // The area here must stay equal to the one the rows were worked out from.
    QCOMPARE(placedFrame(frame, minimum, QRect(0, 24, 640, 376)), placed);
}

QTEST_GUILESS_MAIN(tst_PlacedFrame)
#include "tst_placedframe.moc"
