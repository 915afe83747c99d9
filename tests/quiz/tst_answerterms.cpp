/*
 * Tests the typed answer where the other terms of the database matter as well. Each check builds a
 * small TermDatabase from a list of names, finds the asked term's position in it and has
 * FillInAnswerCheck judge the typed text. The judgement holds a verdict and the position of
 * another term that was typed instead, with 0 for none. The last test passes such judgements on to
 * AnswerMessages and checks the line shown and the sentence spoken.
 */
#include "core/quiz/answermessages.h"
#include "core/quiz/fillinanswercheck.h"
#include "core/database/termdatabase.h"
#include "support/termfixtures.h"

#include <QTest>

// The typed-answer rule against a whole database: another term typed is wrong and named, and
// the check without the option is the quiz's old comparison.
class tst_AnswerTerms : public QObject
{
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
    void withoutOption_data();
    void withoutOption();
    void exactAlwaysRight();
    void correctionLine_data();
    void correctionLine();
};

namespace {

// The class and the single fact are the same for every term, so the entries differ only in their
// names.
TermDatabase databaseOf(const QStringList &terms)
{
    TermDatabase db;
    for (const QString &term : terms)
        TermFixtures::addTerm(db, term, QStringLiteral("Words"), {QStringLiteral("a fact")});
    return db;
}

int positionOf(const TermDatabase &db, const QString &term)
{
    // Positions in the table start at 1, which leaves 0 free to mean no term. The names are
    // compared exactly, and of two equal terms the first is found.
    for (int position = 1; position <= db.TermCount; ++position) {
        if (db.TermTable[position].Term == term)
            return position;
    }
    // Ends the program, so a misspelt row can't go on with a wrong position; that is also why no
    // return follows.
    qFatal("the fixture has no such term");
}

}

void tst_AnswerTerms::judge_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("otherTerm");

    const QStringList affect{"affect", "effect", "cat"};
    // One letter in six would pass as a typo, but the text is exactly another term, and that
    // outweighs it.
    QTest::addRow("the other term typed") << affect << "affect" << "effect" << "wrong" << "effect";
    QTest::addRow("the term itself beside a near one") << affect << "affect" << "affect" << "exact" << "";
    // "afect" is one change from "affect" but two from "effect", more than six letters allow, so
    // no other term gets in the way.
    QTest::addRow("a typo nearer the term than the other") << affect << "affect" << "afect" << "typo" << "";
    // A tie goes against the answer: "recieve" is one swap from "receive" and one replaced letter
    // from "relieve".
    QTest::addRow("a typo as near to the other term") << QStringList{"receive", "relieve"} << "receive" << "recieve"
                                                      << "wrong" << "relieve";
    QTest::addRow("a wrong answer that is another term") << affect << "cat" << "effect" << "wrong" << "effect";
    QTest::addRow("a wrong answer that is no term") << affect << "cat" << "dog" << "wrong" << "";
    QTest::addRow("accents left out give the term without them")
        << QStringList{"résumé", "resume"} << "résumé" << "resume" << "wrong" << "resume";
    // Neither term is matched as written, and both match once accents are ignored, so the answer
    // doesn't tell them apart.
    QTest::addRow("half the accents match both at the same step")
        << QStringList{"résumé", "resume"} << "résumé" << "résume" << "wrong" << "resume";
    QTest::addRow("the term with the accents, asked without")
        << QStringList{"résumé", "resume"} << "resume" << "résumé" << "wrong" << "résumé";
    QTest::addRow("case of two terms that differ by case")
        << QStringList{"March", "march"} << "March" << "march" << "wrong" << "march";
    // "COTÉ" matches "coté" at the case step and "Cote" only at the accents step, so the asked
    // term wins.
    QTest::addRow("a later step of the other term does not count")
        << QStringList{"coté", "Cote"} << "coté" << "COTÉ" << "case" << "";
    // The second entry has the same text and therefore isn't taken for another term.
    QTest::addRow("the same term twice is one term")
        << QStringList{"Paris", "Paris"} << "Paris" << "paris" << "case" << "";
    // The answer fits the asked term only at the punctuation step, but is the other entry exactly.
    QTest::addRow("the term without its optional words is another")
        << QStringList{"(the) nucleus", "nucleus"} << "(the) nucleus" << "nucleus" << "wrong" << "nucleus";
    // The other term is also recognised without its optional words, and is named in full.
    QTest::addRow("another term's optional words")
        << QStringList{"nucleolus", "(the) nucleus"} << "nucleolus" << "nucleus" << "wrong" << "(the) nucleus";
    // All three terms match "colours": the asked one as a typo, "Colours" by case and "colours"
    // exactly. The exact one is named although it comes last in the table.
    QTest::addRow("of several matches the earliest step names the term")
        << QStringList{"colour", "Colours", "colours"} << "colour" << "colours" << "wrong" << "colours";
    // "synthesis" is contained in the typed text but is four letters short of it, so it is no
    // rival to the two changes of the asked term.
    QTest::addRow("a long term among many short ones")
        << QStringList{"photosynthesis", "photo", "synthesis", "photon"} << "photosynthesis" << "fotosynthesis"
        << "typo" << "";
}

void tst_AnswerTerms::judge()
{
    QFETCH(QStringList, terms);
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(QString, otherTerm);

    const TermDatabase db = databaseOf(terms);
    const FillInAnswerCheck check(db, true);
    const AnswerJudgement judgement = check.judge(positionOf(db, expected), typed);
    QCOMPARE(AnswerVerdicts::name(judgement.verdict), verdict);
    // The judgement gives a position, so it is turned back into the term's text; 0 becomes the
    // empty string that the rows use for none.
    QCOMPARE(judgement.otherTerm == 0 ? QString() : db.TermTable[judgement.otherTerm].Term, otherTerm);
}

