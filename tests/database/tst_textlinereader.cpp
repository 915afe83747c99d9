/*
 * Checks that TextLineReader splits a file's bytes into lines and decodes them as TextCodec would
 * decode the whole file. The reader is stepped with next(), after which line() gives the raw bytes
 * of the current line; text() or appendText() turns bytes into characters. The encoding belongs to
 * the file, not to a line, so one byte near the end can change how the first line reads.
 */
#include "core/database/textcodec.h"
#include "core/database/textlinereader.h"

#include <QTest>

class tst_TextLineReader : public QObject
{
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void partsDecodeAsTheWholeText_data();
    void partsDecodeAsTheWholeText();
};

namespace {

QStringList linesOf(const QByteArray &bytes)
{
    TextLineReader lines(bytes);
    QStringList got;
    while (lines.next())
        got.append(lines.text(lines.line()));
    return got;
}

}

void tst_TextLineReader::splitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::addRow("CR LF, lone CR and lone LF all end a line")
        << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::addRow("a final line end adds no line") << QByteArray("a\r\n") << QStringList{"a"};
    QTest::addRow("a final lone CR adds no line") << QByteArray("a\r") << QStringList{"a"};
    // Only CR followed by LF counts as one line end; in the other order each ends a line of its
    // own.
    QTest::addRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // The first CR ends "a", and the CR LF after it ends an empty line.
    QTest::addRow("CR CR LF is two line ends") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::addRow("empty lines are kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    QTest::addRow("a line end alone is one empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::addRow("no bytes, no lines") << QByteArray() << QStringList{};
    QTest::addRow("a byte order mark alone is no line") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    QTest::addRow("the byte order mark is no part of line 1")
        << QByteArray("\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b") << QStringList{"a", u"\uFEFFb"_qs};
    QTest::addRow("UTF-8 lines decode as UTF-8")
        << QByteArray("caf\xC3\xA9\r\n\xCE\xA9") << QStringList{u"café"_qs, u"Ω"_qs};
    QTest::addRow("invalid UTF-8 on a later line makes every line Windows-1252")
        << QByteArray("caf\xC3\xA9\r\n\xE9") << QStringList{u"cafÃ©"_qs, u"é"_qs};
    QTest::addRow("NUL bytes stay") << QByteArray("a\0b\nc", 5) << QStringList{QString(u"a\0b"_qs.data(), 3), "c"};
}

void tst_TextLineReader::splitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(linesOf(bytes), lines);
}

// The lines, decoded one part at a time, give the text that decoding the whole file gives.
void tst_TextLineReader::partsDecodeAsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray every;
    // The 256 bytes include TAB, LF, CR and blank, so this row is also split into lines and parts.
    for (int b = 0; b < 256; ++b)
        every.append(char(b));
    QTest::addRow("every byte, Windows-1252") << every;
    QTest::addRow("UTF-8 of one to four bytes a character")
        << QByteArray("a \xC3\xA9\t\xE2\x82\xAC \xF0\x9F\x98\x80\r\n\t x \xC3\xA9 ");
    QTest::addRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF \xC3\xA9 \r\n\xC3\xA9");
}

void tst_TextLineReader::partsDecodeAsTheWholeText()
{
    QFETCH(QByteArray, bytes);
    const TextCodec::DecodedText whole = TextCodec::decode(bytes);
    TextLineReader lines(bytes);
    // The encoding is already settled before the first call of next().
    QCOMPARE(lines.encoding(), whole.encoding);
    // Cut at every blank and TAB, the places where the reader trims its lines.
    QString text;
    bool first = true;
    while (lines.next()) {
        // The line end goes before each line but the first, so the joined text has none at its
        // end.
        if (!first)
            text.append(u"\n"_qs);
        first = false;
        const QByteArrayView line = lines.line();
        qsizetype start = 0;
        // Runs one step past the last byte to append the final part. The test for the end comes
        // first, so line[i] is not read there.
        for (qsizetype i = 0; i <= line.size(); ++i) {
            if (i == line.size() || line[i] == ' ' || line[i] == '\t') {
                // Cutting here cannot split a character, because the bytes of a multi-byte UTF-8
                // character are all 80 or above. Neighbouring blanks give empty parts, which must
                // add nothing.
                lines.appendText(text, line.sliced(start, i - start));
                if (i < line.size())
                    text.append(QLatin1Char(line[i]));
                start = i + 1;
            }
        }
    }
    QString expected = whole.text;
    // CR LF has to be replaced before the lone CR; the other way round, each pair would become two
    // line ends.
    expected.replace(u"\r\n"_qs, u"\n"_qs);
    expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The reader adds no line for a final line end, so exactly one is taken off here.
    if (expected.endsWith(QLatin1Char('\n')))
        expected.chop(1);
    QCOMPARE(text, expected);
}

QTEST_APPLESS_MAIN(tst_TextLineReader)
#include "tst_textlinereader.moc"
