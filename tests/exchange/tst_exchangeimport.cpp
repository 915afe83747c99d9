/*
 * Checks the import side of Exchange, which reads CSV, TSV, Anki's notes or KVTML into a database
 * and adds a report, a count of skipped records and, for a file it cannot read, an error. The
 * tests on terms, encodings and limits hand bytes made in memory to importData;
 * refusesUnreadableFiles goes through importFile and a temporary folder, so that missing files and
 * folders are covered too. Terms are stated in the "term | class | fact" form of
 * ExchangeChecks::terms, and the report lines word for word, so a change of wording has to be made
 * here as well.
 */
#include "support/exchangechecks.h"

#include "core/database/textcodec.h"
#include "core/exchange/exchange.h"
#include "core/exchange/importedterms.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using ExchangeChecks::terms;

class tst_ExchangeImport : public QObject
{
    Q_OBJECT

private slots:
    void importsTerms_data();
    void importsTerms();
    void keepsTheFileEncoding_data();
    void keepsTheFileEncoding();
    void stopsAtTermLimit_data();
    void stopsAtTermLimit();
    void keepsTheFirstReportLines_data();
    void keepsTheFirstReportLines();
    void refusesUnreadableFiles_data();
    void refusesUnreadableFiles();
    void knowsFormatsByName_data();
    void knowsFormatsByName();
};

