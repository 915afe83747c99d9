/*
 * Checks UnicaseCollation first by itself and then at work inside SQLite. Pairs of names go
 * through compare() in both directions. After that a table whose name column is declared with
 * COLLATE unicase shows that a unique index, ORDER BY and a comparison with = all go by it. The
 * test registers no collation itself, so it relies on SqliteDatabase to provide it.
 */
#include "core/exchange/sqlitedatabase.h"
#include "core/exchange/sqlitestatement.h"
#include "core/exchange/unicasecollation.h"

#include <QTest>

class tst_UnicaseCollation : public QObject
{
    Q_OBJECT

private slots:
    void comparesByCaseFolding_data();
    void comparesByCaseFolding();
    void collectionsSortAndMatchNames();
};

void tst_UnicaseCollation::comparesByCaseFolding_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    QTest::addRow("ASCII case") << "Spanish" << "SPANISH" << 0;
    QTest::addRow("ASCII order ignores case") << "apple" << "Banana" << -1;
    QTest::addRow("sharp s folds to ss") << "Stra\u00dfe" << "STRASSE" << 0;
    QTest::addRow("a ligature folds to its letters") << "\ufb01le" << "FILE" << 0;
    QTest::addRow("final sigma") << "\u03c3\u03bf\u03c6\u03bf\u03c2" << "\u03a3\u039f\u03a6\u039f\u03a3" << 0;
    QTest::addRow("dotless i is not i") << "\u0131" << "i" << 1;
    QTest::addRow("Cyrillic") << "\u041c\u043e\u0441\u043a\u0432\u0430" << "\u043c\u043e\u0441\u043a\u0432\u0430" << 0;
    // U+1F600 is stored in UTF-16 as surrogates beginning with D83D, which is less than FFFD.
    // Comparing code units would therefore give the opposite order.
    QTest::addRow("by code point beyond U+FFFF") << "\U0001F600" << "\uFFFD" << 1;
    QTest::addRow("a prefix sorts first") << "Verb" << "verbs" << -1;
}

void tst_UnicaseCollation::comparesByCaseFolding()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // Only the sign of the result counts, so it is cut to -1, 0 or 1. Exchanging the names has to
    // turn the sign round, without which a sort could not rely on it.
    QCOMPARE(std::clamp(UnicaseCollation::compare(a, b), -1, 1), order);
    QCOMPARE(std::clamp(UnicaseCollation::compare(b, a), -1, 1), -order);
}

void tst_UnicaseCollation::collectionsSortAndMatchNames()
{
    // A table as schema 18 declares it: without the collation SQLite refuses it.
    SqliteDatabase database;
    QVERIFY(database.openEmpty());
    // The literal is split after \x9f because a hex escape takes in all hex digits that follow,
    // and the e would be one.
    QVERIFY(database.execute("CREATE TABLE decks (id integer PRIMARY KEY, name text NOT NULL COLLATE unicase);"
                             "CREATE UNIQUE INDEX idx_decks_name ON decks (name);"
                             "INSERT INTO decks VALUES (1, 'verbs'), (2, 'Stra\xc3\x9f" "e'), (3, 'Adjectives')"));
    // "VERBS" is the name "verbs" has already.
    QVERIFY(!database.execute("INSERT INTO decks VALUES (4, 'VERBS')"));
    SqliteStatement sorted(database, "SELECT name FROM decks ORDER BY name");
    QStringList names;
    while (sorted.next())
        names.append(sorted.text(0));
    QCOMPARE(names, (QStringList{"Adjectives", "Stra\u00dfe", "verbs"}));
    // Finds the row stored with a sharp s, because both spellings fold to "strasse".
    SqliteStatement found(database, "SELECT id FROM decks WHERE name = 'STRASSE'");
    QVERIFY(found.next());
    QCOMPARE(found.integer(0), 2);
}

QTEST_GUILESS_MAIN(tst_UnicaseCollation)
#include "tst_unicasecollation.moc"
