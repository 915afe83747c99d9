/*
 * Checks how a term's facts pass between the record, which keeps them in Fact1, Fact2 and a
 * backslash-joined FactTail, and the numbered slots that the editor works on. load() fills the
 * slots from a record, makeRoom() shifts them to open an empty one, and store() gathers the filled
 * ones into a list for the record. LineCount runs through all three: it counts the term's own line
 * plus its facts, so three facts make 4. The round-trip test chains load and store, then saves and
 * reloads the database.
 */
#include "editortestdatabase.h"

#include "core/editor/factslots.h"

#include <QTest>

using namespace EditorTestDatabase;

class tst_FactSlots : public QObject
{
    Q_OBJECT

private slots:
    void storeWritesFilledSlotsInOrder_data();
    void storeWritesFilledSlotsInOrder();
    void loadFillsSlots_data();
    void loadFillsSlots();
    void loadAndStoreKeepTheTerm_data();
    void loadAndStoreKeepTheTerm();
    void makeRoom_data();
    void makeRoom();
};

namespace {

// The second argument is the first number: numbered(48, 3) gives "fact 3" to "fact 50", the part
// of fifty facts that goes into the tail.
QStringList numbered(int count, int from = 1)
{
    QStringList facts;
    for (int k = from; k < from + count; ++k)
        facts << QStringLiteral("fact %1").arg(k);
    return facts;
}

FactSlots slotsHolding(const QStringList &texts)
{
    FactSlots held;
    for (int s = 0; s < texts.size(); ++s)
        held.set(s, texts[s]);
    return held;
}

QStringList slotTexts(const FactSlots &held)
{
    QStringList texts;
    for (int s = 0; s < held.size(); ++s)
        texts << held.at(s);
    // Only trailing empty slots are dropped, so expected lists can stay short while a gap between
    // facts still counts as a difference.
    while (!texts.isEmpty() && texts.back().isEmpty())
        texts.removeLast();
    return texts;
}

}

void tst_FactSlots::storeWritesFilledSlotsInOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("storedLineCount");
    QTest::addColumn<bool>("limitExceeded");

    QTest::addRow("no fact") << QStringList{} << 1 << QStringList{"", "", ""} << 1 << false;
    QTest::addRow("one fact") << QStringList{"a"} << 2 << QStringList{"a", "", ""} << 2 << false;
    QTest::addRow("two facts") << QStringList{"a", "b"} << 3 << QStringList{"a", "b", ""} << 3 << false;
    QTest::addRow("three facts: the third alone in the tail")
        << QStringList{"a", "b", "c"} << 4 << QStringList{"a", "b", "c"} << 4 << false;
    QTest::addRow("five facts joined by backslashes")
        << QStringList{"a", "b", "c", "d", "e"} << 6 << QStringList{"a", "b", "c\\d\\e"} << 6 << false;
    // LineCount is recomputed from what was kept: three filled slots give 3 + 1 = 4, although 6
    // went in.
    QTest::addRow("empty slots in between close up")
        << QStringList{"a", "", "c", "", "e"} << 6 << QStringList{"a", "c", "e"} << 4 << false;
    QTest::addRow("empty first slots")
        << QStringList{"", "", "c", "d"} << 5 << QStringList{"c", "d", ""} << 3 << false;
    QTest::addRow("a slot of blanks and TABs is empty")
        << QStringList{"a", " \t ", "c"} << 4 << QStringList{"a", "c", ""} << 3 << false;
    // LineCount 2 stands for a single fact, yet "d" in slot 3 is still picked up, so a fact typed
    // a little below a short term's end is not lost.
    QTest::addRow("a short term has the slots up to 3 read")
        << QStringList{"a", "", "", "d"} << 2 << QStringList{"a", "d", ""} << 3 << false;
    // LineCount 4 has slots 0 to 3 read, so "e" in slot 4 is left out. The four facts found then
    // give a new LineCount of 5.
    QTest::addRow("slots beyond LineCount are dropped")
        << QStringList{"a", "b", "c", "d", "e"} << 4 << QStringList{"a", "b", "c\\d"} << 5 << false;
    // The warning starts at exactly fifty facts, while all fifty are still stored.
    QTest::addRow("fifty facts: warned, none lost")
        << numbered(50) << 51 << QStringList{"fact 1", "fact 2", numbered(48, 3).join('\\')} << 51 << true;
    // Slots count from 0, so slot 50 holds the 51st fact; the result is the same as for fifty.
    QTest::addRow("a fact in slot 50 is dropped")
        << numbered(51) << 52 << QStringList{"fact 1", "fact 2", numbered(48, 3).join('\\')} << 51 << true;
}

void tst_FactSlots::storeWritesFilledSlotsInOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(int, lineCount);
    QFETCH(QStringList, fields);
    QFETCH(int, storedLineCount);
    QFETCH(bool, limitExceeded);

    // The record starts with four old facts, so a field that setFacts() failed to overwrite or
    // empty would show up in the comparison.
    TermRecord owner = record("term", "Class", {"old 1", "old 2", "old 3", "old 4"});
    owner.LineCount = lineCount;
    const FactStoreResult result = slotsHolding(texts).store(owner.LineCount);
    owner.setFacts(result.facts);
    QCOMPARE((QStringList{owner.Fact1, owner.Fact2, owner.FactTail}), fields);
    QCOMPARE(owner.LineCount, storedLineCount);
    QCOMPARE(result.facts.size(), storedLineCount - 1);
    QCOMPARE(result.limitExceeded, limitExceeded);
    QCOMPARE(owner.Term, QStringLiteral("term"));
    QCOMPARE(owner.Class, QStringLiteral("Class"));
}

