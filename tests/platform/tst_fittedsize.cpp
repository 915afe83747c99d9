/*
 * Checks how a wanted window size is cut down to the screen. The expected sizes follow one rule:
 * take the smaller of the wanted size and the available room less the frame, then raise the result
 * to the minimum, with width and height worked out separately. The columns hold those four inputs
 * and then the size they must give.
 */
#include "core/platform/fittedsize.h"

#include <QTest>

class tst_FittedSize : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreenAboveTheMinimum_data();
    void fitsTheScreenAboveTheMinimum();
};

void tst_FittedSize::fitsTheScreenAboveTheMinimum_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("fitted");

    QTest::addRow("fits: unchanged") << QSize(622, 404) << QSize(540, 303) << QSize(4, 30) << QSize(1280, 900)
                                     << QSize(622, 404);
    QTest::addRow("too tall: as tall as the frame leaves room for")
        << QSize(600, 705) << QSize(540, 403) << QSize(4, 4) << QSize(640, 450) << QSize(600, 446);
    QTest::addRow("too wide and too tall") << QSize(700, 705) << QSize(0, 0) << QSize(0, 0) << QSize(640, 450)
                                           << QSize(640, 450);
    // The frame takes up the rest of the room to the pixel: 636 + 4 = 640 and 420 + 30 = 450.
    QTest::addRow("exactly the room: unchanged") << QSize(636, 420) << QSize(0, 0) << QSize(4, 30)
                                                 << QSize(640, 450) << QSize(636, 420);
    QTest::addRow("one pixel too tall") << QSize(636, 421) << QSize(0, 0) << QSize(4, 30) << QSize(640, 450)
                                        << QSize(636, 420);
    QTest::addRow("smaller than the minimum: the minimum")
        << QSize(622, 404) << QSize(627, 303) << QSize(4, 30) << QSize(1280, 900) << QSize(627, 404);
    QTest::addRow("the minimum does not fit: the minimum")
        << QSize(600, 705) << QSize(540, 403) << QSize(4, 4) << QSize(400, 400) << QSize(540, 403);
    // The room is 500 - 4 = 496 by 600 - 4 = 596. The width is raised again to 540, while the
    // height of 596 stands because it is above 403.
    QTest::addRow("only the minimum's width does not fit")
        << QSize(600, 705) << QSize(540, 403) << QSize(4, 4) << QSize(500, 600) << QSize(540, 596);
}

void tst_FittedSize::fitsTheScreenAboveTheMinimum()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QSize, frame);
    QFETCH(QSize, available);
    QFETCH(QSize, fitted);
    QCOMPARE(fittedSize(wanted, minimum, frame, available), fitted);
}

QTEST_GUILESS_MAIN(tst_FittedSize)
#include "tst_fittedsize.moc"
