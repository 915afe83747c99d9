/*
 * Feeds byte arrays to DatabaseReader and checks the records, subcategories, encoding and limits
 * it reports, without touching any files. Data rows give the input and the expected result, and
 * the helpers flatten a database into lists of strings so that one comparison covers a whole
 * table. Later tests pass what was read through DatabaseWriter and read it again, which ties
 * reader and writer together: a change to the format in one of them has to be matched in the
 * other.
 */
#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/database/termlines.h"

#include <QTest>

// Qt Test pairs a slot with its rows by name: readsRecords_data() runs first, then readsRecords()
// once per row. Renaming one without the other breaks the pair.
class tst_DatabaseReader : public QObject
{
    Q_OBJECT

private slots:
    void readsRecords_data();
    void readsRecords();
    void readsSubcategories_data();
    void readsSubcategories();
    void stopsAtTermLimit_data();
    void stopsAtTermLimit();
    void countsTheTermsLeftUnread_data();
    void countsTheTermsLeftUnread();
    void emptyFileHasNoDescription_data();
    void emptyFileHasNoDescription();
    void setsEncoding_data();
    void setsEncoding();
    void badInputReadsAndWritesBack_data();
    void badInputReadsAndWritesBack();
    void longLineReadsWhole();
    void recordOfManyFactsReadsWhole();
};

namespace {

// Puts the fields of a record into one string, so a mismatch shows the whole record. lineCount
// counts the lines after the term line: a class and two facts give 3, a term alone gives 0.
QString record(const QString &term, const QString &cls, const QString &fact1, const QString &fact2,
               const QString &tail, int lineCount)
{
    return QStringList{term, cls, fact1, fact2, tail, QString::number(lineCount)}.join(" | ");
}

// Terms are stored from index 1 up to and including TermCount, so the loop skips slot 0 and the
// unused slots after the last term.
QStringList records(const TermDatabase &db)
{
    QStringList got;
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &r = db.TermTable[t];
        got.append(record(r.Term, r.Class, r.Fact1, r.Fact2, r.FactTail, r.LineCount));
    }
    return got;
}

// The quotes around the code make a blank code visible, as in "Name = ' '".
QStringList subcategories(const TermDatabase &db)
{
    QStringList got;
    for (const SubcategoryRecord &s : db.SubcategoryTable)
        got.append(s.Name + " = '" + s.Code + "'");
    return got;
}

// Joins without a line end after the last line, so input that must end with one needs an empty
// string as its last entry.
QByteArray crlf(const QStringList &lines)
{
    return lines.join("\r\n").toLatin1();
}

// Builds definition lines as they stand in a file: count 3 gives "S0, a", "S1, b" and "S2, c". The
// code is the letter i places after 'a', so it stays a lowercase letter for counts up to 26.
QStringList definitions(int count, const QString &stem = QStringLiteral("S"))
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("%1%2, %3").arg(stem).arg(i).arg(QChar('a' + i)));
    return lines;
}

// The form subcategories() returns for the lines made by definitions(): from 0 and count 2 give
// "S0 = 'a'" and "S1 = 'b'". The two must keep the same numbering and letters.
QStringList definitionsRead(int from, int count, const QString &stem = QStringLiteral("S"))
{
    QStringList got;
    for (int i = from; i < from + count; ++i)
        got.append(QStringLiteral("%1%2 = '%3'").arg(stem).arg(i).arg(QChar('a' + i)));
    return got;
}

}

