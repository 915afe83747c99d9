#pragma once

#include "core/quiz/answerverdict.h"
#include "core/quiz/expectedanswer.h"

#include <QString>

// The forgiving comparison of a typed answer with the expected term. Its steps, in order, the
// first that matches deciding: Exact, Case, Punctuation, Accents (see AnswerForms), Typo (a
// restricted Damerau-Levenshtein distance on the plain forms of 0 up to 4 code points, 1 from
// 5 to 9, 2 from 10, with every run of digits the same), then the same against the term
// without its text in parentheses.
namespace AnswerRule {

// The verdict for `typed` against `expected` alone, with no other term to be confused with.
AnswerVerdict verdict(const QString &expected, const QString &typed);

// The steps Exact to Typo for one form of the expected term. Nothing is typed, and so nothing
// matches, when the typed text is empty or blank; a term of punctuation alone matches only at
// Exact and Case; a text longer than AnswerForms::MostForgivenLength only at Exact.
AnswerMatch step(const AnswerForms &expected, const AnswerForms &typed);

// The typos allowed in a term whose plain form has `codePoints` code points.
int typoAllowance(std::size_t codePoints);

}