void tst_FactSlots::loadFillsSlots_data()
{
    QTest::addColumn<TermRecord>("term");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("size");

    QTest::addRow("no fact") << record("t", "C", {}) << QStringList{} << 51;
    QTest::addRow("term line only") << TermRecord{"t", "", "", "", "", 0, 0} << QStringList{} << 51;
    QTest::addRow("one fact") << record("t", "C", {"a"}) << QStringList{"a"} << 51;
    QTest::addRow("three facts") << record("t", "C", {"a", "b", "c"}) << QStringList{"a", "b", "c"} << 51;
    QTest::addRow("five facts") << record("t", "C", {"a", "b", "c", "d", "e"})
                                << QStringList{"a", "b", "c", "d", "e"} << 51;
    QTest::addRow("fifty facts fill slots 0 to 49") << record("t", "C", numbered(50)) << numbered(50) << 51;
    // The slots grow when a record holds more than they can take: sixty facts need 61, one more
    // than the facts, just as fifty fit in the usual 51.
    QTest::addRow("sixty facts of a hand-written file, all taken in")
        << record("t", "C", numbered(60)) << numbered(60) << 61;

    // LineCount 4 promises three facts, so everything in the tail is the third one, and the
    // backslash in "c\d" is taken as text, not as a separator.
    TermRecord shortCount = record("t", "C", {"a", "b", "c", "d"});
    shortCount.LineCount = 4;
    QTest::addRow("a tail holding more than LineCount says stays one slot")
        << shortCount << QStringList{"a", "b", "c\\d"} << 51;
}

void tst_FactSlots::loadFillsSlots()
{
    QFETCH(TermRecord, term);
    QFETCH(QStringList, texts);
    QFETCH(int, size);

    // All 51 slots are filled beforehand with "fact 100" to "fact 150", so a slot that load()
    // forgot to clear would appear among the texts.
    FactSlots loaded = slotsHolding(numbered(51, 100));
    loaded.load(term);
    QCOMPARE(slotTexts(loaded), texts);
    QCOMPARE(loaded.size(), size);
    QCOMPARE(loaded.hasFacts(), !texts.isEmpty());
}

void tst_FactSlots::loadAndStoreKeepTheTerm_data()
{
    QTest::addColumn<int>("facts");
    QTest::addColumn<bool>("warned");

    for (int facts : {0, 1, 2, 3, 4, 7, 49})
        QTest::addRow("%d facts", facts) << facts << false;
    // The warning does not mean loss here: the test expects the same number of facts back in both
    // warned rows.
    QTest::addRow("50 facts, warned") << 50 << true;
    QTest::addRow("60 facts of a hand-written file, warned, none lost") << 60 << true;
}

// Showing a term in the editor and storing it again, then saving and reloading the database,
// changes nothing.
void tst_FactSlots::loadAndStoreKeepTheTerm()
{
    QFETCH(int, facts);
    QFETCH(bool, warned);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    addTerm(db, "term", "Class", numbered(facts));
    // A second term follows, so facts that ran past their term in the saved file would change it
    // too.
    addTerm(db, "next", "Class", {"x"});
    const QStringList before = terms(db);

    FactSlots held;
    held.load(db.TermTable[1]);
    const FactStoreResult result = held.store(db.TermTable[1].LineCount);
    QVERIFY(db.setTermFacts(1, result.facts));
    QCOMPARE(result.limitExceeded, warned);
    QCOMPARE(result.facts.size(), facts);
    QCOMPARE(db.TermTable[1].LineCount, facts + 1);
    QCOMPARE(terms(db), before);
    QCOMPARE(terms(saveAndReload(db)), before);
}

void tst_FactSlots::makeRoom_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("after");

    QTest::addRow("before the first fact") << QStringList{"a", "b", "c"} << 0 << 5
                                           << QStringList{"", "a", "b", "c"};
    QTest::addRow("between facts") << QStringList{"a", "b", "c"} << 1 << 5 << QStringList{"a", "", "b", "c"};
    QTest::addRow("before the last fact") << QStringList{"a", "b", "c"} << 2 << 5 << QStringList{"a", "b", "", "c"};
    // "kept" in slot 5 lies beyond LineCount 4 and stays where it is, while "a" and "b" each move
    // up by one.
    QTest::addRow("only slots below LineCount move")
        << QStringList{"a", "b", "", "", "", "kept"} << 0 << 4
        << QStringList{"", "a", "b", "", "", "kept"};
    // With every slot taken, the shift has nowhere to put slot 50, so "fact 51" falls out and
    // "fact 1" to "fact 50" remain behind the new empty slot.
    QTest::addRow("the fact in the last slot is dropped")
        << numbered(51) << 0 << 52 << (QStringList{""} + numbered(50));
    QTest::addRow("a LineCount beyond the slots moves what there is")
        << QStringList{"a", "b"} << 0 << 120 << QStringList{"", "a", "b"};
    // Slot 60 does not exist among the 51, so the call neither moves a fact nor adds slots.
    QTest::addRow("a slot beyond the last changes nothing") << QStringList{"a"} << 60 << 62 << QStringList{"a"};
}

void tst_FactSlots::makeRoom()
{
    QFETCH(QStringList, texts);
    QFETCH(int, slot);
    QFETCH(int, lineCount);
    QFETCH(QStringList, after);

    FactSlots held = slotsHolding(texts);
    held.makeRoom(slot, lineCount);
    QCOMPARE(slotTexts(held), after);
    // Making room shifts within the existing slots and never adds one, which is why a full set has
    // to lose its last fact.
    QCOMPARE(held.size(), FactSlots::SlotCount);
}

// No widget or event loop is involved, so the tests run without an application object.
QTEST_APPLESS_MAIN(tst_FactSlots)
#include "tst_factslots.moc"
