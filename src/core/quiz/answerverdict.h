#pragma once

#include "core/memory/memorystate.h"

#include <QString>

// What the typed-answer rule found, from the kindest verdict to the harshest: the first step
// of the rule at which the typed text equals the expected term decides.
enum class AnswerVerdict {
    Exact,
    Case,
    Punctuation,
    Accents,
    Typo,
    Wrong,
};

namespace AnswerVerdicts {

// The grade a typed answer earns in the study history: Exact, Case and Punctuation are Good;
// Accents and Typo are Hard; Wrong is Again (Easy is for the learner to give).
ReviewGrade gradeOf(AnswerVerdict verdict);

// "exact", "case", "punctuation", "accents", "typo", "wrong".
QString name(AnswerVerdict verdict);

}
