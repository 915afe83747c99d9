/*
 * Checks the text search over a term table and the lookup that places the highlight in the
 * definition box. Both work on a FindState kept by the caller: a search reads from it where to
 * resume and writes back the phase and offset it reached, so repeated calls walk from one
 * occurrence to the next. The data functions feed rows to their test, which compares the result
 * and the state left behind. Terms are numbered from 1 in the order in which fourTerms appends
 * them.
 */
#include "core/review/findtext.h"

#include "core/database/termdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_FindText : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void overlappingOccurrencesOneAfterTheOther();
    void subcategoryLabelsAreNotSearched();
    void emptyTextIsNeverSearched();
    void highlightPosition_data();
    void highlightPosition();
};

namespace {

// Four terms of a database without a subcategories section.
TermDatabase fourTerms()
{
    struct Row
    {
        QString term;
        QString className;
        QStringList facts;
    };
    const QList<Row> rows = {
        {u"Alpha"_s, u"Greek"_s, {u"first letter"_s, u"aaa sound"_s}},
        {u"Osmosis"_s, u"Biology"_s, {u"water crosses a membrane"_s}},
        {u"Beta"_s, u"Greek"_s, {u";F; tagged OSMOSIS fact"_s}},
        {u"Gamma"_s, u"Hidden class word"_s, {u"third"_s}},
    };
    TermDatabase database;
    for (const Row &row : rows) {
        TermRecord term;
        term.Term = row.term;
        term.Class = row.className;
        term.Fact1 = row.facts.value(0);
        // value() yields an empty string for a row with one fact, where indexing would run out of
        // range.
        term.Fact2 = row.facts.value(1);
        // The class takes one line and each fact another, so Alpha with two facts counts 3.
        term.LineCount = 1 + int(row.facts.size());
        database.appendTerm(term);
    }
    return database;
}

// Phase 0 begins with the term's name, 1 says the last hit was the name, 2 that it was in the
// definition. Both offsets count from 1, not from 0.
FindState stateOf(int phase, int offset, int highlightOffset)
{
    FindState state;
    state.FindPhase = phase;
    state.FindOffset = offset;
    state.HighlightOffset = highlightOffset;
    return state;
}

}