namespace {

// Counts from 1: numbered("f", 53) gives f1 to f53.
QStringList numbered(const QString &stem, int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items.append(stem + QString::number(i));
    return items;
}

// The text in UTF-16 or UTF-32 behind its byte order mark.
QByteArray marked(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// UTF-16 LE code units as they stand, lone surrogates too, behind the byte order mark.
QByteArray utf16Units(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    // The units are split by hand, low byte first as the mark says: 0xDC00 goes out as 00 DC,
    // though it is no character by itself.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The text inside depth nested elements within the named one, which makes depth + 1 levels in all.
// The elements around the result come on top of that when a test counts towards the depth limit.
QByteArray nested(const char *element, const QByteArray &text, int depth)
{
    return "<" + QByteArray(element) + ">" + QByteArray("<a>").repeated(depth) + text + QByteArray("</a>").repeated(depth)
           + "</" + element + ">";
}

}

void tst_ExchangeImport::importsTerms_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    // Empty means that the class option is not set at all, which makes the import look elsewhere
    // for a class; importsTerms keeps the two apart.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("description");

    // CSV and TSV.
    QTest::addRow("csv: the exported layout keeps classes and prefixed facts")
        << "csv" << "spanish.csv" << ""
        << QByteArray("Term,Class,Fact 1,Fact 2\r\nhablar,Verbs,to speak,;I; ends in -ar\r\nser,Verbs,to be,\r\n")
        << QStringList{"hablar | Verbs | to speak | ;I; ends in -ar", "ser | Verbs | to be"} << QStringList{} << 0
        << "spanish";
    // The first two cells are enough to tell a header. The third says "x" here, so a fact column
    // need not be called "Fact 1".
    QTest::addRow("csv: the header is known in any case, blanks around")
        << "csv" << "a.csv" << "" << QByteArray(" TERM , class ,x\nx,c,f\n") << QStringList{"x | c | f"}
        << QStringList{} << 0 << "a";
    // Without the Term and Class header the first row is data like the rest, and all cells after
    // the first are facts. The class then comes from the option, not from a column.
    QTest::addRow("csv: another table takes the class option, its first row too")
        << "csv" << "a.csv" << "Animals" << QByteArray("Word,Meaning\r\nperro,dog,hound\r\n")
        << QStringList{"Word | Animals | Meaning", "perro | Animals | dog | hound"} << QStringList{} << 0 << "a";
    // With neither a class column nor the option, the file name without folder and extension
    // serves as the class, and as the description too.
    QTest::addRow("csv: another table takes the base name")
        << "csv" << "/some/where/chapter 3.csv" << "" << QByteArray("gato,cat\r\n")
        << QStringList{"gato | chapter 3 | cat"} << QStringList{} << 0 << "chapter 3";
    // CR LF, CR and LF all cut a quoted cell into facts: "lone\rCR\nand LF" gives three. The
    // commas and doubled quotes inside quotes do not cut.
    QTest::addRow("csv: quoted commas and quotes; a line break starts a new fact")
        << "csv" << "q.csv" << ""
        << QByteArray("\"a, b\",\"say \"\"hi\"\"\",\"one\r\ntwo\",x\r\n\"c\",\"lone\rCR\nand LF\"\r\n")
        << QStringList{"a, b | q | say \"hi\" | one | two | x", "c | q | lone | CR | and LF"} << QStringList{} << 0
        << "q";
    // A mark left on the first cell would keep it from matching "Term", and the header would come
    // in as a term of its own.
    QTest::addRow("csv: a byte order mark is no part of the first cell")
        << "csv" << "b.csv" << "" << QByteArray("\xEF\xBB\xBFTerm,Class\r\ncaf\xC3\xA9,Food\r\n")
        << QStringList{"caf\u00e9 | Food"} << QStringList{} << 0 << "b";
    // The byte E9 followed by a comma is not valid UTF-8, so the text is read as Windows-1252,
    // where 93 and 94 are curly quotes. Those are text and do not quote the cell.
    QTest::addRow("csv: Windows-1252 bytes")
        << "csv" << "w.csv" << "" << QByteArray("caf\xE9,\x93quoted\x94\r\n")
        << QStringList{"caf\u00e9 | w | \u201cquoted\u201d"} << QStringList{} << 0 << "w";
    // Row numbers count the header and the blank rows. Rows 4 and 5 hold nothing at all and pass
    // in silence, whereas row 3 has other cells and row 6 a term of blanks only, so both are
    // reported and counted as skipped.
    QTest::addRow("csv: rows without a term are reported by number, blank rows pass")
        << "csv" << "r.csv" << ""
        << QByteArray("Term,Class,Fact 1\r\na,c,f\r\n,c,orphan\r\n\r\n,,\r\n\"  \",c\r\nb,c\r\n")
        << QStringList{"a | c | f", "b | c"}
        << QStringList{"Row 3: no term; skipped.", "Row 6: no term; skipped."} << 2 << "r";
    // A fact has a way out that a term lacks: behind the empty prefix ";; " both 'quote and
    // [Subcategories] stay as they are, so no report line is needed. A term has no prefix and must
    // be changed. Blanks around a fact are dropped without a word.
    QTest::addRow("csv: what a database file cannot carry is changed")
        << "csv" << "x.csv" << ""
        << QByteArray("'tis,it is\r\n[subcategories],x\r\nback,a\\b,'quote,[Subcategories], padded \r\n")
        << QStringList{"\u2019tis | x | it is", "(subcategories) | x | x",
                       "back | x | a/b | ;; 'quote | ;; [Subcategories] | padded"}
        << QStringList{"Row 1: the term began with an apostrophe, which a database file reads as a comment; "
                       "it is \"\u2019tis\" now.",
                       "Row 2: the term reads as the start of a database file's subcategory section; "
                       "it is \"(subcategories)\" now.",
                       "Row 3 (\"back\"): a backslash separates facts in a database file; the backslashes in the "
                       "facts became \"/\"."}
        << 0 << "x";
    // A CR LF gives one blank, not two. The line about the class already names the term in its
    // changed form.
    QTest::addRow("csv: line breaks in a term or class become blanks")
        << "csv" << "l.csv" << "" << QByteArray("Term,Class\r\n\"two\r\nlines\",\"a\nclass\",f\r\n")
        << QStringList{"two lines | a class | f"}
        << QStringList{"Row 2: the line breaks in the term became blanks: \"two lines\".",
                       "Row 2 (\"two lines\"): the line breaks in the class became blanks: \"a class\"."}
        << 0 << "l";
    // Only facts make a class necessary. "alone" keeps its empty one, while the blank class of
    // "with" counts as empty and is replaced by the base name.
    QTest::addRow("csv: a blank class stays without facts, a term with facts gets one")
        << "csv" << "vocab.csv" << "" << QByteArray("Term,Class,Fact 1\r\nalone,,\r\nwith, ,a fact\r\n")
        << QStringList{"alone | ", "with | vocab | a fact"}
        << QStringList{"Row 3 (\"with\"): a term with facts needs a class; it got \"vocab\"."} << 0 << "vocab";
    // The row has no header above it, so "many" is the term and, by the file name, the class too,
    // and 53 facts follow. The report gives the number found; f51 to f53 are what is lost.
    QTest::addRow("csv: facts after the 50th are left out")
        << "csv" << "many.csv" << "" << (QStringList{"many"} + numbered("f", 53)).join(",").toUtf8()
        << QStringList{(QStringList{"many", "many"} + numbered("f", 50)).join(" | ")}
        << QStringList{"Row 1 (\"many\"): 53 facts; the facts after the 50th were left out."} << 0 << "many";
    // The open cell runs to the end of the file and is then cut at its line breaks like any other,
    // into "open" and "b,c". The break at the very end adds no empty fact.
    QTest::addRow("csv: a quote that is never closed takes the rest of the file")
        << "csv" << "u.csv" << "" << QByteArray("a,\"open\r\nb,c\r\n")
        << QStringList{"a | u | open | b,c"}
        << QStringList{"Row 1: a quoted cell has no closing quote; the rest of the file is its text."} << 0 << "u";
    // Blanks are dropped before facts are compared, so " x " equals "x": of x, x, y, " x ", y
    // three go. Only facts of the same term are compared, and "b" keeps its x.
    QTest::addRow("csv: a fact equal to an earlier one of the term is left out")
        << "csv" << "d.csv" << "" << QByteArray("a,x,x,y, x ,y\r\nb,x\r\nc,z,z\r\n")
        << QStringList{"a | d | x | y", "b | d | x", "c | d | z"}
        << QStringList{"Row 1 (\"a\"): 3 facts equal to earlier ones were left out, the first \"x\".",
                       "Row 3 (\"c\"): a fact equal to an earlier one was left out: \"z\"."}
        << 0 << "d";
    // The repeats arrive when f1 to f50 already fill the limit, yet they are reported as equal
    // facts and not as facts after the 50th. Equality therefore has to be looked at before the
    // limit.
    QTest::addRow("csv: facts equal to kept ones take no place among the 50")
        << "csv" << "many.csv" << "" << (QStringList{"many"} + numbered("f", 50) + numbered("f", 50)).join(",").toUtf8()
        << QStringList{(QStringList{"many", "many"} + numbered("f", 50)).join(" | ")}
        << QStringList{"Row 1 (\"many\"): 50 facts equal to earlier ones were left out, the first \"f1\"."} << 0
        << "many";
    const QString longTerm = QString(100, 'w');
    // Only the quotation in the report is cut, to 80 characters and three dots. The term in the
    // database keeps all 100.
    QTest::addRow("csv: a long value is cut where the report quotes it")
        << "csv" << "long.csv" << "" << (longTerm + ",a\\b").toUtf8() << QStringList{longTerm + " | long | a/b"}
        << QStringList{"Row 1 (\"" + longTerm.first(80) + "...\"): a backslash separates facts in a database file; "
                       "the backslashes in the facts became \"/\"."}
        << 0 << "long";
    QTest::addRow("csv in UTF-16 LE with its mark")
        << "csv" << "u.csv" << "" << marked("Term,Class,Fact 1\r\ncaf\u00e9,Food,\U0001F600\r\n", QStringConverter::Utf16LE)
        << QStringList{"caf\u00e9 | Food | \U0001F600"} << QStringList{} << 0 << "u";
    // The added byte is half of a UTF-16 unit. It becomes U+FFFD at the end of the last cell, and
    // unlike a lone surrogate it brings no report line.
    QTest::addRow("csv in UTF-16 cut inside a character ends in U+FFFD")
        << "csv" << "u.csv" << "" << marked("a,b", QStringConverter::Utf16BE) + 'c' << QStringList{"a | u | b\ufffd"}
        << QStringList{} << 0 << "u";
    // 0xDC00 is the second half of a pair without a first, and 0xD800 a first half with a CR after
    // it. The term and the facts each get their own line.
    QTest::addRow("csv in UTF-16: a lone surrogate becomes U+FFFD, and is reported")
        << "csv" << "u.csv" << "" << utf16Units("a" + QString(QChar(0xDC00)) + ",b" + QString(QChar(0xD800)) + "\r\n")
        << QStringList{"a\ufffd | u | b\ufffd"}
        << QStringList{"Row 1: the lone surrogates (halves of a character) in the term became U+FFFD: \"a\ufffd\".",
                       "Row 1 (\"a\ufffd\"): the lone surrogates (halves of a character) in the facts became U+FFFD."}
        << 0 << "u";
    QTest::addRow("tsv in UTF-32 BE with its mark")
        << "tsv" << "u.tsv" << "" << marked("\u65e5\u672c\tJapan\n", QStringConverter::Utf32BE)
        << QStringList{"\u65e5\u672c | u | Japan"} << QStringList{} << 0 << "u";
    // No cell of a TSV file is quoted, so the quotes stay in the term and the fact, and only tabs
    // part the cells.
    QTest::addRow("tsv: quotes are text")
        << "tsv" << "t.tsv" << "" << QByteArray("\"a\"\t\"b, c\"\r\nd\te\tf\r\n")
        << QStringList{"\"a\" | t | \"b, c\"", "d | t | e | f"} << QStringList{} << 0 << "t";
    QTest::addRow("tsv: the exported layout")
        << "tsv" << "t.tsv" << "" << QByteArray("term\tclass\tfact 1\r\nx\tC\t;A; y\r\n")
        << QStringList{"x | C | ;A; y"} << QStringList{} << 0 << "t";

    // Anki's notes.
    QTest::addRow("anki: notes as exported, class from the tag")
        << "anki" << "deck.txt" << ""
        << QByteArray("#separator:tab\n#html:true\n#tags column:3\nperro\tdog<br>&lt;animal&gt;\tPets_and_Animals\n")
        << QStringList{"perro | Pets and Animals | dog | <animal>"} << QStringList{} << 0 << "deck";
    // The header counts columns from 1. With 1, 2, 3 and 6 spoken for, column 4 is the term and 5
    // the fact. The second note has an empty deck, so its class comes from the tags, and from the
    // first of them only: "other" is not used.
    QTest::addRow("anki: the deck column wins; note type and guid columns are no facts")
        << "anki" << "deck.txt" << ""
        << QByteArray("#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
                      "#tags column:6\nabc\tBasic\tSpanish::Verbs\thablar\tto speak\tverbs irregular\n"
                      "def\tBasic\t\tser\tto be\tirregular_verb other\n")
        << QStringList{"hablar | Spanish::Verbs | to speak", "ser | irregular verb | to be"} << QStringList{} << 0
        << "deck";
    // A deck named in the header holds for the whole file and goes before the class option, which
    // is set here to show it.
    QTest::addRow("anki: the deck of the header")
        << "anki" << "d.txt" << "Chosen" << QByteArray("#deck:Fixed\nx\ty\n") << QStringList{"x | Fixed | y"}
        << QStringList{} << 0 << "d";
    // The tags column exists but is empty for this note, so the next source in line is asked: the
    // class option, and without it the base name.
    QTest::addRow("anki: without deck or tags the class option")
        << "anki" << "d.txt" << "Chosen" << QByteArray("#tags column:3\nx\ty\t\n") << QStringList{"x | Chosen | y"}
        << QStringList{} << 0 << "d";
    // A separator is given by name, in any case, or as the character itself. Of "; " only the
    // first character counts. Even "#" works, though header lines begin with it.
    const std::pair<const char *, char> separators[] = {{"comma", ','}, {"Semicolon", ';'}, {"pipe", '|'},
                                                        {"colon", ':'}, {"space", ' '},     {"TAB", '\t'},
                                                        {"#", '#'},     {"; ", ';'}};
    for (const auto &[name, separator] : separators) {
        QByteArray notes = QByteArray("#separator:") + name + "\na" + separator + "b" + separator + "c\n";
        QTest::addRow("anki: separator \"%s\"", name) << "anki" << "s.txt" << "" << notes
                                                    << QStringList{"a | s | b | c"} << QStringList{} << 0 << "s";
    }
    QTest::addRow("anki: a separator outside the Basic Multilingual Plane cuts between whole characters")
        << "anki" << "s.txt" << "" << QByteArray::fromBase64("I3NlcGFyYXRvcjrwn5iACkHwn5iAQgo=")
        << QStringList{"A | s | B"} << QStringList{} << 0 << "s";
    // The header lines stand behind the mark in the same encoding, so the text has to be decoded
    // before they can be recognised.
    QTest::addRow("anki in UTF-16 BE with its mark")
        << "anki" << "u.txt" << "" << marked("#html:true\nx\tcaf&eacute;<br>\U0001F600\n", QStringConverter::Utf16BE)
        << QStringList{"x | u | caf\u00e9 | \U0001F600"} << QStringList{} << 0 << "u";
    QTest::addRow("anki in UTF-32 LE with its mark")
        << "anki" << "u.txt" << "" << marked("x\t\u00e9\n", QStringConverter::Utf32LE) << QStringList{"x | u | \u00e9"}
        << QStringList{} << 0 << "u";
    QTest::addRow("anki: facts of one note that are equal after markup is dropped")
        << "anki" << "h.txt" << "" << QByteArray("#html:true\nx\t<b>same</b><br>same\tsame\n")
        << QStringList{"x | h | same"}
        << QStringList{"Line 2 (\"x\"): 2 facts equal to earlier ones were left out, the first \"same\"."} << 0 << "h";
    // Unlike the cells of a TSV file, those of a note may be quoted even with tabs between them,
    // so the cell runs on over the line end.
    QTest::addRow("anki: without html, markup is text and quoted line breaks cut facts")
        << "anki" << "p.txt" << "" << QByteArray("#separator:tab\n#html:false\nx\t\"<b>one</b>\ntwo\"\n")
        << QStringList{"x | p | <b>one</b> | two"} << QStringList{} << 0 << "p";
    // Text is the default: without a header line that turns HTML on, the reference stays as it was
    // typed.
    QTest::addRow("anki: without a header, tabs and text")
        << "anki" << "p.txt" << "" << QByteArray("x\ty &amp; z\n") << QStringList{"x | p | y &amp; z"}
        << QStringList{} << 0 << "p";
    // A block cuts before and after itself, so the text behind the paragraph is a fact of its own,
    // while the bold element cuts nothing. The named, decimal and hexadecimal references give the
    // same letter, and the no-break space stays U+00A0 and does not become a plain blank.
    QTest::addRow("anki: html blocks cut facts, markup goes, references are decoded")
        << "anki" << "h.txt" << ""
        << QByteArray("#html:true\nthe term\t<div>first</div><div>second &amp; <b>bold</b></div>"
                      "<p>caf&eacute; &#233; &#xE9;</p>a&nbsp;b\n")
        << QStringList{"the term | h | first | second & bold | caf\u00e9 \u00e9 \u00e9 | a\u00a0b"} << QStringList{}
        << 0 << "h";
    // A break that would cut a fact in two cannot cut a term, which is one line, so its parts are
    // joined by a blank.
    QTest::addRow("anki: a line break in the term becomes a blank")
        << "anki" << "h.txt" << "" << QByteArray("#html:true\none<br>two\tfact\n")
        << QStringList{"one two | h | fact"}
        << QStringList{"Line 2: the line breaks in the term became blanks: \"one two\"."} << 0 << "h";
    // In this file a prefix has no meaning, so ";a; b" is plain text and gets the empty prefix ";;
    // " in front, which keeps ";a;" visible. ";no second" lacks the closing semicolon, cannot be
    // taken for a prefix and stays as it is.
    QTest::addRow("anki: a fact that would read as a prefix still shows whole")
        << "anki" << "h.txt" << "" << QByteArray("x\t;a; b\t;no second\t'quote\n")
        << QStringList{"x | h | ;; ;a; b | ;no second | ;; 'quote"} << QStringList{} << 0 << "h";
    QTest::addRow("anki: notes are named by the line they start on")
        << "anki" << "n.txt" << ""
        << QByteArray("#separator:tab\n#html:false\na\t\"multi\r\nline\"\r\n\tno term\r\n#not a header\tx\r\n")
        << QStringList{"a | n | multi | line", "#not a header | n | x"}
        << QStringList{"Line 5: no term; skipped."} << 1 << "n";

    // KVTML.
    QTest::addRow("kvtml: the lowest translation is the term, facts in document order")
        << "kvtml" << "a.kvtml" << ""
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><generator>x</generator><title>Animals</title></information>
  <entries>
    <entry id="0">
      <inactive>false</inactive>
      <translation id="1"><text>B&#228;r</text><comment>German</comment></translation>
      <translation id="0"><text>bear</text><comment>large</comment><example>a brown bear</example>
        <pronunciation>be@</pronunciation><paraphrase>ursine animal</paraphrase></translation>
    </entry>
  </entries>
</kvtml>
)") << QStringList{"bear | a | B\u00e4r | German | large | a brown bear | ursine animal"}
        << QStringList{} << 0 << "Animals";
    // Entry 1 stands in Inner, two lessons deep, and also directly in Outer and Later, so Inner
    // wins although it is not the only one. Entry 0 stands in Outer and Later at the same depth
    // and takes the first. Entry 2 is named only under the word types and falls back on the class
    // option.
    QTest::addRow("kvtml: the innermost lesson is the class, the first of equals; word types are no lessons")
        << "kvtml" << "lessons.kvtml" << "Chosen"
        << QByteArray(R"(<kvtml version="2.0"><entries>
 <entry id="0"><translation id="0"><text>a</text></translation></entry>
 <entry id="1"><translation id="0"><text>b</text></translation></entry>
 <entry id="2"><translation id="0"><text>c</text></translation></entry>
</entries>
<lessons>
 <container><name>Outer</name><entry id="0"/>
   <container><name>Inner</name><entry id="1"/></container>
   <entry id="1"/>
 </container>
 <container><name>Later</name><entry id="1"/><entry id="0"/></container>
</lessons>
<wordtypes><container><name>Noun</name><entry id="2"/></container></wordtypes>
</kvtml>)") << QStringList{"a | Outer", "b | Inner", "c | Chosen"}
        << QStringList{} << 0 << "lessons";
    // Entry 0 is named in the first lesson and again in the innermost of 9,000. By the rule of the
    // innermost lesson L9000 would win if all were read, so the expected L1 shows that the deep
    // ones are ignored.
    QByteArray deep("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>a</text>"
                    "</translation></entry></entries><lessons>");
    // Far deeper than the lessons read, and within the elements' depth a document may have.
    for (int depth = 1; depth <= 9000; ++depth)
        deep += "<container><name>L" + QByteArray::number(depth) + "</name>" + (depth == 1 ? "<entry id=\"0\"/>" : "");
    // Still inside the last container opened, L9000; the closing tags only follow below.
    deep += "<entry id=\"0\"/>";
    for (int depth = 1; depth <= 9000; ++depth)
        deep += "</container>";
    deep += "</lessons></kvtml>";
    QTest::addRow("kvtml: lessons nested beyond reason are passed over")
        << "kvtml" << "deep.kvtml" << "" << deep << QStringList{"a | L1"} << QStringList{} << 0 << "deep";
    // The 9,000 levels and the few elements around them stay below the 10,000 that a document may
    // nest, so both the title and the term must come through whole.
    QTest::addRow("kvtml: a text nested 9,000 deep is all its text")
        << "kvtml" << "deep.kvtml" << ""
        << "<kvtml><information>" + nested("title", "Deep title", 9000) + "</information><entries><entry>"
               "<translation id=\"0\">" + nested("text", "deep", 9000) + "</translation></entry></entries></kvtml>"
        << QStringList{"deep | deep"} << QStringList{} << 0 << "Deep title";
    // The text of a further translation and its comment are both facts, so the same word in both
    // counts as a repeat.
    QTest::addRow("kvtml: a translation equal to its comment gives one fact")
        << "kvtml" << "c.kvtml" << ""
        << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>complicated</text>"
                      "</translation><translation id=\"1\"><text>Complicat</text><comment>Complicat</comment>"
                      "</translation></entry></entries></kvtml>")
        << QStringList{"complicated | c | Complicat"}
        << QStringList{"Entry 1 (\"complicated\"): a fact equal to an earlier one was left out: \"Complicat\"."} << 0
        << "c";
    QTest::addRow("kvtml in UTF-16: a lone surrogate becomes U+FFFD, and is reported")
        << "kvtml" << "lone.kvtml" << ""
        << QByteArray::fromBase64("//48AGsAdgB0AG0AbAA+ADwAZQA+ADwAbwA+AGEAANg8AC8AbwA+ADwALwBlAD4APAAvAGsAdgB0AG0AbAA+AA==")
        << QStringList{"a\ufffd | lone"}
        << QStringList{"Entry 1: the lone surrogates (halves of a character) in the term became U+FFFD: \"a\ufffd\"."}
        << 0 << "lone";
    // The short elements e, o and t are read as an entry, its term and its fact even if the root
    // element states no version.
    QTest::addRow("kvtml in UTF-32 with its mark")
        << "kvtml" << "u.kvtml" << ""
        << marked("<kvtml><e><o>\U0001F600</o><t>smile</t></e></kvtml>", QStringConverter::Utf32LE)
        << QStringList{"\U0001F600 | u | smile"} << QStringList{} << 0 << "u";
    // The id 7 belongs to the only entry in the file, which shows that lessons are matched by id
    // and not by position.
    QTest::addRow("kvtml: older lessons name their entries by entryid")
        << "kvtml" << "o.kvtml" << ""
        << QByteArray(R"(<kvtml version="2.0"><entries>
 <entry id="7"><translation id="0"><text>a</text></translation><translation id="1"><text>b</text></translation></entry>
</entries><lessons><lesson><name>Old</name><entryid>7</entryid></lesson></lessons></kvtml>)")
        << QStringList{"a | Old | b"} << QStringList{} << 0 << "o";
    // The report counts entries from 1 in document order, whatever their ids say: id 1 is entry 2.
    // Its second translation has text, but that does not step in for the blank term. A title of
    // blanks counts as none, so the description is the base name.
    QTest::addRow("kvtml: entries without text are left out")
        << "kvtml" << "e.kvtml" << ""
        << QByteArray(R"(<kvtml version="2.0"><information><title>  </title></information><entries>
 <entry id="0"><translation id="0"><text>a</text></translation></entry>
 <entry id="1"><translation id="0"><text> </text></translation><translation id="1"><text>b</text></translation></entry>
 <entry id="2"/>
 <entry id="3"><translation id="0"><text>d</text></translation></entry>
</entries></kvtml>)") << QStringList{"a | e", "d | e"}
        << QStringList{"Entry 2: no term; skipped.", "Entry 3: no term; skipped."} << 2 << "e";
    // The pieces of a cut fact are trimmed, and the empty line between "two" and "three" gives no
    // fact. In the term the break only becomes a blank.
    QTest::addRow("kvtml: line breaks cut facts and join a term")
        << "kvtml" << "b.kvtml" << ""
        << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>multi\nline</text>"
                      "<comment>one\r\n two \n\nthree</comment></translation></entry></entries></kvtml>")
        << QStringList{"multi line | b | one | two | three"}
        << QStringList{"Entry 1: the line breaks in the term became blanks: \"multi line\"."} << 0 << "b";
    // The m attribute of an entry names its lesson by the number in the lesson's desc element.
    // "dog" has no m and gets the base name as its class, and its empty t gives no fact. The title
    // is an attribute of the root here.
    QTest::addRow("kvtml: the first version's entries and lessons")
        << "kvtml" << "v1.kvtml" << ""
        << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE kvtml SYSTEM "kvoctrain.dtd">
