/*
 * Checks how a definition is shown in part during a quiz and completed step by step.
 * ShowPartialDefinition writes the first lines into a text and fixes a shuffled order of hints;
 * RevealNextFact then appends one line per call until nothing is left. The PartialDefinition
 * object remembers the term and the progress between these calls, so both must go to the same
 * object, in that order. Scripted random draws make the order predictable.
 */
#include "core/review/partialdefinition.h"

#include "core/database/termdatabase.h"
#include "support/scriptedrandom.h"
#include "support/termfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins lines in the form the code under test produces: the last one too ends in a line break, and
// an empty list gives an empty text.
QString lines(const QStringList &shown)
{
    QString text;
    for (const QString &line : shown)
        text += line + u"\r\n"_s;
    return text;
}

// One term, class "Cell parts", with the facts given; one subcategory, Function (F).
TermDatabase databaseWith(const QStringList &facts)
{
    TermDatabase database;
    TermFixtures::addTerm(database, u"Mitochondrion"_s, u"Cell parts"_s, facts);
    database.HasSubcategories = true;
    database.SubcategoryTable = {{u"Function"_s, u'F'}};
    return database;
}

DisplayOptions options(bool showClass, bool labels)
{
    DisplayOptions result;
    result.ShowTermClass = showClass;
    result.LabelSubcategories = labels;
    return result;
}

} // namespace

// Needs no window: the state of the "More Info" button is read from moreInfoEnabled().
class tst_PartialDefinition : public QObject
{
    Q_OBJECT

private slots:
    void enoughHintsShowEveryFact_data();
    void enoughHintsShowEveryFact();
    void hintOrderAndReveals_data();
    void hintOrderAndReveals();
    void revealWithTheButtonOffAddsNothing();
};

// With at least as many hints as facts nothing is held back, so the facts keep their stored order.
// Three facts with 3 or 7 hints both give the class line and all three.
void tst_PartialDefinition::enoughHintsShowEveryFact_data()
{
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<int>("hintFactCount");
    QTest::addColumn<bool>("showClass");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<QString>("expected");

    const QStringList three = {u"Produces energy"_s, u";F; Has its own DNA"_s, u"Double membrane"_s};
    QTest::addRow("exactly N facts: all, in order, labelled")
        << three << 3 << true << true
        << lines({u" - class:  Cell parts"_s, u" - Produces energy"_s,
                  u" - Function:   Has its own DNA"_s, u" - Double membrane"_s});
    QTest::addRow("more hints than facts")
        << three << 7 << true << false
        << lines({u" - Cell parts"_s, u" - Produces energy"_s, u" - Has its own DNA"_s,
                  u" - Double membrane"_s});
    // A hidden class still takes its line, as a bullet without text, so the facts do not move up.
    QTest::addRow("class hidden: a bare bullet first")
        << QStringList{u"Produces energy"_s} << 2 << false << true
        << lines({u" - "_s, u" - Produces energy"_s});
}

void tst_PartialDefinition::enoughHintsShowEveryFact()
{
    QFETCH(QStringList, facts);
    QFETCH(int, hintFactCount);
    QFETCH(bool, showClass);
    QFETCH(bool, labels);
    QFETCH(QString, expected);

    const TermDatabase database = databaseWith(facts);
    // Built without any draws: the check of exhausted() below then shows that this path does not
    // ask for a random number.
    ScriptedRandom random;
    PartialDefinition partial;
    QString text;

    partial.ShowPartialDefinition(text, database, 1, hintFactCount, false, options(showClass, labels),
                                  QuizMode::FillIn, random);

    QCOMPARE(text, expected);
    QVERIFY(!partial.moreInfoEnabled());
    QVERIFY(!random.exhausted());
}

