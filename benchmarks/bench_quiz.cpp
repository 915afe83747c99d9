#include "core/quiz/quizorder.h"
#include "core/quiz/statementpool.h"
#include "core/quiz/statementquestion.h"
#include "core/quiz/termchoices.h"

#include "core/platform/random.h"

#include "largestdatabase.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <random>

namespace {

class BenchRandom : public Random
{
public:
    double next() override { return double(m_engine() >> 8) / double(1 << 24); }
    void reseed() override {}

private:
    std::mt19937 m_engine{20240};
};

const TermDatabase &database()
{
    static const TermDatabase db = largestDatabase(false);
    return db;
}

// One statement question after another, each about a new term: its pool, then the question.
void runStatementQuestions(benchmark::State &state, const TermDatabase &db, const StatementOptions &options)
{
    BenchRandom random;
    QuizState quiz;
    quiz.QuizOrder = BuildQuizOrder(db, ClassChoice::allClasses(), {}, random);
    quiz.QuizSize = int(quiz.QuizOrder.size());
    resetRecentFalseStatements(quiz, quiz.QuizSize, db, options);
    for (auto _ : state) {
        StatementQuestion question = NextStatementQuestion(quiz, db, options, random);
        benchmark::DoNotOptimize(question.CorrectChoice);
    }
}

void BM_StatementQuestion(benchmark::State &state)
{
    runStatementQuestions(state, database(), StatementOptions{});
}

void BM_StatementQuestionUnderFilter(benchmark::State &state)
{
    StatementOptions options;
    options.allCategories = false;
    options.subcategoryChecked[1] = true;
    runStatementQuestions(state, database(), options);
}

// The bounded worst case: every fact of every term is tried and refused before the question
// goes on without false statements.
void BM_StatementQuestionNoFalseStatementLeft(benchmark::State &state)
{
    static const TermDatabase db = largestDatabase(true);
    StatementOptions options;
    runStatementQuestions(state, db, options);
}

// The start of a statement quiz or test file: the window of recent false statements is sized
// from the different statements of the whole database, counted once.
void BM_RecentFalseStatementsWindow(benchmark::State &state)
{
    const TermDatabase &db = database();
    const StatementOptions options;
    QuizState quiz;
    for (auto _ : state) {
        resetRecentFalseStatements(quiz, db.TermCount, db, options);
        benchmark::DoNotOptimize(quiz.RecentFalseStatements.size());
    }
}

void BM_TermChoices(benchmark::State &state)
{
    const TermDatabase &db = database();
    BenchRandom random;
    int asked = 0;
    for (auto _ : state) {
        asked = asked % db.TermCount + 1;
        TermChoices choices = BuildTermChoices(db, asked, true, random);
        benchmark::DoNotOptimize(choices.CorrectChoice);
    }
}

}

BENCHMARK(BM_StatementQuestion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatementQuestionUnderFilter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatementQuestionNoFalseStatementLeft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecentFalseStatementsWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermChoices)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
