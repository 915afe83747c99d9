/*
 * Checks how a fact is split into a subcategory prefix and its text, and which codes it then
 * belongs to. A prefix runs from a semicolon in first place to the next semicolon, and each
 * character between them is a code. The first test puts every fact through four functions, so that
 * their answers must fit together; the second asks about one code at a time.
 */
#include "core/database/subcategoryprefix.h"

#include <QTest>

class tst_SubcategoryPrefix : public QObject
{
    Q_OBJECT

private slots:
    void readsPrefix_data();
    void readsPrefix();
    void belongsTo_data();
    void belongsTo();
};

void tst_SubcategoryPrefix::readsPrefix_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<bool>("hasPrefix");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isOther");

    QTest::addRow("as the editor writes it") << ";A; text" << true << ";A;" << "text" << false;
    QTest::addRow("several codes, many blanks") << ";AB;   x y" << true << ";AB;" << "x y" << false;
    // An empty prefix is still a prefix: ";;" is cut from the text and the fact does not count as
    // Other, although it names no code.
    QTest::addRow("no code") << ";;x" << true << ";;" << "x" << false;
    QTest::addRow("semicolons inside an untagged fact") << "x;A;y" << false << "" << "x;A;y" << true;
    // Without a second semicolon nothing is cut off, so the text is the whole fact, including its
    // first character.
    QTest::addRow("no second semicolon: shown whole, counts as Other") << ";x" << false << "" << ";x" << true;
    QTest::addRow("a lone semicolon") << ";" << false << "" << ";" << true;
    QTest::addRow("prefix and nothing after it") << ";A;" << true << ";A;" << "" << false;
    QTest::addRow("a later semicolon stays in the text") << ";A; a;b" << true << ";A;" << "a;b" << false;
    QTest::addRow("only leading blanks are removed") << ";A;  x \t" << true << ";A;" << "x \t" << false;
    // Having no prefix is not enough to be Other: the fact must also hold some text.
    QTest::addRow("empty fact is not Other") << "" << false << "" << "" << false;
    QTest::addRow("leading blank before the semicolon is no prefix") << " ;A;x" << false << "" << " ;A;x" << true;
}

void tst_SubcategoryPrefix::readsPrefix()
{
    QFETCH(QString, fact);
    QFETCH(bool, hasPrefix);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QFETCH(bool, isOther);
    QCOMPARE(SubcategoryPrefix::hasPrefix(fact), hasPrefix);
    QCOMPARE(SubcategoryPrefix::prefix(fact).toString(), prefix);
    QCOMPARE(SubcategoryPrefix::factText(fact), text);
    QCOMPARE(SubcategoryPrefix::isOther(fact), isOther);
}

void tst_SubcategoryPrefix::belongsTo_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<QChar>("code");
    QTest::addColumn<bool>("belongs");

    QTest::addRow("first of two codes") << ";AB;x" << QChar('A') << true;
    QTest::addRow("second of two codes") << ";AB;x" << QChar('B') << true;
    QTest::addRow("code not in the prefix") << ";AB;x" << QChar('C') << false;
    QTest::addRow("codes differ by case") << ";a; x" << QChar('A') << false;
    QTest::addRow("the text after the prefix does not count") << ";A; B" << QChar('B') << false;
    // The blank after the second semicolon only separates prefix and text. A blank counts as a
    // code when it stands between the semicolons, as in the next row.
    QTest::addRow("blank code misses the blank after the prefix") << ";A; x" << QChar(' ') << false;
    QTest::addRow("blank code inside the prefix") << "; ;x" << QChar(' ') << true;
    QTest::addRow("no code in the prefix") << ";;x" << QChar('x') << false;
    QTest::addRow("untagged fact") << "x;A;y" << QChar('A') << false;
    // Here 'A' follows a semicolon, but the prefix is never closed, so it is not a code.
    QTest::addRow("no second semicolon belongs nowhere") << ";Ax" << QChar('A') << false;
}

void tst_SubcategoryPrefix::belongsTo()
{
    QFETCH(QString, fact);
    QFETCH(QChar, code);
    QFETCH(bool, belongs);
    QCOMPARE(SubcategoryPrefix::belongsTo(fact, code), belongs);
}

QTEST_APPLESS_MAIN(tst_SubcategoryPrefix)
#include "tst_subcategoryprefix.moc"
