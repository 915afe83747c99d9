/*
 * Checks the edits of TermDatabase by their effect on the whole table, not only on the record they
 * touch. A typical test fills a database with numbered terms, makes one edit, compares the
 * returned result, and then compares the terms, written out as strings, with an expected list
 * built from the same numbers. A refused edit goes through the same comparison and must leave the
 * terms as they were. Positions count from 1; place 0 stays empty, and verifyTableWhole watches
 * over it and over the places behind the last term.
 */
#include "core/database/databaseevents.h"
#include "core/database/termdatabase.h"
#include "support/termfixtures.h"

#include <QTest>

// Test data columns hold their values by meta-type, which addColumn and QFETCH need for TableEdit.
Q_DECLARE_METATYPE(TableEdit)

class tst_TermDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named X_data before X and then calls X once for each row added, so the
    // names of a pair must change together.
    void appendTerm_data();
    void appendTerm();
    void insertTerm_data();
    void insertTerm();
    void removeTerm_data();
    void removeTerm();
    void copyTerm_data();
    void copyTerm();
    void termFields_data();
    void termFields();
    void openFactSlot_data();
    void openFactSlot();
    void resetToNewDatabase();
    void withLastTermLeftOut_data();
    void withLastTermLeftOut();
};

namespace {

// Term n of a fixture: its name, class and fact all carry n, so a record that moved whole
// shows it.
TermRecord numberedTerm(int n)
{
    TermRecord term;
    term.Term = QStringLiteral("t%1").arg(n);
    // Class and quiz mark repeat every three terms: term 4 is t4, C1, f4, g4 with mark 1. Only the
    // name and the facts tell it from term 1.
    term.Class = QStringLiteral("C%1").arg(n % 3);
    term.setFacts({QStringLiteral("f%1").arg(n), QStringLiteral("g%1").arg(n)});
    term.QuizMark = qint16(n % 3);
    return term;
}

// Shares no name, class or fact with a numbered term, so it stands out wherever an edit puts it.
TermRecord newTerm()
{
    TermRecord term;
    term.Term = QStringLiteral("new");
    term.Class = QStringLiteral("N");
    term.setFacts({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    return term;
}

// Fills the table through the fixture helper rather than appendTerm, so the tests of the other
// edits do not depend on appendTerm. A count of 0 gives a newly constructed database.
TermDatabase withTerms(int count)
{
    TermDatabase db;
    for (int n = 1; n <= count; ++n)
        TermFixtures::addTerm(db, numberedTerm(n));
    return db;
}

// Joins the compared fields into one string, so that a mismatch prints readable text. A record
// equal to a default one becomes "-". A field that is not listed here goes unnoticed by the tests
// that compare through this function.
QString described(const TermRecord &term)
{
    if (term == TermRecord())
        return QStringLiteral("-");
    return QStringList{term.Term, term.Class, term.Fact1, term.Fact2, term.FactTail,
                       QString::number(term.LineCount), QString::number(term.QuizMark)}
        .join(QLatin1Char('|'));
}

// Every term, whole, in table order.
QStringList terms(const TermDatabase &db)
{
    // Stops at TermCount, so a record left behind the last term does not show here;
    // verifyTableWhole looks for those.
    QStringList got;
    for (int t = 1; t <= db.TermCount; ++t)
        got << described(db.TermTable[t]);
    return got;
}

// Numbers are given in the expected table order: {1, 3} stands for the table after term 2 was
// removed.
QStringList numberedTerms(const QList<int> &numbers)
{
    QStringList expected;
    for (int n : numbers)
        expected << described(numberedTerm(n));
    return expected;
}

// Both ends are included and the upper one comes first: upTo(999, 500) gives 500 to 999, and
// upTo(0) gives an empty list.
QList<int> upTo(int count, int from = 1)
{
    QList<int> numbers;
    for (int n = from; n <= count; ++n)
        numbers << n;
    return numbers;
}

// The table keeps its room, and every place after the last term is empty.
void verifyTableWhole(const TermDatabase &db)
{
    // A failed check returns from this helper only; the calling test runs on, but is still
    // recorded as failed.
    QCOMPARE(db.TermTable.size(), qsizetype(TermDatabase::TermTableSize));
    QVERIFY(db.TermCount >= 0 && db.TermCount <= TermDatabase::TermLimit);
    QVERIFY(db.TermTable[0] == TermRecord());
    // Catches a removal that lowers TermCount but leaves the old record in the place behind the
    // last term.
    for (int p = db.TermCount + 1; p < db.TermTable.size(); ++p)
        QVERIFY2(db.TermTable[p] == TermRecord(), qPrintable(QStringLiteral("position %1 is not empty").arg(p)));
}

}

void tst_TermDatabase::appendTerm_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<TableEdit>("result");
    QTest::addColumn<QStringList>("after");

    const QString added = described(newTerm());
    QTest::addRow("to an empty database") << 0 << TableEdit::Done << QStringList{added};
    QTest::addRow("after the last of three") << 3 << TableEdit::Done << numberedTerms(upTo(3)) + QStringList{added};
    // This row and the next hold the limit from both sides: with 999 terms one more fits, with
    // 1000 the append is refused and the table stays the same.
    QTest::addRow("the thousandth term") << 999 << TableEdit::Done << numberedTerms(upTo(999)) + QStringList{added};
    QTest::addRow("refused once 1000 terms exist") << 1000 << TableEdit::TermLimitReached << numberedTerms(upTo(1000));
}

void tst_TermDatabase::appendTerm()
{
    QFETCH(int, count);
    QFETCH(TableEdit, result);
    QFETCH(QStringList, after);

    TermDatabase db = withTerms(count);
    QCOMPARE(db.appendTerm(newTerm()), result);
    QCOMPARE(terms(db), after);
    verifyTableWhole(db);
}

void tst_TermDatabase::insertTerm_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<TableEdit>("result");
    QTest::addColumn<QStringList>("after");

