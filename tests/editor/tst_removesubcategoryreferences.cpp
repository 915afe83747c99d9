/*
 * Checks the removal of one subcategory code from the facts of a database. Codes count only inside
 * a prefix, which starts at the fact's first character and ends at the next semicolon. When other
 * codes remain, the prefix stays without the deleted one; when none remain, it goes together with
 * its blanks, unless the bare text would not survive in the file. The return value counts changed
 * facts, not removed characters, and the table-driven test also saves and reloads the result.
 */
#include "editortestdatabase.h"

#include "core/editor/editormessages.h"
#include "core/editor/removesubcategoryreferences.h"

#include <QTest>

using namespace EditorTestDatabase;

class tst_RemoveSubcategoryReferences : public QObject
{
    Q_OBJECT

private slots:
    void removesTheCode_data();
    void removesTheCode();
    void countsAcrossTerms();
};

void tst_RemoveSubcategoryReferences::removesTheCode_data()
{
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QChar>("code");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("count");

    QTest::addRow("the editor's prefix goes with its blank")
        << QStringList{";A; bone", "plain"} << QChar('A') << QStringList{"bone", "plain"} << 1;
    QTest::addRow("several blanks after the prefix go")
        << QStringList{";A;   bone"} << QChar('A') << QStringList{"bone"} << 1;
    QTest::addRow("of two codes only the deleted one goes")
        << QStringList{";AB;x"} << QChar('A') << QStringList{";B;x"} << 1;
    // The blank after the prefix stays, because the prefix itself does: ";AB; x" becomes ";A; x".
    QTest::addRow("the second of two codes")
        << QStringList{";AB; x"} << QChar('B') << QStringList{";A; x"} << 1;
    // Both letters go in one pass and the fact counts once, so the result is 1 and not 2.
    QTest::addRow("a code written twice goes entirely")
        << QStringList{";AA; x"} << QChar('A') << QStringList{"x"} << 1;
    QTest::addRow("other codes are untouched")
        << QStringList{";B; x", ";C; y"} << QChar('A') << QStringList{";B; x", ";C; y"} << 0;
    QTest::addRow("codes differ by case")
        << QStringList{";a; x", ";A; y"} << QChar('A') << QStringList{";a; x", "y"} << 1;
    QTest::addRow("the code in the text is no reference")
        << QStringList{";B; A"} << QChar('A') << QStringList{";B; A"} << 0;
    QTest::addRow("semicolons inside an untagged fact")
        << QStringList{"x;A;y"} << QChar('A') << QStringList{"x;A;y"} << 0;
    QTest::addRow("no second semicolon: no prefix")
        << QStringList{";A x"} << QChar('A') << QStringList{";A x"} << 0;
    // From the third fact on, the texts share one joined field. The third, fifth and sixth carry
    // A, which gives 3, and their neighbours must keep their places.
    QTest::addRow("every fact of the tail")
        << QStringList{"one", "two", ";A; three", "four", ";AB; five", ";A; six"} << QChar('A')
        << QStringList{"one", "two", "three", "four", ";B; five", "six"} << 3;
    QTest::addRow("Fact1 and Fact2")
        << QStringList{";A; one", ";A; two", "three"} << QChar('A') << QStringList{"one", "two", "three"} << 2;
    QTest::addRow("a text that would read as a comment keeps an empty prefix")
        << QStringList{";A; 'quoted'", "next"} << QChar('A') << QStringList{";; 'quoted'", "next"} << 1;
    QTest::addRow("a text that would read as the section keeps an empty prefix")
        << QStringList{";A; [Subcategories]", "next"} << QChar('A') << QStringList{";; [Subcategories]", "next"} << 1;
    // Without the prefix nothing would be left of this fact. Keeping ";;" holds its place between
    // "one" and "three", so LineCount stays at 4.
    QTest::addRow("an empty text keeps an empty prefix")
        << QStringList{"one", ";A;", "three"} << QChar('A') << QStringList{"one", ";;", "three"} << 1;
    // The semicolon only marks the ends of a prefix. Treating it as a code would damage every
    // prefix, so the call changes nothing and returns 0.
    QTest::addRow("the semicolon is no code")
        << QStringList{";A; x", ";; y"} << QChar(';') << QStringList{";A; x", ";; y"} << 0;
}

// The facts lose the code at once, and what is left reads back from the file unchanged.
void tst_RemoveSubcategoryReferences::removesTheCode()
{
    QFETCH(QStringList, facts);
    QFETCH(QChar, code);
    QFETCH(QStringList, after);
    QFETCH(int, count);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    db.SubcategoryTable = {{"Anatomy", 'A'}, {"Bones", 'B'}, {"Cells", 'C'}};
    addTerm(db, "term", "Class", facts);
    // A following term would show it if a changed fact shifted the line count and the reload read
    // into the next term.
    addTerm(db, "next", "Class", {"fact"});

    QCOMPARE(RemoveSubcategoryReferences(db, code), count);
    QCOMPARE(factsOf(db.TermTable[1]), after);
    QCOMPARE(db.TermTable[1].LineCount, 1 + int(after.size()));
    QCOMPARE(terms(saveAndReload(db)), terms(db));
}

void tst_RemoveSubcategoryReferences::countsAcrossTerms()
{
    // No subcategories are set up here: the removal works from the facts' prefixes alone and does
    // not need the code to be listed.
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    addTerm(db, "first", "Class", {";F; one", "two", ";F; three"});
    addTerm(db, "second", "Class", {";G; one", ";FG; two"});
    addTerm(db, "third", "Class", {";G; one"});
    // Beyond TermCount: never a term, so never touched.
    db.TermTable[4] = record("", "", {";F; stale"});

    const int count = RemoveSubcategoryReferences(db, 'F');
    // Two facts of "first" and one of "second", where ";FG; two" keeps its G. "third" has no F and
    // adds nothing.
    QCOMPARE(count, 3);
    QCOMPARE(terms(db), (QStringList{"first | Class | one | two | three", "second | Class | ;G; one | ;G; two",
                                     "third | Class | ;G; one"}));
    QCOMPARE(db.TermTable[4].Fact1, QStringLiteral(";F; stale"));
    QCOMPARE(EditorMessages::referencesDeleted(count).text, QStringLiteral("3 references deleted from database"));
    // A second run finds no F left, so repeating the removal is harmless and reports 0.
    QCOMPARE(RemoveSubcategoryReferences(db, 'F'), 0);
}

// Only records and files are handled, so no application object is created.
QTEST_APPLESS_MAIN(tst_RemoveSubcategoryReferences)
#include "tst_removesubcategoryreferences.moc"
