/*
 * Checks the export side of Exchange, which turns a TermDatabase into the bytes of a CSV, TSV,
 * Anki or KVTML file and a report of what could not go in unchanged. Databases are stated as short
 * "term | class | fact" lines, which database() builds and ExchangeChecks::terms gives back for
 * comparison. One test fixes the exact bytes, another exports and imports again, and two follow
 * values that a format cannot hold through both the report and the import.
 */
#include "support/exchangechecks.h"

#include "core/exchange/exchange.h"
#include "support/termfixtures.h"

#include <QTest>

using ExchangeChecks::Prefixes;
using ExchangeChecks::terms;

class tst_ExchangeExport : public QObject
{
    Q_OBJECT

private slots:
    void writesFiles_data();
    void writesFiles();
    void roundTripsGiveBackTheTerms_data();
    void roundTripsGiveBackTheTerms();
    void kvtmlLeavesOutWhatXmlCannotHold();
    void ankiReportsWhatCannotGo();
};

namespace {

// The database of "term | class | fact ..." lines, as ExchangeChecks::terms describes one.
TermDatabase database(const QStringList &lines, const QString &description = QStringLiteral("Sample"))
{
    TermDatabase db;
    db.DatabaseDescription = description;
    for (const QString &line : lines) {
        // The line "alone | " splits into the term and an empty class. A line without a separator
        // works too: value(1) then gives an empty class and mid(2) no facts.
        const QStringList fields = line.split(QStringLiteral(" | "));
        TermRecord term = TermFixtures::record(fields[0], fields.value(1), fields.mid(2));
        // A term alone is written without a class line.
        if (term.Class.isEmpty() && fields.size() <= 2)
            term.LineCount = 0;
        TermFixtures::addTerm(db, term);
    }
    return db;
}

// Terms spread over seven classes, with the number repeated in the facts so that a mix-up between
// terms shows: number 8 gives "term 8 | class 1 | fact 8 | ;A; tagged 8".
QStringList manyTerms(int count)
{
    QStringList lines;
    for (int t = 1; t <= count; ++t)
        lines.append(QStringLiteral("term %1 | class %2 | fact %1 | ;A; tagged %1").arg(t).arg(t % 7));
    return lines;
}

}

void tst_ExchangeExport::writesFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("report");

    // The two facts of "hablar" are the most in this table and set its width; rows with fewer are
    // filled up with empty cells.
    const QStringList table{"hablar | Verbs | to speak | ;I; ends in -ar", "say | Quotes, marks | \"hi\", she said",
                            "alone | ", "caf\u00e9 | Food"};
    // A comma or a quote makes a cell quoted, and its own quotes are doubled. The semicolons of
    // ";I; ends in -ar" need nothing, and the prefix is written as stored.
    QTest::addRow("csv: a header as wide as the most facts, cells quoted where needed")
        << "csv" << table
        << QByteArray("Term,Class,Fact 1,Fact 2\r\nhablar,Verbs,to speak,;I; ends in -ar\r\n"
                      "say,\"Quotes, marks\",\"\"\"hi\"\", she said\",\r\nalone,,,\r\ncaf\xC3\xA9,Food,,\r\n")
        << QStringList{};
    // The report counts rows of the written file with the header as row 1, so the fifth term is
    // row 6. One line covers the tabs of both the term and its fact.
    QTest::addRow("tsv: nothing quoted, tabs become blanks")
        << "tsv" << (table + QStringList{"tab\tin | C | a\tb"})
        << QByteArray("Term\tClass\tFact 1\tFact 2\r\nhablar\tVerbs\tto speak\t;I; ends in -ar\r\n"
                      "say\tQuotes, marks\t\"hi\", she said\t\r\nalone\t\t\t\r\ncaf\xC3\xA9\tFood\t\t\r\n"
                      "tab in\tC\ta b\t\r\n")
        << QStringList{"Row 6 (\"tab in\"): a tab separates the cells of a TSV file; the tabs became blanks."};
    QTest::addRow("csv: a database without facts has two columns")
        << "csv" << QStringList{"a | b"} << QByteArray("Term,Class\r\na,b\r\n") << QStringList{};
    // The facts share one field, parted by a line break element. A term that begins with "#" has
    // it written as a reference, or the note would read as a header line; a tab inside a fact is
    // written as one because a bare tab parts the fields. The tag column is not HTML: its "&"
    // stays, and blanks become "_" since a blank would part two tags.
    QTest::addRow("anki: Basic notes with the class as tag, facts as HTML without prefixes")
        << "anki" << QStringList{"hablar | Verbs and more | to speak | ;I; ends in -ar", "#1 <tag> | Pop & Rock | a & b",
                                 "x | \"Q\" | f\tg", "alone | "}
        << QByteArray("#separator:tab\n#html:true\n#tags column:3\nhablar\tto speak<br>ends in -ar\tVerbs_and_more\n"
                      "&#35;1 &lt;tag&gt;\ta &amp; b\tPop_&_Rock\nx\tf&#9;g\t\"\"\"Q\"\"\"\nalone\t\t\n")
        << QStringList{};
    // Entry ids count from 0 in the order of the terms, and the lessons refer to them: Animals
    // lists 0 and 2 although an insect stands between. The facts share one text, a line each and
    // without prefix. A term without facts still gets an empty second translation, and one without
    // a class goes into a lesson with an empty name.
    QTest::addRow("kvtml: one entry per term, one lesson per class")
        << "kvtml" << QStringList{"bear | Animals | large | ;F; fur", "ant | Insects", "cat | Animals", "alone | "}
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information>
    <generator>Vocabrix</generator>
    <title>Sample</title>
  </information>
  <identifiers>
    <identifier id="0">
      <name>Term</name>
      <locale>Term</locale>
    </identifier>
    <identifier id="1">
      <name>Definition</name>
      <locale>Definition</locale>
    </identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0">
        <text>bear</text>
      </translation>
      <translation id="1">
        <text>large
