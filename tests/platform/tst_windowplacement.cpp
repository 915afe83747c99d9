#include "ui/platform/framekeeper.h"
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
    void windowsOpenWithTheirFrameOnTheArea_data();
    void windowsOpenWithTheirFrameOnTheArea();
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

// A window that would open with its title bar above the screen, past its edge or larger than it
// (a window placed before the desktop framed it) opens with all of its frame on the area.
void tst_WindowPlacement::windowsOpenWithTheirFrameOnTheArea_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("extra");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("dialog");

    // From the area's top left; sizes past the area's.
    QTest::addRow("title bar above the top") << QPoint(20, -25) << QSize(-300, -200) << QSize() << false;
    QTest::addRow("past the right and the bottom") << QPoint(200, 150) << QSize(-100, -100) << QSize() << false;
    QTest::addRow("taller than the area") << QPoint(20, -25) << QSize(-300, 60) << QSize(100, 100) << false;
    QTest::addRow("a dialog above the top") << QPoint(20, -25) << QSize(-300, -200) << QSize() << true;
}

void tst_WindowPlacement::windowsOpenWithTheirFrameOnTheArea()
{
    QFETCH(QPoint, offset);
    QFETCH(QSize, extra);
    QFETCH(QSize, minimum);
    QFETCH(bool, dialog);

    const FrameKeeper keeper;
    QWidget owner;
    QDialog ownedDialog(&owner);
    QWidget plain;
    QWidget &window = dialog ? static_cast<QWidget &>(ownedDialog) : plain;
    const QRect area = window.screen()->availableGeometry();
    if (minimum.isValid())
        window.setMinimumSize(minimum);
    window.resize(area.size() + extra);
    window.move(area.topLeft() + offset);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTRY_VERIFY2(area.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window.frameGeometry().x()).arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width()).arg(window.frameGeometry().height())));
    QVERIFY(window.width() >= window.minimumWidth() && window.height() >= window.minimumHeight());
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
