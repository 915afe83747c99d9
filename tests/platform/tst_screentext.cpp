/*
 * Checks how text is made fit to show on screen: cut to a greatest length with three dots at the
 * end, and with control characters replaced by visible ones. One test covers a single caption, the
 * other a text of several lines in which each line is cut by itself. The lengths come from the
 * constants of ScreenText, so the rows follow when those change.
 */
#include "core/platform/screentext.h"

#include <QTest>

class tst_ScreenText : public QObject
{
    Q_OBJECT

private slots:
    void cut_data();
    void cut();
    void cutLines_data();
    void cutLines();
};

void tst_ScreenText::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const qsizetype most = ScreenText::MostCharacters;
    QTest::addRow("a short text is shown whole") << u"Spanish verbs"_qs << u"Spanish verbs"_qs;
    QTest::addRow("an empty text stays empty") << QString() << QString();
    QTest::addRow("the longest text shown whole")
        << QString(most, QLatin1Char('a')) << QString(most, QLatin1Char('a'));
    // The dots count towards the length: most + 1 characters become most - 3 and three dots, which
    // is most again.
    QTest::addRow("one character more is cut, with three dots")
        << QString(most + 1, QLatin1Char('a')) << QString(most - 3, QLatin1Char('a')) + u"..."_qs;
    QTest::addRow("17 MiB is cut to the same length")
        << QString(17 << 20, QLatin1Char('a')) << QString(most - 3, QLatin1Char('a')) + u"..."_qs;
    // U+1F600 is two code units: the cut leaves both or neither.
    QTest::addRow("a character of two code units at the cut goes whole")
        << QString(most - 4, QLatin1Char('a')) + u"\U0001F600bbbb"_qs
        << QString(most - 4, QLatin1Char('a')) + u"..."_qs;
    // Here the pair ends exactly at most - 3 units and fits before the dots. In the row above it
    // would straddle that point, so it is dropped and the result is one unit shorter than the
    // limit.
    QTest::addRow("a character of two code units before the cut stays whole")
        << QString(most - 5, QLatin1Char('a')) + u"\U0001F600bbbb"_qs
        << QString(most - 5, QLatin1Char('a')) + u"\U0001F600..."_qs;
    // A binary file read as a database: a NUL would end the caption there.
    QTest::addRow("a NUL shows as its sign, and the text after it stays")
        << QString(u"ab\0cd"_qs) << u"ab\u2400cd"_qs;
    // The sign is U+2400 plus the code, so TAB, 9, becomes U+2409; DEL, 0x7F, lies outside that
    // run and has U+2421.
    QTest::addRow("TAB, line feed, escape and DEL show as their signs")
        << u"a\tb\nc\x1b\x7f"_qs << u"a\u2409b\u240Ac\u241B\u2421"_qs;
    QTest::addRow("a C1 control shows as the replacement character")
        << u"x\u0081\u009Fy"_qs << u"x\uFFFD\uFFFDy"_qs;
    // U+00A0 comes right after the last C1 control, U+009F, and must be left alone.
    QTest::addRow("letters beyond ASCII are no controls") << u"ma\u00F1ana \u00A0\u20AC"_qs << u"ma\u00F1ana \u00A0\u20AC"_qs;
    // Each control becomes one character, so replacing them does not change where the cut falls.
    QTest::addRow("controls in a cut text show too")
        << QString(most + 10, QChar(u'\0')) << QString(most - 3, QChar(u'\u2400')) + u"..."_qs;
}

void tst_ScreenText::cut()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QString got = ScreenText::cut(text);
    QCOMPARE(got, shown);
    QVERIFY(got.size() <= ScreenText::MostCharacters);
}

void tst_ScreenText::cutLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The limit is for the characters of one line without its line feed, so two lines of exactly
    // this length pass whole.
    const qsizetype most = ScreenText::MostLineCharacters;
    const QString longest(most, QLatin1Char('a'));
    const QString tooLong(most + 1, QLatin1Char('b'));
    const QString tooLongShown = QString(most - 3, QLatin1Char('b')) + u"..."_qs;
    QTest::addRow("short lines are shown whole") << u"a\n\nb\n"_qs << u"a\n\nb\n"_qs;
    QTest::addRow("the longest line is shown whole") << longest + u"\n"_qs + longest << longest + u"\n"_qs + longest;
    QTest::addRow("only the long line is cut, the lines around it stay")
        << u"first\n"_qs + tooLong + u"\nlast"_qs << u"first\n"_qs + tooLongShown + u"\nlast"_qs;
    // Line feeds at the start and the end must survive the splitting into lines, or the text would
    // lose its empty lines.
    QTest::addRow("empty lines around a long line stay")
        << u"\n"_qs + tooLong + u"\n\n"_qs << u"\n"_qs + tooLongShown + u"\n\n"_qs;
}

void tst_ScreenText::cutLines()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ScreenText::cutLines(text), shown);
}

QTEST_APPLESS_MAIN(tst_ScreenText)
#include "tst_screentext.moc"