    // A list rather than a string, so that it can stand on either side of + in the rows below.
    const QStringList added{described(newTerm())};
    QTest::addRow("at the front") << 3 << 1 << TableEdit::Done << added + numberedTerms({1, 2, 3});
    QTest::addRow("in the middle") << 3 << 2 << TableEdit::Done << numberedTerms({1}) + added + numberedTerms({2, 3});
    QTest::addRow("before the last") << 3 << 3 << TableEdit::Done << numberedTerms({1, 2}) + added + numberedTerms({3});
    // One place behind the last term is still a valid position, and there the insert has the
    // effect of an append.
    QTest::addRow("after the last") << 3 << 4 << TableEdit::Done << numberedTerms({1, 2, 3}) + added;
    QTest::addRow("into an empty database") << 0 << 1 << TableEdit::Done << added;
    // Terms 1 to 499 stay, the new term takes place 500, and the old terms 500 to 999 move to 501
    // to 1000.
    QTest::addRow("the thousandth term, in the middle")
        << 999 << 500 << TableEdit::Done << numberedTerms(upTo(499)) + added + numberedTerms(upTo(999, 500));
    QTest::addRow("position 0 is never a term") << 3 << 0 << TableEdit::OutOfRange << numberedTerms({1, 2, 3});
    QTest::addRow("a negative position") << 3 << -1 << TableEdit::OutOfRange << numberedTerms({1, 2, 3});
    // With three terms, a record at place 5 would leave a gap at place 4, so the insert is
    // refused.
    QTest::addRow("two places beyond the last") << 3 << 5 << TableEdit::OutOfRange << numberedTerms({1, 2, 3});
    QTest::addRow("refused once 1000 terms exist, at the front")
        << 1000 << 1 << TableEdit::TermLimitReached << numberedTerms(upTo(1000));
    // Position 1001 is the place directly behind the last of 1000 terms, which would be in range
    // with fewer terms. The expected answer is therefore the term limit, not OutOfRange.
    QTest::addRow("refused once 1000 terms exist, after the last")
        << 1000 << 1001 << TableEdit::TermLimitReached << numberedTerms(upTo(1000));
}

