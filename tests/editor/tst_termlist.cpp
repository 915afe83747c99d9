/*
 * Tests how a TermList orders the terms of a database table and keeps a term's row apart from its
 * position in that table. The tests fill a small TermDatabase through tableOf() and hand it to
 * rebuild(); rowsOf() turns the list into text for the comparisons. Rows count from 0, positions
 * from 1.
 */
#include "core/editor/termlist.h"

#include "editortestdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_TermList : public QObject
{
    Q_OBJECT

private slots:
    void sortRule_data();
    void sortRule();
    void renamedTermMovesToItsPlace();
    void rowsOutsideTheList();
    void rowOfNameIsExact();
};

namespace {

TermDatabase tableOf(const QStringList &names)
{
    TermDatabase db;
    // The order of the names decides the positions: the first name gets position 1, the next 2.
    for (const QString &name : names)
        EditorTestDatabase::addTerm(db, name, u"Noun"_s, {u"a fact"_s});
    return db;
}

// "name@position" per row, as the list shows them.
QStringList rowsOf(const TermList &list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.nameAt(row) + u'@' + QString::number(list.positionAt(row));
    return rows;
}

}

void tst_TermList::sortRule_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("rows");

    QTest::addRow("alphabetical ignoring case") << QStringList{u"pear"_s, u"Apple"_s, u"banana"_s}
                                                << QStringList{u"Apple@2"_s, u"banana@3"_s, u"pear@1"_s};
    // The three spellings of kiwi are equal when case is ignored, so their positions 1, 3 and 4
    // decide; only fig, at position 2, moves ahead of them.
    QTest::addRow("equal names keep table order")
        << QStringList{u"kiwi"_s, u"fig"_s, u"KIWI"_s, u"Kiwi"_s}
        << QStringList{u"fig@2"_s, u"kiwi@1"_s, u"KIWI@3"_s, u"Kiwi@4"_s};
    QTest::addRow("a prefix sorts first") << QStringList{u"grapefruit"_s, u"grape"_s}
                                          << QStringList{u"grape@2"_s, u"grapefruit@1"_s};
    QTest::addRow("empty table") << QStringList{} << QStringList{};
}

void tst_TermList::sortRule()
{
    QFETCH(QStringList, table);
    QFETCH(QStringList, rows);

    TermList list;
    list.rebuild(tableOf(table));
    QCOMPARE(rowsOf(list), rows);
    QCOMPARE(list.names().size(), rows.size());
}

void tst_TermList::renamedTermMovesToItsPlace()
{
    // A rename is a removal and an insertion: the row follows the new name, the position stays.
    TermList list;
    list.rebuild(tableOf({u"apple"_s, u"cherry"_s, u"melon"_s}));
    list.removeRow(0);
    QCOMPARE(list.insert(u"lime"_s, 1), 1);
    QCOMPARE(rowsOf(list), (QStringList{u"cherry@2"_s, u"lime@1"_s, u"melon@3"_s}));
    // A new name equal to one listed goes after it.
    QCOMPARE(list.insert(u"Lime"_s, 4), 2);
    QCOMPARE(rowsOf(list), (QStringList{u"cherry@2"_s, u"lime@1"_s, u"Lime@4"_s, u"melon@3"_s}));
}

void tst_TermList::rowsOutsideTheList()
{
    TermList list;
    list.rebuild(tableOf({u"apple"_s}));
    // One row below the list, the first row past its end (the count is 1) and one far beyond.
    // Reading gives position 0 and a null name, and removing changes nothing.
    for (const int row : {-1, 1, 7}) {
        QVERIFY(!list.holdsRow(row));
        QCOMPARE(list.positionAt(row), 0);
        QCOMPARE(list.nameAt(row), QString());
        list.removeRow(row);
    }
    QCOMPARE(rowsOf(list), QStringList{u"apple@1"_s});
    list.clear();
    QCOMPARE(list.count(), 0);
}

void tst_TermList::rowOfNameIsExact()
{
    TermList list;
    // All three are equal to the sort and stay in table order, rows 0 to 2. The lookup minds case
    // and gives the first exact match, so "rose" is row 1, not 0 or 2.
    list.rebuild(tableOf({u"Rose"_s, u"rose"_s, u"rose"_s}));
    QCOMPARE(list.rowOfName(u"rose"_s), 1);
    QCOMPARE(list.rowOfName(u"Rose"_s), 0);
    QCOMPARE(list.rowOfName(u"ROSE"_s), -1);
}

QTEST_GUILESS_MAIN(tst_TermList)
#include "tst_termlist.moc"
