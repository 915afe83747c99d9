/*
 * Checks how quiz questions made of true and false statements are built, from the text of one fact
 * up to a whole run of questions. In many tests a Script lists the random numbers in the order the
 * code will draw them, and ScriptedRandom plays them back, so that one wrong, missing or extra
 * draw shows up as a failure. A QuizState carries the asked term, the pool of facts and the recent
 * false statements from call to call, so the pool has to be built before a question or a
 * StatementGenerator uses it. The last tests leave the script aside and check general rules over
 * many questions, with helper functions that work out independently whether the marked answer
 * holds.
 */
#include "core/quiz/quizorder.h"
#include "core/quiz/statementgenerator.h"
#include "core/quiz/statementpool.h"
#include "core/quiz/statementquestion.h"
#include "core/quiz/statementtext.h"

#include "quizfixture.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

using QuizFixture::pick;
using QuizFixture::term;

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name without the ending, which then runs once per
// row.
class tst_StatementQuestion : public QObject
{
    Q_OBJECT

private slots:
    void statementText_data();
    void statementText();
    void poolUnderTheFilter_data();
    void poolUnderTheFilter();
    void questionTypes_data();
    void questionTypes();
    void classMatesGiveTheFalseStatementsFirst();
    void notEnoughUniqueDefinitionsStopsAfterOnePass();
    void tryFalseStatement_data();
    void tryFalseStatement();
    void recentFalseStatementsWindow();
    void falseStatementTextCount_data();
    void falseStatementTextCount();
    void factsBeyondTheHundredthAreNeverFalse();
    void exhaustivePoolUsesEveryFactOnce();
    void eachQuestionTakesTheNextTerm();
    void smallDatabases_data();
    void smallDatabases();
};

namespace {

// The order matters. Filters in the tests name subcategories by their index here, 0 for Origin, 1
// for Verb and 2 for Usage, and a fact with several codes gets the label of the subcategory that
// stands first in this list.
const QList<SubcategoryRecord> subcategories{{"Origin", 'O'}, {"Verb", 'V'}, {"Usage", 'U'}};

// Nine terms, each alone in its class, so false statements come from the all-terms draw.
TermDatabase biology()
{
    // Terms are numbered from 1 in this order, and the question rows rely on the number of facts:
    // term 1 has six, term 7 three, term 8 one and term 9 none. Inserting a term or a fact shifts
    // the draws scripted for those rows.
    return QuizFixture::database({
        term("Osmosis", "Cells",
             {"moves water across a membrane", "needs no energy", "follows a gradient", "happens in roots",
              "is passive", "is a kind of diffusion"}),
        term("Mitosis", "Division", {"splits one nucleus in two", "ends in two cells"}),
        term("Meiosis", "Reproduction", {"halves the chromosomes", "makes gametes"}),
        term("Enzyme", "Proteins", {"speeds up a reaction", "has an active site"}),
        term("Ribosome", "Organelles", {"builds proteins", "reads messenger RNA"}),
        term("Xylem", "Plants", {"carries water up", "is dead tissue"}),
        term("Diffusion", "Movement", {"spreads particles out", "follows a gradient too", "is fast in gases"}),
        term("Vacuole", "Storage", {"stores water"}),
        term("Nucleus", "Core"),
    });
}

// The random numbers of one question, written step by step.
struct Script
{
    // Filled strictly in calling order, which has to be the order in which the tested code draws.
    // Every step returns the script itself, so a question can be written as one chain.
    QList<double> values;

