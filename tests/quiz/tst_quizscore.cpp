/*
 * Checks the quiz's scoring functions on their own, with no quiz running: a percentage turned into
 * a grade, counts of right and wrong answers turned into score and grade labels, and a quiz state
 * turned into the done, to-go and bar figures. The _data functions fill tables, and the test
 * function of the matching name runs once for each row, fetching its columns by name. A row's
 * values are streamed in the order in which the columns were added, so the two must change
 * together.
 */
#include "core/quiz/quizscore.h"

#include <QTest>

class tst_QuizScore : public QObject
{
    Q_OBJECT

private slots:
    void gradeOf_data();
    void gradeOf();
    void score_data();
    void score();
    void nothingAnswered();
    void progress_data();
    void progress();
};

void tst_QuizScore::gradeOf_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("grade");

    // Each grade appears with both ends of its range, so a limit moved by one point fails a row:
    // 93 and 97 are A, while 92 is A- and 98 is A+.
    const QList<std::pair<int, const char *>> rows{
        {100, "A+"}, {98, "A+"}, {97, "A"}, {93, "A"}, {92, "A-"}, {90, "A-"}, {89, "B+"}, {88, "B+"},
        {87, "B"}, {83, "B"}, {82, "B-"}, {80, "B-"}, {79, "C+"}, {78, "C+"}, {77, "C"}, {73, "C"},
        {72, "C-"}, {70, "C-"}, {69, "D+"}, {68, "D+"}, {67, "D"}, {63, "D"}, {62, "D-"}, {60, "D-"},
        {59, "F+"}, {58, "F+"}, {57, "F"}, {50, "F"}, {49, "F-"}, {20, "F-"}, {19, "F- -"}, {0, "F- -"},
    };
    for (const auto &[score, grade] : rows)
        QTest::addRow("%d gives %s", score, grade) << score << QString::fromLatin1(grade);
}

void tst_QuizScore::gradeOf()
{
    QFETCH(int, score);
    QFETCH(QString, grade);
    QCOMPARE(GradeOf(score), grade);
}

void tst_QuizScore::score_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grade");

    // The grade follows the rounded score: 87.5 becomes 88, the lowest B+, where cutting it to 87
    // would give B.
    QTest::addRow("7 of 8 is 87.5, a half rounded up") << 7 << 1 << "88" << "B+";
    QTest::addRow("13 of 15 is 86.67") << 13 << 2 << "87" << "B";
    QTest::addRow("1 of 8 is 12.5") << 1 << 7 << "13" << "F- -";
    QTest::addRow("1 of 4") << 1 << 3 << "25" << "F-";
    QTest::addRow("none right") << 0 << 5 << "0" << "F- -";
    QTest::addRow("29 of 30 is 96.67") << 29 << 1 << "97" << "A";
    QTest::addRow("49 of 50") << 49 << 1 << "98" << "A+";
    QTest::addRow("all right") << 12 << 0 << "100" << "A+";
    QTest::addRow("1 of 2") << 1 << 1 << "50" << "F";
    QTest::addRow("2 of 3 is 66.67") << 2 << 1 << "67" << "D";
    // 100 * (23 / 40) comes out of binary floating point as 57.49999999999999.
    QTest::addRow("23 of 40 is 57.5, a half that binary arithmetic misses") << 23 << 17 << "58" << "F+";
    QTest::addRow("a long quiz does not overflow") << 2000000 << 1000000 << "67" << "D";
}

void tst_QuizScore::score()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, text);
    QFETCH(QString, grade);
    QCOMPARE(ScoreText(right, wrong), text);
    QCOMPARE(finalScoreLabel(right, wrong), text + QLatin1Char('%'));
    QCOMPARE(finalGradeLabel(right, wrong), grade);
}

void tst_QuizScore::nothingAnswered()
{
    // With nothing answered there is no total to divide by, so both labels say N/A. That differs
    // from five wrong answers, which score 0%.
    QCOMPARE(finalScoreLabel(0, 0), QStringLiteral("N/A"));
    QCOMPARE(finalGradeLabel(0, 0), QStringLiteral("N/A"));
}

void tst_QuizScore::progress_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quizSize");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("factsLeft");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("toGo");
    QTest::addColumn<int>("filled");

    const int questions = int(ProgressKind::Questions);
    const int exhaustive = int(ProgressKind::ExhaustiveTerms);
    const int testFile = int(ProgressKind::TestFile);
    QTest::addRow("start of a 10-question quiz") << questions << 10 << 0 << 0 << 1 << 0 << 0 << 200 << true << 0 << 10 << 0;
    QTest::addRow("4 of 10 answered fill 40 per cent") << questions << 10 << 3 << 1 << 5 << 0 << 0 << 200 << true << 4 << 6 << 80;
    // 250 * 1 / 3 is 83.33, so 83 pixels are filled.
    QTest::addRow("the filled width is rounded down") << questions << 3 << 1 << 0 << 1 << 0 << 0 << 250 << true << 1 << 2 << 83;
    QTest::addRow("a quiz of size 0 paints no bar") << questions << 0 << 0 << 0 << 0 << 0 << 0 << 200 << true << 0 << 0 << 0;
    // Two facts of the current term are still to be asked, so no progress is returned. The last
    // three columns are then never read.
    QTest::addRow("exhaustive quiz inside a term keeps the display")
        << exhaustive << 5 << 4 << 2 << 6 << 3 << 2 << 200 << false << 0 << 0 << 0;
    // Done is 5 - 3 = 2 terms, although six questions were answered, and the bar fills 200 * 2 / 5
    // = 80.
    QTest::addRow("exhaustive quiz counts terms, not questions")
        << exhaustive << 5 << 4 << 2 << 6 << 3 << 0 << 200 << true << 2 << 3 << 80;
    QTest::addRow("test file counts questions written") << testFile << 10 << 0 << 0 << 3 << 7 << 4 << 200 << true << 3 << 7 << 60;
    // Done follows the question number and to go follows the remaining count. Neither is worked
    // out from the size, which would give 10 here.
    QTest::addRow("test file before its first question") << testFile << 10 << 0 << 0 << 0 << 0 << 0 << 200 << true << 0 << 0 << 0;
}

void tst_QuizScore::progress()
{
    QFETCH(int, kind);
    QFETCH(int, barWidth);
    QFETCH(bool, changes);
    QuizState state;
    QFETCH(int, quizSize);
    state.QuizSize = quizSize;
    QFETCH(int, right);
    state.RightCount = right;
    QFETCH(int, wrong);
    state.WrongCount = wrong;
    QFETCH(int, questionNumber);
    state.QuestionNumber = questionNumber;
    QFETCH(int, remaining);
    state.RemainingCount = remaining;
    QFETCH(int, factsLeft);
    state.FactsLeft = factsLeft;

    const std::optional<QuizProgress> progress = progressOf(state, ProgressKind(kind), barWidth);
    // Compared before the value is read: a row that expects no change returns below without
    // touching the empty optional.
    QCOMPARE(progress.has_value(), changes);
    if (!changes)
        return;
    QFETCH(int, done);
    QFETCH(int, toGo);
    QFETCH(int, filled);
    QCOMPARE(*progress, (QuizProgress{done, toGo, filled}));
}

QTEST_GUILESS_MAIN(tst_QuizScore)
#include "tst_quizscore.moc"
