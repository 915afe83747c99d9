#include "ui/platform/windowplacement.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void centresOnTheAvailableArea_data();
    void centresOnTheAvailableArea();
    void dialogCentresOnItsOwnersScreen();
};

void tst_WindowPlacement::centresOnTheAvailableArea_data()
{
    QTest::addColumn<QSize>("extra");
    QTest::addColumn<bool>("fitsAcross");
    QTest::addColumn<bool>("fitsDown");

    // The size past the available area's; negative is smaller than it.
    QTest::addRow("smaller than the area") << QSize(-300, -200) << true << true;
    QTest::addRow("an odd pixel left over both ways") << QSize(-301, -201) << true << true;
    QTest::addRow("wider than the area") << QSize(200, -200) << false << true;
    QTest::addRow("taller than the area") << QSize(-300, 150) << true << false;
    QTest::addRow("larger both ways") << QSize(200, 150) << false << false;
}

void tst_WindowPlacement::centresOnTheAvailableArea()
{
    QFETCH(QSize, extra);
    QFETCH(bool, fitsAcross);
    QFETCH(bool, fitsDown);

    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    window.resize(area.size() + extra);
    window.move(area.topLeft() + QPoint(37, 23));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    WindowPlacement::centreOnScreen(window);
    const QRect frame = window.frameGeometry();
    // Centred across and down where it fits; where it does not, its top left corner, title bar
    // and all, stays on the area.
    if (fitsAcross)
        QCOMPARE(frame.center().x(), area.center().x());
    else
        QCOMPARE(frame.left(), area.left());
    if (fitsDown)
        QCOMPARE(frame.center().y(), area.center().y());
    else
        QCOMPARE(frame.top(), area.top());
}

void tst_WindowPlacement::dialogCentresOnItsOwnersScreen()
{
    QWidget owner;
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Wherever its owner stands.
    QDialog dialog(&owner);
    dialog.setFixedSize(240, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WindowPlacement::centreOnScreen(dialog);

    const QRect area = owner.screen()->availableGeometry();
    QCOMPARE(dialog.frameGeometry().center(), area.center());
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