    // Appends the number that makes a draw among n possibilities land on k, counted from 0:
    // draw(20, 21) is the highest of 21 outcomes.
    Script &draw(int k, int n) { values.append(pick(k, n)); return *this; }
    Script &value(double v) { values.append(v); return *this; }
    // The pool's swap pass leaving `facts` facts in their order.
    Script &poolInOrder(int facts)
    {
        // The middle of the i-th of `facts` equal slices. For four facts the values are 0.125,
        // 0.375, 0.625 and 0.875, which times four and cut to whole numbers give 0, 1, 2 and 3, so
        // each fact is swapped with itself. With no facts nothing is appended.
        for (int i = 0; i < facts; ++i)
            values.append((i + 0.5) / facts);
        return *this;
    }
    // A positive question of the drawn type 1 to 10.
    Script &positive(int type) { return draw(0, 21).draw(type - 1, 10).value(0.5).value(0.5); }
    // Differs from a positive question of type 1 in the third number alone: 0.05 instead of 0.5
    // turns the question into type 11, provided the term has enough facts.
    Script &allTrue() { return draw(0, 21).draw(0, 10).value(0.05).value(0.5); }
    // A single number, because no type is drawn once the question has become negative. It has this
    // effect at distribution 10 and with six facts; the rows for distribution 20 and for three
    // facts use the same draw and stay positive.
    Script &negative() { return draw(20, 21); }
    // Here the fourth number makes the difference: 0.01 instead of 0.5 leads to type 100, in which
    // no statement is true.
    Script &noneTrue() { return draw(0, 21).draw(0, 10).value(0.5).value(0.01); }
    // The all-terms draw landing on term t of the nine.
    Script &falseFrom(int t) { return draw(t - 1, 9); }
    // One swap target per statement, applied from the first statement on. With {2, 1, 3, 3} the
    // statements TTFF become FTTF when entry 0 swaps with 2, entry 1 stays, and the swap of 2 with
    // 3 gives FTFT.
    Script &shuffle(const QList<int> &targets)
    {
        for (int r : targets)
            draw(r, int(targets.size()));
        return *this;
    }
    // Each entry is swapped with itself, so the statements stay as they were collected, the true
    // ones before the false ones.
    Script &inOrder(int count)
    {
        for (int i = 0; i < count; ++i)
            draw(i, count);
        return *this;
    }
};

// Writes the truth of the statements as letters from A on, so that a table row can give it as one
// word: "FFTF" means that C alone is true.
QString pattern(const Statements &statements)
{
    QString text;
    for (const StatementRecord &statement : statements)
        text.append(statement.IsTrue ? QLatin1Char('T') : QLatin1Char('F'));
    return text;
}

// Gathers what may count as true of a term, straight from its record and not from the pool, so it
// can serve as an independent check. The options have to be those of the question, since labels
// are part of the text.
QSet<QString> statementTexts(const TermRecord &record, const TermDatabase &db, const StatementOptions &options)
{
    QSet<QString> texts;
    const QStringList facts{record.Fact1, record.Fact2};
    // Facts from the third on are stored in one string, separated by backslashes. Splitting an
    // empty string still gives one empty entry, which is one reason why empty texts are dropped
    // below.
    for (const QString &fact : facts + record.FactTail.split(QLatin1Char('\\'))) {
        const QString text = StatementText(fact, db, options);
        if (!text.isEmpty())
            texts.insert(text);
    }
    return texts;
}

// The right answer is right: the fifth caption or the lettered statement that CorrectChoice
// names holds, and no other statement competes with a single-letter answer.
QString wrongAnswerReason(const StatementQuestion &question)
{
    // Type 12 asks what is false; the other types ask what is true. Everything below speaks of the
    // statements sought, whichever they are.
    const bool sought = question.QuestionType != 12;
    const Statements &s = question.statements;
    // Returns positions counted from 0 in rising order, so the first two can be compared directly
    // with the letters of a BOTH caption, which stand in alphabetical order.
    const auto having = [&](bool value) {
        QList<int> letters;
        for (int k = 0; k < s.size(); ++k) {
            if (s[k].IsTrue == value)
                letters.append(k);
        }
        return letters;
    };
    const QList<int> matching = having(sought);
    const int correct = question.CorrectChoice;
    // Has to come before the caption is read, because CorrectChoice counts from 1 and indexes an
    // array of five.
    if (correct < 1 || correct > 5)
        return QStringLiteral("CorrectChoice %1").arg(correct);
    const QString caption = question.choices[correct - 1];
    // "E only" is a single-letter answer like the first four, so it shares their rule.
    // CorrectChoice 3 requires the matching positions to be exactly {2}: a second statement of the
    // kind sought would make the answer ambiguous and is reported too.
    if (correct <= 4 || caption == QLatin1String("  E only")) {
        if (matching != QList<int>{correct - 1})
            return QStringLiteral("%1 is not the one statement sought").arg(caption);
        return {};
    }
    if (caption == QLatin1String("  NONE of the above"))
        return matching.isEmpty() ? QString() : QStringLiteral("NONE, but a statement is sought");
    // Without the test for an empty list, a question with no statements would pass, since it has
    // no false statement either.
    if (caption == QLatin1String("  ALL of the above"))
        return !s.isEmpty() && having(false).isEmpty() ? QString() : QStringLiteral("ALL, but one is false");
    if (caption.startsWith(QLatin1String("  BOTH "))) {
        // Positions 1 and 3 give "  BOTH B and D". value() returns 0 for a missing position, so
        // with fewer than two matches the text built here may name A by accident; the size
        // comparison in the next line rules that out.
        const QString pair = QStringLiteral("  BOTH %1 and %2").arg(QChar(u'A' + matching.value(0)), QChar(u'A' + matching.value(1)));
        return matching.size() == 2 && caption == pair ? QString() : QStringLiteral("%1 is not the true pair").arg(caption);
    }
    return QStringLiteral("unknown fifth answer %1").arg(caption);
}

// Empty when every letter the fifth answer names is printed and "ALL" has more than one
// statement to stand for.
QString unprintedLetterReason(const StatementQuestion &question)
{
    // Looks at the fifth caption whether or not it is the right answer, since a distractor may not
    // name a missing letter either.
    const QString &fifth = question.choices[4];
    const qsizetype printed = question.statements.size();
    if (fifth == QLatin1String("  E only") && printed < 5)
        return QStringLiteral("E only beside %1 statements").arg(printed);
    if (fifth == QLatin1String("  ALL of the above") && printed < 2)
        return QStringLiteral("ALL beside %1 statements").arg(printed);
    // The caption ends with the later of its two letters, so testing that one is enough. D is
    // position 3, so "BOTH B and D" beside three statements is reported, while beside four it
    // passes.
    if (fifth.startsWith(QLatin1String("  BOTH ")) && fifth.back().unicode() - u'A' >= printed)
        return QStringLiteral("%1 beside %2 statements").arg(fifth).arg(printed);
    return {};
}

}

void tst_StatementQuestion::statementText_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("statement");

    QTest::addRow("a fact without prefix as it is") << "to run" << true << false << "to run";
    QTest::addRow("the label of its subcategory") << ";V; to run" << true << false << "Verb:  to run";
    QTest::addRow("without labels the text alone") << ";V; to run" << false << false << "to run";
    QTest::addRow("an upper-case label") << ";V; to run" << true << true << "VERB:  to run";
    // The fact lists V before O, yet the label is Origin, because the subcategory table decides
    // and not the order of the codes. The spaces around the text go as well.
    QTest::addRow("one label, the first in table order") << ";VO;  two codes  " << true << false << "Origin:  two codes";
    QTest::addRow("codes differ by case") << ";v; small" << true << false << "small";
    QTest::addRow("a code no subcategory has") << ";X; unknown" << true << false << "unknown";
    QTest::addRow("a prefix without codes") << ";;no code" << true << false << "no code";
    // A leading semicolon alone does not make a prefix, so the text stays complete, semicolon
    // included.
    QTest::addRow("no second semicolon: no prefix") << ";no second" << true << false << ";no second";
    QTest::addRow("a prefix without text is no statement") << ";V;  " << true << false << "";
}

