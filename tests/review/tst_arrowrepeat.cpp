/*
 * Tests how long an arrow button must be held before it repeats, against a scripted clock, so no
 * test waits in real time. The tests press, move the clock on and poll: the answer is Wait below
 * 400 ms, Step from then on, and End once the button is released or cannot be used.
 */
#include "core/review/arrowrepeat.h"

#include "support/scriptedclock.h"

#include <QTest>

class tst_ArrowRepeat : public QObject
{
    Q_OBJECT

private slots:
    void stepsOnceHeldLongEnough_data();
    void stepsOnceHeldLongEnough();
    void endsWhenTheButtonCannotBeUsed();
    void endsAtTheRelease();
};

void tst_ArrowRepeat::stepsOnceHeldLongEnough_data()
{
    QTest::addColumn<qint64>("heldFor");
    QTest::addColumn<int>("poll");

    QTest::addRow("just pressed") << qint64(0) << int(ArrowRepeat::Poll::Wait);
    QTest::addRow("just before 0.4 s") << qint64(399) << int(ArrowRepeat::Poll::Wait);
    QTest::addRow("at 0.4 s") << qint64(400) << int(ArrowRepeat::Poll::Step);
    QTest::addRow("long after") << qint64(5000) << int(ArrowRepeat::Poll::Step);
}

void tst_ArrowRepeat::stepsOnceHeldLongEnough()
{
    QFETCH(qint64, heldFor);
    QFETCH(int, poll);

    ScriptedClock clock;
    // The hold must be counted from the press: at 399 ms held the clock has moved 12744 ms in all,
    // and the answer is still Wait.
    clock.advance(12345);
    ArrowRepeat repeat(clock);
    repeat.press(ArrowRepeat::Direction::Back);
    clock.advance(heldFor);

    QCOMPARE(int(repeat.poll(true)), poll);
    QVERIFY(repeat.held());
    QCOMPARE(repeat.direction(), ArrowRepeat::Direction::Back);
}

void tst_ArrowRepeat::endsWhenTheButtonCannotBeUsed()
{
    ScriptedClock clock;
    ArrowRepeat repeat(clock);
    repeat.press(ArrowRepeat::Direction::Next);
    // 500 ms is past the delay, so a usable button would answer Step here.
    clock.advance(500);

    QCOMPARE(repeat.poll(false), ArrowRepeat::Poll::End);
    QVERIFY(!repeat.held());
    // Ended as a release ends it: usable again, it does not step.
    QCOMPARE(repeat.poll(true), ArrowRepeat::Poll::End);
}

void tst_ArrowRepeat::endsAtTheRelease()
{
    ScriptedClock clock;
    ArrowRepeat repeat(clock);
    repeat.press(ArrowRepeat::Direction::Next);
    clock.advance(500);
    repeat.release();

    QVERIFY(!repeat.held());
    QCOMPARE(repeat.poll(true), ArrowRepeat::Poll::End);
    // A new press waits for the delay again.
    repeat.press(ArrowRepeat::Direction::Next);
    QCOMPARE(repeat.poll(true), ArrowRepeat::Poll::Wait);
}

QTEST_APPLESS_MAIN(tst_ArrowRepeat)
#include "tst_arrowrepeat.moc"
