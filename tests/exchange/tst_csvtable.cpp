/*
 * Checks CsvReader and CsvTable against each other and against fixed tables. Text to be read goes
 * through parsed(), which encodes it, decodes it in pieces and steps the reader to the end,
 * gathering cells into rows with their row and line numbers. Written rows are first compared as
 * plain text, then read back by the same helper to show that quoting loses nothing.
 */
#include "core/exchange/csvreader.h"
#include "core/exchange/csvtable.h"

#include <QBuffer>
#include <QTest>

class tst_CsvTable : public QObject
{
    Q_OBJECT

private slots:
    void parsesRows_data();
    void parsesRows();
    void writesRows_data();
    void writesRows();
    void writtenRowsParseBack_data();
    void writtenRowsParseBack();
};

namespace {

// What a whole text reads as, kept in two forms: rows has the bare cells, while described adds the
// row and line numbers for tests that check positions.
struct Table
{
    QList<QStringList> rows;
    // "row/line: cell|cell" for each row.
    QStringList described;
    // Taken from the reader only after its last step, when the text has ended and a quote can no
    // longer be closed.
    bool unclosedQuote = false;
};

// The text as a file in UTF-8 (ASCII alone reads the same as Windows-1252), read back by the reader.
Table parsed(const QString &text, const QString &separator, bool quoted)
{
    // Each object below is built on the one before it, so the order of declaration also has the
    // reader destroyed before the objects it reads through.
    QBuffer buffer;
    // QBuffer::setData does nothing on an open buffer, so the text has to go in before open().
    buffer.setData(text.toUtf8());
    buffer.open(QIODevice::ReadOnly);
    DevicePieces pieces(buffer);
    ImportText decoded(pieces);
    // The separator is passed as one code point, since a character such as U+1F600 takes two units
    // in a QString. The string must not be empty, or front() has nothing to give.
    CsvReader reader(decoded, separator.toUcs4().front(), quoted);
    Table table;
    QStringList cells;
    QString cell;
    // A step that is neither Cell nor TextEnd closes the row. The reader reports that step for a
    // last row without a line break too; cells still waiting at TextEnd would be lost here.
    for (CsvReader::Step step; (step = reader.next(cell)) != CsvReader::Step::TextEnd;) {
        if (step == CsvReader::Step::Cell) {
            cells.append(cell);
            continue;
        }
        // line() still gives the line on which the row began, even if a quoted cell ran over
        // several. The cells go in with the last arg(), so a "%1" inside them is not taken for a
        // placeholder.
        table.described.append(QStringLiteral("%1/%2: %3").arg(reader.row()).arg(reader.line()).arg(cells.join('|')));
        table.rows.append(cells);
        cells.clear();
    }
    table.unclosedQuote = reader.unclosedQuote();
    return table;
}

}

void tst_CsvTable::parsesRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("unclosed");

    const QString comma(",");
    const QString tab("\t");
    QTest::addRow("rows end at CR LF, CR and LF") << "a,b\r\nc\rd\ne" << comma << true
                                                 << QStringList{"1/1: a|b", "2/2: c", "3/3: d", "4/4: e"} << false;
    QTest::addRow("a line break after the last row adds none")
        << "a\r\n" << comma << true << QStringList{"1/1: a"} << false;
    QTest::addRow("an empty line is a row of one empty cell")
        << "a\n\nb\n" << comma << true << QStringList{"1/1: a", "2/2: ", "3/3: b"} << false;
    QTest::addRow("no text, no rows") << "" << comma << true << QStringList{} << false;
    QTest::addRow("separators at the ends give empty cells")
        << ",a,\n" << comma << true << QStringList{"1/1: |a|"} << false;
    QTest::addRow("a quoted cell holds separators, quotes and line breaks")
        << "\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\"\r\nnext" << comma << true
        << QStringList{"1/1: a,b|say \"hi\"|x\r\ny", "2/3: next"} << false;
    QTest::addRow("lines inside quotes count: CR LF once, CR and LF each")
        << "\"1\r\n2\r3\n4\",x\nnext" << comma << true << QStringList{"1/1: 1\r\n2\r3\n4|x", "2/5: next"} << false;
    QTest::addRow("an empty quoted cell") << "\"\",a" << comma << true << QStringList{"1/1: |a"} << false;
    QTest::addRow("a quote inside an unquoted cell is text")
        << "ab\"c,d\"" << comma << true << QStringList{"1/1: ab\"c|d\""} << false;
    QTest::addRow("what follows the closing quote is kept")
        << "\"ab\"c,d" << comma << true << QStringList{"1/1: abc|d"} << false;
    QTest::addRow("a blank before the quote makes the cell unquoted")
        << " \"a,b\"" << comma << true << QStringList{"1/1:  \"a|b\""} << false;
    // The line break at the end of the text belongs to the open cell as well, so no second row
    // follows.
    QTest::addRow("a quote never closed takes the rest")
        << "a,\"open\nb,c\n" << comma << true << QStringList{"1/1: a|open\nb,c\n"} << true;
    QTest::addRow("a quote opened at the very end") << "a,\"" << comma << true << QStringList{"1/1: a|"} << true;
    QTest::addRow("unquoted, quotes are text") << "\"a\tb\"\n\"c\"" << tab << false
                                               << QStringList{"1/1: \"a|b\"", "2/2: \"c\""} << false;
    QTest::addRow("another separator") << "a;b,c" << QString(";") << true << QStringList{"1/1: a|b,c"} << false;
    // U+1F600 and U+1F601 share their first UTF-16 unit: cutting at it would split both.
    QTest::addRow("a separator outside the Basic Multilingual Plane is one character")
        << "a\U0001F600b\U0001F601c\U0001F600d" << "\U0001F600" << true << QStringList{"1/1: a|b\U0001F601c|d"}
        << false;
    // The text is decoded 64 KiB at a time: cells, line ends, doubled quotes and separators
    // cut by a piece's end read as if whole.
    const QString filler(65535, 'x');
    // The filler takes 65535 bytes, which makes the CR the last byte of the first piece and the LF
    // the first byte of the second.
    QTest::addRow("a CR LF across two pieces") << filler + "\r\nb" << comma << true
                                                << QStringList{"1/1: " + filler, "2/2: b"} << false;
    // The opening quote and 65534 letters fill 65535 bytes, so the first quote of the pair ends
    // one piece and the second begins the next. Read apart, the first would close the cell.
    QTest::addRow("a doubled quote across two pieces")
        << "\"" + QString(65534, 'x') + "\"\"y\"" << comma << true
        << QStringList{"1/1: " + QString(65534, 'x') + "\"y"} << false;
    // In UTF-8 the separator takes four bytes, and only one of them still fits in the first piece.
    QTest::addRow("a separator's two units across two pieces")
        << QString(65535, 'x') + "\U0001F600b" << "\U0001F600" << true << QStringList{"1/1: " + filler + "|b"} << false;
    // These 300000 bytes fill four pieces (262144 bytes) and part of a fifth.
    QTest::addRow("a cell of many pieces") << QString(300000, 'y') + ",z" << comma << true
                                           << QStringList{"1/1: " + QString(300000, 'y') + "|z"} << false;
}

