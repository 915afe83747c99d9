/*
 * Checks how a new subcategory gets its one-character code from its name and the codes in use,
 * then proves the code by use. The name's first character is taken if it is free and the file
 * format can carry it; otherwise the first free letter from a is. Each row's result goes through a
 * save and reload, both in the table and as the tag of a fact.
 */
#include "editortestdatabase.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"
#include "core/editor/subcategorycodeof.h"

#include <QTest>

using namespace EditorTestDatabase;

class tst_SubcategoryCodeOf : public QObject
{
    Q_OBJECT

private slots:
    void givesCode_data();
    void givesCode();
};

void tst_SubcategoryCodeOf::givesCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QChar>("code");

    QTest::addRow("the first character") << "Anatomy" << "" << QChar('A');
    QTest::addRow("case kept") << "anatomy" << "A" << QChar('a');
    QTest::addRow("first character taken: a") << "Animals" << "A" << QChar('a');
    QTest::addRow("a taken as well: b") << "apex" << "Aa" << QChar('b');
    QTest::addRow("the first free letter from a") << "bones" << "abcA" << QChar('d');
    // C is taken, so the search starts at a: a is taken, b is free, and the c after it is not
    // reached.
    QTest::addRow("a letter freed by a delete is taken again") << "Cells" << "aCc" << QChar('b');
    QTest::addRow("a digit") << "1st conjugation" << "" << QChar('1');
    QTest::addRow("a letter beyond ASCII") << u"Émile"_qs << "" << QChar(u'É');
    QTest::addRow("semicolon") << ";Tags" << "" << QChar('a');
    QTest::addRow("backslash") << "\\Paths" << "" << QChar('a');
    QTest::addRow("comma") << ",Lists" << "" << QChar('a');
    QTest::addRow("apostrophe") << "'Quotes" << "" << QChar('a');
    QTest::addRow("blank") << " Spaced" << "" << QChar('a');
    QTest::addRow("TAB") << "\tIndented" << "" << QChar('a');
    QTest::addRow("semicolon with a taken") << ";Tags" << "ab" << QChar('c');
    // The first character is a surrogate pair, and a single QChar holds just half of it, so the
    // search from a decides.
    QTest::addRow("a character outside the basic plane") << u"😀 Smiles"_qs << "" << QChar('a');
    // z is taken and so are a to h, which leaves i.
    QTest::addRow("nine taken") << "zebra" << "zabcdefgh" << QChar('i');
}

// The code given reads back from the file as the same code, and a fact tagged with it still
// belongs to its subcategory.
void tst_SubcategoryCodeOf::givesCode()
{
    QFETCH(QString, name);
    QFETCH(QString, inUse);
    QFETCH(QChar, code);

    const QChar given = SubcategoryCodeOf(name, QList<QChar>(inUse.cbegin(), inUse.cend()));
    QCOMPARE(given, code);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    // Z is a code that no row expects, so the second entry cannot clash with it.
    db.SubcategoryTable = {{"Other", 'Z'}, {"New", given}};
    addTerm(db, "term", "Class", {DtbRules::composeFact(u"tagged", given)});
    const TermDatabase back = saveAndReload(db);
    QCOMPARE(back.SubcategoryTable, db.SubcategoryTable);
    // The tag must be recognised and also come off cleanly, leaving the fact's own text.
    QVERIFY(SubcategoryPrefix::belongsTo(back.TermTable[1].Fact1, given));
    QCOMPARE(SubcategoryPrefix::factText(back.TermTable[1].Fact1), QStringLiteral("tagged"));
}

QTEST_APPLESS_MAIN(tst_SubcategoryCodeOf)
#include "tst_subcategorycodeof.moc"