<kvtml encoding="UTF-8" title="Words">
<lesson><desc no="1">Animals</desc></lesson>
<e m="1"><o>cat</o><t>Katze</t></e>
<e><o>dog</o><t></t></e>
</kvtml>)") << QStringList{"cat | Animals | Katze", "dog | v1"}
        << QStringList{} << 0 << "Words";
    // The byte F6 is not UTF-8, whatever the header declares. The file is read all the same, and
    // the report tells the user that the header was not followed. The line begins with "File"
    // because it concerns no single entry.
    QTest::addRow("kvtml: Latin-1 bytes under a UTF-8 header")
        << "kvtml" << "sv.kvtml" << ""
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><entries><entry id=\"0\">"
                      "<translation id=\"0\"><text>bj\xF6rn</text></translation></entry></entries></kvtml>")
        << QStringList{"bj\u00f6rn | sv"}
        << QStringList{"File: the text is not in the encoding its header declares; it was read as Windows-1252."} << 0
        << "sv";
    // The lines about an entry come in a fixed order, first the term, then the facts, then the
    // class, and the later ones use the changed term. The fact ";x; y" gets an empty prefix and no
    // line, as nothing visible changes.
    QTest::addRow("kvtml: a lesson name goes through the same rules")
        << "kvtml" << "g.kvtml" << ""
        << QByteArray(R"(<kvtml version="2.0"><entries>
 <entry id="0"><translation id="0"><text>'t Hooft</text><comment>\ and more</comment><example>;x; y</example>
 </translation></entry>
</entries><lessons><container><name>'Names</name><entry id="0"/></container></lessons></kvtml>)")
        << QStringList{"\u2019t Hooft | \u2019Names | / and more | ;; ;x; y"}
        << QStringList{"Entry 1: the term began with an apostrophe, which a database file reads as a comment; "
                       "it is \"\u2019t Hooft\" now.",
                       "Entry 1 (\"\u2019t Hooft\"): a backslash separates facts in a database file; the backslashes "
                       "in the facts became \"/\".",
                       "Entry 1 (\"\u2019t Hooft\"): the class began with an apostrophe, which a database file reads "
                       "as a comment; it is \"\u2019Names\" now."}
        << 0 << "g";
}