void tst_TermDatabase::insertTerm()
{
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(TableEdit, result);
    QFETCH(QStringList, after);

    TermDatabase db = withTerms(count);
    QCOMPARE(db.insertTerm(position, newTerm()), result);
    QCOMPARE(terms(db), after);
    verifyTableWhole(db);
}

void tst_TermDatabase::removeTerm_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<TableEdit>("result");
    QTest::addColumn<QStringList>("after");

    QTest::addRow("the first") << 3 << 1 << TableEdit::Done << numberedTerms({2, 3});
    QTest::addRow("the middle") << 3 << 2 << TableEdit::Done << numberedTerms({1, 3});
    QTest::addRow("the last") << 3 << 3 << TableEdit::Done << numberedTerms({1, 2});
    QTest::addRow("the only term") << 1 << 1 << TableEdit::Done << QStringList{};
    // Terms 2 to 1000 each move down one place, and place 1000 must be empty afterwards, which
    // verifyTableWhole checks.
    QTest::addRow("the first of a full table") << 1000 << 1 << TableEdit::Done << numberedTerms(upTo(1000, 2));
    QTest::addRow("the last of a full table") << 1000 << 1000 << TableEdit::Done << numberedTerms(upTo(999));
    QTest::addRow("position 0 is never a term") << 3 << 0 << TableEdit::OutOfRange << numberedTerms({1, 2, 3});
    // Unlike insertTerm, removal needs an existing term, so the place behind the last one is
    // already out of range.
    QTest::addRow("the place beyond the last") << 3 << 4 << TableEdit::OutOfRange << numberedTerms({1, 2, 3});
    QTest::addRow("an empty database") << 0 << 1 << TableEdit::OutOfRange << QStringList{};
}

void tst_TermDatabase::removeTerm()
{
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(TableEdit, result);
    QFETCH(QStringList, after);

    TermDatabase db = withTerms(count);
    QCOMPARE(db.removeTerm(position), result);
    QCOMPARE(terms(db), after);
    verifyTableWhole(db);
}

// There is no column for the table afterwards, because copyTerm derives it from count and
// position.
void tst_TermDatabase::copyTerm_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<TableEdit>("result");

    QTest::addRow("the first of three") << 3 << 1 << TableEdit::Done;
    QTest::addRow("the middle, which carries a quiz mark") << 3 << 2 << TableEdit::Done;
    QTest::addRow("the last of three") << 3 << 3 << TableEdit::Done;
    QTest::addRow("the only term") << 1 << 1 << TableEdit::Done;
    QTest::addRow("making the thousandth term") << 999 << 999 << TableEdit::Done;
    // Position 1 holds a term, so only the limit can be the reason for the refusal.
    QTest::addRow("refused once 1000 terms exist") << 1000 << 1 << TableEdit::TermLimitReached;
    QTest::addRow("position 0 is never a term") << 3 << 0 << TableEdit::OutOfRange;
    QTest::addRow("the place beyond the last") << 3 << 4 << TableEdit::OutOfRange;
}

void tst_TermDatabase::copyTerm()
{
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(TableEdit, result);

    TermDatabase db = withTerms(count);
    QCOMPARE(db.copyTerm(position), result);
    // The copy is expected at the end of the table, not beside its original: copying position 2 of
    // three gives t1, t2, t3 and then the nameless copy of t2.
    QStringList expected = numberedTerms(upTo(count));
    if (result == TableEdit::Done) {
        // The copy keeps class and facts; it has no name yet and has not been asked.
        TermRecord copy = numberedTerm(position);
        copy.Term.clear();
        copy.QuizMark = 0;
        expected << described(copy);
    }
    QCOMPARE(terms(db), expected);
    verifyTableWhole(db);
}

