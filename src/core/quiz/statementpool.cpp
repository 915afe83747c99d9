#include "core/quiz/statementpool.h"

#include "core/quiz/statementtext.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"
#include "core/platform/random.h"

#include <QSet>

namespace {

// Fact1, Fact2 and every part of FactTail, as the record holds them.
QList<QStringView> allFacts(const TermRecord &term)
{
    QList<QStringView> facts{term.Fact1, term.Fact2};
    facts.append(splitFactTail(term));
    return facts;
}

// Positions 2 to last each trade places with a position from 2 to last.
void shuffleUsableFacts(QStringList &pool, Random &random)
{
    const int last = int(pool.size()) - 1;
    for (int i = 2; i <= last; ++i) {
        const int r = qBound(2, int((last - 1) * random.next() + 2), last);
        pool.swapItemsAt(i, r);
    }
}

void fillWithAllFacts(QuizState &state, const TermLines &lines, int lineCount, const TermDatabase &db,
                      const StatementOptions &options)
{
    state.StatementPool = {QString(), StatementText(lines.entries[0], db, options)};
    for (int k = 1; k < lineCount; ++k) {
        QString statement = StatementText(lines.entries[k], db, options);
        if (!statement.isEmpty())
            state.StatementPool.append(std::move(statement));
    }
}

}

void BuildStatementPool(QuizState &state, const TermDatabase &db, const StatementOptions &options, Random &random)
{
    const TermRecord &term = db.TermTable[state.QuizTerm];
    TermLines lines = ExpandTerm(term);
    const int n = lines.TermLineCount;
    // The class and the facts that TermLines holds (a term's record may say more or fewer).
    const int lineCount = qMin(term.LineCount, n);

    state.FormattedLines = {QString(), StatementText(term.Class, db, options)};
    for (QStringView fact : allFacts(term))
        state.FormattedLines.append(StatementText(fact, db, options));

    if (!options.filterActive(db)) {
        fillWithAllFacts(state, lines, lineCount, db, options);
        state.FactsLeft = int(state.StatementPool.size()) - 2;
        shuffleUsableFacts(state.StatementPool, random);
        return;
    }

    state.StatementPool = {QString(), lines.entries[0]};
    const auto take = [&](QString statement) {
        if (!statement.isEmpty())
            state.StatementPool.append(std::move(statement));
    };
    for (int k = 0; k < db.SubcategoryCount() && k < TermDatabase::SubcategoryLimit; ++k) {
        if (!options.subcategoryChecked[k])
            continue;
        const QChar code = db.SubcategoryTable[k].Code;
        for (int j = 0; j < n; ++j) {
            QString &line = lines.entries[j];
            if (SubcategoryPrefix::hasPrefix(line) && SubcategoryPrefix::belongsTo(line, code)) {
                take(StatementText(line, db, options));
                line.clear();
            }
        }
    }
    if (options.otherChecked) {
        for (int j = 0; j < n; ++j) {
            const QString &line = lines.entries[j];
            if (SubcategoryPrefix::isOther(line)) {
                qsizetype start = 0;
                while (start < line.size() && line[start] == QLatin1Char(' '))
                    ++start;
                take(line.sliced(start));
            }
        }
    }

    const int taken = int(state.StatementPool.size()) - 2;
    if (taken > 0) {
        state.FactsLeft = taken;
        shuffleUsableFacts(state.StatementPool, random);
        return;
    }
    // Nothing of the term passes the filter: it still gets one question, about any of its facts.
    fillWithAllFacts(state, ExpandTerm(term), lineCount, db, options);
    state.FactsLeft = state.StatementPool.size() > 2 ? 1 : 0;
    shuffleUsableFacts(state.StatementPool, random);
}

namespace {

// Room outside the window for a question's four false statements and the term's own fact.
constexpr int HeldOutside = 5;

int limitByTerms(int available, bool filterActive)
{
    // A fifth of a whole number is never exactly a half, so rounding to even changes nothing.
    return filterActive ? (qMax(available, 0) + 2) / 5 : qMax(available, 0);
}

}

int recentFalseStatementsLimit(int available, bool filterActive, int falseStatementTexts)
{
    return qMax(0, qMin(limitByTerms(available, filterActive), falseStatementTexts - HeldOutside));
}

int falseStatementTextCount(const TermDatabase &db, const StatementOptions &options, int enough)
{
    QSet<QString> texts;
    for (int t = 1; t <= db.TermCount && t < db.TermTable.size(); ++t) {
        for (QStringView fact : allFacts(db.TermTable[t])) {
            if (!options.letsThrough(fact, db))
                continue;
            QString text = StatementText(fact, db, options);
            if (!text.isEmpty())
                texts.insert(std::move(text));
            if (texts.size() >= enough)
                return enough;
        }
    }
    return int(texts.size());
}

void resetRecentFalseStatements(QuizState &state, int available, const TermDatabase &db,
                                const StatementOptions &options)
{
    const bool filterActive = options.filterActive(db);
    // Beyond the terms' limit and the room outside, more statements change nothing.
    const int enough = limitByTerms(available, filterActive) + HeldOutside;
    const int limit = recentFalseStatementsLimit(available, filterActive, falseStatementTextCount(db, options, enough));
    state.RecentFalseStatements = QStringList(limit + 1);
}
