/*
 * Checks the FactBoxText functions that turn a stored fact slot, an optional ";codes;" prefix
 * followed by text, into the text and list item an edit box shows, and back into a slot. The tests
 * are table driven: a _data method declares typed columns and rows, and the method of the same
 * name fetches the columns by name for one row at a time. Item numbers count from 1 in list order,
 * with 0 for no subcategory. The last test goes further, sending composed facts through a database
 * save and reload before splitting them again.
 */
#include "editortestdatabase.h"

#include "core/editor/factboxtext.h"

#include "core/database/dtbrules.h"

#include <QTest>

using namespace EditorTestDatabase;

// QTest runs the private slots as tests. A slot ending in _data is not a test itself but is called
// before its namesake to fill the table, so the two names must stay in step.
class tst_FactBoxText : public QObject
{
    Q_OBJECT

private slots:
    void splitsSlotForTheBox_data();
    void splitsSlotForTheBox();
    void shownItem_data();
    void shownItem();
    void pasteItem_data();
    void pasteItem();
    void storesUntouchedRowsUnchanged_data();
    void storesUntouchedRowsUnchanged();
    void composedFactReadsBack_data();
    void composedFactReadsBack();
};

namespace {

// One character per list item, so the position in the string fixes the item number: "AB" makes A
// item 1 and B item 2.
QList<QChar> codes(const QString &chars)
{
    return QList<QChar>(chars.cbegin(), chars.cend());
}

// An empty string stands for no subcategory, since a table column cannot leave a QString out. The
// emptiness test has to come first because front() needs at least one character, and the
// spelled-out optional type gives both branches a common type.
std::optional<QChar> chosen(const QString &code)
{
    return code.isEmpty() ? std::nullopt : std::optional<QChar>(code.front());
}

}

void tst_FactBoxText::splitsSlotForTheBox_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("hasSubcategories");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");

    QTest::addRow("untagged") << "to speak" << true << "to speak" << "";
    QTest::addRow("as the editor writes it") << ";I; ends in -ar" << true << "ends in -ar" << ";I;";
    // The blanks after the prefix land in neither part, so joining prefix and text does not always
    // rebuild the slot.
    QTest::addRow("several codes, many blanks") << ";AB;   x" << true << "x" << ";AB;";
    QTest::addRow("a prefix without a code") << ";;x" << true << "x" << ";;";
    // A prefix needs its closing semicolon. Without one, the leading semicolon is ordinary text
    // and must stay visible.
    QTest::addRow("no second semicolon: shown whole") << ";abc" << true << ";abc" << "";
    QTest::addRow("one semicolon alone") << ";" << true << ";" << "";
    QTest::addRow("semicolon and one character") << ";a" << true << ";a" << "";
    QTest::addRow("prefix and nothing after it") << ";a;" << true << "" << ";a;";
    // Only the first two semicolons delimit the prefix; the one in "b;c" belongs to the fact.
    QTest::addRow("later semicolons stay in the text") << ";a; b;c" << true << "b;c" << ";a;";
    QTest::addRow("without subcategories the slot shows as stored") << ";I; ends in -ar" << false << ";I; ends in -ar" << "";
}

void tst_FactBoxText::splitsSlotForTheBox()
{
    QFETCH(QString, slot);
    QFETCH(bool, hasSubcategories);
    QFETCH(QString, text);
    QFETCH(QString, prefix);

    const FactBoxText::FactBoxContent content = FactBoxText::factBoxContent(slot, hasSubcategories);
    QCOMPARE(content.text, text);
    QCOMPARE(content.prefix, prefix);
}

// The expected item is a 1-based position in itemCodes, and 0 covers a missing prefix, an unknown
// code and an empty list alike.
void tst_FactBoxText::shownItem_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("itemCodes");
    QTest::addColumn<int>("item");

    QTest::addRow("the item of the code") << ";B;" << "AB" << 2;
    // The list decides, not the prefix: B comes first in ";BA;", but A is item 1 of "AB", so the
    // result is 1.
    QTest::addRow("several codes: first item in list order") << ";BA;" << "AB" << 1;
    QTest::addRow("no item carries the code") << ";x;" << "AB" << 0;
    QTest::addRow("codes differ by case") << ";a;" << "AB" << 0;
    QTest::addRow("no prefix") << "" << "AB" << 0;
    QTest::addRow("no items") << ";A;" << "" << 0;
}

void tst_FactBoxText::shownItem()
{
    QFETCH(QString, prefix);
    QFETCH(QString, itemCodes);
    QFETCH(int, item);
    QCOMPARE(FactBoxText::shownItemFor(prefix, codes(itemCodes)), item);
}

// Here the code arrives bare, without the semicolons that shownItemFor gets in its prefix.
void tst_FactBoxText::pasteItem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("itemCodes");
    QTest::addColumn<int>("item");

    QTest::addRow("the item of the code") << "B" << "AB" << 2;
    // A stands at items 1 and 3 of "ABA" and the later one wins, so a search that stops at the
    // first match would fail this row.
    QTest::addRow("two items with the code: the last") << "A" << "ABA" << 3;
    QTest::addRow("no item carries the code") << "C" << "AB" << 0;
    QTest::addRow("empty code") << "" << "AB" << 0;
}