void tst_ExchangeImport::importsTerms()
{
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(QString, className);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, report);
    QFETCH(int, skipped);
    QFETCH(QString, description);

    Exchange::ImportOptions options;
    // An option set to an empty string would be something else than one left unset, so an empty
    // column must not be passed on.
    if (!className.isEmpty())
        options.className = className;
    const ImportResult result = Exchange::importData(bytes, *Exchange::formatFromName(format), fileName, options);
    QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
    QCOMPARE(terms(result.database), expected);
    QCOMPARE(result.report, report);
    QCOMPARE(result.skipped, skipped);
    // All these files stay far below the term limit. Records skipped for want of a term must not
    // be taken for reaching it.
    QVERIFY(!result.limitReached);
    QCOMPARE(result.database.DatabaseDescription, description);
    ExchangeChecks::checkUntitled(result.database);
    ExchangeChecks::checkReadsBack(result.database);
}

void tst_ExchangeImport::keepsTheFileEncoding_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");

    // The literal is cut after the mark, because c, a and f are hexadecimal digits and would be
    // read as part of the escape before them.
    QTest::addRow("csv in UTF-8 with a mark") << "csv" << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\r\n") << "utf-8-bom";
    QTest::addRow("csv in UTF-8") << "csv" << QByteArray("caf\xC3\xA9\r\n") << "utf-8";
    QTest::addRow("csv in Windows-1252") << "csv" << QByteArray("caf\xE9\r\n") << "windows-1252";
    QTest::addRow("anki in Windows-1252") << "anki" << QByteArray("caf\xE9\tx\n") << "windows-1252";
    // A database holds UTF-16 and UTF-32 text as UTF-8, which holds every character as they do.
    QTest::addRow("csv in UTF-16 LE") << "csv" << marked("caf\u00e9\r\n", QStringConverter::Utf16LE) << "utf-8-bom";
    // The encoding expected is the same for either byte order and for both UTF-16 and UTF-32: the
    // mark is kept, the width of the units is not.
    QTest::addRow("tsv in UTF-16 BE") << "tsv" << marked("caf\u00e9\r\n", QStringConverter::Utf16BE) << "utf-8-bom";
    QTest::addRow("anki in UTF-32 LE") << "anki" << marked("caf\u00e9\tx\n", QStringConverter::Utf32LE) << "utf-8-bom";
    QTest::addRow("csv in UTF-32 BE") << "csv" << marked("caf\u00e9\r\n", QStringConverter::Utf32BE) << "utf-8-bom";
    QTest::addRow("kvtml is read as UTF-8")
        << "kvtml"
        << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>caf\xC3\xA9"
                      "</text></translation></entry></entries></kvtml>")
        << "utf-8";
    // What counts is how the bytes were in fact read, not what the header declares.
    QTest::addRow("kvtml of Windows-1252 bytes under a UTF-8 header")
        << "kvtml"
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><kvtml version=\"2.0\"><entries><entry id=\"0\">"
                      "<translation id=\"0\"><text>caf\xE9</text></translation></entry></entries></kvtml>")
        << "windows-1252";
}

