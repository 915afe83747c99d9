/*
 * Checks HtmlText in both directions with Qt Test's data-driven slots. One test turns HTML into
 * plain text and compares it line by line with the expected list; the other escapes plain text,
 * checks that certain raw characters are gone, and reads the result back through the same
 * plainText(). The second test therefore relies on the reading rules that the first one pins down.
 * Rows share no state.
 */
#include "core/exchange/htmltext.h"

#include <QTest>

class tst_HtmlText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the _data suffix, so the two names must change
    // together; the slot then runs once for each row.
    void readsLines_data();
    void readsLines();
    void escapedTextReadsBack_data();
    void escapedTextReadsBack();
};

void tst_HtmlText::readsLines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("lines");

    QTest::addRow("plain text") << "to speak" << QStringList{"to speak"};
    QTest::addRow("br in its spellings") << "a<br>b<BR/>c<br />d" << QStringList{"a", "b", "c", "d"};
    QTest::addRow("blocks start and end lines") << "x<div>a</div>y<p>b</p><ul><li>c</li><li>d</li></ul>z"
                                                << QStringList{"x", "a", "y", "b", "c", "d", "z"};
    QTest::addRow("nested blocks make no empty lines") << "<div><div><p>a</p></div></div><h2>b</h2>"
                                                       << QStringList{"a", "b"};
    // The quoted href holds a ">", which must not end the tag: otherwise y'> would leak into the
    // text.
    QTest::addRow("inline markup goes, its text stays")
        << "<b>bold</b> and <span style=\"color: red\">red</span> <a href='x>y'>link</a>"
        << QStringList{"bold and red link"};
    QTest::addRow("an image leaves nothing") << "<img src=\"a.jpg\">" << QStringList{};
    QTest::addRow("comments, script and style go")
        << "a<!-- <br> -->b<script>x<br>y</script>c<STYLE>p{}</style>d" << QStringList{"abcd"};
    QTest::addRow("table cells are apart, rows on lines")
        << "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>" << QStringList{"a b", "c"};
    QTest::addRow("blanks, tabs and line breaks are one blank") << "  a \t\r\n b  " << QStringList{"a b"};
    QTest::addRow("named references") << "&amp;&lt;&gt;&quot;&apos;&eacute;&Eacute;&euro;&hellip;&yuml;"
                                      << QStringList{"&<>\"'\u00e9\u00c9\u20ac\u2026\u00ff"};
    QTest::addRow("a non-breaking space stays") << "a&nbsp;b" << QStringList{"a\u00a0b"};
    QTest::addRow("numeric references") << "&#233;&#xE9;&#XE9;&#x1F600;" << QStringList{"\u00e9\u00e9\u00e9\U0001F600"};
    // Zero, a lone surrogate (0xD800) and a value one past the last code point, 0x10FFFF, each
    // become U+FFFD, so the text around them keeps its place.
    QTest::addRow("numbers that name no character") << "a&#0;b&#xD800;c&#x110000;d"
                                                    << QStringList{"a\ufffdb\ufffdc\ufffdd"};
    QTest::addRow("a line break written as a reference is a blank") << "a&#10;b&#13;c" << QStringList{"a b c"};
    // Unlike the raw tab in the row on blanks, which folds into one blank, a tab written as &#9;
    // survives. escaped() needs this to carry tabs through.
    QTest::addRow("a tab written as a reference stays") << "a&#9;b" << QStringList{"a\tb"};
    QTest::addRow("what starts no tag or reference is text")
        << "a < b & c &unknown; &#xZZ; &; x<3 </ >" << QStringList{"a < b & c &unknown; &#xZZ; &; x<3 </ >"};
    QTest::addRow("a tag never closed is text") << "a <b" << QStringList{"a <b"};
    QTest::addRow("an unclosed comment takes the rest") << "a<!-- b" << QStringList{"a"};
    // Each would take hours if every "<" or "&" looked through the rest of the text.
    QTest::addRow("many tags that nothing closes") << QString("<a").repeated(200000)
                                                  << QStringList{QString("<a").repeated(200000)};
    QTest::addRow("many ampersands") << QString("&").repeated(200000) << QStringList{QString("&").repeated(200000)};
}

void tst_HtmlText::readsLines()
{
    QFETCH(QString, html);
    QFETCH(QStringList, lines);

    const QString text = HtmlText::plainText(html);
    // Splitting an empty string gives a list with one empty string, not an empty list, so the
    // image row would fail without the isEmpty() case.
    QCOMPARE(text.isEmpty() ? QStringList() : text.split('\n'), lines);
}

void tst_HtmlText::escapedTextReadsBack_data()
{
    QTest::addColumn<QString>("text");

    QTest::addRow("markup characters") << "<b>a & b</b> \"quoted\" 'single'";
    QTest::addRow("what looks like references") << "&amp; &#233; &lt;";
    QTest::addRow("a tab inside") << "a\tb";
    QTest::addRow("letters of any script") << "caf\u00e9 \u65e5\u672c \U0001F600";
    // plainText() folds raw blanks, so the run survives only if escaped() writes it in another
    // form.
    QTest::addRow("runs of blanks") << "a  b   c d";
    QTest::addRow("a form feed alone") << "\f";
    QTest::addRow("form feeds, tabs and blanks side by side") << "a \f \tb\f\fc";
}

void tst_HtmlText::escapedTextReadsBack()
{
    QFETCH(QString, text);

    const QString html = HtmlText::escaped(text);
    QVERIFY(!html.contains('<'));
    QVERIFY(!html.contains('"'));
    // A raw tab would come back as a blank.
    QVERIFY(!html.contains('\t'));
    QCOMPARE(HtmlText::plainText(html), text);
}

QTEST_APPLESS_MAIN(tst_HtmlText)
#include "tst_htmltext.moc"
