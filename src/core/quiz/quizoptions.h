#pragma once

#include "core/database/session.h"
#include "core/quiz/classchoice.h"

#include <QStringList>

// What the set-up dialog chose for one quiz, taken when its OK starts the quiz; nothing the
// user changes later in a dialog reaches the running quiz. The defaults are the set-up's as it
// first opens.
struct QuizOptions
{
    // FillIn, SelectTerm or SelectDefinition (the statement quiz).
    QuizMode mode = QuizMode::FillIn;
    // Questions to ask (terms to exhaust, for an exhaustive statement quiz), already kept
    // within 1 and the terms available.
    int size = 1;
    // The terms the chosen classes hold.
    int availableCount = 0;
    ClassChoice classChoice;
    QStringList classCombination;
    // "Correct Wrong Answers".
    bool correctWrongAnswers = true;
    // "Only Terms Due for Review".
    bool dueTermsOnly = false;

    // Fill in the blank and select term.
    bool showEntireDefinition = true;
    bool showClassFirst = true;
    // Facts a partial definition shows at first.
    int hintFactCount = 2;
    // Select term: wrong choices from the asked term's class first.
    bool sameClassAnswers = true;
    // Fill in: "Forgive Accents, Punctuation and Small Typos".
    bool forgivingAnswers = false;

    // The statement quiz.
    bool exhaustive = false;
    // 0 to 20: the share of positive questions in twentieths.
    int distribution = 10;
};