// The database is saved in the encoding of the file it came from, as a loaded database is.
void tst_ExchangeImport::keepsTheFileEncoding()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);

    const ImportResult result = Exchange::importData(bytes, *Exchange::formatFromName(format), "f", {});
    QCOMPARE(result.database.TermCount, 1);
    // The accented letter shows that the bytes were decoded rightly; an encoding noted for text
    // that was misread would say little.
    QCOMPARE(result.database.TermTable[1].Term, "caf\u00e9");
    QCOMPARE(TextCodec::encodingName(result.database.Encoding), encoding);
}

void tst_ExchangeImport::stopsAtTermLimit_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("report");

    QTest::addRow("csv of exactly 1000 rows") << "csv" << 1000 << QStringList{};
    // Row 1001 is the first without a place. With the 2 rows after it that makes 3 skipped, which
    // is 1003 - 1000.
    QTest::addRow("csv of 1003 rows") << "csv" << 1003
                                      << QStringList{"Row 1001: a database holds at most 1000 terms; this row and "
                                                     "the 2 rows after it were left out."};
    QTest::addRow("anki of 1002 notes") << "anki" << 1002
                                        << QStringList{"Line 1002: a database holds at most 1000 terms; this note "
                                                       "and the 1 note after it were left out."};
    // Nothing follows the entry that is left out, so the sentence gives no further count.
    QTest::addRow("kvtml of 1001 entries") << "kvtml" << 1001
                                           << QStringList{"Entry 1001: a database holds at most 1000 terms; this "
                                                          "entry was left out."};
}

