#include "quiz/quizorder.h"
#include "quiz/statementpool.h"
#include "quiz/statementquestion.h"
#include "quiz/termchoices.h"

#include "platform/random.h"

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

// The largest database the program accepts: 1000 terms of 100 facts each, in 17 classes, a
// third of the facts tagged with one of four subcategories. With `sameFacts` every term holds
// the same facts, so no term can give another a false statement.
TermDatabase largestDatabase(bool sameFacts)
{
    TermDatabase db;
    db.SubcategoryTable = {{"Function", 'F'}, {"Origin", 'O'}, {"Usage", 'U'}, {"Grammar", 'G'}};
    db.HasSubcategories = true;
    const QString codes = QStringLiteral("FOUG");
    for (int t = 1; t <= TermDatabase::TermLimit; ++t) {
        TermRecord &term = db.TermTable[t];
        term.Term = QStringLiteral("term number %1").arg(t);
        term.Class = QStringLiteral("Chapter %1").arg(t % 17);
        QStringList facts;
        for (int f = 1; f <= 100; ++f) {
            QString fact = sameFacts ? QStringLiteral("fact %1 shared by every term of the list").arg(f)
                                     : QStringLiteral("fact %1 of term %2, told in some forty letters").arg(f).arg(t);
            if (f % 3 == 0)
                fact.prepend(QStringLiteral(";%1; ").arg(codes[f % codes.size()]));
            facts.append(fact);
        }
        term.Fact1 = facts[0];
        term.Fact2 = facts[1];
        term.FactTail = facts.mid(2).join(QLatin1Char('\\'));
        term.LineCount = 1 + int(facts.size());
    }
    db.TermCount = TermDatabase::TermLimit;
    return db;
}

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
    resetRecentFalseStatements(quiz, quiz.QuizSize, options.filterActive(db));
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
BENCHMARK(BM_TermChoices)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
