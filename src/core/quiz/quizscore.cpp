/*
 * Turns the right and wrong counts into a percentage, a grade and progress figures. The score and
 * grade texts all rest on scorePercent, and the score totals are added in 64 bits so that two
 * large counts cannot overflow. Nothing here keeps state or draws on the screen.
 */
#include "core/quiz/quizscore.h"

#include "core/quiz/quizmessages.h"

#include <array>

int scorePercent(int right, int wrong)
{
    const qint64 total = qint64(right) + wrong;
    if (total <= 0)
        return 0;
    // Adding half the divisor before the truncating division does the rounding: 7 right and 1
    // wrong give (1400 + 8) / 16 = 88.
    return int((200 * qint64(right) + total) / (2 * total));
}

QString ScoreText(int right, int wrong)
{
    if (qint64(right) + wrong <= 0)
        return QuizMessages::NotAvailable;
    return QString::number(scorePercent(right, wrong));
}

QString GradeOf(int score)
{
    struct Limit
    {
        int from;
        const char *grade;
    };
    // The half-point limits of the grade table (87.5, 82.5, ...) fall between whole numbers.
    static constexpr std::array<Limit, 15> limits{{
        {98, "A+"}, {93, "A"}, {90, "A-"}, {88, "B+"}, {83, "B"}, {80, "B-"}, {78, "C+"}, {73, "C"},
        {70, "C-"}, {68, "D+"}, {63, "D"}, {60, "D-"}, {58, "F+"}, {50, "F"}, {20, "F-"},
    }};
    // The limits descend, so the first one reached decides: 87 misses 88 and gets "B" at 83.
    for (const Limit &limit : limits) {
        if (score >= limit.from)
            return QString::fromLatin1(limit.grade);
    }
    return QStringLiteral("F- -");
}

QString finalScoreLabel(int right, int wrong)
{
    if (qint64(right) + wrong <= 0)
        return QuizMessages::NotAvailable;
    return ScoreText(right, wrong) + QLatin1Char('%');
}

QString finalGradeLabel(int right, int wrong)
{
    if (qint64(right) + wrong <= 0)
        return QuizMessages::NotAvailable;
    return GradeOf(scorePercent(right, wrong));
}

namespace {

int filled(qint64 part, int barWidth, qint64 whole)
{
    if (whole <= 0 || barWidth <= 0)
        return 0;
    // Whole-number division rounds the width down, so 3 of 8 fills 37 of 100 pixels; the clamp
    // keeps the result inside the bar.
    return int(qBound(qint64(0), part * barWidth / whole, qint64(barWidth)));
}

}

std::optional<QuizProgress> progressOf(const QuizState &state, ProgressKind kind, int barWidth)
{
    switch (kind) {
    case ProgressKind::TestFile:
        // The state holds no total for a test file, so it is rebuilt as written plus remaining.
        return QuizProgress{state.QuestionNumber, state.RemainingCount,
                            filled(state.QuestionNumber, barWidth, qint64(state.RemainingCount) + state.QuestionNumber)};
    case ProgressKind::Questions: {
        const int answered = state.RightCount + state.WrongCount;
        return QuizProgress{answered, state.QuizSize - answered, filled(answered, barWidth, state.QuizSize)};
    }
    case ProgressKind::ExhaustiveTerms:
        if (state.FactsLeft > 0)
            return std::nullopt;
        const int taken = state.QuizSize - state.RemainingCount;
        return QuizProgress{taken, state.RemainingCount, filled(taken, barWidth, state.QuizSize)};
    }
    return std::nullopt;
}