void tst_ExchangeImport::stopsAtTermLimit()
{
    QFETCH(QString, format);
    QFETCH(int, records);
    QFETCH(QStringList, report);

    // Stays empty for CSV, which needs no header. The separator line lets Anki's notes use the
    // same comma records as CSV, so the loop has to tell only KVTML apart.
    QByteArray bytes;
    if (format == "kvtml")
        bytes = "<kvtml version=\"2.0\"><entries>";
    else if (format == "anki")
        bytes = "#separator:comma\n";
    for (int i = 1; i <= records; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (format == "kvtml")
            bytes += "<entry id=\"" + n + "\"><translation id=\"0\"><text>t" + n + "</text></translation></entry>";
        else
            bytes += "t" + n + ",fact\r\n";
    }
    if (format == "kvtml")
        bytes += "</entries></kvtml>";

    const ImportResult result = Exchange::importData(bytes, *Exchange::formatFromName(format), "big", {});
    QCOMPARE(result.database.TermCount, std::min(records, TermDatabase::TermLimit));
    // TermTable counts from 1, so TermCount is the index of the last term. With 1003 records it
    // must be "t1000": the first thousand are kept, in the order of the file.
    QCOMPARE(result.database.TermTable[result.database.TermCount].Term, QStringLiteral("t%1").arg(result.database.TermCount));
    QCOMPARE(result.report, report);
    QCOMPARE(result.skipped, records - result.database.TermCount);
    // Exactly 1000 records leave this false: it tells that records were left out, not that the
    // database is full.
    QCOMPARE(result.limitReached, records > TermDatabase::TermLimit);
    ExchangeChecks::checkReadsBack(result.database);
}