void tst_TermDatabase::termFields_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("set");

    QTest::addRow("the first term") << 1 << true;
    QTest::addRow("the last term") << 3 << true;
    // The setters are bound by the table, not by TermCount: with three terms, place 4 can be
    // filled in before it counts as a term.
    QTest::addRow("the new term built beyond the last") << 4 << true;
    // Place 0 is kept free, so the 1000 terms end at place 1000 and one more place follows for a
    // new term being built.
    QTest::addRow("the last place of the table") << TermDatabase::TermLimit + 1 << true;
    QTest::addRow("past the table") << TermDatabase::TermLimit + 2 << false;
    QTest::addRow("position 0 is never a term") << 0 << false;
    QTest::addRow("a negative position") << -1 << false;
}

void tst_TermDatabase::termFields()
{
    QFETCH(int, position);
    QFETCH(bool, set);

    TermDatabase db = withTerms(3);
    // A full copy taken before the edits, against which each untouched place is compared.
    const TermDatabase before = db;
    const QStringList facts{"one", "two", "three", "four"};
    QCOMPARE(db.setTermName(position, QStringLiteral("named")), set);
    QCOMPARE(db.setTermClass(position, QStringLiteral("Classed")), set);
    QCOMPARE(db.setTermFacts(position, facts), set);

    // Filling in place 4 does not make it a term; the count stays at three.
    QCOMPARE(db.TermCount, 3);
    // Runs over the whole table, including place 0 and the empty places, so a write that lands on
    // a wrong position is found. For a refused position no place is skipped.
    for (int p = 0; p < db.TermTable.size(); ++p) {
        if (set && p == position)
            continue;
        QCOMPARE(described(db.TermTable[p]), described(before.TermTable[p]));
    }
    if (set) {
        const TermRecord &term = db.TermTable[position];
        QCOMPARE(term.Term, QStringLiteral("named"));
        QCOMPARE(term.Class, QStringLiteral("Classed"));
        // The first two facts have fields of their own and the others share FactTail, joined by a
        // backslash. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        QCOMPARE((QStringList{term.Fact1, term.Fact2, term.FactTail}), (QStringList{"one", "two", "three\\four"}));
        // LineCount includes the class line: one class and four facts make 5.
        QCOMPARE(term.LineCount, 5);
        // The quiz mark is no field the editor sets.
        QCOMPARE(term.QuizMark, before.TermTable[position].QuizMark);
    }
}

void tst_TermDatabase::openFactSlot_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<TableEdit>("result");
    QTest::addColumn<int>("lineCountAfter");
    // The expected answer of openFactSlotPastLimit, which is tried on its own copy of the same
    // database.
    QTest::addColumn<bool>("pastLimitOpens");

    QTest::addRow("a term line only") << 1 << 0 << TableEdit::Done << 1 << true;
    QTest::addRow("a class and no fact") << 1 << 1 << TableEdit::Done << 2 << true;
    // The count includes the class, so 49 facts are 50 lines and one more slot gives 51. At 51
    // lines openFactSlot refuses, while openFactSlotPastLimit still goes on to 52.
    QTest::addRow("49 facts") << 2 << 50 << TableEdit::Done << 51 << true;
    QTest::addRow("50 facts: the limit") << 2 << 51 << TableEdit::FactLimitReached << 51 << true;
    QTest::addRow("60 facts of a hand-written file") << 2 << 61 << TableEdit::FactLimitReached << 61 << true;
    QTest::addRow("the new term built beyond the last") << 4 << 1 << TableEdit::Done << 2 << true;
    QTest::addRow("position 0 is never a term") << 0 << 3 << TableEdit::OutOfRange << 3 << false;
    // This position has no record, so neither line count is compared; only the two return values
    // are.
    QTest::addRow("past the table") << TermDatabase::TermLimit + 2 << 0 << TableEdit::OutOfRange << 0 << false;
}