void tst_DatabaseReader::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("terms");

    // An apostrophe after blanks marks a comment on later lines, but the first line is always the
    // description, so nothing is stripped from it.
    QTest::addRow("description kept whole, blanks and apostrophe included")
        << QByteArray("  'My terms \t\r\nx") << "  'My terms \t" << QStringList{record("x", {}, {}, {}, {}, 0)};
    QTest::addRow("empty description") << QByteArray("\r\nx\r\nC") << "" << QStringList{record("x", "C", {}, {}, {}, 1)};
    // Comment lines neither end the record nor count: the class and one fact remain, hence 2.
    QTest::addRow("comment lines anywhere, also inside a record")
        << crlf({"d", "' before", "t", "  ' inside", "C", "\t'indented", "a", "'"}) << "d"
        << QStringList{record("t", "C", "a", {}, {}, 2)};
    // Leading spaces and TABs go, but at the end only spaces are cut, and the cut stops at a TAB.
    // So "\t\t class\t " reads as "class\t".
    QTest::addRow("blanks and TABs dropped, a trailing TAB kept")
        << crlf({"d", " \t  term  ", "\t\t class\t ", "\t \t fact \t"}) << "d"
        << QStringList{record("term", "class\t", "fact \t", {}, {}, 2)};
    QTest::addRow("several blank lines act as one")
        << crlf({"d", "a", "A", "", "", "  ", "\t", " \t ", "b", "B"}) << "d"
        << QStringList{record("a", "A", {}, {}, {}, 1), record("b", "B", {}, {}, {}, 1)};
    QTest::addRow("blank lines before the first record")
        << crlf({"d", "", "", "a"}) << "d" << QStringList{record("a", {}, {}, {}, {}, 0)};
    QTest::addRow("term line alone, then a record of two lines")
        << crlf({"d", "x", "", "y", "Y"}) << "d"
        << QStringList{record("x", {}, {}, {}, {}, 0), record("y", "Y", {}, {}, {}, 1)};
    QTest::addRow("three facts put the third alone in FactTail")
        << crlf({"d", "t", "C", "a", "b", "c"}) << "d" << QStringList{record("t", "C", "a", "b", "c", 4)};
    // Fact1 and Fact2 take the first two facts and FactTail joins the rest, so five facts leave
    // "c\d\e" there. The count is 6: one class and five facts.
    QTest::addRow("five facts joined by backslashes")
        << crlf({"d", "t", "C", "a", "b", "c", "d", "e", ""}) << "d"
        << QStringList{record("t", "C", "a", "b", "c\\d\\e", 6)};

    // The 60 lines are the term, the class and 58 facts, which gives a line count of 59. The
    // expected tail starts at f3 because f1 and f2 have fields of their own.
    QStringList sixty{"d", "t", "C"};
    QStringList tail;
    for (int i = 1; i <= 58; ++i)
        sixty.append(QStringLiteral("f%1").arg(i));
    for (int i = 3; i <= 58; ++i)
        tail.append(QStringLiteral("f%1").arg(i));
    QTest::addRow("a record of 60 lines reads whole")
        << crlf(sixty) << "d" << QStringList{record("t", "C", "f1", "f2", tail.join('\\'), 59)};

    // The lines of the section are taken out of the record and not counted, so the line after
    // [end] becomes the first fact and the count is 2.
    QTest::addRow("a section inside a record does not split it")
        << crlf({"d", "t", "C", "[subcategories]", "A, a", "[end]", "fact"}) << "d"
        << QStringList{record("t", "C", "fact", {}, {}, 2)};
    QTest::addRow("lone CR ends lines") << QByteArray("d\rt\rC\r\ru\rU") << "d"
        << QStringList{record("t", "C", {}, {}, {}, 1), record("u", "U", {}, {}, {}, 1)};
    QTest::addRow("lone LF ends lines") << QByteArray("d\nt\nC\n\nu\nU\n") << "d"
        << QStringList{record("t", "C", {}, {}, {}, 1), record("u", "U", {}, {}, {}, 1)};
    // After C, the lone CR ends the line and the CR LF that follows is one blank line, which
    // separates the two records. Treating CR CR LF as a single line end would merge them.
    QTest::addRow("mixed line ends") << QByteArray("d\r\nt\nC\r\r\nu\r\nU\r\n") << "d"
        << QStringList{record("t", "C", {}, {}, {}, 1), record("u", "U", {}, {}, {}, 1)};
    QTest::addRow("only a description") << QByteArray("d") << "d" << QStringList{};
    QTest::addRow("only a description and a line end") << QByteArray("d\r\n") << "d" << QStringList{};
    QTest::addRow("only a description and comments") << crlf({"d", "'", "' x", ""}) << "d" << QStringList{};
    // The backslash separates facts in FactTail, so one inside a fact has to change or the tail
    // would split in the wrong places. Here the facts "c\", "\d\" and "e" become "c/", "/d/" and
    // "e", joined as "c/\/d/\e".
    QTest::addRow("a backslash in a fact reads as a slash, in term and class it stays")
        << crlf({"d", "t\\1", "C\\2", "a\\b", "\\", "c\\", "\\d\\", "e"}) << "d"
        << QStringList{record("t\\1", "C\\2", "a/b", "/", "c/\\/d/\\e", 6)};
}