void tst_ExchangeImport::keepsTheFirstReportLines_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("termCount");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("lastKept");
    QTest::addColumn<QStringList>("aboutTheFile");
    QTest::addColumn<qsizetype>("leftOut");

    // All 1500 rows would be reported; 1000 lines are kept and 500 only counted. The good row
    // behind them must still come in, as a full report does not stop the import.
    QTest::addRow("csv of 1500 rows without a term")
        << "csv" << QByteArray(",x\r\n").repeated(1500) + "t,f\r\n" << 1 << 1500 << "Row 1000: no term; skipped."
        << QStringList{} << qsizetype(500);
    QTest::addRow("anki: the unclosed quote at the end is kept")
        << "anki" << "#separator:comma\n" + QByteArray(",x\n").repeated(1200) + "t,\"open\n" << 1 << 1200
        << "Line 1001: no term; skipped."
        << QStringList{"Line 1202: a quoted cell has no closing quote; the rest of the file is its text."}
        << qsizetype(200);
    // The 1100 empty entries come first and overfill the report. Of the 1001 with a term, entries
    // 1101 to 2100 fill the database and 2101 is one too many, which makes 1100 + 1 = 1101 skipped
    // and 1100 - 1000 = 100 lines left out.
    QByteArray entries = "<kvtml version=\"2.0\"><entries>" + QByteArray("<entry/>").repeated(1100);
    for (int i = 1; i <= 1001; ++i)
        entries += "<entry><translation id=\"0\"><text>t" + QByteArray::number(i) + "</text></translation></entry>";
    QTest::addRow("kvtml: the term limit is kept")
        << "kvtml" << entries + "</entries></kvtml>" << 1000 << 1101 << "Entry 1000: no term; skipped."
        << QStringList{"Entry 2101: a database holds at most 1000 terms; this entry was left out."} << qsizetype(100);
}