fur</text>
      </translation>
    </entry>
    <entry id="1">
      <translation id="0">
        <text>ant</text>
      </translation>
      <translation id="1">
        <text></text>
      </translation>
    </entry>
    <entry id="2">
      <translation id="0">
        <text>cat</text>
      </translation>
      <translation id="1">
        <text></text>
      </translation>
    </entry>
    <entry id="3">
      <translation id="0">
        <text>alone</text>
      </translation>
      <translation id="1">
        <text></text>
      </translation>
    </entry>
  </entries>
  <lessons>
    <container>
      <name>Animals</name>
      <entry id="0"/>
      <entry id="2"/>
    </container>
    <container>
      <name>Insects</name>
      <entry id="1"/>
    </container>
    <container>
      <name></name>
      <entry id="3"/>
    </container>
  </lessons>
</kvtml>
)") << QStringList{};
}

void tst_ExchangeExport::writesFiles()
{
    QFETCH(QString, format);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, report);

    // The optional is read without a check, so a row has to give a format name that formatFromName
    // knows.
    const ExportResult result = Exchange::exportDatabase(database(lines), *Exchange::formatFromName(format));
    QCOMPARE(result.bytes, bytes);
    QCOMPARE(result.report, report);
}

void tst_ExchangeExport::roundTripsGiveBackTheTerms_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("lines");

    const QList<std::pair<const char *, QStringList>> databases = {
        {"plain terms", {"hablar | Verbs | to speak | to talk", "ser | Verbs | to be", "casa | Nouns | house"}},
        {"prefixes and many facts",
         {"levantarse | Verbs | to get up | ;r; reflexive | from levantar | ;rV;  se levanta | levantarse tarde",
          "ir | Verbs | ;V; to go"}},
        {"characters the formats escape",
         {"a, \"b\" & <c> | Class, with \"quotes\" | it's 50% & <more>; | \"quoted\" | #hash | a;b;c",
          "#first | C | &amp; stays | x,y"}},
        {"letters of any script",
         {"\u65e5\u672c | \u8a00\u8a9e | \u306b\u307b\u3093 | \u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac",
          "caf\u00e9 | Fran\u00e7ais | \u20ac 5 | \U0001F600"}},
        {"facts that keep an empty prefix", {"x | C | ;; 'quoted | ;; [Subcategories] | ;; ;a; b"}},
        {"1000 terms", manyTerms(TermDatabase::TermLimit)},
    };
    // The list is crossed with all four formats. A database added to it must therefore be one that
    // each of them can hold without a line in the report.
    for (const char *format : {"csv", "tsv", "anki", "kvtml"}) {
        for (const auto &[name, lines] : databases)
            QTest::newRow(QByteArray(format) + ": " + name) << format << lines;
    }
    // HTML makes one blank of a run of blanks, tabs and form feeds, and XML holds no form feed.
    for (const char *format : {"csv", "tsv", "anki"})
        QTest::addRow("%s: blanks and form feeds", format)
            << format << QStringList{"a  b | C  D | x  y | \f | p \f  q", "\f | E | z"};
    // Anki's tags cannot be empty: a term without a class gets the file's class there.
    for (const char *format : {"csv", "tsv", "kvtml"})
        QTest::addRow("%s: a term alone", format) << format << QStringList{"alone | ", "other | C | f"};
}

