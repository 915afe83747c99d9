/*
 * Picks the terms a quiz may ask, shuffles their positions and steps through them while counting
 * the answers. Positions start at 1, so 0 can mean no term. The order is built first; then each
 * question takes its term before its answer is recorded, because recording marks whatever term
 * QuizTerm names.
 */
#include "core/quiz/quizorder.h"

#include "core/platform/random.h"

#include <algorithm>
#include <limits>

void ClearQuizMarks(TermDatabase &db)
{
    for (int i = 1; i <= db.TermCount; ++i)
        db.TermTable[i].QuizMark = 0;
}

QList<int> quizPool(const TermDatabase &db, const ClassChoice &choice, const QStringList &combination)
{
    QList<int> pool;
    pool.reserve(db.TermCount);
    for (int i = 1; i <= db.TermCount; ++i) {
        const QString &cls = db.TermTable[i].Class;
        switch (choice.kind) {
        case ClassChoice::Kind::AllClasses:
            pool.append(i);
            break;
        case ClassChoice::Kind::Combination:
            // An empty combination matches no class and leaves the pool empty.
            if (combination.contains(cls))
                pool.append(i);
            break;
        case ClassChoice::Kind::SingleClass:
            if (cls == choice.className)
                pool.append(i);
            break;
        }
    }
    return pool;
}

QList<int> BuildQuizOrder(const TermDatabase &db, const ClassChoice &choice, const QStringList &combination,
                          Random &random)
{
    QList<int> order = quizPool(db, choice, combination);
    const int count = int(order.size());
    // Swapping only rearranges entries, so none is lost or repeated. An empty pool skips the loop
    // and draws no random number.
    for (int i = 0; i < count; ++i)
        order.swapItemsAt(i, random.below(count));
    return order;
}

int clampQuizSize(const QString &typed, int available)
{
    const QString text = typed.trimmed();
    bool ok = false;
    qlonglong size = text.toLongLong(&ok);
    if (!ok) {
        // Digits alone that fail to convert are too large, so they become the maximum and are cut
        // below: twenty nines with 40 terms available give 40.
        const bool digitsOnly = !text.isEmpty()
            && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        size = digitsOnly ? std::numeric_limits<qlonglong>::max() : 0;
    }
    // The lowest value has no positive counterpart, and negating it would overflow.
    if (size < 0)
        size = size == std::numeric_limits<qlonglong>::min() ? std::numeric_limits<qlonglong>::max() : -size;
    if (size > available)
        size = available;
    // Comes after the cut to the available count, so the result is 1 even when no terms are
    // available.
    if (size < 1)
        size = 1;
    return int(size);
}

QList<int> sameClassList(const TermDatabase &db, int quizTerm)
{
    constexpr int LastPosition = 100;
    constexpr int MostTerms = 99;
    QList<int> list;
    const QString &cls = db.TermTable[quizTerm].Class;
    // The limit of 99 matters only when the asked term lies beyond position 100; otherwise
    // skipping it already leaves at most 99.
    for (int i = 1; i <= db.TermCount && i <= LastPosition && list.size() < MostTerms; ++i) {
        if (i != quizTerm && db.TermTable[i].Class == cls)
            list.append(i);
    }
    return list;
}

int takeNextQuizTerm(QuizState &state)
{
    ++state.QuestionNumber;
    // The number was raised just before, so question 1 reads entry 0. Past the end, value() gives
    // 0 instead of failing.
    state.QuizTerm = state.QuizOrder.value(state.QuestionNumber - 1);
    return state.QuizTerm;
}

bool hasNextQuestion(const QuizState &state, bool exhaustiveStatementQuiz)
{
    if (exhaustiveStatementQuiz)
        return state.RemainingCount > 0 || state.FactsLeft > 0;
    // With a size of 5, another question follows the fourth but not the fifth.
    return state.QuestionNumber < state.QuizSize && state.QuestionNumber < state.QuizOrder.size();
}

void recordAnswer(QuizState &state, TermDatabase &db, bool right)
{
    // The counts are of answers, not terms: one missed and later answered right raises both counts
    // but keeps mark 2.
    TermRecord &term = db.TermTable[state.QuizTerm];
    if (right) {
        ++state.RightCount;
        if (term.QuizMark == 0)
            term.QuizMark = 1;
    } else {
        ++state.WrongCount;
        term.QuizMark = 2;
    }
}