// A file of millions of bad records would give a report of millions of lines: the first ones are
// kept, the others counted, and the lines about the file as a whole are kept whatever comes before.
void tst_ExchangeImport::keepsTheFirstReportLines()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(int, termCount);
    QFETCH(int, skipped);
    QFETCH(QString, lastKept);
    QFETCH(QStringList, aboutTheFile);
    QFETCH(qsizetype, leftOut);

    const ImportResult result = Exchange::importData(bytes, *Exchange::formatFromName(format), "many", {});
    QCOMPARE(result.database.TermCount, termCount);
    QCOMPARE(result.skipped, skipped);
    // The lines about records come first, up to ReportLimit of them, and those about the file
    // follow. The rows above are worked out for a limit of 1000 and have to change with it.
    QCOMPARE(result.report.size(), ImportedTerms::ReportLimit + aboutTheFile.size());
    QCOMPARE(result.report[ImportedTerms::ReportLimit - 1], lastKept);
    QCOMPARE(result.report.mid(ImportedTerms::ReportLimit), aboutTheFile);
    QCOMPARE(result.reportLeftOut, leftOut);
}

void tst_ExchangeImport::refusesUnreadableFiles_data()
{
    // An empty name means that nothing is created, and the path then points at a missing.csv that
    // does not exist.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // "@" stands for the test's folder.
    QTest::addRow("a missing file") << "" << QByteArray()
                                    << "There was a problem reading the file\n   '@/missing.csv'.\n\nThe file does not exist.";
    // The folder bears the ending of a CSV file because the test takes the format from the name.
    // The test function knows this name and makes a folder of it instead of a file.
    QTest::addRow("a folder") << "folder.csv" << QByteArray()
                              << "There was a problem reading the file\n   '@/folder.csv'.\n\nIt is a folder, not a file.";
    QTest::addRow("xml that is not well-formed")
        << "bad.kvtml" << QByteArray("<kvtml version=\"2.0\"><entries>\n<entry id=\"0\"></entries></kvtml>")
        << "The file is not a KVTML file: Opening and ending tag mismatch. (line 2).";
    QTest::addRow("xml of another kind")
        << "page.kvtml" << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>")
        << "The file is not a KVTML file: its root element is <html>, not <kvtml> (line 2).";
    // None of these elements is closed, yet the message is about the depth and not about the
    // missing end: the limit has to strike while the elements are being read.
    QTest::addRow("kvtml cut inside 60,000 nested elements")
        << "deep.kvtml"
        << "<kvtml><entries><entry><translation id=\"0\"><text>" + QByteArray("<a>").repeated(60000)
        << "The file is not a KVTML file: its elements nest more than 10000 deep (line 1).";
    // The root is level 1, the title level 2, and the 9999 elements inside bring it to 10,001, one
    // more than allowed. Nothing else is wrong with the document, so this row marks the limit
    // itself.
    QTest::addRow("kvtml nested 10,001 deep, every element closed")
        << "deep.kvtml" << "<kvtml>" + nested("title", "deep", 9999) + "</kvtml>"
        << "The file is not a KVTML file: its elements nest more than 10000 deep (line 1).";
    QTest::addRow("an empty kvtml file") << "empty.kvtml" << QByteArray()
                                         << "The file is not a KVTML file: Premature end of document. (line 1).";
    QTest::addRow("text after the document")
        << "tail.kvtml" << QByteArray("<kvtml version=\"2.0\"/>\n<more/>")
        << "The file is not a KVTML file: Extra content at end of document. (line 2).";
}

void tst_ExchangeImport::refusesUnreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(name.isEmpty() ? QStringLiteral("missing.csv") : name);
    if (name == "folder.csv") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (!name.isEmpty()) {
        // The file object lives only in this block, so its content is flushed and the file closed
        // before the import opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const std::optional<Exchange::Format> format = Exchange::formatFromFileName(path);
    QVERIFY(format);
    const ImportResult result = Exchange::importFile(path, *format, {});
    // The folder's path is put in only here, since the rows are made before the folder exists. Had
    // the import gone through, value_or would give an empty text, which matches no row.
    QCOMPARE(result.error.value_or(QString()), error.replace('@', dir.path()));
    // A refused file leaves nothing behind: no terms that were read before the error, and no
    // report beside it.
    QCOMPARE(result.database.TermCount, 0);
    QCOMPARE(result.report, QStringList());
}

void tst_ExchangeImport::knowsFormatsByName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("format");

    QTest::addRow("csv") << "/a/b/words.csv" << "csv";
    QTest::addRow("tsv in capitals") << "WORDS.TSV" << "tsv";
    QTest::addRow("txt is Anki's notes") << "deck.txt" << "anki";
    // Only the part after the last dot counts as the extension.
    QTest::addRow("kvtml") << "x.y.kvtml" << "kvtml";
    // An empty format stands for a name that gives no format, which formatFromFileName tells by an
    // empty optional.
    QTest::addRow("a database is none") << "words.dtb" << "";
    QTest::addRow("no extension") << "csv" << "";
}

void tst_ExchangeImport::knowsFormatsByName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, format);

    const std::optional<Exchange::Format> found = Exchange::formatFromFileName(fileName);
    // The format is compared through its name, so formatName is tested along with the lookup.
    // Reading that name back in capitals must lead to the same format, which shows that
    // formatFromName does not mind the case.
    QCOMPARE(found ? Exchange::formatName(*found) : QString(), format);
    if (found)
        QCOMPARE(Exchange::formatFromName(format.toUpper()), found);
}

QTEST_APPLESS_MAIN(tst_ExchangeImport)
#include "tst_exchangeimport.moc"