void tst_DatabaseReader::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    QFETCH(QStringList, terms);
    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
    QVERIFY(result.ok);
    QCOMPARE(result.database.DatabaseDescription, description);
    QCOMPARE(result.database.TermCount, terms.size());
    QCOMPARE(records(result.database), terms);
    QVERIFY(!result.limitReached);
    // The table keeps its full size however few terms were read, so code may index it up to the
    // limit without checking the size first.
    QCOMPARE(result.database.TermTable.size(), TermDatabase::TermTableSize);
}

void tst_DatabaseReader::readsSubcategories_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hasSubcategories");
    QTest::addColumn<QStringList>("subcategories");
    QTest::addColumn<QStringList>("terms");

    const QStringList oneTerm{record("t", "C", {}, {}, {}, 1)};
    // Places the section before the only term, so a reader that missed the end marker would
    // swallow the term and fail the terms check as well.
    const auto section = [](const QStringList &body, const QString &start = QStringLiteral("[subcategories]"),
                            const QString &end = QStringLiteral("[end]")) {
        return crlf(QStringList{"d", start} + body + QStringList{end, "", "t", "C"});
    };

    QTest::addRow("no section") << crlf({"d", "t", "C"}) << false << QStringList{} << oneTerm;
    QTest::addRow("an empty section still counts") << section({}) << true << QStringList{} << oneTerm;
    QTest::addRow("markers in any case, indented")
        << section({"\tA, a"}, " \t[SubCATEGORIES] ", "\t[eND]") << true << QStringList{"A = 'a'"} << oneTerm;
    QTest::addRow("blanks around name and code dropped")
        << section({"   Name  ,   X  "}) << true << QStringList{"Name = 'X'"} << oneTerm;
    // The split is at the last comma, so a name may hold commas but a code may not.
    QTest::addRow("two commas keep the first in the name")
        << section({"A, B, C"}) << true << QStringList{"A, B = 'C'"} << oneTerm;
    QTest::addRow("a long code keeps its first character")
        << section({"Name, xyz"}) << true << QStringList{"Name = 'x'"} << oneTerm;
    QTest::addRow("a trailing comma gives a blank code")
        << section({"Name,"}) << true << QStringList{"Name = ' '"} << oneTerm;
    QTest::addRow("codes keep their case")
        << section({"Upper, A", "Lower, a"}) << true << QStringList{"Upper = 'A'", "Lower = 'a'"} << oneTerm;
    QTest::addRow("blank and comment lines skipped")
        << section({"", "' note, x", "A, a", "  ", "\t'x, y"}) << true << QStringList{"A = 'a'"} << oneTerm;
    QTest::addRow("a line without a comma is all name")
        << section({"  Just a name  "}) << true << QStringList{"Just a name = ' '"} << oneTerm;
    // Definitions run from S0 to S9, and the eleventh, "S10, k", is dropped without an error.
    QTest::addRow("eleven definitions keep the first ten")
        << section(definitions(11)) << true << definitionsRead(0, 10) << oneTerm;
    // Lines past the tenth definition are dropped, but they must still be tested for the end
    // marker, or the term after the section would be lost.
    QTest::addRow("after ten definitions an indented end line ends the section")
        << section(definitions(12), "[subcategories]", " \t[End]  ") << true << definitionsRead(0, 10) << oneTerm;
    QTest::addRow("after ten definitions the plain end line ends the section")
        << section(definitions(10), "[subcategories]", "[END]") << true << definitionsRead(0, 10) << oneTerm;
    QTest::addRow("a file that ends inside the section keeps its definitions")
        << crlf({"d", "t", "C", "", "[Subcategories]", "A, a", "B, b"}) << true
        << QStringList{"A = 'a'", "B = 'b'"} << oneTerm;
    QTest::addRow("a second section appends")
        << crlf({"d", "[subcategories]", "A, a", "[end]", "t", "C", "[subcategories]", "B, b", "[end]"}) << true
        << QStringList{"A = 'a'", "B = 'b'"} << oneTerm;

    // Eight definitions from the first section leave room for two, so T0 and T1 are kept and T2
    // and T3 are dropped. The limit is for the whole file, not for each section.
    QStringList twoSections{"d", "[subcategories]"};
    twoSections << definitions(8) << "[end]" << "[subcategories]" << definitions(4, "T") << "[end]" << "t" << "C";
    QTest::addRow("ten at most across sections")
        << crlf(twoSections) << true << (definitionsRead(0, 8) + definitionsRead(0, 2, "T")) << oneTerm;

    // The table is already full when the second section starts. Its lines must still be consumed
    // up to the indented end marker, or "Late, z" would be read as a term.
    QStringList fullFirst{"d", "[subcategories]"};
    fullFirst << definitions(10) << "[end]" << "[subcategories]" << "Late, z" << "\t[end]" << "t" << "C";
    QTest::addRow("a section after ten definitions is skipped to its end")
        << crlf(fullFirst) << true << definitionsRead(0, 10) << oneTerm;
}

