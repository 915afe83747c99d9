#pragma once

#include "core/quiz/quizstate.h"

#include <QString>

#include <optional>

// The running score, the final score and grade, and the progress display of a quiz.

// 100 * right / (right + wrong) rounded to a whole number, halves up. The rounding is exact
// (whole-number arithmetic), so 7 of 8 gives 88 and 1 of 40 gives 3, whatever binary floating
// point would make of the halves. 0 when nothing was answered.
int scorePercent(int right, int wrong);
// scorePercent as text without leading zeros or blanks ("88"); "N/A" when nothing was answered.
QString ScoreText(int right, int wrong);
// The letter grade of a whole-number score: "A+" from 98, "A" from 93, ... "F-" from 20,
// "F- -" below.
QString GradeOf(int score);

// The results dialog's score ("88%") and grade ("B+"), both "N/A" when nothing was answered.
QString finalScoreLabel(int right, int wrong);
QString finalGradeLabel(int right, int wrong);

// What the progress area shows: the done and to-go numbers and the width of the filled bar.
struct QuizProgress
{
    int done = 0;
    int toGo = 0;
    int filledWidth = 0;

    bool operator==(const QuizProgress &) const = default;
};

enum class ProgressKind {
    // Fill-in, select-term and non-exhaustive statement quizzes: answered questions.
    Questions,
    // Exhaustive statement quiz: terms taken, changing only when the current term is used up.
    ExhaustiveTerms,
    // Test file: questions written.
    TestFile,
};

// UpdateProgress for a bar `barWidth` wide; nothing when the display stays as it is (an
// exhaustive statement quiz in the middle of a term).
std::optional<QuizProgress> progressOf(const QuizState &state, ProgressKind kind, int barWidth);
