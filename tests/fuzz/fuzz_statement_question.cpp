// A small database from the bytes, the quiz options and a seed from their first bytes, then a
// few statement questions: the true statements are facts of the asked term (or, under the
// subcategory filter, which looks at every line, its class), the false ones are none of its lines, and the right answer names exactly the statements that are true (for
// "What is FALSE", exactly the one that is false); the fifth answer names printed statements only.

#include "core/database/databasereader.h"
#include "core/database/termlines.h"
#include "core/platform/random.h"
#include "core/quiz/statementpool.h"
#include "core/quiz/statementquestion.h"
#include "core/quiz/statementtext.h"

#include "fuzzcheck.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <random>

namespace {

class SeededRandom : public Random
{
public:
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void reseed() override {}

private:
    std::mt19937 m_engine;
};

// The statements that the term's facts make, and those of all its lines (the class too).
struct TermStatements
{
    QSet<QString> facts;
    QSet<QString> lines;
};

TermStatements statementsOf(const TermRecord &term, const TermDatabase &db, const StatementOptions &options)
{
    TermStatements made;
    QList<QStringView> facts;
    if (term.LineCount > 1)
        facts.append(term.Fact1);
    if (term.LineCount > 2)
        facts.append(term.Fact2);
    if (term.LineCount > 3)
        facts.append(splitFactTail(term));
    for (QStringView fact : facts)
        made.facts.insert(StatementText(fact, db, options));
    made.lines = made.facts;
    made.lines.insert(StatementText(term.Class, db, options));
    // The subcategory filter takes its statements from all the term's lines, the class among
    // them: a class tagged with a checked code, or with "&Other" a class without a tag as it
    // stands.
    if (options.filterActive(db)) {
        made.facts.insert(StatementText(term.Class, db, options));
        qsizetype start = 0;
        while (start < term.Class.size() && term.Class.at(start) == QLatin1Char(' '))
            ++start;
        made.facts.insert(term.Class.sliced(start));
    }
    return made;
}

// Which statements the answer `caption` says are true ("What is FALSE": false), as positions
// from 1; nothing when the caption names none.
QList<int> namedStatements(const QString &caption, int statementCount)
{
    const QString text = caption.trimmed();
    if (text == QLatin1String("NONE of the above"))
        return {};
    if (text == QLatin1String("ALL of the above")) {
        QList<int> all;
        for (int k = 1; k <= statementCount; ++k)
            all.append(k);
        return all;
    }
    if (text.endsWith(QLatin1String(" only")))
        return {text.front().unicode() - 'A' + 1};
    if (text.startsWith(QLatin1String("BOTH ")))
        return {text.at(5).unicode() - 'A' + 1, text.back().unicode() - 'A' + 1};
    std::fprintf(stderr, "unknown answer: %s\n", qPrintable(caption));
    std::abort();
}

void checkQuestion(const StatementQuestion &question, const QuizState &state, const TermDatabase &db,
                   const StatementOptions &options)
{
    const TermRecord &term = db.TermTable[state.QuizTerm];
    const TermStatements own = statementsOf(term, db, options);
    // A term may hold one fact twice, and then two true statements read alike; a false one is
    // never taken twice.
    QSet<QString> falseOnes;
    for (const StatementRecord &statement : question.statements) {
        FUZZ_CHECK(!statement.Text.isEmpty());
        if (statement.IsTrue) {
            FUZZ_CHECK(own.facts.contains(statement.Text));
        } else {
            FUZZ_CHECK(!own.lines.contains(statement.Text));
            FUZZ_CHECK(!falseOnes.contains(statement.Text));
            falseOnes.insert(statement.Text);
        }
    }

    FUZZ_CHECK(question.CorrectChoice >= 1 && question.CorrectChoice <= 5);
    const bool negative = question.questionLine.startsWith(QLatin1String("What is FALSE"));
    FUZZ_CHECK(question.questionLine.endsWith(term.Term + QLatin1Char('?')));
    const int count = int(question.statements.size());
    const QList<int> named = namedStatements(question.choices[std::size_t(question.CorrectChoice - 1)], count);
    for (int k = 1; k <= count; ++k) {
        const bool isTrue = question.statements[k - 1].IsTrue;
        FUZZ_CHECK(named.contains(k) == (negative ? !isTrue : isTrue));
    }
    for (int k : named)
        FUZZ_CHECK(k >= 1 && k <= count);
    // The fifth answer, right or not, names only statements on the screen, and "ALL" more than one.
    const QList<int> fifth = namedStatements(question.choices[4], count);
    if (question.choices[4].trimmed() == QLatin1String("ALL of the above"))
        FUZZ_CHECK(count >= 2);
    for (int k : fifth)
        FUZZ_CHECK(k >= 1 && k <= count);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Seed (4 bytes), distribution, options, subcategories checked (2 bytes), then the file.
    constexpr size_t HeaderSize = 8;
    if (size < HeaderSize)
        return 0;
    const std::uint32_t seed = data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t(data[3]) << 24;
    StatementOptions options;
    options.distribution = data[4] % 21;
    options.exhaustive = data[5] & 1;
    options.allCategories = !(data[5] & 2);
    options.otherChecked = data[5] & 4;
    options.labelSubcategories = data[5] & 8;
    options.upperCaseLabels = data[5] & 16;
    const int checked = data[6] | data[7] << 8;
    for (int k = 0; k < TermDatabase::SubcategoryLimit; ++k)
        options.subcategoryChecked[std::size_t(k)] = checked & (1 << k);

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + HeaderSize),
                                                     qsizetype(size - HeaderSize));
    const DatabaseReader::ReadResult read = DatabaseReader::read(bytes);
    const TermDatabase &db = read.database;
    if (!read.ok || db.TermCount < 1)
        return 0;

    SeededRandom random(seed);
    QuizState state;
    for (int t = 1; t <= db.TermCount; ++t)
        state.QuizOrder.append(t);
    state.QuizSize = db.TermCount;
    state.RemainingCount = db.TermCount;
    resetRecentFalseStatements(state, db.TermCount, db, options);
    // Enough questions to come round every term of a small database, and to use up the facts
    // of one in an exhaustive quiz.
    const int questions = std::min(2 * db.TermCount + 4, 40);
    for (int q = 0; q < questions; ++q) {
        const StatementQuestion question = NextStatementQuestion(state, db, options, random);
        checkQuestion(question, state, db, options);
    }
    return 0;
}
