#pragma once

#include <QStringList>

// Where a quiz that ends shows its results: the counts, the score and grade and the missed
// terms, until the user closes them.
class QuizResultsScreen
{
public:
    virtual ~QuizResultsScreen() = default;

    // Returns when the user has seen them.
    virtual void showResults(int right, int wrong, const QStringList &missedTerms) = 0;
};