// Columns run from the starting state and the options to the expected hit and state. A hit in the
// definition leaves the offset one past the position where it begins, not past its end, so that an
// overlapping occurrence can still be found.
void tst_FindText::search_data()
{
    QTest::addColumn<int>("startTerm");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("showTermClass");
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<int>("foundTerm");
    QTest::addColumn<int>("foundPhase");
    QTest::addColumn<int>("foundOffset");
    QTest::addColumn<int>("highlightOffset");
    QTest::addColumn<int>("termsExamined");

    // Every search starts with HighlightOffset 9: it stays on a hit in the first term examined
    // and goes back to 1 as soon as a term is passed.
    QTest::addRow("name of the term shown") << 2 << 0 << 1 << u"osmo"_s << false << true << false
                                            << 2 << 1 << 1 << 9 << 1;
    QTest::addRow("upper case text finds a mixed case name")
        << 2 << 0 << 1 << u"OSMOSIS"_s << false << true << false << 2 << 1 << 1 << 9 << 1;
    // Term 3 reads " - Greek", a line end of two characters, then " - tagged OSMOSIS fact". That
    // puts OSMOSIS at position 21 and the offset at 22.
    QTest::addRow("after a name hit its definition, then the next term")
        << 2 << 1 << 1 << u"osmosis"_s << false << true << false << 3 << 2 << 22 << 1 << 2;
    QTest::addRow("without the case check osmosis finds OSMOSIS")
        << 3 << 0 << 1 << u"osmosis"_s << false << true << false << 3 << 2 << 22 << 9 << 1;
    // A table of four gives five examined terms: 3, 4, 1, 2 and then 3 once more. Failure is
    // reported as term 0, with phase 0 and both offsets back at 1.
    QTest::addRow("with the case check osmosis does not find OSMOSIS")
        << 3 << 0 << 1 << u"osmosis"_s << true << true << false << 0 << 0 << 1 << 1 << 5;
    QTest::addRow("with the case check the exact case is found")
        << 3 << 0 << 1 << u"OSMOSIS"_s << true << true << false << 3 << 2 << 22 << 9 << 1;
    QTest::addRow("wraps from the last term to the first")
        << 4 << 0 << 1 << u"alpha"_s << false << true << false << 1 << 1 << 1 << 1 << 2;
    // The bullet " - " takes three characters, so "Hidden" begins at position 4 and the offset
    // becomes 5.
    QTest::addRow("the class is searched") << 4 << 0 << 1 << u"hidden class"_s << false << true
                                           << false << 4 << 2 << 5 << 9 << 1;
    QTest::addRow("the class is searched while Show Term Class is off")
        << 4 << 0 << 1 << u"class word"_s << false << false << false << 4 << 2 << 12 << 9 << 1;
    QTest::addRow("the box's class label is not searched")
        << 1 << 0 << 1 << u"Class:"_s << false << true << false << 0 << 0 << 1 << 1 << 5;
    // Spacing puts a line end of two characters before the class line: the hit moves from position
    // 4 to 6, the offset from 5 to 7.
    QTest::addRow("the line spacer moves the offsets")
        << 4 << 0 << 1 << u"hidden"_s << false << true << true << 4 << 2 << 7 << 9 << 1;
    QTest::addRow("a subcategory prefix is not searched")
        << 1 << 0 << 1 << u";F;"_s << false << true << false << 0 << 0 << 1 << 1 << 5;
    QTest::addRow("found nowhere fails after every term and the first again")
        << 2 << 0 << 1 << u"zebra"_s << false << true << false << 0 << 0 << 1 << 1 << 5;
    // Needs the case check: without it OSMOSIS in term 3 would end the search before it came round
    // to term 2.
    QTest::addRow("the starting term comes round again from its name")
        << 2 << 1 << 1 << u"Osmosis"_s << true << true << false << 2 << 1 << 1 << 1 << 5;
    // Nothing is left at 500, so term 4 is passed and the round goes 1, 2, 3 and 4 from its
    // beginning. There "third" is at position 26.
    QTest::addRow("an offset past the end of the text moves on")
        << 4 << 2 << 500 << u"third"_s << false << true << false << 4 << 2 << 27 << 1 << 5;
    QTest::addRow("a start before the first term is the last")
        << 0 << 0 << 1 << u"gamma"_s << false << true << false << 4 << 1 << 1 << 9 << 1;
    QTest::addRow("a start past the last term is the first")
        << 5 << 0 << 1 << u"alpha"_s << false << true << false << 1 << 1 << 1 << 9 << 1;
}

void tst_FindText::search()
{
    QFETCH(int, startTerm);
    QFETCH(int, phase);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, showTermClass);
    QFETCH(bool, spaced);
    QFETCH(int, foundTerm);
    QFETCH(int, foundPhase);
    QFETCH(int, foundOffset);
    QFETCH(int, highlightOffset);
    QFETCH(int, termsExamined);

    const TermDatabase database = fourTerms();
    DisplayOptions options;
    options.ShowTermClass = showTermClass;
    options.SpaceBetweenDefinitions = spaced;
    FindState state = stateOf(phase, offset, 9);

    // The state is both input and output: it says where to begin and is overwritten with where the
    // search ended.
    const FindText::Hit hit =
        FindText::search(database, startTerm, text, caseSensitive, options, QuizMode::Review, state);

    QCOMPARE(hit.term, foundTerm);
    QCOMPARE(hit.termsExamined, termsExamined);
    QCOMPARE(state, stateOf(foundPhase, foundOffset, highlightOffset));
}