void tst_AnswerTerms::withoutOption_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");

    // Without the option, blanks around the text and differences in case are forgiven. Blanks
    // inside must match one for one, and a tab at the start isn't trimmed.
    QTest::addRow("as written") << "Cell  wall" << "Cell  wall" << "exact";
    QTest::addRow("blanks around") << "Cell  wall" << "  Cell  wall " << "exact";
    QTest::addRow("case") << "Cell  wall" << "cell  WALL" << "case";
    QTest::addRow("other blanks inside") << "Cell  wall" << "Cell wall" << "wrong";
    QTest::addRow("a tab around") << "Cell  wall" << "\tCell  wall" << "wrong";
    QTest::addRow("accents") << "élève" << "eleve" << "wrong";
    QTest::addRow("another term") << "affect" << "effect" << "wrong";
    QTest::addRow("a typo") << "photosynthesis" << "photosynthesys" << "wrong";
}

void tst_AnswerTerms::withoutOption()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);

    // "effect" is present so that the row for another term really meets one; even then no term is
    // reported.
    const TermDatabase db = databaseOf({"affect", "effect", "Cell  wall", "élève", "photosynthesis"});
    const AnswerJudgement judgement = FillInAnswerCheck(db, false).judge(positionOf(db, expected), typed);
    QCOMPARE(AnswerVerdicts::name(judgement.verdict), verdict);
    QCOMPARE(judgement.otherTerm, 0);
}

// Every term typed as it stands is right with the option and without it, however close the
// other terms are.
void tst_AnswerTerms::exactAlwaysRight()
{
    // Most entries come in pairs that a forgiving step could confuse: by case, accents, optional
    // words, a digit or a voicing mark. "?!" and "!?" have nothing left once punctuation is
    // dropped.
    const TermDatabase db = databaseOf({"affect", "effect", "March", "march", "résumé", "resume", "(the) nucleus",
                                        "nucleus", "Paris", "Paris", "?!", "!?", "がっこう", "かっこう", "1914",
                                        "1915", "🍎", "🍏"});
    const FillInAnswerCheck forgiving(db, true);
    const FillInAnswerCheck plain(db, false);
    // Goes by position rather than by name, so both entries of "Paris" are judged from their own
    // place.
    for (int position = 1; position <= db.TermCount; ++position) {
        const QString &term = db.TermTable[position].Term;
        QCOMPARE(forgiving.judge(position, term).verdict, AnswerVerdict::Exact);
        QCOMPARE(plain.judge(position, term).verdict, AnswerVerdict::Exact);
    }
}

// `line` is the short text shown, with two blanks between its parts. `spoken` is the full
// sentence, which also lists the differences. Both are empty for an exact answer.
void tst_AnswerTerms::correctionLine_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("exact") << "élève" << "élève" << "" << "";
    QTest::addRow("accents") << "élève" << "eleve" << "Accepted: accents differ.  élève"
                             << "Accepted: accents differ. The term is “élève”: “é” typed as “e”, “è” typed as “e”.";
    QTest::addRow("case") << "Paris" << "paris" << "Accepted: case differs.  Paris"
                          << "Accepted: case differs. The term is “Paris”: “P” typed as “p”.";
    QTest::addRow("punctuation") << "ice-cream" << "ice cream" << "Accepted: punctuation differs.  ice-cream"
                                 << "Accepted: punctuation differs. The term is “ice-cream”: “-” typed as “ ”.";
    // The verdict is the same as for the hyphen above, but the message gives the optional text as
    // the reason, and the words left out aren't listed as differences.
    QTest::addRow("optional words") << "(the) nucleus" << "nucleus"
                                    << "Accepted: the text in parentheses is optional.  (the) nucleus"
                                    << "Accepted: the text in parentheses is optional. The term is “(the) nucleus”.";
    QTest::addRow("typo") << "mitochondria" << "mitochondira" << "Accepted: a small typo.  mitochondria"
                          << "Accepted: a small typo. The term is “mitochondria”: “ri” typed as “ir”.";
    // The two texts are aligned on the letters they share, "lèv" and the later "e", which leaves
    // one letter missing and two extra.
    QTest::addRow("wrong") << "élève" << "lèvres" << "Incorrect!!  élève"
                           << "Incorrect. The term is “élève”: “é” missing, “r” extra, “s” extra.";
    // The named term comes last in both texts, after the correction of the term that was asked.
    QTest::addRow("another term") << "affect" << "effect" << "Incorrect!!  affect  You typed the term effect."
                                  << "Incorrect. The term is “affect”: “a” typed as “e”. You typed the term effect.";
}

void tst_AnswerTerms::correctionLine()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, spoken);

    const TermDatabase db = databaseOf({"élève", "Paris", "ice-cream", "(the) nucleus", "mitochondria", "affect",
                                        "effect"});
    const AnswerJudgement judgement = FillInAnswerCheck(db, true).judge(positionOf(db, expected), typed);
    const QString other = judgement.otherTerm == 0 ? QString() : db.TermTable[judgement.otherTerm].Term;
    QCOMPARE(AnswerMessages::correctionLine(judgement, expected, other), line);
    // The marks are worked out separately from the judgement, from the same two texts, and only
    // the spoken text uses them.
    QCOMPARE(AnswerMessages::spokenCorrection(judgement, expected, other, AnswerMarks::compare(expected, typed)),
             spoken);
}

QTEST_GUILESS_MAIN(tst_AnswerTerms)
#include "tst_answerterms.moc"
