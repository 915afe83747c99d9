#pragma once

#include "core/quiz/answerjudgement.h"
#include "core/quiz/answerterms.h"

#include <QString>

#include <optional>

class TermDatabase;

// How the fill-in quiz judges a typed answer. Without the forgiving option as it always has:
// right when the text, without the blanks around it, is the term in any case (Exact when it
// is the term as written, else Case). With it, by the typed-answer rule against the term and
// every other term of the database, prepared here once.
class FillInAnswerCheck
{
public:
    FillInAnswerCheck(const TermDatabase &database, bool forgiving);

    bool isForgiving() const { return m_terms.has_value(); }
    // For the term at `position`, 1 to the database's TermCount.
    AnswerJudgement judge(int position, const QString &typed) const;

    // The line the quiz shows under the answer box for `judgement` of an answer to the term at
    // `position`: without the option nothing for a right answer, as ever; see
    // AnswerMessages::correctionLine.
    QString correctionLine(int position, const AnswerJudgement &judgement) const;

private:
    const TermDatabase &m_database;
    std::optional<AnswerTerms> m_terms;
};