void tst_CsvTable::parsesRows()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, quoted);
    QFETCH(QStringList, expected);
    QFETCH(bool, unclosed);

    const Table table = parsed(text, separator, quoted);
    QCOMPARE(table.described, expected);
    QCOMPARE(table.unclosedQuote, unclosed);
}

void tst_CsvTable::writesRows_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("expected");

    // The empty last cell shows only as the comma at the end. No line end is written; the caller
    // adds it, as writtenRowsParseBack does.
    QTest::addRow("plain cells") << QStringList{"a", "b c", ""} << QChar(',') << true << "a,b c,";
    QTest::addRow("the separator, a quote and line breaks are quoted")
        << QStringList{"a,b", "say \"hi\"", "x\ny", "c\rd"} << QChar(',') << true
        << "\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\"c\rd\"";
    QTest::addRow("a comma is no separator of a tab row") << QStringList{"a,b", "c\td"} << QChar('\t') << true
                                                          << "a,b\t\"c\td\"";
    // With quoting off a quote is an ordinary character, just as it is for the reader with quoted
    // set to false.
    QTest::addRow("unquoted rows keep quotes as they are") << QStringList{"\"a\"", "b"} << QChar('\t') << false
                                                           << "\"a\"\tb";
}

void tst_CsvTable::writesRows()
{
    QFETCH(QStringList, cells);
    QFETCH(QChar, separator);
    QFETCH(bool, quoted);
    QFETCH(QString, expected);

    QCOMPARE(CsvTable::row(cells, separator, quoted), expected);
}

void tst_CsvTable::writtenRowsParseBack_data()
{
    QTest::addColumn<QStringList>("cells");

    QTest::addRow("plain") << QStringList{"a", "b"};
    QTest::addRow("empty cells") << QStringList{"", "", ""};
    QTest::addRow("quotes everywhere") << QStringList{"\"", "\"\"", "a\"b\"", "\"start", "end\""};
    QTest::addRow("separators and line breaks") << QStringList{",", "a\r\nb", "\n", "\r", ", ,"};
}

// Whatever the cells, a quoted row reads back as the same cells.
void tst_CsvTable::writtenRowsParseBack()
{
    QFETCH(QStringList, cells);

    // The second row is there to be swallowed: if a quote in the first row were left open, "next"
    // would end up inside a cell and the row would be missing.
    const QString text = CsvTable::row(cells, ',', true) + "\r\n" + CsvTable::row({"next"}, ',', true);
    const Table table = parsed(text, ",", true);
    // The bare cells are compared and not the described form, in which two empty cells and a
    // single cell "|" would look alike.
    QCOMPARE(table.rows, (QList<QStringList>{cells, {"next"}}));
    QVERIFY(!table.unclosedQuote);
}

QTEST_APPLESS_MAIN(tst_CsvTable)
#include "tst_csvtable.moc"