void tst_DatabaseReader::readsSubcategories()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hasSubcategories);
    QFETCH(QStringList, subcategories);
    QFETCH(QStringList, terms);
    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
    QVERIFY(result.ok);
    QCOMPARE(result.database.HasSubcategories, hasSubcategories);
    // The fetched variable subcategories hides the helper of the same name, so the call needs the
    // leading colons.
    QCOMPARE(::subcategories(result.database), subcategories);
    QCOMPARE(records(result.database), terms);
}

void tst_DatabaseReader::stopsAtTermLimit_data()
{
    QTest::addColumn<int>("termsInFile");
    QTest::addColumn<bool>("blankAfterLast");
    QTest::addColumn<int>("termCount");
    QTest::addColumn<bool>("limitReached");
    QTest::addColumn<int>("termsLeftUnread");

    QTest::addRow("999 terms and a blank line") << 999 << true << 999 << false << 0;
    QTest::addRow("exactly 1000 without a trailing blank") << 1000 << false << 1000 << false << 0;
    // The limit counts as reached when a blank line closes record 1000, even if no term follows.
    // Without that blank line, as in the row above, the file simply ends with a full table and no
    // limit is reported.
    QTest::addRow("exactly 1000 followed by a blank line") << 1000 << true << 1000 << true << 0;
    QTest::addRow("1001 terms") << 1001 << false << 1000 << true << 1;
    QTest::addRow("1500 terms") << 1500 << true << 1000 << true << 500;
    QTest::addRow("a million terms") << 1000000 << true << 1000 << true << 999000;
}

void tst_DatabaseReader::stopsAtTermLimit()
{
    QFETCH(int, termsInFile);
    QFETCH(bool, blankAfterLast);
    QFETCH(int, termCount);
    QFETCH(bool, limitReached);
    QFETCH(int, termsLeftUnread);

    QByteArray bytes("d\r\n");
    // The longest entry, "t1000000" with its class line and blank line, takes 8 + 2 + 2 + 2 + 2 =
    // 16 bytes, so the terms fit with few or no reallocations even in the million-term row.
    bytes.reserve(termsInFile * 16);
    for (int t = 1; t <= termsInFile; ++t) {
        bytes += "t" + QByteArray::number(t) + "\r\n\tC\r\n";
        if (t < termsInFile || blankAfterLast)
            bytes += "\r\n";
    }
    // Subcategories after the limit are never reached.
    bytes += "[subcategories]\r\nA, a\r\n[end]\r\n";

    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
    QVERIFY(result.ok);
    QCOMPARE(result.database.TermCount, termCount);
    QCOMPARE(result.limitReached, limitReached);
    QCOMPARE(result.termsLeftUnread, termsLeftUnread);
    QCOMPARE(result.database.TermTable[termCount].Term, "t" + QString::number(termCount));
    QCOMPARE(result.database.TermTable[termCount].LineCount, 1);
    QCOMPARE(result.database.TermTable.size(), TermDatabase::TermTableSize);
    // In the row with 1000 terms and no blank line, the section follows inside the last record and
    // is still read. Once the limit is reached, reading of subcategories has stopped.
    QCOMPARE(result.database.HasSubcategories, !limitReached);
}

