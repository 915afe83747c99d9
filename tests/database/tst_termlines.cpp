/*
 * Checks how a term record is spread over the entries of TermLines: the class first, then Fact1,
 * Fact2 and the pieces of FactTail. The rows set LineCount against the facts really present, since
 * it decides how far FactTail is cut. splitFactTail is tested apart, because it has to return
 * facts beyond the 100 that ExpandTerm can place.
 */
#include "core/database/termlines.h"

#include <QTest>

class tst_TermLines : public QObject
{
    Q_OBJECT

private slots:
    void expandTerm_data();
    void expandTerm();
    void splitFactTailWithoutLimit();
};

namespace {

// Fills the fields directly, so that LineCount can contradict the facts, as several rows need.
TermRecord record(const QString &cls, const QString &fact1, const QString &fact2, const QString &tail,
                  int lineCount)
{
    TermRecord term;
    term.Term = QStringLiteral("term");
    term.Class = cls;
    term.Fact1 = fact1;
    term.Fact2 = fact2;
    term.FactTail = tail;
    term.LineCount = lineCount;
    return term;
}

// Both ends are included: numbered(3, 100) gives the 98 facts that belong in FactTail when Fact1
// and Fact2 hold f1 and f2.
QStringList numbered(int from, int to)
{
    QStringList facts;
    for (int i = from; i <= to; ++i)
        facts.append(QStringLiteral("f%1").arg(i));
    return facts;
}

}

void tst_TermLines::expandTerm_data()
{
    QTest::addColumn<TermRecord>("term");
    QTest::addColumn<QStringList>("filled");

    QTest::addRow("term line only gives three empty entries") << record({}, {}, {}, {}, 0) << QStringList{"", "", ""};
    QTest::addRow("one fact leaves Fact2 empty") << record("C", "a", {}, {}, 2) << QStringList{"C", "a", ""};
    QTest::addRow("three facts: FactTail alone without backslash")
        << record("C", "a", "b", "c", 4) << QStringList{"C", "a", "b", "c"};
    QTest::addRow("five facts cut at the backslashes")
        << record("C", "a", "b", "c\\d\\e", 6) << QStringList{"C", "a", "b", "c", "d", "e"};
    QTest::addRow("LineCount beyond the facts stops at the end of FactTail")
        << record("C", "a", "b", "c\\d", 40) << QStringList{"C", "a", "b", "c", "d"};
    // LineCount 5 allows the class and four facts, so the fourth fact takes all that is left,
    // "d\e", backslash included.
    QTest::addRow("LineCount short of the facts keeps the rest whole")
        << record("C", "a", "b", "c\\d\\e", 5) << QStringList{"C", "a", "b", "c", "d\\e"};
    QTest::addRow("an empty rest adds no entry") << record("C", "a", "b", "c\\", 5) << QStringList{"C", "a", "b", "c"};

    const QStringList hundred = numbered(1, 100);
    QTest::addRow("100 facts fill every position")
        << record("C", "f1", "f2", numbered(3, 100).join('\\'), 101) << (QStringList{"C"} + hundred);
    // The class and 100 facts make 101 entries; f101 to f150 are dropped.
    QTest::addRow("facts beyond the 100th are left out")
        << record("C", "f1", "f2", numbered(3, 150).join('\\'), 151) << (QStringList{"C"} + hundred);
    // With LineCount 4 the third fact is the last entry and takes FactTail uncut, so nothing
    // beyond the 100th fact is lost here.
    QTest::addRow("beyond the 100th also when LineCount is short")
        << record("C", "f1", "f2", numbered(3, 150).join('\\'), 4) << QStringList{"C", "f1", "f2", numbered(3, 150).join('\\')};
}

void tst_TermLines::expandTerm()
{
    QFETCH(TermRecord, term);
    QFETCH(QStringList, filled);
    const TermLines lines = ExpandTerm(term);
    QCOMPARE(lines.entries.size(), TermLines::Size);
    // Compared before the count is used as a length below: a mismatch ends the test here.
    QCOMPARE(lines.TermLineCount, filled.size());
    QCOMPARE(lines.entries.first(lines.TermLineCount), filled);
    for (int i = lines.TermLineCount; i < TermLines::Size; ++i)
        QVERIFY2(lines.entries[i].isEmpty(), qPrintable(QString::number(i)));
}

void tst_TermLines::splitFactTailWithoutLimit()
{
    const QStringList facts = numbered(3, 500);
    const TermRecord term = record("C", "f1", "f2", facts.join('\\'), 501);
    QStringList got;
    // The pieces are views that own no characters, so term must outlive the loop and each fact is
    // copied out.
    for (QStringView fact : splitFactTail(term))
        got.append(fact.toString());
    QCOMPARE(got, facts);
}

QTEST_APPLESS_MAIN(tst_TermLines)
#include "tst_termlines.moc"
