/*
 * Builds the statements of one question: the caller adds true ones, AddFalseStatements draws false
 * ones from other terms' facts, first from the quiz term's class and then from any class, and
 * ShuffleStatements mixes them. Each fact goes through TryFalseStatement, which leaves an accepted
 * text in m_candidate and otherwise leaves that empty. Both draws share m_usedTermMarks, so within
 * one call a term found to have nothing usable is not tried again. When the facts run out,
 * m_notEnoughUniqueDefinitions is set.
 */
#include "core/quiz/statementgenerator.h"

#include "core/quiz/quizorder.h"
#include "core/quiz/statementtext.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"
#include "core/platform/random.h"

StatementGenerator::StatementGenerator(const TermDatabase &db, QuizState &state, const StatementOptions &options,
                                       Random &random)
    : m_db(db),
      m_state(state),
      m_options(options),
      m_random(random),
      m_quizTermName(db.TermTable[state.QuizTerm].Term),
      m_ownLines(state.FormattedLines.cbegin(), state.FormattedLines.cend())
{
    // An empty candidate is always refused, as it matches the unused position 0.
    m_ownLines.insert(QString());
}

void StatementGenerator::addTrueStatement(const QString &text)
{
    m_statements.append({text, true});
}

void StatementGenerator::AddFalseStatements(int n)
{
    const QList<int> sameClass = sameClassList(m_db, m_state.QuizTerm);
    const int sameClassCount = int(sameClass.size());
    int sameClassUsed = 0;
    m_usedTermMarks = QList<bool>(m_db.TermCount + 1, false);
    if (m_state.QuizTerm >= 0 && m_state.QuizTerm < m_usedTermMarks.size())
        m_usedTermMarks[m_state.QuizTerm] = true;

    for (int repetition = 0; repetition < n; ++repetition) {
        m_candidate.clear();
        // Also true at once for an empty class, so below() is not called with 0.
        if (sameClassUsed == sameClassCount) {
            DrawFalseStatementAnyClass();
        } else {
            int j = m_random.below(sameClassCount);
            int steps = 0;
            while (m_candidate.isEmpty()) {
                // One lap needs at most count - 1 steps, so reaching count + 2 means every term is
                // marked: with 3 terms, 2 steps visit them all and the 5th gives up.
                while (isMarked(sameClass[j]) && steps < sameClassCount + 2) {
                    j = j == 0 ? sameClassCount - 1 : j - 1;
                    ++steps;
                }
                if (steps >= sameClassCount + 2) {
                    DrawFalseStatementAnyClass();
                    break;
                }
                if (!tryTermFacts(sameClass[j]))
                    m_usedTermMarks[sameClass[j]] = true;
            }
            ++sameClassUsed;
        }
        if (m_candidate.isEmpty()) {
            m_notEnoughUniqueDefinitions = true;
            return;
        }
        m_statements.append({m_candidate, false});
    }
}

QString StatementGenerator::DrawFalseStatementAnyClass()
{
    m_candidate.clear();
    const int termCount = m_db.TermCount;
    if (m_usedTermMarks.size() != termCount + 1) {
        m_usedTermMarks = QList<bool>(termCount + 1, false);
        if (m_state.QuizTerm >= 0 && m_state.QuizTerm <= termCount)
            m_usedTermMarks[m_state.QuizTerm] = true;
    }
    if (termCount < 1) {
        m_notEnoughUniqueDefinitions = true;
        return {};
    }
    int p = m_random.below(termCount) + 1;
    int steps = 0;
    while (true) {
        while (isMarked(p)) {
            if (++steps >= termCount + 2) {
                m_notEnoughUniqueDefinitions = true;
                return {};
            }
            p = p == 1 ? termCount : p - 1;
        }
        if (tryTermFacts(p))
            return m_candidate;
        m_usedTermMarks[p] = true;
    }
}

bool StatementGenerator::tryTermFacts(int position)
{
    const TermRecord &term = m_db.TermTable[position];
    if (TryFalseStatement(term.Fact1) || TryFalseStatement(term.Fact2))
        return true;
    for (QStringView fact : splitFactTail(term)) {
        if (TryFalseStatement(fact))
            return true;
    }
    return false;
}

bool StatementGenerator::TryFalseStatement(QStringView fact)
{
    m_candidate.clear();
    // A fact without prefix is its own statement: tested in place, copied only when accepted,
    // since a full pass may try every fact of the database.
    const QString candidate = SubcategoryPrefix::hasPrefix(fact) ? StatementText(fact, m_db, m_options)
                                                                 : QString::fromRawData(fact.data(), fact.size());
    if (m_ownLines.contains(candidate))
        return false;
    if (!m_options.letsThrough(fact, m_db))
        return false;
    for (const StatementRecord &statement : std::as_const(m_statements)) {
        if (statement.Text == candidate)
            return false;
    }
    // An empty name would be found in every text; it gives nothing away.
    if (!m_quizTermName.isEmpty() && candidate.contains(m_quizTermName))
        return false;
    // A real copy, since the candidate may only point into the term's record.
    QString accepted = QStringView(candidate).toString();
    // Last of the tests because it also enters the text in the recent window; a text refused for
    // another reason must not take a place there.
    if (refusedAsRecent(accepted))
        return false;
    m_candidate = std::move(accepted);
    return true;
}

bool StatementGenerator::refusedAsRecent(const QString &candidate)
{
    QStringList &recent = m_state.RecentFalseStatements;
    const int limit = int(recent.size()) - 1;
    if (limit < 0)
        return false;
    int stop = 0;
    while (stop < limit && !recent[stop].isEmpty()) {
        // A recent text may still come back: a draw of at most 1 / limit lets it through, 0.25 for
        // a window of 4. With a limit of 0 the loop does not run, so nothing is divided by 0.
        if (recent[stop] == candidate)
            return m_random.next() > 1.0 / limit;
        ++stop;
    }
    recent[stop] = candidate;
    // The window was full and the text went into the spare last entry; shifting drops the oldest.
    // With a limit of 3, a b c and a new d become b c d d, and the last d is overwritten next
    // time.
    if (stop == limit) {
        for (int i = 0; i < limit; ++i)
            recent[i] = recent[i + 1];
    }
    return false;
}

void StatementGenerator::ShuffleStatements()
{
    const int count = int(m_statements.size());
    // Each swap draws from the whole list, and the truth flag moves with its text.
    for (int i = 0; i < count; ++i)
        m_statements.swapItemsAt(i, m_random.below(count));
}
