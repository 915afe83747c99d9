#pragma once

#include "core/quiz/quizstate.h"
#include "core/quiz/statementoptions.h"
#include "core/quiz/statementrecord.h"

#include "core/database/termdatabase.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

class Random;

// Builds the statements of one statement question about QuizState::QuizTerm: the true ones
// from the pool, the false ones from other terms' facts (class mates first), then the shuffle.
// Reads the pool's FormattedLines and keeps RecentFalseStatements up to date.
class StatementGenerator
{
public:
    StatementGenerator(const TermDatabase &db, QuizState &state, const StatementOptions &options, Random &random);

    const Statements &statements() const { return m_statements; }
    void addTrueStatement(const QString &text);

    // Appends up to n false statements. When one cannot be found, every term has been tried and
    // marked, so the draws stop there (notEnoughUniqueDefinitions), one short pass instead of
    // the same failing pass for each missing statement.
    void AddFalseStatements(int n);
    // The statement of an untried term picked from all terms, probing backwards with
    // wrap-around; empty after one full pass without success.
    QString DrawFalseStatementAnyClass();
    // Whether the fact makes an acceptable false statement (then candidate() holds it). Refused:
    // one of the asked term's own lines or empty; outside the subcategory filter; already among
    // the statements; containing the asked term's name; a recent false statement, unless a
    // fresh draw is at most 1 / U. An accepted statement that was not recent is remembered.
    bool TryFalseStatement(QStringView fact);
    const QString &candidate() const { return m_candidate; }

    // Swaps each statement i with statement floor(random * count).
    void ShuffleStatements();

    bool notEnoughUniqueDefinitions() const { return m_notEnoughUniqueDefinitions; }

private:
    // TryFalseStatement on Fact1, Fact2, then each part of FactTail, until one is accepted.
    bool tryTermFacts(int position);
    bool isMarked(int position) const { return m_usedTermMarks.value(position, true); }
    // The repeat test over RecentFalseStatements; stores a candidate that is not recent.
    bool refusedAsRecent(const QString &candidate);

    const TermDatabase &m_db;
    QuizState &m_state;
    const StatementOptions &m_options;
    Random &m_random;
    const QString m_quizTermName;
    QSet<QString> m_ownLines;
    Statements m_statements;
    QList<bool> m_usedTermMarks;
    QString m_candidate;
    bool m_notEnoughUniqueDefinitions = false;
};
