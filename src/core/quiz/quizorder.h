#pragma once

#include "core/quiz/classchoice.h"
#include "core/quiz/quizstate.h"

#include "core/database/termdatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

class Random;

// The term pool of a quiz, its shuffled order and the steps that move through it.

// QuizMark = 0 on every term; the caller also unchecks and disables "Show Only Recently
// Missed Terms".
void ClearQuizMarks(TermDatabase &db);

// The TermTable positions a quiz draws from, in table order: every term, the terms of one
// class, or the terms whose class is one of `combination` (class names, exact comparison).
QList<int> quizPool(const TermDatabase &db, const ClassChoice &choice, const QStringList &combination);

// The pool shuffled by one pass of swaps: for i = 0 to n - 1, entry i trades places with entry
// floor(random * n). Not a fair shuffle, but every term of the pool occurs exactly once. The
// list holds exactly the pool's terms (n entries), so no entry is ever empty.
QList<int> BuildQuizOrder(const TermDatabase &db, const ClassChoice &choice, const QStringList &combination,
                          Random &random);

// The quiz size from the size box: the absolute value, cut to `available`, at least 1. Text
// that is no number counts as below 1; digits too many for a number exceed any count.
int clampQuizSize(const QString &typed, int available);

// The other terms of the asked term's class that the choice and statement draws prefer: terms
// at positions 1 to 100 only, at most 99 of them, in table order.
QList<int> sameClassList(const TermDatabase &db, int quizTerm);

// Fill-in and select-term quizzes: the next question's term. QuestionNumber + 1 and QuizTerm =
// QuizOrder entry QuestionNumber - 1 (0 beyond the order; hasNextQuestion prevents that).
int takeNextQuizTerm(QuizState &state);

// Whether another question follows the one just answered. Exhaustive statement quiz: terms
// remain to be taken, or the term being asked has facts left (so the last term taken is used
// up as every other one). Otherwise: fewer than QuizSize questions were shown (and the order
// holds another term).
bool hasNextQuestion(const QuizState &state, bool exhaustiveStatementQuiz);

// Counts a judged answer and marks the asked term: right marks an unasked term 1, wrong marks
// it 2, so a term missed once stays missed when it is asked again in a statement quiz.
void recordAnswer(QuizState &state, TermDatabase &db, bool right);