void tst_StatementQuestion::statementText()
{
    QFETCH(QString, fact);
    QFETCH(bool, labels);
    QFETCH(bool, upper);
    QFETCH(QString, statement);
    const TermDatabase db = QuizFixture::database({}, subcategories);
    StatementOptions options;
    options.labelSubcategories = labels;
    options.upperCaseLabels = upper;
    QCOMPARE(StatementText(fact, db, options), statement);
}

void tst_StatementQuestion::poolUnderTheFilter_data()
{
    QTest::addColumn<bool>("allCategories");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<QStringList>("pool");
    QTest::addColumn<int>("factsLeft");

    // The last fact carries both O and V but appears once, with the label Origin. The class
    // "Verbs" is absent here; it enters the pool in the row for Other.
    const QStringList everyFact{"Verb:  to move fast", "Origin:  from Old English", "a kind of race", "Origin:  runs in families"};
    QTest::addRow("no filter: every fact") << true << QList<int>{0} << false << true << everyFact << 4;
    QTest::addRow("one subcategory") << false << QList<int>{0} << false << true
                                     << QStringList{"Origin:  from Old English", "Origin:  runs in families"} << 2;
    // Checking {1, 0} gives the same pool as {0, 1} would: the facts of Origin come first, then
    // those of Verb. The fact tagged OV has already been taken under Origin and is not repeated.
    QTest::addRow("subcategories in table order, a fact once")
        << false << QList<int>{1, 0} << false << true
        << QStringList{"Origin:  from Old English", "Origin:  runs in families", "Verb:  to move fast"} << 3;
    QTest::addRow("Other takes the class and the untagged facts")
        << false << QList<int>{} << true << true << QStringList{"Verbs", "a kind of race"} << 2;
    QTest::addRow("without labels") << false << QList<int>{0} << false << false
                                    << QStringList{"from Old English", "runs in families"} << 2;
    // No fact is tagged Usage, so the filter would leave the term without a question. The pool
    // falls back to the four facts, but FactsLeft is 1 and not 4, which limits the term to one
    // question.
    QTest::addRow("nothing passes: all facts for one question")
        << false << QList<int>{2} << false << true << everyFact << 1;
}

