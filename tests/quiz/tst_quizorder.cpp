/*
 * Tests the plain quiz functions without a window: which terms a quiz draws from, the order they
 * are asked in, how many questions there are, and when the quiz ends. The functions take a term
 * database, a QuizState or simple values, and random numbers come from scripted sources, so
 * expected orders can be worked out by hand. Most tests take their cases from a table in the
 * matching _data slot. Term numbers start at 1 throughout and index TermTable directly.
 */
#include "core/quiz/quizorder.h"
#include "core/quiz/statementpool.h"

#include "quizfixture.h"
#include "support/scriptedrandom.h"

#include <QTest>

#include <algorithm>

using QuizFixture::pick;
using QuizFixture::term;

// QTest runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Renaming one of a pair without the other breaks the link.
class tst_QuizOrder : public QObject
{
    Q_OBJECT

private slots:
    void clearQuizMarks();
    void quizPool_data();
    void quizPool();
    void buildQuizOrder_data();
    void buildQuizOrder();
    void everyTermOnceWhateverTheDraws();
    void clampQuizSize_data();
    void clampQuizSize();
    void sameClassListKeepsToTheFirstHundredPositions();
    void hasNextQuestion_data();
    void hasNextQuestion();
    void aTermMissedOnceStaysMissed();
    void recentFalseStatementsLimit_data();
    void recentFalseStatementsLimit();
};

namespace {

// Seven terms in three classes, the classes mixed through the table.
TermDatabase sevenTerms()
{
    // The position in this list is the term number the tests expect. Cells holds 1 and 6, Division
    // 2, 4 and 7, Plants 3 and 5, so inserting or moving a term changes the expected lists below.
    return QuizFixture::database({
        term("Osmosis", "Cells"), term("Mitosis", "Division"), term("Xylem", "Plants"), term("Meiosis", "Division"),
        term("Phloem", "Plants"), term("Vacuole", "Cells"), term("Cytokinesis", "Division"),
    });
}

}

void tst_QuizOrder::clearQuizMarks()
{
    TermDatabase db = sevenTerms();
    // Both nonzero marks are set, including one on the last term, so a loop that stops one short
    // of TermCount would be noticed.
    db.TermTable[1].QuizMark = 1;
    db.TermTable[4].QuizMark = 2;
    db.TermTable[7].QuizMark = 2;
    ClearQuizMarks(db);
    for (int i = 1; i <= db.TermCount; ++i)
        QCOMPARE(db.TermTable[i].QuizMark, 0);
}

void tst_QuizOrder::quizPool_data()
{
    QTest::addColumn<ClassChoice>("choice");
    QTest::addColumn<QStringList>("combination");
    QTest::addColumn<QList<int>>("pool");

    QTest::addRow("all classes: every term in table order")
        << ClassChoice::allClasses() << QStringList{} << QList<int>{1, 2, 3, 4, 5, 6, 7};
    QTest::addRow("one class") << ClassChoice::singleClass("Division") << QStringList{} << QList<int>{2, 4, 7};
    QTest::addRow("a class is compared with its case")
        << ClassChoice::singleClass("division") << QStringList{} << QList<int>{};
    // Plants has 3 and 5 and Cells has 1 and 6. Grouping by the order of the combination would
    // give 3, 5, 1, 6, while the expected list is sorted by term number.
    QTest::addRow("a combination keeps table order, not the order of its classes")
        << ClassChoice::combination() << QStringList{"Plants", "Cells"} << QList<int>{1, 3, 5, 6};
    QTest::addRow("an empty combination has no term") << ClassChoice::combination() << QStringList{} << QList<int>{};
}

void tst_QuizOrder::quizPool()
{
    QFETCH(ClassChoice, choice);
    QFETCH(QStringList, combination);
    QFETCH(QList<int>, pool);
    // The :: is needed because the slot has the same name as the function under test. Without it
    // the name would resolve to the slot itself. The other slots named after their function do the
    // same.
    QCOMPARE(::quizPool(sevenTerms(), choice, combination), pool);
}

