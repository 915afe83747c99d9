/*
 * Checks that ClozeText::answers puts the bare answer in place of each closed marker, so that
 * {{c1::Paris::city}} gives Paris, and leaves all other text as it stands.
 */
#include "core/exchange/clozetext.h"

#include <QTest>

class tst_ClozeText : public QObject
{
    Q_OBJECT

private slots:
    void givesTheAnswers_data();
    void givesTheAnswers();
};

void tst_ClozeText::givesTheAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("plain text") << "no deletion" << "no deletion";
    QTest::addRow("one deletion") << "{{c1::Paris}} is a city" << "Paris is a city";
    QTest::addRow("a hint is dropped") << "{{c1::Paris::city}} is big" << "Paris is big";
    QTest::addRow("several numbers") << "{{c1::a}}, {{c12::b}} and {{c2::c::h}}" << "a, b and c";
    // The inner hint has to end at the inner closing pair: " c" still belongs to the outer answer,
    // and only "outer" is dropped with it.
    QTest::addRow("nested deletions") << "{{c1::a {{c2::b::inner}} c::outer}} d" << "a b c d";
    QTest::addRow("markup inside stays for the HTML reader") << "{{c1::<b>bold</b>}}" << "<b>bold</b>";
    QTest::addRow("more colons in a hint") << "{{c1::x::a::b}}" << "x";
    // The open marker keeps its text, yet the closed one inside it is still replaced.
    QTest::addRow("a marker never closed stays") << "{{c1::open and {{c2::shut}}" << "{{c1::open and shut";
    QTest::addRow("a closing pair of nothing stays") << "a }} b {{c1::c}}" << "a }} b c";
    QTest::addRow("no number is no marker") << "{{c::x}} {{cx::y}}" << "{{c::x}} {{cx::y}}";
    QTest::addRow("an empty deletion") << "a{{c1::}}b" << "ab";
}

void tst_ClozeText::givesTheAnswers()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ClozeText::answers(text), expected);
}

QTEST_GUILESS_MAIN(tst_ClozeText)
#include "tst_clozetext.moc"