void tst_StatementQuestion::poolUnderTheFilter()
{
    QFETCH(bool, allCategories);
    QFETCH(QList<int>, checked);
    QFETCH(bool, other);
    QFETCH(bool, labels);
    QFETCH(QStringList, pool);
    QFETCH(int, factsLeft);

    const TermDatabase db = QuizFixture::database(
        {term("Run", "Verbs", {";V; to move fast", ";O; from Old English", "a kind of race", ";OV; runs in families"})},
        subcategories);
    StatementOptions options;
    options.allCategories = allCategories;
    for (int k : checked)
        options.subcategoryChecked[k] = true;
    options.otherChecked = other;
    options.labelSubcategories = labels;

    QuizState state;
    state.QuizTerm = 1;
    // The swap pass draws one number per fact that reached the pool, so the script is as long as
    // the expected pool and not as the term's list of facts.
    ScriptedRandom random(Script().poolInOrder(int(pool.size())).values);
    BuildStatementPool(state, db, options, random);
    // The facts start at index 2 of the pool, so the two entries before them are left out of the
    // comparison.
    QCOMPARE(state.StatementPool.mid(2), pool);
    QCOMPARE(state.FactsLeft, factsLeft);
    // Nothing left over and nothing asked for beyond the end: together the two checks fix the
    // exact number of draws, which the other scripted tests rely on as well.
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_StatementQuestion::questionTypes_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("distribution");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("truth");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("fifth");

    const QString all = QStringLiteral("  ALL of the above");
    const QString none = QStringLiteral("  NONE of the above");
    const QString e = QStringLiteral("  E only");

    // The draws follow the steps of a question: pool order, kind and type, one draw per false
    // statement, the shuffle, and last the fifth caption. That last draw is 0 of 10 for ALL, 1 for
    // NONE and 4 for BOTH in these rows.
    QTest::addRow("type 1, ALL set: the one true statement is right")
        << 1 << 10 << Script().poolInOrder(6).positive(1).falseFrom(2).falseFrom(3).falseFrom(4).inOrder(4).draw(0, 10).values
        << 1 << "TFFF" << 1 << all;
    QTest::addRow("type 2, NONE set: the true statement shuffled to C")
        << 1 << 10 << Script().poolInOrder(6).positive(2).falseFrom(2).falseFrom(3).falseFrom(4).shuffle({2, 1, 2, 3}).draw(1, 10).values
        << 2 << "FFTF" << 3 << none;
    // With one true statement a BOTH caption can't be right, so its letters are drawn too: the
    // last two numbers give B and D.
    QTest::addRow("type 4, BOTH set with one true statement: a random pair as distractor")
        << 1 << 10
        << Script().poolInOrder(6).positive(4).falseFrom(2).falseFrom(3).falseFrom(4).inOrder(4).draw(4, 10).draw(1, 3).value(0.75).values
        << 4 << "TFFF" << 1 << "  BOTH B and D";
    // With five statements the fifth caption must be "E only", so nothing is drawn after the
    // shuffle.
    QTest::addRow("type 6, letter set: the true statement at E")
        << 1 << 10
        << Script().poolInOrder(6).positive(6).falseFrom(2).falseFrom(3).falseFrom(4).falseFrom(5).shuffle({4, 1, 2, 3, 4}).values
        << 6 << "FFFFT" << 5 << e;
    QTest::addRow("type 8, letter set: the true statement at B")
        << 1 << 10
        << Script().poolInOrder(6).positive(8).falseFrom(2).falseFrom(3).falseFrom(4).falseFrom(5).shuffle({1, 1, 2, 3, 4}).values
        << 8 << "FTFFF" << 2 << e;
    // Two true statements fix the caption by where the shuffle leaves them, so here too the script
    // ends with the shuffle.
    QTest::addRow("type 9, BOTH set: two true statements on A and B")
        << 1 << 10 << Script().poolInOrder(6).positive(9).falseFrom(2).falseFrom(3).inOrder(4).values
        << 9 << "TTFF" << 5 << "  BOTH A and B";
    QTest::addRow("type 10, BOTH set: two true statements on B and D")
        << 1 << 10 << Script().poolInOrder(6).positive(10).falseFrom(2).falseFrom(3).shuffle({2, 1, 3, 3}).values
        << 10 << "FTFT" << 5 << "  BOTH B and D";
    QTest::addRow("type 11, ALL set: four true statements")
        << 1 << 10 << Script().poolInOrder(6).allTrue().inOrder(4).values << 11 << "TTTT" << 5 << all;
    QTest::addRow("type 12, what is false: the false statement at E")
        << 1 << 10 << Script().poolInOrder(6).negative().falseFrom(2).inOrder(5).values << 12 << "TTTTF" << 5 << e;
    QTest::addRow("type 12, the false statement at C")
        << 1 << 10 << Script().poolInOrder(6).negative().falseFrom(2).shuffle({0, 1, 4, 3, 4}).values
        << 12 << "TTFTT" << 3 << e;
    QTest::addRow("type 100, NONE set: four false statements")
        << 1 << 10 << Script().poolInOrder(6).noneTrue().falseFrom(2).falseFrom(3).falseFrom(4).falseFrom(5).inOrder(4).values
        << 100 << "FFFF" << 5 << none;
    // The same draw of 20 among 21 makes a negative question at distribution 10, as the type 12
    // rows show. Here it does not, so the numbers for a positive question have to follow.
    QTest::addRow("distribution 20: the highest draw stays positive")
        << 1 << 20 << Script().poolInOrder(6).draw(20, 21).draw(0, 10).value(0.5).value(0.5)
                          .falseFrom(2).falseFrom(3).falseFrom(4).inOrder(4).draw(1, 10).values
        << 1 << "TFFF" << 1 << none;
    // Types 12 and 11 each show four true statements, and term 7 has three facts. The draw of 20
    // and the value 0.05 would lead to them with six facts; both are still consumed here, and the
    // question ends as the drawn type 1.
    QTest::addRow("three facts: neither negative nor type 11")
        << 7 << 10 << Script().poolInOrder(3).draw(20, 21).draw(0, 10).value(0.05).value(0.5)
                          .falseFrom(2).falseFrom(3).falseFrom(4).inOrder(4).draw(1, 10).values
        << 1 << "TFFF" << 1 << none;
    // Type 9 needs two true statements and term 8 has one. Type 5 makes do with one, which is why
    // four false statements and a shuffle of five are scripted.
    QTest::addRow("one fact: type 9 becomes 5")
        << 8 << 10 << Script().poolInOrder(1).positive(9).falseFrom(2).falseFrom(3).falseFrom(4).falseFrom(5).inOrder(5).values
        << 5 << "TFFFF" << 1 << e;
    // There is no poolInOrder step because an empty pool draws nothing. The numbers for a positive
    // type 1 are still used up before the question turns into type 100 with four false statements.
    QTest::addRow("a term without facts gets type 100")
        << 9 << 10 << Script().positive(1).falseFrom(2).falseFrom(3).falseFrom(4).falseFrom(5).inOrder(4).values
        << 100 << "FFFF" << 5 << none;
}

