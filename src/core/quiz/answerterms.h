#pragma once

#include "core/quiz/answerjudgement.h"
#include "core/quiz/expectedanswer.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TermDatabase;

// The terms of a database prepared once for the typed-answer rule (a quiz builds it when it
// starts), so that checking an answer against every other term stays fast: the forms of
// each term are found by hash for the steps Exact to Accents, and the typo step measures only
// the terms whose length, digits and letters leave room for a typo.
class AnswerTerms
{
public:
    explicit AnswerTerms(const TermDatabase &database);
    // The typo search points into the prepared terms.
    AnswerTerms(const AnswerTerms &) = delete;
    AnswerTerms &operator=(const AnswerTerms &) = delete;

    // The verdict of the rule for `typed` against the term at `position` (1 to the database's
    // TermCount). It is Wrong, naming the other term, when the typed text matches another term
    // of the database at an equal or earlier step ("effect" when both "affect" and "effect"
    // are terms); a term spelt exactly like the expected one is the same term. A wrong answer
    // that matches another term names it too.
    AnswerJudgement judge(int position, const QString &typed) const;

private:
    // The whole term or one of its variants, for the typo search; `forms` is in m_answers.
    struct TypoEntry
    {
        std::size_t length = 0;
        int position = 0;
        int allowance = 0;
        const AnswerForms *forms = nullptr;
    };
    struct OtherMatch
    {
        AnswerMatch match;
        int position = 0;
    };

    void addTypoEntry(int position, const AnswerForms &forms);
    // The other term closest to `typed` among those it matches at `limit` or earlier.
    OtherMatch closestOtherTerm(const AnswerForms &typed, int identity, AnswerVerdict limit) const;

    // Index 0 unused, as in the database.
    std::vector<ExpectedAnswer> m_answers;
    // The same number for terms of the same exact form.
    std::vector<int> m_identity;
    QHash<QString, QList<int>> m_byExact;
    QHash<QString, QList<int>> m_byCaseless;
    QHash<QString, QList<int>> m_byUnpunctuated;
    QHash<QString, QList<int>> m_byPlain;
    // Sorted by the length of the plain form, in code points.
    std::vector<TypoEntry> m_typoEntries;
};
