/*
 * Times judging typed answers, preparing the terms of a database and marking a typo, on generated
 * data with fixed seeds so that runs can be compared. fixture() builds the shared database once,
 * answers() derives from it a list of positions with typed texts, and the benchmarks step round
 * that list. The lists are made before the timed loops, so making them is not counted. The anagram
 * benchmark has a database of its own and mistypes its answers inside the loop.
 */
#include "core/quiz/answermarks.h"
#include "core/quiz/answerterms.h"
#include "core/quiz/fillinanswercheck.h"
#include "core/database/termdatabase.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <random>
#include <vector>

// The fill-in answer check against a database of 1000 terms of 3 to 64 characters, beside a
// plain QString::compare of the same texts as the floor.
namespace {

constexpr int MostLength = 64;

// Words of a made-up language, some with accents, digits or optional words in parentheses,
// of 3 to 64 characters.
QString madeUpTerm(std::mt19937 &random, int length)
{
    static const QStringList syllables{"ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "pé", "zu", "dan", "ber",
                                       "ol", "ië", "mor", "ça", "ti", "gra", "ul", "fe", "hø", "st", "ne", "qua"};
    QString term;
    while (term.size() < length) {
        if (!term.isEmpty() && random() % 4 == 0)
            term += u' ';
        term += syllables[qsizetype(random() % std::uint32_t(syllables.size()))];
    }
    // The loop can overshoot by part of a syllable. The cut gives the exact size that answers()
    // selects by, and a blank left at the end by the cut becomes a letter.
    term.truncate(length);
    if (term.endsWith(u' '))
        term.back() = u'a';
    // Both replacements put four characters in place of four, so the length stays: "kalo" at the
    // start becomes "(ka)". From 13 characters on, the first four and the last four cannot
    // overlap.
    if (length > 12 && random() % 8 == 0)
        term.replace(0, 4, QStringLiteral("(%1)").arg(term.left(2)));
    if (length > 8 && random() % 10 == 0)
        term.replace(length - 4, 4, QString::number(1000 + random() % 999));
    return term;
}

struct Fixture
{
    TermDatabase database;
    // Positions of the terms asked, spread over every length.
    std::vector<int> asked;
};

const Fixture &fixture()
{
    static const Fixture built = [] {
        Fixture f;
        std::mt19937 random(2024);
        for (int position = 1; position <= TermDatabase::TermLimit; ++position) {
            // Lengths grow with the position, jitter by 0 to 6 and wrap within 3 to 64. With 1000
            // terms, position 500 gives 30 plus the jitter, so 33 to 39; position 999 with a
            // jitter of 2 reaches 62, wraps to 0 and gives 3.
            const int length = 3 + (position * 61 / TermDatabase::TermLimit + int(random() % 7)) % (MostLength - 2);
            // Each fiftieth term has the full 64 characters, so a list restricted to that length
            // cannot be empty.
            f.database.TermTable[position].Term = madeUpTerm(random, position % 50 == 0 ? MostLength : length);
            f.database.TermTable[position].Class = QStringLiteral("Words");
        }
        f.database.TermCount = TermDatabase::TermLimit;
        for (int position = 7; position <= TermDatabase::TermLimit; position += 13)
            f.asked.push_back(position);
        return f;
    }();
    return built;
}

// The values travel as benchmark arguments: TYPED_ARGS turns them into numbers and the benchmarks
// cast them back. Their order therefore sets the numbers in the report, where Typo is 3.
enum class Typed { Exact, Case, Accents, Typo, Wrong };

// What a learner types for `term`.
QString typedFor(const QString &term, Typed typed, std::mt19937 &random)
{
    switch (typed) {
    case Typed::Exact:
        return term;
    case Typed::Case:
        return term.toUpper();
    case Typed::Accents:
        // These are the accented letters that occur in the syllables. replace() works in place, so
        // it needs a copy of the term.
        return QString(term).replace(u'é', u'e').replace(u'ë', u'e').replace(u'ç', u'c').replace(u'ø', u'o');
    case Typed::Typo: {
        QString text = term;
        const qsizetype at = qsizetype(random() % std::uint32_t(text.size()));
        // An x turns into y so that the letter really changes. A digit is left alone, so an answer
        // whose drawn place falls on one equals the term.
        if (!text[at].isDigit())
            text[at] = text[at] == u'x' ? u'y' : u'x';
        return text;
    }
    case Typed::Wrong:
        break;
    }
    // A wrong answer has the length of the term, so length alone does not give it away.
    return madeUpTerm(random, int(term.size()));
}

// With `onlyLength` 0 this takes positions 7, 20, 33 and so on, 77 of 1000; otherwise each term of
// exactly that length. The generator starts afresh in each call, so equal arguments give equal
// lists. Callers index with a remainder by the list size, so the list must not be empty.
std::vector<std::pair<int, QString>> answers(Typed typed, int onlyLength = 0)
{
    const Fixture &f = fixture();
    std::mt19937 random(99);
    std::vector<std::pair<int, QString>> list;
    for (int position = 1; position <= f.database.TermCount; ++position) {
        const QString &term = f.database.TermTable[position].Term;
        const bool taken = onlyLength != 0 ? term.size() == onlyLength : position % 13 == 7;
        if (taken)
            list.emplace_back(position, typedFor(term, typed, random));
    }
    return list;
}

void BM_FloorQStringCompare(benchmark::State &state)
{
    const Fixture &f = fixture();
    const auto list = answers(Typed(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const auto &[position, typed] = list[next++ % list.size()];
        benchmark::DoNotOptimize(QString::compare(typed, f.database.TermTable[position].Term, Qt::CaseInsensitive));
    }
}

void runCheck(benchmark::State &state, bool forgiving, int onlyLength = 0)
{
    const Fixture &f = fixture();
    // Constructed outside the loop, so its set-up is not part of the time per answer.
    const FillInAnswerCheck check(f.database, forgiving);
    const auto list = answers(Typed(state.range(0)), onlyLength);
    std::size_t next = 0;
    int right = 0;
    for (auto _ : state) {
        const auto &[position, typed] = list[next++ % list.size()];
        const AnswerJudgement judgement = check.judge(position, typed);
        right += judgement.right() ? 1 : 0;
        benchmark::DoNotOptimize(judgement);
    }
    // The share of answers judged right, from 0 to 1. A change in it shows that verdicts changed
    // along with the speed.
    state.counters["right"] = benchmark::Counter(double(right) / double(state.iterations()));
}

void BM_CheckWithoutOption(benchmark::State &state)
{
    runCheck(state, false);
}

void BM_ForgivingCheck(benchmark::State &state)
{
    runCheck(state, true);
}

void BM_ForgivingCheckOf64Characters(benchmark::State &state)
{
    runCheck(state, true, MostLength);
}

// Once per quiz: the 1000 terms prepared.
void BM_PrepareTerms(benchmark::State &state)
{
    for (auto _ : state) {
        AnswerTerms terms(fixture().database);
        benchmark::DoNotOptimize(terms);
    }
}

// Once per answer shown: the marks of a term of 64 characters with a typo.
void BM_MarksOf64Characters(benchmark::State &state)
{
    const auto list = answers(Typed::Typo, MostLength);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto &[position, typed] = list[next++ % list.size()];
        benchmark::DoNotOptimize(AnswerMarks::compare(fixture().database.TermTable[position].Term, typed));
    }
}

// The worst case for the typo search: 1000 terms of 64 characters made of the same letters,
// so that neither length nor letter counts rule any out.
void BM_ForgivingCheckAmongAnagrams(benchmark::State &state)
{
    // Static, because the library may call the function several times while it settles on an
    // iteration count.
    static const TermDatabase anagrams = [] {
        TermDatabase db;
        std::mt19937 random(5);
        QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl");
        for (int position = 1; position <= TermDatabase::TermLimit; ++position) {
            // Only the last 14 characters are shuffled, so the terms share their first 50 and have
            // the same count of each letter.
            std::shuffle(letters.begin() + 50, letters.end(), random);
            db.TermTable[position].Term = letters;
        }
        db.TermCount = TermDatabase::TermLimit;
        return db;
    }();
    const FillInAnswerCheck check(anagrams, true);
    std::mt19937 random(6);
    int position = 0;
    for (auto _ : state) {
        position = position % anagrams.TermCount + 1;
        QString typed = anagrams.TermTable[position].Term;
        // The typo falls in the shared part. At indices 23 and 49 the letter is already x, so
        // there the answer stays exact.
        typed[qsizetype(random() % 50)] = u'x';
        benchmark::DoNotOptimize(check.judge(position, typed));
    }
}

}

// Starts without an arrow because it is written after one. Each Arg makes a separate run of the
// benchmark.
#define TYPED_ARGS ArgName("typed")->Arg(int(Typed::Exact))->Arg(int(Typed::Case))->Arg(int(Typed::Accents))->Arg(int(Typed::Typo))->Arg(int(Typed::Wrong))
BENCHMARK(BM_FloorQStringCompare)->TYPED_ARGS;
BENCHMARK(BM_CheckWithoutOption)->TYPED_ARGS;
BENCHMARK(BM_ForgivingCheck)->TYPED_ARGS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForgivingCheckOf64Characters)->TYPED_ARGS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForgivingCheckAmongAnagrams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarksOf64Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareTerms)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
