#pragma once

#include "core/quiz/quizstate.h"
#include "core/quiz/statementoptions.h"
#include "core/quiz/statementrecord.h"

#include "core/database/termdatabase.h"

#include <QString>

#include <array>

class Random;

// One statement question: "Which is/are DEFINITELY TRUE concerning " or "What is FALSE
// concerning " the term, four or five lettered statements, and five answers.
struct StatementQuestion
{
    // 1 to 12, or 100.
    qint16 QuestionType = 0;
    // The question line, ending with the term and "?".
    QString questionLine;
    // In letter order; the window prefixes each with statementLetterLabel.
    Statements statements;
    // The captions of choices 1 to 5 ("  A only" ... and the fifth answer).
    std::array<QString, 5> choices;
    // 1 to 5.
    int CorrectChoice = 0;
    // No acceptable false statement was left among all terms: the box
    // QuizMessages::NotEnoughUniqueDefinitions (exclamation icon) comes first, then the
    // question shows the statements it has.
    bool notEnoughUniqueDefinitions = false;
    // Three statements or fewer: the box QuizMessages::questionType(QuestionType).
    bool fewStatements = false;
};

// " A.  " to " D.  " for k = 0 to 3, " E.  " for 4 and beyond.
QString statementLetterLabel(int k);

// Draws the question type from FactsLeft and the distribution, takes its true statements from
// the pool (dropping them from it with the exhaustive option), adds the false ones, shuffles
// and sets the answers:
//  type        true  false  answers
//  1 to 4      1     3      ALL (1 in 10), NONE (3 in 10) or BOTH (6 in 10)
//  5 to 8      1     4      letters A to E, the true one right
//  9, 10       2     2      BOTH
//  11          4     0      ALL
//  12          4     1      letters A to E, the false one right ("What is FALSE")
//  100         0     4      NONE
// A term with no fact left for the drawn type (a term without facts) gets type 100. A fifth
// answer that would name a statement not printed (an "  E only" beside four statements or
// fewer, a "  BOTH " pair whose second letter is missing, "  ALL of the above" beside one
// statement or none) becomes "  NONE of the above", right when no statement is true, so the
// right answer is always on screen.
StatementQuestion BuildStatementQuestion(QuizState &state, const TermDatabase &db, const StatementOptions &options,
                                         Random &random);

// The statement quiz's next question: a new term from QuizOrder (OrderPosition + 1, and
// RemainingCount - 1 with the exhaustive option) unless the exhaustive option keeps asking
// about a term with facts left, its pool, QuestionNumber + 1, then BuildStatementQuestion.
// Past the end of QuizOrder the order starts again at its first entry.
StatementQuestion NextStatementQuestion(QuizState &state, const TermDatabase &db, const StatementOptions &options,
                                        Random &random);
