#pragma once

#include <QList>
#include <QStringList>

// The state of the running quiz or test file. A quiz's OK rewrites all of it; after the quiz,
// RightCount and WrongCount keep the last quiz's counts until the next one starts.
struct QuizState
{
    // Questions to ask; for an exhaustive statement quiz, the number of terms to exhaust.
    int QuizSize = 0;
    // Exhaustive statement quiz: terms still to take. Test file: questions still to write.
    int RemainingCount = 0;
    // 0 before the first question; one more as each question is shown.
    int QuestionNumber = 0;
    int RightCount = 0;
    int WrongCount = 0;
    // The TermTable positions of the chosen classes in shuffled order (BuildQuizOrder).
    QList<int> QuizOrder;
    // Statement quiz and test file: QuizOrder entries taken so far.
    int OrderPosition = 0;
    // TermTable position of the term being asked.
    int QuizTerm = 0;
    // Statement quiz and test file: facts of StatementPool not used yet.
    int FactsLeft = 0;
    // Select-term quiz: wrong choices come from the asked term's class first.
    bool SameClassAnswers = false;

    // The statements of QuizTerm (BuildStatementPool): position 0 unused, 1 the class (never a
    // statement), 2 onward its usable facts in shuffled order. True statements come from 2 on.
    QStringList StatementPool;
    // The statement text of every line of QuizTerm, class and all of its facts, after an empty
    // position 0. A false statement may equal none of them, nor be empty.
    QStringList FormattedLines;
    // The false statements used lately, oldest first, unused entries empty; the window is
    // RecentFalseStatements.size() - 1 entries long (recentFalseStatementsLimit).
    QStringList RecentFalseStatements;
};
