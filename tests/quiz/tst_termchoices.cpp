/*
 * Checks how the five choices of a quiz question are built and how a typed answer is judged. Small
 * term databases made in memory go into BuildTermChoices, WrongTermDraw and isRightFillInAnswer
 * together with a replaceable random source. Scripted draws pin exact layouts, while longer random
 * runs check rules that must hold for whatever is drawn. Terms and choices are numbered from 1,
 * and term number 0 marks a choice left empty.
 */
#include "core/quiz/termchoices.h"
#include "core/quiz/wrongtermdraw.h"

#include "quizfixture.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

using QuizFixture::pick;
using QuizFixture::term;

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the rows for
// the test of the same name, which then runs once per row.
class tst_TermChoices : public QObject
{
    Q_OBJECT

private slots:
    void scriptedChoices();
    void nameInTheDefinitionIsNeverOffered();
    void classMatesComeFirstThenThreeSwaps();
    void sameNameIsNeverOfferedTwice();
    void smallDatabases_data();
    void smallDatabases();
    void drawWrongTermEndsAfterOnePass();
    void fillInAnswer_data();
    void fillInAnswer();
};

namespace {

// The order is part of the expectations, since tests refer to these terms by position: Osmosis is
// 1 and Vacuole is 6. No fact contains the name of another term, so none of them is ruled out as a
// wrong choice; keep that true when rewording a fact.
TermDatabase sixTerms()
{
    return QuizFixture::database({
        term("Osmosis", "Cells", {"water crosses a membrane"}),
        term("Mitosis", "Division", {"one nucleus splits"}),
        term("Xylem", "Plants", {"carries water up"}),
        term("Meiosis", "Division", {"halves the chromosomes"}),
        term("Phloem", "Plants", {"carries sugar"}),
        term("Vacuole", "Cells", {"stores water"}),
    });
}

// Upper-casing makes captions that differ only in case collapse into one entry, so a set smaller
// than filledCount reveals a repeated name. Empty captions are skipped because they would
// otherwise count as a name.
QSet<QString> upperFilledCaptions(const TermChoices &choices)
{
    QSet<QString> names;
    for (const QString &caption : choices.captions) {
        if (!caption.isEmpty())
            names.insert(caption.toUpper());
    }
    return names;
}

int filledCount(const TermChoices &choices)
{
    return int(std::count_if(choices.captions.cbegin(), choices.captions.cend(), [](const QString &c) { return !c.isEmpty(); }));
}

}

