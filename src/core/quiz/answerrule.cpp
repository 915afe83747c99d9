/*
 * Judges a typed text against a term by comparing their forms from strictest to most forgiving and
 * stopping at the first that agrees; a limited typo search comes last. The order matters, because
 * the first agreement names the verdict.
 */
#include "core/quiz/answerrule.h"

#include "core/quiz/editdistance.h"

namespace AnswerRule {

AnswerVerdict verdict(const QString &expected, const QString &typed)
{
    return ExpectedAnswer(expected).match(AnswerForms::of(typed)).verdict;
}

int typoAllowance(std::size_t codePoints)
{
    if (codePoints <= 4)
        return 0;
    return codePoints <= 9 ? 1 : 2;
}

AnswerMatch step(const AnswerForms &expected, const AnswerForms &typed)
{
    if (typed.exact.isEmpty())
        return {};
    if (typed.exact == expected.exact)
        return {AnswerVerdict::Exact};
    if (!typed.forgivable || !expected.forgivable)
        return {};
    if (typed.caseless == expected.caseless)
        return {AnswerVerdict::Case};
    // A term of nothing but punctuation, such as "?!", would otherwise match any other
    // punctuation.
    if (expected.unpunctuated.isEmpty())
        return {};
    if (typed.unpunctuated == expected.unpunctuated)
        return {AnswerVerdict::Punctuation};
    if (typed.plain == expected.plain)
        return {AnswerVerdict::Accents};
    const int allowance = typoAllowance(expected.plainCodePoints.size());
    // “route 67” is one edit from “route 66”, within the allowance, yet the digits differ, so no
    // typo is granted.
    if (allowance == 0 || typed.digitRuns != expected.digitRuns)
        return {};
    const int distance = EditDistance::restrictedDamerau(expected.plainCodePoints, typed.plainCodePoints, allowance);
    if (distance > allowance)
        return {};
    return {AnswerVerdict::Typo, distance};
}

}
