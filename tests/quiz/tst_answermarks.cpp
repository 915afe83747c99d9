/*
 * Checks how an expected term is aligned with what was typed, as a list of marks for equal,
 * different, missing, extra and left-out text. The data rows write the marks as short codes, which
 * marksOf turns into AnswerMark values. compare() then passes the wanted and the actual list
 * through describe() and compares the two strings. A separate test covers the length above which
 * no marks are given.
 */
#include "core/quiz/answermarks.h"

#include <QTest>

// The expected term aligned with the typed text, for the marks the quiz shows.
class tst_AnswerMarks : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void tooLongToMark();
};

namespace {

using Kind = AnswerMark::Kind;

// "=abc" same, "~a/b" different (a typed as b), "-a" missing, "+b" extra, "(a" left out.
QList<AnswerMark> marksOf(const QStringList &codes)
{
    QList<AnswerMark> marks;
    for (const QString &code : codes) {
        // The first character is the kind and the rest is the text, so a code must not be empty.
        // An unknown first character adds no mark.
        const QString body = code.mid(1);
        switch (code[0].unicode()) {
        case '=':
            marks.append({Kind::Same, body, QString()});
            break;
        case '~':
            // The split is at the first slash: "~ei/ie" expects "ei" and has "ie" typed. The
            // expected part therefore can't contain a slash, but the typed part can.
            marks.append({Kind::Different, body.section('/', 0, 0), body.section('/', 1)});
            break;
        case '-':
            marks.append({Kind::Missing, body, QString()});
            break;
        case '+':
            marks.append({Kind::Extra, QString(), body});
            break;
        case '(':
            marks.append({Kind::Omitted, body, QString()});
            break;
        }
    }
    return marks;
}

// Writes a mark as its kind's number, then [expected|typed], so a failed comparison prints both
// lists in full.
QString describe(const QList<AnswerMark> &marks)
{
    QStringList parts;
    for (const AnswerMark &mark : marks)
        parts.append(QStringLiteral("%1[%2|%3]").arg(int(mark.kind)).arg(mark.expected, mark.typed));
    return parts.join(u' ');
}

}

void tst_AnswerMarks::compare_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("marks");

    QTest::addRow("the same") << "élève" << "élève" << QStringList{"=élève"};
    QTest::addRow("accents") << "élève" << "eleve" << QStringList{"~é/e", "=l", "~è/e", "=ve"};
    QTest::addRow("a capital") << "Paris" << "paris" << QStringList{"~P/p", "=aris"};
    // One letter against two is still a single mark, not a difference followed by an extra letter.
    QTest::addRow("sharp s typed as ss") << "Straße" << "Strasse" << QStringList{"=Stra", "~ß/ss", "=e"};
    QTest::addRow("æ typed as ae") << "blåbær" << "blabaer" << QStringList{"=bl", "~å/a", "=b", "~æ/ae", "=r"};
    QTest::addRow("a letter missing") << "photosynthesis" << "photosyntesis"
                                      << QStringList{"=photosynt", "-h", "=esis"};
    QTest::addRow("a letter extra") << "house" << "houses" << QStringList{"=house", "+s"};
    QTest::addRow("swapped letters") << "receive" << "recieve" << QStringList{"=rec", "~ei/ie", "=ve"};
    QTest::addRow("another letter") << "affect" << "effect" << QStringList{"~a/e", "=ffect"};
    QTest::addRow("a hyphen typed as a blank") << "ice-cream" << "ice cream" << QStringList{"=ice", "~-/ ", "=cream"};
    QTest::addRow("an apostrophe left out") << "don't" << "dont" << QStringList{"=don", "-'", "=t"};
    QTest::addRow("optional words left out") << "(the) nucleus" << "nucleus" << QStringList{"((the) ", "=nucleus"};
    // Only the parentheses themselves are left out here; the words between them count as the same.
    QTest::addRow("optional words typed without parentheses")
        << "(the) nucleus" << "the nucleus" << QStringList{"((", "=the", "()", "= nucleus"};
    // The term holds "e" and a separate accent, yet the mark carries the single composed letter.
    QTest::addRow("a decomposed letter shown composed")
        << "cafe\u0301" << "cafe" << QStringList{"=caf", "~\u00e9/e"};
    QTest::addRow("an emoji sequence is one character")
        << "👨‍👩‍👧 family" << "👨 family" << QStringList{"~👨‍👩‍👧/👨", "= family"};
    // Runs of white space shrink to one blank and the ends are trimmed on both sides, so nothing
    // is left to mark.
    QTest::addRow("white space as the rule sees it") << "cell  wall" << " cell\twall" << QStringList{"=cell wall"};
    QTest::addRow("nothing typed") << "cat" << "" << QStringList{"-cat"};
}

void tst_AnswerMarks::compare()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QStringList, marks);
    QCOMPARE(describe(AnswerMarks::compare(expected, typed)), describe(marksOf(marks)));
}

void tst_AnswerMarks::tooLongToMark()
{
    const QString longest(AnswerMarks::MostMarkedCharacters, u'a');
    // Both texts are exactly at the limit and differ in the last letter: one mark for the equal
    // run and one for the difference.
    QCOMPARE(AnswerMarks::compare(longest, longest.chopped(1) + u'b').size(), 2);
    // One character over the limit on either side is enough to get an empty list.
    QVERIFY(AnswerMarks::compare(longest + u'a', longest).isEmpty());
    QVERIFY(AnswerMarks::compare(longest, longest + u'b').isEmpty());
}

QTEST_GUILESS_MAIN(tst_AnswerMarks)
#include "tst_answermarks.moc"
