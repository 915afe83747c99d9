#pragma once

#include "core/quiz/answerverdict.h"

// What the fill-in quiz makes of a typed answer.
struct AnswerJudgement
{
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    // The position of the other term of the database that the typed text is, which makes the
    // answer wrong; 0 for none.
    int otherTerm = 0;
    // The answer was accepted without the text in parentheses of the term.
    bool optionalTextLeftOut = false;

    bool right() const { return verdict != AnswerVerdict::Wrong; }
};