// Place 1 of the order belongs to the class; places 2 to 4 are shuffled. Every row asks for two
// facts, so the remaining one is left for the reveals.
void tst_PartialDefinition::hintOrderAndReveals_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<bool>("showClassFirst");
    QTest::addColumn<QList<int>>("hintOrder");
    QTest::addColumn<QStringList>("firstShown");
    // What each press of "More Info" adds, until the button goes off.
    QTest::addColumn<QStringList>("reveals");

    // Facts: HintLines 2 "energy", 3 "Function DNA", 4 "membrane"; the class is HintLines 1.
    // Draws: r = floor(3 x draw) + 2. 0.99 swaps 2 with 4, 0.0 swaps 3 with 2, 0.5 swaps 4 with 3.
    QTest::addRow("shuffled: two facts, the third, then the class last")
        << QList<double>{0.99, 0.0, 0.5} << false << QList<int>{1, 3, 2, 4}
        << QStringList{u" - Function:   Has its own DNA"_s, u" - Produces energy"_s}
        << QStringList{u" - Double membrane"_s, u" - Cell parts"_s};
    QTest::addRow("class shown first: off after the last fact")
        << QList<double>{0.99, 0.0, 0.5} << true << QList<int>{1, 3, 2, 4}
        << QStringList{u" - Function:   Has its own DNA"_s, u" - Produces energy"_s}
        << QStringList{u" - Double membrane"_s};
    // The draws give 0 + 2, 1 + 2 and 2 + 2, so places 2, 3 and 4 are each swapped with
    // themselves.
    QTest::addRow("draws that keep every place")
        << QList<double>{0.0, 0.34, 0.67} << false << QList<int>{1, 2, 3, 4}
        << QStringList{u" - Produces energy"_s, u" - Function:   Has its own DNA"_s}
        << QStringList{u" - Double membrane"_s, u" - Cell parts"_s};
    // Each draw gives 4: place 2 swaps with 4, then 3 with 4, and 4 with itself, leaving 1 4 2 3.
    // No draw can give 1, since 2 is added to the result.
    QTest::addRow("the class never moves, even with the highest draws")
        << QList<double>{0.999, 0.999, 0.999} << false << QList<int>{1, 4, 2, 3}
        << QStringList{u" - Double membrane"_s, u" - Produces energy"_s}
        << QStringList{u" - Function:   Has its own DNA"_s, u" - Cell parts"_s};
}

void tst_PartialDefinition::hintOrderAndReveals()
{
    QFETCH(QList<double>, draws);
    QFETCH(bool, showClassFirst);
    QFETCH(QList<int>, hintOrder);
    QFETCH(QStringList, firstShown);
    QFETCH(QStringList, reveals);

    const TermDatabase database = databaseWith(
        {u"Produces energy"_s, u";F; Has its own DNA"_s, u"Double membrane"_s});
    ScriptedRandom random(draws);
    PartialDefinition partial;
    const DisplayOptions display = options(true, true);
    QString text;

    partial.ShowPartialDefinition(text, database, 1, 2, showClassFirst, display,
                                  QuizMode::SelectTerm, random);

    // One draw per place after the class.
    QCOMPARE(random.remaining(), 0);
    // No draws left over and none asked for beyond the script: together these prove that exactly
    // three were used.
    QVERIFY(!random.exhausted());
    QCOMPARE(partial.HintOrder(), hintOrder);
    // The labelled class line opens the text in every row. The flag decides whether the class,
    // this time without its label, is also the last reveal.
    QString expected = lines(QStringList{u" - class:  Cell parts"_s} + firstShown);
    QCOMPARE(text, expected);
    QVERIFY(partial.moreInfoEnabled());

    for (int press = 0; press < reveals.size(); ++press) {
        QVERIFY2(partial.moreInfoEnabled(), qPrintable(u"before press %1"_s.arg(press + 1)));
        // Appends to the text already there, so the expected text grows by one line per press.
        partial.RevealNextFact(text, database, display, QuizMode::SelectTerm);
        expected += lines({reveals[press]});
        QCOMPARE(text, expected);
    }
    QVERIFY(!partial.moreInfoEnabled());
}

// Two facts with one shown leave a single reveal, since the class counts as shown already. The
// first call uses it up and turns the button off; the second must change nothing.
void tst_PartialDefinition::revealWithTheButtonOffAddsNothing()
{
    const TermDatabase database = databaseWith({u"a"_s, u"b"_s});
    ScriptedRandom random({0.5, 0.5});
    PartialDefinition partial;
    QString text;
    partial.ShowPartialDefinition(text, database, 1, 1, true, options(true, true),
                                  QuizMode::FillIn, random);
    partial.RevealNextFact(text, database, options(true, true), QuizMode::FillIn);
    QVERIFY(!partial.moreInfoEnabled());
    const QString before = text;

    partial.RevealNextFact(text, database, options(true, true), QuizMode::FillIn);

    QCOMPARE(text, before);
}

// No application object is created, so the code tested here must not depend on one.
QTEST_APPLESS_MAIN(tst_PartialDefinition)
#include "tst_partialdefinition.moc"
