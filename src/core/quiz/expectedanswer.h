#pragma once

#include "core/quiz/answerforms.h"
#include "core/quiz/answerverdict.h"

#include <QList>

#include <utility>

// How a typed text matched an expected term: the verdict, the distance the typo step measured
// (0 when an earlier step matched), and whether the match left out text in parentheses.
struct AnswerMatch
{
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    int distance = 0;
    bool optionalTextLeftOut = false;
};

// A term prepared for the typed-answer rule: its forms, and the forms of its variants without
// the text in parentheses, which the learner may leave out ("(the) nucleus" takes "nucleus").
class ExpectedAnswer
{
public:
    // The first three parts in parentheses are optional, in any combination; any further part
    // must be typed (a term with more is rare, and each part doubles the variants).
    static constexpr int MostOptionalParts = 3;

    explicit ExpectedAnswer(const QString &term);

    // The optional parts of a term's exact form: the first MostOptionalParts parts in
    // parentheses (ASCII or full width) at the outermost level, brackets included, as the
    // first and one past the last index. A part left open is none.
    static QList<std::pair<qsizetype, qsizetype>> optionalParts(const QString &exact);

    const AnswerForms &forms() const { return m_forms; }
    const QList<AnswerForms> &variants() const { return m_variants; }

    // The steps of the rule against the whole term; when none matches, against the variants,
    // where a match counts as Punctuation at best.
    AnswerMatch match(const AnswerForms &typed) const;

private:
    AnswerForms m_forms;
    QList<AnswerForms> m_variants;
};