void tst_FactBoxText::pasteItem()
{
    QFETCH(QString, code);
    QFETCH(QString, itemCodes);
    QFETCH(int, item);
    QCOMPARE(FactBoxText::pasteItemFor(code, codes(itemCodes)), item);
}

// A row counts as untouched when both the box text and the chosen item equal what the slot would
// show. The slot then comes back character for character; otherwise it is composed anew from the
// text and the chosen item.
void tst_FactBoxText::storesUntouchedRowsUnchanged_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("chosenItem");
    QTest::addColumn<bool>("hasSubcategories");
    QTest::addColumn<QString>("stored");

    // Items in list order: O (item 1), F (item 2).
    QTest::addRow("two codes, untouched") << ";OF; Has its own DNA" << "Has its own DNA" << 1 << true << ";OF; Has its own DNA";
    // O is item 1, so ";FO;" shows item 1 just as ";OF;" does. Choosing 1 is therefore no change,
    // and the code order and the missing blank after the prefix both survive.
    QTest::addRow("codes in another order, untouched") << ";FO;Has its own DNA" << "Has its own DNA" << 1 << true << ";FO;Has its own DNA";
    // X matches no item, so the list shows 0. Leaving it at 0 must not be taken for a wish to
    // remove the code.
    QTest::addRow("code of no item, untouched") << ";X; kept" << "kept" << 0 << true << ";X; kept";
    // Any edit reduces the prefix to the code of the one chosen item: item 1 gives ";O;" and the F
    // is gone.
    QTest::addRow("text changed") << ";OF; Has its own DNA" << "Has DNA" << 1 << true << ";O; Has DNA";
    QTest::addRow("item changed") << ";OF; Has its own DNA" << "Has its own DNA" << 2 << true << ";F; Has its own DNA";
    QTest::addRow("item set to none") << ";OF; Has its own DNA" << "Has its own DNA" << 0 << true << "Has its own DNA";
    // An empty text empties the whole slot even though item 1 is still chosen, so no prefix is
    // left without a fact.
    QTest::addRow("fact emptied") << ";OF; Has its own DNA" << "" << 1 << true << "";
    // The comparison with the stored slot must come before any trimming, or merely opening a
    // padded fact would alter it.
    QTest::addRow("no subcategories, untouched blanks kept") << " padded\t" << " padded\t" << 0 << false << " padded\t";
    QTest::addRow("no subcategories, typed text trimmed") << "old" << " new " << 0 << false << "new";
    QTest::addRow("new fact in an empty slot") << "" << "fresh" << 2 << true << ";F; fresh";
}

void tst_FactBoxText::storesUntouchedRowsUnchanged()
{
    QFETCH(QString, slot);
    QFETCH(QString, boxText);
    QFETCH(int, chosenItem);
    QFETCH(bool, hasSubcategories);
    QFETCH(QString, stored);

    QCOMPARE(FactBoxText::storedFact(slot, boxText, chosenItem, codes(u"OF"_qs), hasSubcategories), stored);
}

// The shown column differs from text only where characters are replaced: a backslash becomes a
// slash, and a line break becomes a blank.
void tst_FactBoxText::composedFactReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");

    QTest::addRow("untagged") << "to speak" << "" << "to speak";
    QTest::addRow("tagged") << "ends in -ar" << "I" << "ends in -ar";
    QTest::addRow("one semicolon, no prefix") << ";abc" << "" << ";abc";
    QTest::addRow("untagged apostrophe") << "'quoted'" << "" << "'quoted'";
    QTest::addRow("tagged apostrophe") << "'quoted'" << "I" << "'quoted'";
    QTest::addRow("untagged section header") << "[Subcategories]" << "" << "[Subcategories]";
    QTest::addRow("a backslash") << "either\\or" << "" << "either/or";
    QTest::addRow("a line break") << "two\nlines" << "I" << "two lines";
}

// Whatever reaches a slot from a fact box comes back from a save and reload as the same fact,
// shown with the same text and subcategory.
void tst_FactBoxText::composedFactReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, shown);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    // The tagged rows use the code I, so the table needs a subcategory that carries it.
    db.SubcategoryTable = {{"Irregular", 'I'}};
    const QString slot = DtbRules::composeFact(text, chosen(code));
    // The probed slot sits between two filled facts, so a value that slipped into a neighbouring
    // slot would show up in the comparison.
    addTerm(db, "term", "Class", {"first", slot, "third"});
    addTerm(db, "next", "Class", {"x"});

    const TermDatabase back = saveAndReload(db);
    // The reference is the composed database, not the typed text, so replacements have to happen
    // in composeFact; a character changed only while saving would make the two sides differ.
    QCOMPARE(terms(back), terms(db));
    const FactBoxText::FactBoxContent content = FactBoxText::factBoxContent(back.TermTable[1].Fact2, true);
    QCOMPARE(content.text, shown);
    QCOMPARE(FactBoxText::shownItemFor(content.prefix, {'I'}), code.isEmpty() ? 0 : 1);
}

// No application object is created, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(tst_FactBoxText)
#include "tst_factboxtext.moc"
