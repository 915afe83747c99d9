/*
 * Checks that DatabaseWriter turns a TermDatabase into exactly the bytes of stored fixture files,
 * and that DatabaseReader turns those bytes back into the same tables. The helper functions build
 * databases in memory, and the first test pairs each with a fixture and the encoding the writer
 * must report. The second test starts from the fixture's bytes instead and writes what was read.
 * The third uses a database of one term and varies its characters and the encoding it is marked as
 * read in.
 */
#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "support/termfixtures.h"

#include <QFile>
#include <QTest>

class tst_DatabaseWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesGoldenFile_data();
    void writesGoldenFile();
    void goldenFileReadsAndWritesBack_data();
    void goldenFileReadsAndWritesBack();
    void keepsEncodingWhileCharactersFit_data();
    void keepsEncodingWhileCharactersFit();
};

namespace {

// Stops the whole test program when a fixture cannot be opened, so no row is compared with an
// empty array. The file is opened without QIODevice::Text, so its CR LF line ends reach the
// comparison unchanged.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(VOCABRIX_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

using TermFixtures::addTerm;
using TermFixtures::record;

TermDatabase withSubcategories()
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Spanish verbs");
    db.HasSubcategories = true;
    // A name may hold a comma, as in "Verbs, irregular", and a code may be a blank: both must come
    // back from the file as they are here.
    db.SubcategoryTable = {{"Irregular", 'I'}, {"Reflexive", 'r'}, {"Verbs, irregular", 'V'}, {"Spare", ' '}};
    TermRecord termLineOnly = record("ser", {}, {});
    // LineCount counts the lines after the term line, so 0 means a term without even a class line.
    // "hablar" below has a class and no fact, which is the next size up.
    termLineOnly.LineCount = 0;
    addTerm(db, termLineOnly);
    addTerm(db, "hablar", "Verbs", {});
    addTerm(db, "comer", "Verbs", {"to eat"});
    addTerm(db, "vivir", "Verbs", {"to live", ";I; irregular in the past"});
    addTerm(db, "ir", "Verbs of motion", {"to go", ";Ir; irregular everywhere", "from Latin ire"});
    // Five facts are more than Fact1 and Fact2 hold, so this term also brings FactTail into the
    // comparison.
    addTerm(db, "levantarse", "Verbs",
            {"to get up", ";r; reflexive", "from levantar", "se levanta temprano", "levantarse tarde"});
    return db;
}

TermDatabase withoutSubcategories()
{
    TermDatabase db;
    // The leading blanks and the apostrophe must survive. The same text on a term's fact line
    // would be read as a comment, but the description line is kept as it stands.
    db.DatabaseDescription = QStringLiteral("  'World capitals");
    addTerm(db, "France", "Europe", {"Paris"});
    addTerm(db, "Japan", "Asia", {"Tokyo", "formerly Edo"});
    return db;
}

// A section read from a file but holding no definition: the facts are still shown as the
// subcategory layout shows them, so the section must come back.
TermDatabase withEmptySection()
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Countries, grouped later");
    // The flag is set while SubcategoryTable stays empty. The section depends on the flag, not on
    // the number of entries, and ";P;" below names a code that no entry defines.
    db.HasSubcategories = true;
    addTerm(db, "France", "Europe", {";P; Paris"});
    addTerm(db, "Japan", "Asia", {});
    return db;
}

TermDatabase needingUtf8()
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Greek letters");
    // This one character is outside Windows-1252 and moves the whole file to UTF-8. The é and €
    // below would fit, and have to be encoded anew along with it.
    addTerm(db, u"Ω"_qs, "Capitals", {"omega, the last letter"});
    addTerm(db, u"é"_qs, "Latin", {u"not Greek: €"_qs});
    return db;
}

// Flattens the tables into strings, so that a failed comparison points to one entry. The encoding
// is not included, because the writer reports it separately.
QStringList tables(const TermDatabase &db)
{
    QStringList got{db.DatabaseDescription,
                    db.HasSubcategories ? QStringLiteral("section") : QStringLiteral("no section")};
    for (const SubcategoryRecord &s : db.SubcategoryTable)
        got.append(s.Name + " = '" + s.Code + "'");
    // Terms are counted from 1, so TermCount itself is the last valid index.
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &r = db.TermTable[t];
        got.append(QStringList{r.Term, r.Class, r.Fact1, r.Fact2, r.FactTail, QString::number(r.LineCount)}.join(" | "));
    }
    return got;
}

}