// Exported and imported again, a database gives back its terms, classes and facts: CSV and TSV
// as stored, with their subcategory prefixes, Anki and KVTML as shown, without them.
void tst_ExchangeExport::roundTripsGiveBackTheTerms()
{
    QFETCH(QString, format);
    QFETCH(QStringList, lines);

    const Exchange::Format chosen = *Exchange::formatFromName(format);
    const TermDatabase db = database(lines, QStringLiteral("Round trip"));
    const ExportResult exported = Exchange::exportDatabase(db, chosen);
    // An empty report is part of what is tested: nothing in these databases may need a change on
    // the way out.
    QCOMPARE(exported.report, QStringList());

    const ImportResult imported = Exchange::importData(exported.bytes, chosen, "export." + format, {});
    QVERIFY(!imported.error);
    QCOMPARE(imported.report, QStringList());
    QCOMPARE(imported.skipped, 0);
    // The same choice is applied to both sides below. Where a format drops the prefixes they are
    // taken off the original as well, so their loss does not count as a difference.
    const Prefixes prefixes = chosen == Exchange::Format::Csv || chosen == Exchange::Format::Tsv ? Prefixes::Kept
                                                                                                 : Prefixes::Removed;
    QCOMPARE(terms(imported.database, prefixes), terms(db, prefixes));
    // KVTML carries the description as its title. The other formats have no place for it, and the
    // import falls back on the base name of "export.csv" and the like.
    QCOMPARE(imported.database.DatabaseDescription,
             chosen == Exchange::Format::Kvtml ? QStringLiteral("Round trip") : QStringLiteral("export"));
    ExchangeChecks::checkReadsBack(imported.database);
}

void tst_ExchangeExport::kvtmlLeavesOutWhatXmlCannotHold()
{
    // The literals are cut after some escapes because a hexadecimal escape takes in all hex digits
    // that follow: "\x01char" would begin with the escape \x01c.
    const TermDatabase db = database({"bad\x01" "char | C\x02 | fine", "good | C | f\x1b" "act"}, "Desc\x0c");
    const ExportResult exported = Exchange::exportDatabase(db, Exchange::Format::Kvtml);
    // A term gets one line however many of its values are touched: term 1 loses a character in its
    // name and another in its class. The line names it by what is left, "badchar".
    QCOMPARE(exported.report,
             (QStringList{"Description: characters that XML cannot hold were left out.",
                          "Term 1 (\"badchar\"): characters that XML cannot hold were left out.",
                          "Term 2 (\"good\"): characters that XML cannot hold were left out."}));
    // The import shows that the bytes are still XML that can be read, and that only the control
    // characters went: "f\x1b" and "act" come back joined as "fact".
    const ImportResult imported = Exchange::importData(exported.bytes, Exchange::Format::Kvtml, "x.kvtml", {});
    QVERIFY2(!imported.error, qPrintable(imported.error.value_or(QString())));
    QCOMPARE(terms(imported.database), (QStringList{"badchar | C | fine", "good | C | fact"}));
    QCOMPARE(imported.database.DatabaseDescription, "Desc");
}

// What an Anki note cannot hold is reported, and the terms come back as the report says.
void tst_ExchangeExport::ankiReportsWhatCannotGo()
{
    TermDatabase db = database({"same | Verbs and more | f", "class | a_b\tc | f", "ends | C | f"});
    // The reader keeps a tab at the end of a line.
    db.TermTable[1].Term = "same\t";
    // TermTable counts from 1, so this is "ends", the third line above. Only its first fact ends
    // in a tab; "g" must pass untouched.
    db.TermTable[3].setFacts({"f\t", "g"});
    const ExportResult exported = Exchange::exportDatabase(db, Exchange::Format::Anki);
    // "Verbs and more" needs no line, because its blanks turn into "_" and back again. In "a_b\tc"
    // the underscore was there before, and both it and the tab come back as blanks.
    QCOMPARE(exported.report,
             (QStringList{"Term 1 (\"same\t\"): the blanks and tabs at the ends of the term or a fact cannot go in an "
                          "Anki note, which drops them; they were left out.",
                          "Term 2 (\"class\"): an Anki tag holds no blanks and reads \"_\" as one; the class "
                          "\"a_b\tc\" comes back as \"a b c\".",
                          "Term 3 (\"ends\"): the blanks and tabs at the ends of the term or a fact cannot go in an "
                          "Anki note, which drops them; they were left out."}));
    // The changes were all made and reported on export, so reading the file gives nothing more to
    // report.
    const ImportResult imported = Exchange::importData(exported.bytes, Exchange::Format::Anki, "x.txt", {});
    QCOMPARE(imported.report, QStringList());
    QCOMPARE(terms(imported.database), (QStringList{"same | Verbs and more | f", "class | a b c | f", "ends | C | f | g"}));
}

QTEST_APPLESS_MAIN(tst_ExchangeExport)
#include "tst_exchangeexport.moc"