// The records after the limit are counted as the reader would read them: what a write over the
// file would lose.
void tst_DatabaseReader::countsTheTermsLeftUnread_data()
{
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<int>("termsLeftUnread");

    QTest::addRow("nothing more") << QByteArray() << 0;
    QTest::addRow("only comments and blank lines") << QByteArray("' a comment\r\n\r\n  \t \r\n'\r\n") << 0;
    QTest::addRow("records of one and of many lines")
        << QByteArray("a\r\nb\r\n\r\nc\r\n\tC\r\n\tf1\r\n\tf2\r\n\tf3\r\n") << 2;
    QTest::addRow("several blank lines count as one") << QByteArray("a\r\n\r\n\r\n\r\nb\r\n") << 2;
    QTest::addRow("a comment inside a record does not split it")
        << QByteArray("a\r\n' note\r\n\tC\r\n\r\nb\r\n") << 2;
    QTest::addRow("a subcategory section holds no records")
        << QByteArray("[Subcategories]\r\nOne, o\r\n\r\nTwo, t\r\n[End]\r\na\r\n") << 1;
    QTest::addRow("a section inside a record does not split it")
        << QByteArray("a\r\n[subcategories]\r\nOne, o\r\n[end]\r\n\tC\r\n\r\nb\r\n") << 2;
    QTest::addRow("a section without its end runs to the end of the file")
        << QByteArray("a\r\n\r\n[Subcategories]\r\nb\r\n\r\nc\r\n") << 1;
    // Both CR CR and LF LF make a blank line, so the records are "a" with class "b", then "c",
    // then "d".
    QTest::addRow("lone CR and lone LF line ends") << QByteArray("a\rb\r\rc\n\nd") << 3;
}

void tst_DatabaseReader::countsTheTermsLeftUnread()
{
    QFETCH(QByteArray, rest);
    QFETCH(int, termsLeftUnread);
    QByteArray bytes("d\r\n");
    // Each term, the last included, is followed by a blank line, so the limit is reached before
    // rest begins. That holds even for the row where rest is empty.
    for (int t = 1; t <= TermDatabase::TermLimit; ++t)
        bytes += "t" + QByteArray::number(t) + "\r\n\tC\r\n\r\n";

    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes + rest);
    QVERIFY(result.limitReached);
    QCOMPARE(result.database.TermCount, TermDatabase::TermLimit);
    QCOMPARE(result.termsLeftUnread, termsLeftUnread);
}

void tst_DatabaseReader::emptyFileHasNoDescription_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("no bytes") << QByteArray();
    // Once the mark is removed nothing is left, so this must fail just as zero bytes do.
    QTest::addRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF");
}

void tst_DatabaseReader::emptyFileHasNoDescription()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!DatabaseReader::read(bytes).ok);
}

void tst_DatabaseReader::setsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("term");

    // Pure ASCII bytes are the same in both encodings, and the reader reports Windows-1252 for
    // them. The UTF-8 row needs a character beyond ASCII for that reason.
    QTest::addRow("ASCII") << QByteArray("d\r\ncafe") << TextEncoding::Windows1252 << "cafe";
    // In UTF-8 the byte E9 must be followed by continuation bytes, and a space is not one, so the
    // text falls back to Windows-1252, where 80 is the euro sign.
    QTest::addRow("invalid UTF-8 is Windows-1252") << QByteArray("d\r\ncaf\xE9 \x80") << TextEncoding::Windows1252 << u"café €"_qs;
    QTest::addRow("valid UTF-8") << QByteArray("d\r\ncaf\xC3\xA9") << TextEncoding::Utf8 << u"café"_qs;
    // The literal is split because a hex escape takes as many hex digits as follow, and the "d" of
    // the description would become part of the last one.
    QTest::addRow("byte order mark is not part of the description")
        << QByteArray("\xEF\xBB\xBF" "d\r\n\xCE\xA9") << TextEncoding::Utf8WithBom << u"Ω"_qs;
}

void tst_DatabaseReader::setsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, term);
    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
    QCOMPARE(result.database.Encoding, encoding);
    QCOMPARE(result.database.DatabaseDescription, "d");
    QCOMPARE(result.database.TermTable[1].Term, term);
}