void tst_DatabaseWriter::writesGoldenFile_data()
{
    QTest::addColumn<TermDatabase>("database");
    QTest::addColumn<QString>("file");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::addRow("subcategories and terms of 0 to 5 facts")
        << withSubcategories() << "database-subcategories.dtb" << TextEncoding::Windows1252;
    QTest::addRow("no subcategories") << withoutSubcategories() << "database-plain.dtb" << TextEncoding::Windows1252;
    QTest::addRow("an empty subcategory section")
        << withEmptySection() << "database-empty-section.dtb" << TextEncoding::Windows1252;
    QTest::addRow("a character beyond Windows-1252") << needingUtf8() << "database-utf8.dtb" << TextEncoding::Utf8WithBom;
}

void tst_DatabaseWriter::writesGoldenFile()
{
    QFETCH(TermDatabase, database);
    QFETCH(QString, file);
    QFETCH(TextEncoding, encoding);
    TextEncoding used;
    // The call fills `used`, so it has to come before the comparison of the encoding.
    QCOMPARE(DatabaseWriter::write(database, &used), golden(file));
    QCOMPARE(used, encoding);

    const DatabaseReader::ReadResult back = DatabaseReader::read(DatabaseWriter::write(database));
    QVERIFY(back.ok);
    QCOMPARE(tables(back.database), tables(database));
}

void tst_DatabaseWriter::goldenFileReadsAndWritesBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("subcategories") << "database-subcategories.dtb";
    QTest::addRow("no subcategories") << "database-plain.dtb";
    QTest::addRow("an empty subcategory section") << "database-empty-section.dtb";
    QTest::addRow("UTF-8 with a byte order mark") << "database-utf8.dtb";
}

void tst_DatabaseWriter::goldenFileReadsAndWritesBack()
{
    QFETCH(QString, file);
    const QByteArray bytes = golden(file);
    const DatabaseReader::ReadResult read = DatabaseReader::read(bytes);
    QVERIFY(read.ok);
    // Anything the reader lost or changed would show here as a difference in bytes.
    QCOMPARE(DatabaseWriter::write(read.database), bytes);
}

void tst_DatabaseWriter::keepsEncodingWhileCharactersFit_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<TextEncoding>("readAs");
    QTest::addColumn<QByteArray>("termBytes");
    QTest::addColumn<TextEncoding>("used");

    // In Windows-1252 é is the byte E9 and € is 80. E9 followed by a blank is not valid UTF-8, so
    // the bytes cannot be mistaken for it.
    QTest::addRow("é and € stay single bytes")
        << u"café €"_qs << TextEncoding::Windows1252 << QByteArray("caf\xE9 \x80") << TextEncoding::Windows1252;
    QTest::addRow("Ω turns the file into UTF-8 with a byte order mark")
        << u"café € Ω"_qs << TextEncoding::Windows1252 << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9") << TextEncoding::Utf8WithBom;
    // The é matters: a file of ASCII alone has the same bytes in both encodings and is read as
    // Windows-1252.
    QTest::addRow("UTF-8 read without a mark stays so")
        << u"café"_qs << TextEncoding::Utf8 << QByteArray("caf\xC3\xA9") << TextEncoding::Utf8;
}

void tst_DatabaseWriter::keepsEncodingWhileCharactersFit()
{
    QFETCH(QString, term);
    QFETCH(TextEncoding, readAs);
    QFETCH(QByteArray, termBytes);
    QFETCH(TextEncoding, used);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("d");
    db.Encoding = readAs;
    addTerm(db, term, "C", {});
    TextEncoding chosen;
    const QByteArray bytes = DatabaseWriter::write(db, &chosen);
    QCOMPARE(chosen, used);
    const QByteArray bom("\xEF\xBB\xBF");
    // Checks both directions: the mark is there for Utf8WithBom and absent for the other
    // encodings.
    QCOMPARE(bytes.startsWith(bom), used == TextEncoding::Utf8WithBom);
    // The line break in front makes the term's bytes fill a whole line, and matching at the end
    // shows that nothing follows the last class line.
    QVERIFY(bytes.endsWith("\r\n" + termBytes + "\r\n\tC\r\n"));

    const DatabaseReader::ReadResult back = DatabaseReader::read(bytes);
    QCOMPARE(back.database.TermTable[1].Term, term);
    QCOMPARE(back.database.Encoding, used);
}

QTEST_APPLESS_MAIN(tst_DatabaseWriter)
#include "tst_databasewriter.moc"