void tst_QuizOrder::buildQuizOrder_data()
{
    QTest::addColumn<ClassChoice>("choice");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("order");

    // Entry i trades places with entry floor(random * n), one pass.
    QTest::addRow("each entry swapped with a drawn one")
        << ClassChoice::singleClass("Division") << QList<double>{pick(2, 3), pick(2, 3), pick(0, 3)} << QList<int>{4, 2, 7};
    // With a draw of 0 entry i always trades with the front. 1 2 3 becomes 2 1 3, then 3 1 2, and
    // so on until 7 stands first and the rest follow in order.
    QTest::addRow("draws of 0 rotate the pool")
        << ClassChoice::allClasses() << QList<double>(7, 0.0) << QList<int>{7, 1, 2, 3, 4, 5, 6};
    QTest::addRow("each entry drawn onto itself keeps the order")
        << ClassChoice::allClasses()
        << QList<double>{pick(0, 7), pick(1, 7), pick(2, 7), pick(3, 7), pick(4, 7), pick(5, 7), pick(6, 7)}
        << QList<int>{1, 2, 3, 4, 5, 6, 7};
    // The pool is 1 3 5 6. Swapping entry 0 with 2 gives 5 3 1 6, entry 1 with 3 gives 5 6 1 3,
    // entry 2 with 0 gives 1 6 5 3, and entry 3 stays where it is.
    QTest::addRow("a pass over four") << ClassChoice::combination()
                                      << QList<double>{pick(2, 4), pick(3, 4), pick(0, 4), pick(3, 4)}
                                      << QList<int>{1, 6, 5, 3};
    QTest::addRow("an empty pool draws nothing") << ClassChoice::singleClass("Nothing") << QList<double>{} << QList<int>{};
}

void tst_QuizOrder::buildQuizOrder()
{
    QFETCH(ClassChoice, choice);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, order);
    ScriptedRandom random(draws);
    // The combination is passed for every row, yet it affects the pool just where the choice is a
    // combination; the single class rows still expect their own class.
    QCOMPARE(BuildQuizOrder(sevenTerms(), choice, {"Plants", "Cells"}, random), order);
    // Checked together with the next line, this pins the number of draws to one per pool entry,
    // the last included, even when it trades places with itself.
    QCOMPARE(random.remaining(), 0);
    QVERIFY(!random.exhausted());
}

void tst_QuizOrder::everyTermOnceWhateverTheDraws()
{
    const TermDatabase db = sevenTerms();
    QuizFixture::SequenceRandom random(7);
    QSet<QList<int>> orders;
    for (int quiz = 0; quiz < 200; ++quiz) {
        QList<int> order = BuildQuizOrder(db, ClassChoice::allClasses(), {}, random);
        // The order goes into the set before the sort below, which would otherwise turn every quiz
        // into the same list.
        orders.insert(order);
        std::sort(order.begin(), order.end());
        QCOMPARE(order, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    }
    QVERIFY2(orders.size() > 100, "quizzes in a row should ask in different orders");
}

void tst_QuizOrder::clampQuizSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("size");

    QTest::addRow("the full count") << "7" << 7 << 7;
    QTest::addRow("a smaller size stays") << "3" << 7 << 3;
    QTest::addRow("a larger size is cut to the count") << "25" << 7 << 7;
    QTest::addRow("0 becomes 1") << "0" << 7 << 1;
    QTest::addRow("the absolute value") << "-4" << 7 << 4;
    QTest::addRow("empty counts as below 1") << "" << 7 << 1;
    QTest::addRow("pasted text counts as below 1") << "ten" << 7 << 1;
    // The number does not fit an int. It must still count as too large and give 7, not be treated
    // like unreadable text, which gives 1.
    QTest::addRow("digits beyond any number exceed the count") << "123456789012345678901234567890" << 7 << 7;
}

void tst_QuizOrder::clampQuizSize()
{
    QFETCH(QString, typed);
    QFETCH(int, available);
    QFETCH(int, size);
    QCOMPARE(::clampQuizSize(typed, available), size);
}

void tst_QuizOrder::sameClassListKeepsToTheFirstHundredPositions()
{
    QList<TermRecord> terms;
    for (int i = 1; i <= 300; ++i)
        terms.append(term(QStringLiteral("t%1").arg(i), i % 2 ? QStringLiteral("Odd") : QStringLiteral("even")));
    const TermDatabase db = QuizFixture::database(terms);

    QList<int> expected;
    // Term 1 is the asked term and is left out, and 99 is the last odd number within the first
    // hundred, so 49 terms are expected.
    for (int i = 3; i <= 99; i += 2)
        expected.append(i);
    QCOMPARE(sameClassList(db, 1), expected);
    // The asked term need not be among the first hundred itself.
    expected.prepend(1);
    QCOMPARE(sameClassList(db, 201), expected);

    QList<TermRecord> oneClass(150, term("x", "All"));
    const QList<int> list = sameClassList(QuizFixture::database(oneClass), 1);
    // Of 150 terms in one class, positions 1 to 100 are looked at and the asked term 1 is dropped,
    // which leaves 2 to 100.
    QCOMPARE(list.size(), 99);
    QCOMPARE(list.first(), 2);
    QCOMPARE(list.last(), 100);
}

