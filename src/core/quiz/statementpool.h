#pragma once

#include "core/quiz/quizstate.h"
#include "core/quiz/statementoptions.h"

#include "core/database/termdatabase.h"

#include <limits>

class Random;

// Prepares StatementPool, FormattedLines and FactsLeft for QuizState::QuizTerm.
// Without the subcategory filter the pool holds the term's facts as statements. With it, the
// facts of each checked subcategory in table order (a fact once, under the first that names
// it), then with "&Other" the lines without prefix (the class among them); a term the filter
// leaves nothing of gets a pool of all its facts and FactsLeft 1. The usable facts are then
// shuffled by one swap pass, each position with one from 2 to the last.
// A fact whose statement text is empty (a prefix with no text) is no statement and stays out
// of the pool; the pool takes the first 100 facts of a longer term, while FormattedLines holds
// every fact, so no fact of the asked term is ever offered as a false statement. A term
// without facts has FactsLeft 0.
void BuildStatementPool(QuizState &state, const TermDatabase &db, const StatementOptions &options, Random &random);

// The highest index U of RecentFalseStatements for a quiz over `available` terms: the count
// itself, or a fifth of it rounded to the nearest whole number under the subcategory filter,
// but at most `falseStatementTexts` less 5 (a question's four false statements and the asked
// term's own fact), and never below 0. A window as long as the supply of false statements
// would soon hold every one of them and refuse each as a repeat.
int recentFalseStatementsLimit(int available, bool filterActive, int falseStatementTexts);

// The different statements that the facts of all terms give as false statements: not empty
// and let through by the subcategory filter. Counting stops at `enough`.
int falseStatementTextCount(const TermDatabase &db, const StatementOptions &options,
                            int enough = std::numeric_limits<int>::max());

// RecentFalseStatements sized 0 to U, all entries empty, at the start of a statement quiz or
// test file over `available` terms.
void resetRecentFalseStatements(QuizState &state, int available, const TermDatabase &db,
                                const StatementOptions &options);