void tst_TermDatabase::openFactSlot()
{
    QFETCH(int, position);
    QFETCH(int, lineCount);
    QFETCH(TableEdit, result);
    QFETCH(int, lineCountAfter);
    QFETCH(bool, pastLimitOpens);

    TermDatabase db = withTerms(3);
    // Place 0 counts as inside here: it is no term, but it has a record whose LineCount must stay
    // at 3.
    const bool inTable = position >= 0 && position < db.TermTable.size();
    // Set directly, without facts to match: numbered terms have two facts, yet the row may claim
    // 60.
    if (inTable)
        db.TermTable[position].LineCount = lineCount;
    const TermDatabase before = db;

    QCOMPARE(db.openFactSlot(position), result);
    if (inTable)
        QCOMPARE(db.TermTable[position].LineCount, lineCountAfter);

    // Starts from the state before openFactSlot, since db may already have gained a slot.
    TermDatabase past = before;
    QCOMPARE(past.openFactSlotPastLimit(position), pastLimitOpens);
    if (inTable)
        QCOMPARE(past.TermTable[position].LineCount, pastLimitOpens ? lineCount + 1 : lineCount);

    // Only the count of slots changes: the facts stay as they are until the next store.
    for (TermDatabase *changed : {&db, &past}) {
        QCOMPARE(changed->TermCount, 3);
        for (int p = 0; p < changed->TermTable.size(); ++p) {
            TermRecord term = changed->TermTable[p];
            // Puts the old count back into a copy of the record, so that the comparison covers the
            // other described fields.
            term.LineCount = before.TermTable[p].LineCount;
            QCOMPARE(described(term), described(before.TermTable[p]));
        }
    }
}

void tst_TermDatabase::resetToNewDatabase()
{
    // Sets each field checked below to something other than its value after a reset, so that a
    // field the reset forgets makes the test fail.
    TermDatabase db = withTerms(12);
    db.SubcategoryTable = {{QStringLiteral("Origin"), QLatin1Char('O')}};
    db.HasSubcategories = true;
    db.DatabaseDescription = QStringLiteral("Spanish verbs");
    db.Encoding = TextEncoding::Utf8WithBom;
    db.DatabasePath = QStringLiteral("/data/spanish.dtb");
    db.DatabaseFileName = QStringLiteral("spanish.dtb");
    // The saved and loaded marks are set through DatabaseEvents but read from the database itself
    // further down.
    DatabaseEvents events(db);
    events.setSaved(true);
    events.setLoaded(true);

    db.resetToNewDatabase();
    QCOMPARE(db.TermCount, 0);
    verifyTableWhole(db);
    QVERIFY(db.SubcategoryTable.isEmpty());
    QVERIFY(!db.HasSubcategories);
    QCOMPARE(db.DatabaseDescription, QStringLiteral("No Description"));
    QCOMPARE(db.Encoding, TextEncoding::Windows1252);
    QVERIFY(db.DatabasePath.isEmpty());
    QVERIFY(db.DatabaseFileName.isEmpty());
    QVERIFY(!db.isSaved());
    QVERIFY(!db.isLoaded());

    // The database must be usable right after the reset: the new term becomes the only one, with
    // none of the twelve old terms before it.
    QCOMPARE(db.appendTerm(newTerm()), TableEdit::Done);
    QCOMPARE(terms(db), QStringList{described(newTerm())});
}

void tst_TermDatabase::withLastTermLeftOut_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("countInside");

    QTest::addRow("three terms") << 3 << 2;
    QTest::addRow("one term") << 1 << 0;
    // With nothing to leave out, the count must stay at 0 and not drop to -1.
    QTest::addRow("no term") << 0 << 0;
}

void tst_TermDatabase::withLastTermLeftOut()
{
    QFETCH(int, count);
    QFETCH(int, countInside);

    TermDatabase db = withTerms(count);
    // No real count is -1, so the test also fails if the callback is never run.
    int seen = -1;
    db.withLastTermLeftOut([&] { seen = db.TermCount; });
    QCOMPARE(seen, countInside);
    // The last term is hidden only while the callback runs; afterwards count and records are back
    // as they were.
    QCOMPARE(terms(db), numberedTerms(upTo(count)));
    verifyTableWhole(db);
}

// These tests need no application object or event loop. The moc include that follows is required
// because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(tst_TermDatabase)
#include "tst_termdatabase.moc"