void tst_QuizOrder::hasNextQuestion_data()
{
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("quizSize");
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("orderSize");
    QTest::addColumn<int>("factsLeft");
    QTest::addColumn<bool>("next");

    QTest::addRow("questions to go") << false << 5 << 4 << 0 << 7 << 0 << true;
    QTest::addRow("the last question was answered") << false << 5 << 5 << 0 << 7 << 0 << false;
    // The order holds 7 terms while the size says 9, so the shorter of the two ends the quiz.
    QTest::addRow("never beyond the order") << false << 9 << 7 << 0 << 7 << 0 << false;
    QTest::addRow("facts left do not extend a quiz of questions") << false << 5 << 5 << 0 << 7 << 3 << false;
    // Question 12 lies far beyond the size of 5. An exhaustive quiz goes by the terms and facts
    // left, not by the question number.
    QTest::addRow("exhaustive: terms remain") << true << 5 << 12 << 1 << 7 << 0 << true;
    QTest::addRow("exhaustive: the last term was taken and used up") << true << 5 << 3 << 0 << 7 << 0 << false;
    QTest::addRow("exhaustive: the last term taken has facts left") << true << 5 << 3 << 0 << 7 << 2 << true;
}

void tst_QuizOrder::hasNextQuestion()
{
    QFETCH(bool, exhaustive);
    QuizState state;
    QFETCH(int, quizSize);
    state.QuizSize = quizSize;
    QFETCH(int, questionNumber);
    state.QuestionNumber = questionNumber;
    QFETCH(int, remaining);
    state.RemainingCount = remaining;
    QFETCH(int, orderSize);
    state.QuizOrder = QList<int>(orderSize, 1);
    QFETCH(int, factsLeft);
    state.FactsLeft = factsLeft;
    QFETCH(bool, next);
    QCOMPARE(::hasNextQuestion(state, exhaustive), next);
}

void tst_QuizOrder::aTermMissedOnceStaysMissed()
{
    TermDatabase db = sevenTerms();
    QuizState state;
    state.QuizOrder = {3, 5};
    QCOMPARE(takeNextQuizTerm(state), 3);
    // recordAnswer gets no term number; it marks the term taken last. The wrong answer sets mark
    // 2, and the right one after it raises RightCount but must not lower the mark to 1.
    recordAnswer(state, db, false);
    recordAnswer(state, db, true);
    QCOMPARE(db.TermTable[3].QuizMark, 2);
    QCOMPARE(takeNextQuizTerm(state), 5);
    recordAnswer(state, db, true);
    QCOMPARE(db.TermTable[5].QuizMark, 1);
    QCOMPARE(state.QuestionNumber, 2);
    QCOMPARE(state.RightCount, 2);
    QCOMPARE(state.WrongCount, 1);
}

void tst_QuizOrder::recentFalseStatementsLimit_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("limit");

    QTest::addRow("the available count") << 12 << false << 40 << 12;
    QTest::addRow("a fifth under the filter") << 10 << true << 40 << 2;
    QTest::addRow("1.4 rounds down") << 7 << true << 40 << 1;
    QTest::addRow("1.6 rounds up") << 8 << true << 40 << 2;
    QTest::addRow("0.4 leaves no window") << 2 << true << 40 << 0;
    // A word list: one fact a term. Five stay outside the window: four false statements and
    // the asked term's own fact.
    QTest::addRow("one fact a term") << 44 << false << 44 << 39;
    QTest::addRow("exactly five more facts than terms") << 12 << false << 17 << 12;
    // A fifth of 50 would be 10, but 12 facts less the 5 kept outside leave 7, and the smaller
    // value wins.
    QTest::addRow("few facts under the filter") << 50 << true << 12 << 7;
    QTest::addRow("five facts leave no window") << 3 << false << 5 << 0;
    QTest::addRow("fewer than five facts leave no window") << 3 << false << 3 << 0;
}

void tst_QuizOrder::recentFalseStatementsLimit()
{
    QFETCH(int, available);
    QFETCH(bool, filter);
    QFETCH(int, texts);
    QFETCH(int, limit);
    QCOMPARE(::recentFalseStatementsLimit(available, filter, texts), limit);
}

// No widgets are used here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(tst_QuizOrder)
#include "tst_quizorder.moc"
