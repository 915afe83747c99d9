#pragma once

#include "core/quiz/answercorrection.h"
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
    // The same line in parts, with the marks of the term against `typed` and the words that
    // say them; empty for an exact answer.
    AnswerCorrection correction(int position, const QString &typed, const AnswerJudgement &judgement) const;

private:
    const TermDatabase &m_database;
    std::optional<AnswerTerms> m_terms;
};