void tst_DatabaseReader::badInputReadsAndWritesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // 7 and 256 share no factor, so b * 7 reaches each byte value once per round, in the order 0,
    // 7, 14 and so on. Adding round * 13 shifts the order, so the joins between rounds differ.
    QByteArray everyByte;
    for (int round = 0; round < 40; ++round) {
        for (int b = 0; b < 256; ++b)
            everyByte.append(char((b * 7 + round * 13) & 0xFF));
    }
    QTest::addRow("every byte value, NUL included") << everyByte;

    QByteArray noise;
    // The fixed seed and the wrapping 32-bit arithmetic give the same bytes on each run, so a
    // failure can be repeated. The top byte is taken because the low bits of such a generator
    // repeat after short cycles.
    quint32 state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(char(state >> 24));
    }
    QTest::addRow("pseudo-random bytes") << noise;

    // The text holds a NUL in the middle, so its length has to come from sizeof, less one for the
    // terminating NUL. Dropping 0 to 6 leading bytes in turn varies which separators meet where
    // two copies join.
    static const char chunk[] = "\r\n\t;\\,'[end]\r[Subcategories]\n\0 \\\\, x";
    QByteArray separators;
    for (int i = 0; i < 5000; ++i)
        separators += QByteArray(chunk, sizeof chunk - 1).mid(i % 7);
    QTest::addRow("separators and markers only") << separators;
    QTest::addRow("invalid UTF-8") << QByteArray("d\xC3\r\n\xC3\x28\r\n\xF0\x28\x8C\xBC\r\n\xFF\xFE");
    QTest::addRow("NUL bytes only") << QByteArray(4096, '\0');
}

// Whatever a file holds, the reader returns, and what it read writes back and reads the same.
void tst_DatabaseReader::badInputReadsAndWritesBack()
{
    QFETCH(QByteArray, bytes);
    const DatabaseReader::ReadResult first = DatabaseReader::read(bytes);
    QVERIFY(first.ok);
    QVERIFY(first.database.TermCount <= TermDatabase::TermLimit);
    QVERIFY(first.database.SubcategoryCount() <= TermDatabase::SubcategoryLimit);

    // The first read may drop or change parts of the input, so the original bytes are not
    // compared. What must hold is that a second pass changes nothing more in the description,
    // records and subcategories.
    const DatabaseReader::ReadResult second = DatabaseReader::read(DatabaseWriter::write(first.database));
    QVERIFY(second.ok);
    QCOMPARE(second.database.DatabaseDescription, first.database.DatabaseDescription);
    QCOMPARE(records(second.database), records(first.database));
    QCOMPARE(subcategories(second.database), subcategories(first.database));
}

void tst_DatabaseReader::longLineReadsWhole()
{
    const qsizetype length = 10 * 1024 * 1024;
    QByteArray bytes = "d\r\n" + QByteArray(length, 'x') + "\r\n\t" + QByteArray(length, 'y') + "\t\r\n";
    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
    QVERIFY(result.ok);
    QCOMPARE(result.database.TermCount, 1);
    QCOMPARE(result.database.TermTable[1].Term.size(), length);
    // The leading TAB is dropped and the trailing one kept, which makes the class one character
    // longer than its run of 'y'.
    QCOMPARE(result.database.TermTable[1].Class.size(), length + 1);
    QCOMPARE(result.database.TermTable[1].LineCount, 1);
}

void tst_DatabaseReader::recordOfManyFactsReadsWhole()
{
    const int factCount = 99999;
    QByteArray bytes = "d\r\nt\r\n\tC\r\n";
    for (int f = 1; f <= factCount; ++f)
        bytes += "\tfact number " + QByteArray::number(f) + "\r\n";

    const DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
    QVERIFY(result.ok);
    const TermRecord &term = result.database.TermTable[1];
    QCOMPARE(term.LineCount, factCount + 1);
    QCOMPARE(term.Fact1, "fact number 1");
    QCOMPARE(term.Fact2, "fact number 2");
    // The tail holds facts 3 to 99999, which is 99997 facts and so 99996 separators, or factCount
    // - 3.
    QCOMPARE(term.FactTail.count('\\'), factCount - 3);
    QVERIFY(term.FactTail.startsWith("fact number 3\\fact number 4\\"));
    QVERIFY(term.FactTail.endsWith("\\fact number 99999"));

    // The expanded form has a fixed number of entries, and this record fills it. Facts beyond that
    // are absent from it, though the record itself still holds them.
    const TermLines lines = ExpandTerm(term);
    QCOMPARE(lines.TermLineCount, TermLines::Size);
    QCOMPARE(lines.entries[100], "fact number 100");

    const QByteArray written = DatabaseWriter::write(result.database);
    // The written file has a line for each of the 99999 facts, so writing must work from the
    // record's own fields and not from the capped expansion.
    QCOMPARE(written.count("\tfact number "), factCount);
    const DatabaseReader::ReadResult again = DatabaseReader::read(written);
    QCOMPARE(records(again.database), records(result.database));
}

// These tests need no application object or event loop. The .moc file is included at the end
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(tst_DatabaseReader)
#include "tst_databasereader.moc"