// Carries one state through three searches. "aa" occurs twice within "aaa", at 31 and 32, which
// gives the offsets 32 and 33; stepping by the length of the text would miss the second.
void tst_FindText::overlappingOccurrencesOneAfterTheOther()
{
    // " - Greek", " - first letter", then " - aaa sound" with "aaa" at position 31.
    const TermDatabase database = fourTerms();
    FindState state;
    const QList<int> offsets = {32, 33};
    for (int expected : offsets) {
        const FindText::Hit hit =
            FindText::search(database, 1, u"aa"_s, false, DisplayOptions(), QuizMode::Review, state);
        QCOMPARE(hit.term, 1);
        QCOMPARE(hit.termsExamined, 1);
        QCOMPARE(state.FindPhase, FindState::FoundInDefinition);
        QCOMPARE(state.FindOffset, expected);
    }
    // No third occurrence: round the other terms and back to the first one from the start.
    const FindText::Hit hit = FindText::search(database, 1, u"aa"_s, false, DisplayOptions(), QuizMode::Review, state);
    QCOMPARE(hit.term, 1);
    QCOMPARE(hit.termsExamined, 5);
    QCOMPARE(state.FindOffset, 32);
}

// The label option is on and term 3 has an F fact, yet "function" must not be found. The searched
// text drops the ";F;" prefix without putting the label in its place.
void tst_FindText::subcategoryLabelsAreNotSearched()
{
    TermDatabase database = fourTerms();
    database.HasSubcategories = true;
    database.SubcategoryTable = {{u"Function"_s, u'F'}};
    DisplayOptions labelled;
    labelled.LabelSubcategories = true;
    FindState state;

    const FindText::Hit hit = FindText::search(database, 1, u"function"_s, false, labelled, QuizMode::Review, state);

    QVERIFY(!hit.found());
    QCOMPARE(FindText::searchedText(database, 3, labelled, QuizMode::Review),
             u" - Greek\r\n - tagged OSMOSIS fact\r\n"_s);
    // The statements of the select-the-definition quiz carry no bullets.
    QCOMPARE(FindText::searchedText(database, 3, labelled, QuizMode::SelectDefinition),
             u"Greek\r\ntagged OSMOSIS fact\r\n"_s);
}

// The odd starting values 2, 7 and 3 make any reset visible: an empty text must leave the state
// untouched and examine no term.
void tst_FindText::emptyTextIsNeverSearched()
{
    const TermDatabase database = fourTerms();
    FindState state = stateOf(2, 7, 3);

    const FindText::Hit hit =
        FindText::search(database, 1, QString(), false, DisplayOptions(), QuizMode::Review, state);

    QVERIFY(!hit.found());
    QCOMPARE(hit.termsExamined, 0);
    QCOMPARE(state, stateOf(2, 7, 3));
}

// Positions returned count from 0 while the offset counts from 1, so a hit at 11 leaves the offset
// at 13: character 12, and one further. A miss returns -1 and keeps the offset.
void tst_FindText::highlightPosition_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("highlightOffset");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("nextOffset");

    QTest::addRow("first occurrence, case ignored")
        << u" - Class:  Biology\n - Osmosis"_s << u"biology"_s << false << 1 << 11 << 13;
    QTest::addRow("overlapping from the offset") << u" - aaa"_s << u"aa"_s << false << 5 << 4 << 6;
    QTest::addRow("none left after the offset") << u" - aaa"_s << u"aa"_s << false << 6 << -1 << 6;
    QTest::addRow("with the case check the exact case")
        << u"AA aa"_s << u"aa"_s << true << 1 << 3 << 5;
    QTest::addRow("an offset past the end") << u" - aaa"_s << u"aa"_s << false << 40 << -1 << 40;
    // Were the sharp s folded to "ss", "Fuß" would seem to begin at 12 instead of 11 and the
    // highlight would slip by one.
    QTest::addRow("a sharp s keeps every position")
        << u"Straße und Fuß"_s << u"fuß"_s << false << 1 << 11 << 13;
}

void tst_FindText::highlightPosition()
{
    QFETCH(QString, boxText);
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(int, highlightOffset);
    QFETCH(int, position);
    QFETCH(int, nextOffset);

    // Phase 2 and offset 4 belong to the search; the lookup may move HighlightOffset but not
    // FindOffset, which is checked at the end.
    FindState state = stateOf(2, 4, highlightOffset);

    QCOMPARE(FindText::highlightPosition(boxText, text, caseSensitive, state), qsizetype(position));
    QCOMPARE(state.HighlightOffset, nextOffset);
    QCOMPARE(state.FindOffset, 4);
}

// Runs without a GUI application, so nothing here may create a widget.
QTEST_GUILESS_MAIN(tst_FindText)
#include "tst_findtext.moc"