void tst_TermChoices::scriptedChoices()
{
    // Right answer at choice 3; choice 1 draws term 2; choice 2 draws term 2 again and steps
    // back past it to term 1, the asked one, and wraps to term 6; choices 4 and 5 draw 4 and 5.
    ScriptedRandom random({pick(2, 5), pick(1, 6), pick(1, 6), pick(3, 6), pick(4, 6)});
    const TermChoices choices = BuildTermChoices(sixTerms(), 1, false, random);
    QCOMPARE(choices.CorrectChoice, 3);
    QCOMPARE(choices.terms, (std::array<int, 5>{2, 6, 1, 4, 5}));
    QCOMPARE(choices.captions, (std::array<QString, 5>{"Mitosis", "Vacuole", "Osmosis", "Meiosis", "Phloem"}));
    // The number of draws is checked as well as the result: one for the place of the right answer
    // and one for each of the four wrong choices.
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_TermChoices::nameInTheDefinitionIsNeverOffered()
{
    TermDatabase db = QuizFixture::database({
        term("Membrane", "Biology", {"surrounds the CELLS"}),
        term("Cell", "Cells", {"smallest unit of life"}),
        term("Tissue", "Cells", {"cells working together"}),
    });
    // Every draw lands on "Cell", whose name the asked term's fact holds in another case.
    ScriptedRandom random({pick(0, 5), pick(1, 3), pick(1, 3), pick(1, 3), pick(1, 3)});
    const TermChoices choices = BuildTermChoices(db, 1, false, random);
    // Choice 2 starts at term 2, rejects it, steps back past the asked term 1 and wraps to Tissue.
    // After that no term is left, so choices 3 to 5 stay empty instead of repeating one.
    QCOMPARE(choices.captions, (std::array<QString, 5>{"Membrane", "Tissue", "", "", ""}));
    QCOMPARE(choices.CorrectChoice, 1);
}

void tst_TermChoices::classMatesComeFirstThenThreeSwaps()
{
    const TermDatabase db = QuizFixture::database({
        term("Leaf", "Plants", {"makes food"}),
        term("Osmosis", "Cells", {"water moves"}),
        term("Root", "Plants", {"takes up water"}),
        term("Stem", "Plants", {"holds the leaves"}),
        term("Mitosis", "Division", {"nucleus splits"}),
        term("Bark", "Plants", {"protects the stem"}),
    });
    // Class mates of Leaf: Root, Stem, Bark. Right answer at 1; choices 2 to 4 draw from the
    // class (positions 1, 1 again and so the one before, then whatever is left); choice 5 from
    // all terms; then the swaps 5<->1, 4 with itself, 3<->2.
    ScriptedRandom random({pick(0, 5), pick(1, 3), pick(1, 3), pick(0, 3), pick(4, 6), pick(0, 5), pick(3, 5), pick(1, 5)});
    const TermChoices choices = BuildTermChoices(db, 1, true, random);
    // Before the swaps the order is Leaf, Stem, Root, Bark, Mitosis. Exchanging 5 with 1 and then
    // 3 with 2 gives this result, and CorrectChoice has to follow Leaf from 1 to 5.
    QCOMPARE(choices.captions, (std::array<QString, 5>{"Mitosis", "Root", "Stem", "Bark", "Leaf"}));
    QCOMPARE(choices.CorrectChoice, 5);
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_TermChoices::sameNameIsNeverOfferedTwice()
{
    const TermDatabase db = QuizFixture::database({
        term("Bank", "Money", {"keeps savings"}),
        term("Loan", "Money", {"borrowed sum"}),
        term("BANK", "Rivers", {"the edge of a river"}),
        term("Delta", "Rivers", {"where a river splits"}),
    });
    for (bool sameClass : {false, true}) {
        QuizFixture::SequenceRandom random(11);
        for (int question = 0; question < 50; ++question) {
            const TermChoices choices = BuildTermChoices(db, 1, sameClass, random);
            QCOMPARE(upperFilledCaptions(choices).size(), filledCount(choices));
            // Bank, Loan and Delta fill three choices. The term BANK is a different record but
            // reads the same as the asked one, so it may not appear.
            QCOMPARE(filledCount(choices), 3);
        }
    }
}

void tst_TermChoices::smallDatabases_data()
{
    QTest::addColumn<int>("termCount");
    QTest::addColumn<bool>("sameClass");
    QTest::addColumn<int>("filled");

    for (bool sameClass : {false, true}) {
        const char *how = sameClass ? "class mates first" : "all terms";
        QTest::addRow("1 term, %s: only the right choice", how) << 1 << sameClass << 1;
        QTest::addRow("2 terms, %s", how) << 2 << sameClass << 2;
        // Term 3 is alone in its class here, so with class mates first its wrong choices must
        // still be filled from the other classes.
        QTest::addRow("4 terms, %s", how) << 4 << sameClass << 4;
        QTest::addRow("5 terms, %s: every choice", how) << 5 << sameClass << 5;
        QTest::addRow("12 terms, %s", how) << 12 << sameClass << 5;
    }
}

void tst_TermChoices::smallDatabases()
{
    QFETCH(int, termCount);
    QFETCH(bool, sameClass);
    QFETCH(int, filled);
    QList<TermRecord> terms;
    for (int i = 1; i <= termCount; ++i)
        terms.append(term(QStringLiteral("Name %1").arg(QChar(u'A' + i)), i % 3 ? "Odd" : "Third", {QStringLiteral("fact %1").arg(i)}));
    const TermDatabase db = QuizFixture::database(terms);

    QuizFixture::SequenceRandom random(5);
    for (int question = 0; question < 100; ++question) {
        // Cycles through the whole database, so each term is asked in turn, including those with
        // few or no class mates.
        const int asked = question % termCount + 1;
        const TermChoices choices = BuildTermChoices(db, asked, sameClass, random);
        QVERIFY(choices.CorrectChoice >= 1 && choices.CorrectChoice <= 5);
        QCOMPARE(choices.terms[choices.CorrectChoice - 1], asked);
        QCOMPARE(choices.captions[choices.CorrectChoice - 1], db.TermTable[asked].Term);
        QCOMPARE(filledCount(choices), filled);
        QCOMPARE(upperFilledCaptions(choices).size(), filled);
        // An empty caption and term number 0 must go together, so either one can tell an unused
        // choice.
        for (int k = 0; k < 5; ++k)
            QCOMPARE(choices.captions[k].isEmpty(), choices.terms[k] == 0);
    }
}

void tst_TermChoices::drawWrongTermEndsAfterOnePass()
{
    const TermDatabase db = sixTerms();
    // Each scripted draw points at term 1 again, so every later result comes from stepping past
    // terms already given. The draw object has to remember them between calls, and the sixth call
    // must return 0 rather than search forever.
    ScriptedRandom random({pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6)});
    WrongTermDraw draw(db, 3, false);
    QList<int> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.append(draw.DrawWrongTerm(random));
    // From term 1 backwards with wrap-around, skipping the asked term 3; then nothing is left.
    QCOMPARE(drawn, (QList<int>{1, 6, 5, 4, 2, 0}));
}

void tst_TermChoices::fillInAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("right");

    QTest::addRow("case and blanks around are ignored") << "  photosynthesis " << "Photosynthesis" << true;
    QTest::addRow("exact") << "Photosynthesis" << "Photosynthesis" << true;
    QTest::addRow("a letter short") << "Photosynthesi" << "Photosynthesis" << false;
    QTest::addRow("a blank inside") << "Photo synthesis" << "Photosynthesis" << false;
    QTest::addRow("empty") << "" << "Photosynthesis" << false;
    QTest::addRow("a term of two words") << "cell  WALL" << "Cell  wall" << true;
    // Only the typed text is trimmed. It becomes "osmosis", which still differs from the stored
    // term with its trailing blank.
    QTest::addRow("the term's own blanks stay") << " osmosis" << "Osmosis " << false;
    QTest::addRow("letters beyond A to Z ignore case too") << "ÉCOLE" << "école" << true;
}

void tst_TermChoices::fillInAnswer()
{
    QFETCH(QString, typed);
    // This local variable hides the term() helper inside this function.
    QFETCH(QString, term);
    QFETCH(bool, right);
    QCOMPARE(isRightFillInAnswer(typed, term), right);
}

// No GUI application is needed, so the test also runs without a display. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_TermChoices)
#include "tst_termchoices.moc"
