#pragma once

#include "core/database/termdatabase.h"

#include <QString>

#include <array>

class Random;

// The five choices of a select-term question, numbered 1 to 5 as on screen (index 0 is
// choice 1). A choice that no suitable term could fill (fewer suitable names than choices, as
// in a database of fewer than five terms) has an empty caption and term 0: it is never the
// right one, and no two filled choices read alike.
struct TermChoices
{
    std::array<QString, 5> captions;
    std::array<int, 5> terms{};
    // 1 to 5: the choice that holds the asked term.
    int CorrectChoice = 0;
};

// The asked term's Class, Fact1, Fact2 and FactTail joined with nothing between them.
QString QuizTermText(const TermRecord &term);

// The correct choice at floor(random * 5) + 1, the others from DrawWrongTerm in choice order;
// with same-class answers and fewer than five class mates, three swaps (choices 5, 4, 3 with
// floor(random * 5) + 1) spread the class mates among the rest.
TermChoices BuildTermChoices(const TermDatabase &db, int quizTerm, bool sameClassAnswers, Random &random);

// The fill-in check: the typed text upper-cased and without leading and trailing blanks equals
// the upper-cased name exactly (the name's own blanks stay).
bool isRightFillInAnswer(const QString &typed, const QString &term);