void tst_StatementQuestion::questionTypes()
{
    QFETCH(int, asked);
    QFETCH(int, distribution);
    QFETCH(QList<double>, draws);
    QFETCH(int, type);
    QFETCH(QString, truth);
    QFETCH(int, correct);
    QFETCH(QString, fifth);

    const TermDatabase db = biology();
    StatementOptions options;
    options.distribution = distribution;
    QuizState state;
    state.QuizTerm = asked;
    // Sets up the window of recent false statements in the state and has to run before the
    // question is built, because accepting a false statement reads and changes that window.
    resetRecentFalseStatements(state, db.TermCount, db, options);
    ScriptedRandom random(draws);

    BuildStatementPool(state, db, options, random);
    // Must be read between the two calls: building the pool sets FactsLeft and building the
    // question lowers it.
    const int factsBefore = state.FactsLeft;
    const StatementQuestion question = BuildStatementQuestion(state, db, options, random);

    QCOMPARE(question.QuestionType, type);
    QCOMPARE(pattern(question.statements), truth);
    QCOMPARE(question.CorrectChoice, correct);
    // The second pair of parentheses keeps the preprocessor from taking the commas of the template
    // and the list as separators of macro arguments.
    QCOMPARE(question.choices, (std::array<QString, 5>{"  A only", "  B only", "  C only", "  D only", fifth}));
    QCOMPARE(question.questionLine, type == 12 ? QStringLiteral("What is FALSE concerning %1?").arg(db.TermTable[asked].Term)
                                               : QStringLiteral("Which is/are DEFINITELY TRUE concerning %1?").arg(db.TermTable[asked].Term));
    // Only true statements use up facts of the asked term. Type 12 shows TTTTF, so FactsLeft falls
    // from 6 to 2; type 100 leaves it unchanged.
    QCOMPARE(state.FactsLeft, factsBefore - int(truth.count(QLatin1Char('T'))));
    QVERIFY(!question.notEnoughUniqueDefinitions);
    QVERIFY(!question.fewStatements);

    const QSet<QString> own = statementTexts(db.TermTable[asked], db, options);
    // Tested in both directions: a statement marked true must be a fact of the term, and one
    // marked false must not be.
    for (const StatementRecord &statement : question.statements)
        QCOMPARE(own.contains(statement.Text), statement.IsTrue);
    QVERIFY2(wrongAnswerReason(question).isEmpty(), qPrintable(wrongAnswerReason(question)));
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_StatementQuestion::classMatesGiveTheFalseStatementsFirst()
{
    const TermDatabase db = QuizFixture::database({
        term("Leaf", "Plants", {"makes food", "is green"}),
        term("Osmosis", "Cells", {"water moves"}),
        term("Root", "Plants", {"takes up water", "grows down"}),
        term("Stem", "Plants", {"holds leaves"}),
    });
    // Class mates Root and Stem: the first draw takes Stem's fact; the second lands on Stem
    // again, which has nothing more, and steps back to Root; the class is then used up, and the
    // all-terms draw lands on Root, which still has a second fact.
    ScriptedRandom random(Script().poolInOrder(2).positive(1).draw(1, 2).draw(1, 2).draw(2, 4).inOrder(4).draw(1, 10).values);
    StatementOptions options;
    QuizState state;
    state.QuizTerm = 1;
    resetRecentFalseStatements(state, 4, db, options);
    BuildStatementPool(state, db, options, random);
    const StatementQuestion question = BuildStatementQuestion(state, db, options, random);

    // Type 1 takes one true statement, so "is green" stays in the pool. The order shows the path
    // of the draws: Stem's fact, then Root's first and, through the all-terms draw, Root's second.
    QCOMPARE(question.statements, (Statements{{"makes food", true}, {"holds leaves", false}, {"takes up water", false}, {"grows down", false}}));
    QCOMPARE(question.CorrectChoice, 1);
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_StatementQuestion::notEnoughUniqueDefinitionsStopsAfterOnePass()
{
    const TermDatabase db = QuizFixture::database({term("Osmosis", "Cells", {"moves water", "needs no energy"})});
    // Type 6 wants four false statements; the one draw for the first finds none, and no
    // further pass is made for the other three.
    ScriptedRandom random(Script().poolInOrder(2).positive(6).draw(0, 1).inOrder(1).values);
    StatementOptions options;
    QuizState state;
    state.QuizTerm = 1;
    resetRecentFalseStatements(state, 1, db, options);
    BuildStatementPool(state, db, options, random);
    const StatementQuestion question = BuildStatementQuestion(state, db, options, random);

    // Two separate signals: the first says that the search for false statements came up short, the
    // second that the question has no more than three statements.
    QVERIFY(question.notEnoughUniqueDefinitions);
    QVERIFY(question.fewStatements);
    QCOMPARE(question.statements, (Statements{{"moves water", true}}));
    QCOMPARE(question.CorrectChoice, 1);
    // No statement E exists, so the fifth answer does not offer it.
    QCOMPARE(question.choices[4], QStringLiteral("  NONE of the above"));
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_StatementQuestion::tryFalseStatement_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<QStringList>("already");
    QTest::addColumn<QList<int>>("filter");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<QString>("accepted");

    // Stands for no filter at all. An empty list could not do so, since it would be a filter with
    // no subcategory checked.
    const QList<int> noFilter{-1};
    QTest::addRow("a fact of another term") << "a long walk" << QStringList{} << noFilter << false << true << "a long walk";
    QTest::addRow("one of the asked term's facts") << "a kind of race" << QStringList{} << noFilter << false << true << "";
    // The comparison uses the finished statement text, so extra spaces after the prefix don't make
    // a fact of the asked term look like a new one.
    QTest::addRow("the asked term's fact under another prefix")
        << ";O;   from Old English" << QStringList{} << noFilter << false << true << "";
    // The label is part of the statement: "Verb:  from Old English" differs from the term's own
    // "Origin:  from Old English" and is therefore accepted as false.
    QTest::addRow("the same words with another label are another statement")
        << ";V; from Old English" << QStringList{} << noFilter << false << true << "Verb:  from Old English";
    QTest::addRow("the asked term's class") << "Verbs" << QStringList{} << noFilter << false << true << "";
    QTest::addRow("empty") << "" << QStringList{} << noFilter << false << true << "";
    QTest::addRow("a prefix without text") << ";V; " << QStringList{} << noFilter << false << true << "";
    QTest::addRow("already among the statements")
        << "a long walk" << QStringList{"a long walk"} << noFilter << false << true << "";
    // A statement containing "Run" would point to the asked term. The comparison respects case,
    // which is why "to run fast" passes in the next row.
    QTest::addRow("holding the asked term's name") << "Run is a verb" << QStringList{} << noFilter << false << true << "";
    QTest::addRow("the name in another case gives nothing away")
        << "to run fast" << QStringList{} << noFilter << false << true << "to run fast";
    QTest::addRow("filter: a fact of a checked subcategory")
        << ";O; from Latin" << QStringList{} << QList<int>{0} << false << true << "Origin:  from Latin";
    QTest::addRow("filter: a fact of an unchecked subcategory")
        << ";V; to stroll" << QStringList{} << QList<int>{0} << false << true << "";
    QTest::addRow("filter: an untagged fact without Other") << "a long walk" << QStringList{} << QList<int>{0} << false << true << "";
    QTest::addRow("filter: an untagged fact with Other")
        << "a long walk" << QStringList{} << QList<int>{0} << true << true << "a long walk";
    // A fact with an empty prefix is not tagged with a checked subcategory, nor does it count as
    // untagged, so even Other doesn't let it through.
    QTest::addRow("filter: a prefix without codes is neither")
        << ";; a long walk" << QStringList{} << QList<int>{0} << true << true << "";
}

void tst_StatementQuestion::tryFalseStatement()
{
    QFETCH(QString, fact);
    QFETCH(QStringList, already);
    QFETCH(QList<int>, filter);
    QFETCH(bool, other);
    QFETCH(bool, labels);
    QFETCH(QString, accepted);

    const TermDatabase db = QuizFixture::database(
        {term("Run", "Verbs", {";V; to move fast", ";O; from Old English", "a kind of race"}), term("Walk", "Verbs", {"a long walk"})},
        subcategories);
    StatementOptions options;
    options.labelSubcategories = labels;
    if (filter != QList<int>{-1}) {
        options.allCategories = false;
        for (int k : filter)
            options.subcategoryChecked[k] = true;
    }
    options.otherChecked = other;

    QuizState state;
    state.QuizTerm = 1;
    resetRecentFalseStatements(state, 2, db, options);
    // The pool gets its own source of random numbers, since its order plays no part here and the
    // script below should cover the generator alone.
    QuizFixture::SequenceRandom poolRandom(1);
    BuildStatementPool(state, db, options, poolRandom);

    // An empty script: none of these facts is a recent repeat, so deciding on them must not draw a
    // number. If one were drawn, the exhausted() check at the end would fail.
    ScriptedRandom random;
    StatementGenerator generator(db, state, options, random);
    for (const QString &text : already)
        generator.addTrueStatement(text);
    // An empty expected text means that the fact is refused. The candidate is compared in either
    // case, so after a refusal it has to be empty and may not keep the refused text.
    QCOMPARE(generator.TryFalseStatement(fact), !accepted.isEmpty());
    QCOMPARE(generator.candidate(), accepted);
    QVERIFY(!random.exhausted());
}

void tst_StatementQuestion::recentFalseStatementsWindow()
{
    const TermDatabase db = QuizFixture::database({term("Run", "Verbs", {"a kind of race"})});
    const StatementOptions options;
    QuizState state;
    state.QuizTerm = 1;
    // A window of U = 2, entries 0 to 2.
    state.RecentFalseStatements = QStringList(3);
    QuizFixture::SequenceRandom poolRandom(1);
    BuildStatementPool(state, db, options, poolRandom);

    // A repeat survives a draw of at most 1 / U = 0.5.
    ScriptedRandom random({0.9, 0.4});
    StatementGenerator generator(db, state, options, random);
    QVERIFY(generator.TryFalseStatement(u"alpha"));
    QVERIFY(generator.TryFalseStatement(u"beta"));
    QCOMPARE(state.RecentFalseStatements, (QStringList{"alpha", "beta", ""}));
    QVERIFY2(!generator.TryFalseStatement(u"alpha"), "a repeat refused by the draw");
    QVERIFY2(generator.TryFalseStatement(u"alpha"), "a repeat let through by the draw");
    // A repeat that is let through is not entered a second time, so the window keeps its contents
    // and its order.
    QCOMPARE(state.RecentFalseStatements, (QStringList{"alpha", "beta", ""}));
    QCOMPARE(random.remaining(), 0);

    // A full window lets the oldest go.
    QVERIFY(generator.TryFalseStatement(u"gamma"));
    // "gamma" goes to the spare entry 2, then the entries move down by one and "alpha" drops out.
    // Entry 2 keeps its copy of the newest text, which is why "gamma" shows twice.
    QCOMPARE(state.RecentFalseStatements, (QStringList{"beta", "gamma", "gamma"}));
    // Both scripted numbers are used up by now, so a draw for "alpha" would run past the end of
    // the script and be caught by the last check.
    QVERIFY2(generator.TryFalseStatement(u"alpha"), "no longer recent: no draw");
    QCOMPARE(state.RecentFalseStatements, (QStringList{"gamma", "alpha", "alpha"}));
    QVERIFY(!random.exhausted());
}

void tst_StatementQuestion::falseStatementTextCount_data()
{
    QTest::addColumn<QList<TermRecord>>("terms");
    QTest::addColumn<QList<int>>("filter");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("count");

    const QList<int> noFilter{-1};
    // Three facts give 3: the class name "Verbs" is not counted. The row for Other shows the same,
    // although the pool of an asked term does take in the class there.
    QTest::addRow("every fact of every term")
        << QList<TermRecord>{term("Run", "Verbs", {"a race", "a series"}), term("Walk", "Verbs", {"a stroll"})}
        << noFilter << false << true << 3;
    QTest::addRow("a fact two terms share counts once")
        << QList<TermRecord>{term("Run", "Verbs", {"a race", "to move"}), term("Walk", "Verbs", {"to move"})}
        << noFilter << false << true << 2;
    QTest::addRow("labels tell the same words apart")
        << QList<TermRecord>{term("Run", "Verbs", {";V; to go"}), term("Walk", "Verbs", {";O; to go"})}
        << noFilter << false << true << 2;
    QTest::addRow("without labels they are one statement")
        << QList<TermRecord>{term("Run", "Verbs", {";V; to go"}), term("Walk", "Verbs", {";O; to go"})}
        << noFilter << false << false << 1;
    QTest::addRow("a prefix without text is no statement")
        << QList<TermRecord>{term("Run", "Verbs", {";V;  ", "a race"}), term("Nothing", "Verbs")}
        << noFilter << false << true << 1;
    // Index 1 is Verb. "to go" carries V and "Old Norse" carries O and V, so these two count; the
    // facts tagged O or U alone and the untagged one do not.
    QTest::addRow("the filter's subcategories only")
        << QList<TermRecord>{term("Run", "Verbs", {";V; to go", ";O; Old English", "a race"}),
                             term("Walk", "Verbs", {";OV; Old Norse", ";U; common"})}
        << QList<int>{1} << false << true << 2;
    QTest::addRow("Other lets the untagged facts through")
        << QList<TermRecord>{term("Run", "Verbs", {";V; to go", "a race"}), term("Walk", "Verbs", {"a stroll", ";U; common"})}
        << QList<int>{1} << true << true << 3;
}

// The recent false statements are counted against what the database can give: a window as
// long as that supply would refuse every statement as a repeat.
void tst_StatementQuestion::falseStatementTextCount()
{
    QFETCH(QList<TermRecord>, terms);
    QFETCH(QList<int>, filter);
    QFETCH(bool, other);
    QFETCH(bool, labels);
    QFETCH(int, count);

    const TermDatabase db = QuizFixture::database(terms, subcategories);
    StatementOptions options;
    options.labelSubcategories = labels;
    if (filter != QList<int>{-1}) {
        options.allCategories = false;
        for (int k : filter)
            options.subcategoryChecked[k] = true;
    }
    options.otherChecked = other;
    // The leading colons reach the free function; without them the name would mean this test slot.
    // The optional third argument is an upper limit, so a count of 3 comes back as 2.
    QCOMPARE(::falseStatementTextCount(db, options), count);
    QCOMPARE(::falseStatementTextCount(db, options, 2), qMin(count, 2));
}

void tst_StatementQuestion::factsBeyondTheHundredthAreNeverFalse()
{
    QStringList facts;
    for (int i = 1; i <= 150; ++i)
        facts.append(QStringLiteral("fact %1").arg(i));
    // "fact 150" belongs to both terms, so the other term could offer it as a false statement
    // although it is true of the asked one.
    const TermDatabase db = QuizFixture::database({term("Long", "Many", facts), term("Short", "Few", {"fact 150", "fact 151"})});
    const StatementOptions options;
    QuizState state;
    state.QuizTerm = 1;
    QuizFixture::SequenceRandom random(2);
    BuildStatementPool(state, db, options, random);
    // The pool holds 100 of the 150 facts, and its size of 102 includes the two entries that stand
    // before the facts.
    QCOMPARE(state.FactsLeft, 100);
    QCOMPARE(state.StatementPool.size(), 102);

    StatementGenerator generator(db, state, options, random);
    // Refused although the pool is too small to hold all the term's facts: what is true of the
    // asked term is decided by its full record. "fact 151" belongs to the other term alone and is
    // accepted.
    QVERIFY(!generator.TryFalseStatement(u"fact 150"));
    QVERIFY(generator.TryFalseStatement(u"fact 151"));
}

void tst_StatementQuestion::exhaustivePoolUsesEveryFactOnce()
{
    const TermDatabase db = biology();
    StatementOptions options;
    options.exhaustive = true;
    QuizState state;
    state.QuizOrder = {1, 2};
    // Both counts must match the length of QuizOrder. RemainingCount falls as terms are taken and,
    // together with FactsLeft, decides when the quiz ends.
    state.QuizSize = state.RemainingCount = 2;
    resetRecentFalseStatements(state, 2, db, options);
    QuizFixture::SequenceRandom random(3);

    const QSet<QString> osmosisFacts = statementTexts(db.TermTable[1], db, options);
    QSet<QString> used;
    QList<int> askedTerms;
    do {
        const int factsBefore = state.FactsLeft;
        const StatementQuestion question = NextStatementQuestion(state, db, options, random);
        askedTerms.append(state.QuizTerm);
        // In a do-while loop, continue jumps to the condition at the bottom, so the end of the
        // quiz is still tested for questions about term 2.
        if (state.QuizTerm != 1)
            continue;
        int trueCount = 0;
        for (const StatementRecord &statement : question.statements) {
            if (!statement.IsTrue)
                continue;
            ++trueCount;
            QVERIFY2(osmosisFacts.contains(statement.Text), qPrintable(statement.Text));
            QVERIFY2(!used.contains(statement.Text), qPrintable("used twice: " + statement.Text));
            used.insert(statement.Text);
        }
        // Left out for the first question, because the pool is built inside that call and the
        // value read before it says nothing about the term's facts.
        if (askedTerms.size() > 1)
            QCOMPARE(state.FactsLeft, factsBefore - trueCount);
    } while (hasNextQuestion(state, true) && askedTerms.size() < 100);

    QCOMPARE(used, osmosisFacts);
    // Then the last term taken, also until its facts are used up.
    const int firstOfLast = int(askedTerms.indexOf(2));
    // Rules out two cases at once: -1 would mean that term 2 was not asked at all, and 0 that it
    // came before term 1. The two comparisons below then demand one unbroken run of each term.
    QVERIFY(firstOfLast > 0);
    QCOMPARE(askedTerms.mid(0, firstOfLast), QList<int>(firstOfLast, 1));
    QCOMPARE(askedTerms.mid(firstOfLast), QList<int>(askedTerms.size() - firstOfLast, 2));
    QCOMPARE(state.RemainingCount, 0);
    QCOMPARE(state.FactsLeft, 0);
    QCOMPARE(state.QuestionNumber, askedTerms.size());
}

void tst_StatementQuestion::eachQuestionTakesTheNextTerm()
{
    const TermDatabase db = biology();
    const StatementOptions options;
    QuizState state;
    state.QuizOrder = {6, 3};
    state.QuizSize = 2;
    QuizFixture::SequenceRandom random(4);
    QList<int> asked;
    // One question more than there are terms in the order, so the third has to start again with
    // term 6. QuestionNumber keeps counting across that restart.
    for (int i = 0; i < 3; ++i) {
        NextStatementQuestion(state, db, options, random);
        asked.append(state.QuizTerm);
    }
    QCOMPARE(asked, (QList<int>{6, 3, 6}));
    QCOMPARE(state.QuestionNumber, 3);
}

void tst_StatementQuestion::smallDatabases_data()
{
    QTest::addColumn<QList<TermRecord>>("terms");

    QTest::addRow("1 term of six facts") << QList<TermRecord>{term("Osmosis", "Cells", {"a", "b", "c", "d", "e", "f"})};
    QTest::addRow("2 terms of one fact") << QList<TermRecord>{term("Osmosis", "Cells", {"a"}), term("Mitosis", "Cells", {"b"})};
    // Each fact of one term is also true of the other, so no false statement exists at all and the
    // questions must manage with true ones.
    QTest::addRow("2 terms sharing their facts")
        << QList<TermRecord>{term("Osmosis", "Cells", {"a", "b", "c", "d"}), term("Mitosis", "Division", {"d", "c", "b", "a"})};
    QTest::addRow("4 terms of one fact, one class")
        << QList<TermRecord>{term("W", "C", {"a"}), term("X", "C", {"b"}), term("Y", "C", {"c"}), term("Z", "C", {"d"})};
    QTest::addRow("4 terms, one without facts, one of five")
        << QList<TermRecord>{term("W", "C", {"a", "b", "c", "d", "e"}), term("X", "D"), term("Y", "C", {"c", "g"}), term("Z", "E", {"h"})};
    // Asked about X, the statement "X and Y" is barred because it names the term. A term's own
    // facts may name it, as "Y" does for the term Y, since they appear as true statements.
    QTest::addRow("4 terms whose facts name each other")
        << QList<TermRecord>{term("W", "C", {"X and Y", "b", "c", "d"}), term("X", "C", {"W or Z"}), term("Y", "C", {"W", "Y"}), term("Z", "C", {"Z", "X"})};
}

void tst_StatementQuestion::smallDatabases()
{
    QFETCH(QList<TermRecord>, terms);
    const TermDatabase db = QuizFixture::database(terms);
    QuizFixture::SequenceRandom random(9);

    for (bool exhaustive : {false, true}) {
        StatementOptions options;
        options.exhaustive = exhaustive;
        QuizState state;
        state.QuizOrder = quizPool(db, ClassChoice::allClasses(), {});
        state.QuizSize = state.RemainingCount = db.TermCount;
        resetRecentFalseStatements(state, db.TermCount, db, options);
        for (int question = 0; question < 300; ++question) {
            // Runs through the distributions 0 to 20 again and again, so each database meets the
            // full range from mostly negative to positive questions.
            options.distribution = question % 21;
            // The loop does not ask hasNextQuestion, so the count is filled up again to let an
            // exhaustive quiz go on for 300 questions.
            if (exhaustive && state.RemainingCount == 0)
                state.RemainingCount = db.TermCount;
            const StatementQuestion q = NextStatementQuestion(state, db, options, random);
            const QSet<QString> own = statementTexts(db.TermTable[state.QuizTerm], db, options);
            QSet<QString> seen;
            for (const StatementRecord &statement : q.statements) {
                QVERIFY(!statement.Text.isEmpty());
                QVERIFY2(!seen.contains(statement.Text), qPrintable("twice: " + statement.Text));
                seen.insert(statement.Text);
                QCOMPARE(own.contains(statement.Text), statement.IsTrue);
                // Applies to false statements alone, because a true one may contain the term's
                // name in these databases.
                if (!statement.IsTrue)
                    QVERIFY(!statement.Text.contains(db.TermTable[state.QuizTerm].Term));
            }
            // Compared in both directions, so the flag must be set with three statements or fewer
            // and must stay unset with four or five.
            QCOMPARE(q.fewStatements, q.statements.size() <= 3);
            QVERIFY2(wrongAnswerReason(q).isEmpty(),
                     qPrintable(QStringLiteral("type %1: %2").arg(q.QuestionType).arg(wrongAnswerReason(q))));
            QVERIFY2(unprintedLetterReason(q).isEmpty(),
                     qPrintable(QStringLiteral("type %1: %2").arg(q.QuestionType).arg(unprintedLetterReason(q))));
        }
    }
}

// Creates a main function that runs the tests without a GUI application. The moc file below has to
// be included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_StatementQuestion)
#include "tst_statementquestion.moc"
