/*
 * Turns judged quiz answers into graded entries of the study history. keepIn supplies the memory
 * and the clock, questionShown stamps the start, and judged hands the mapped source, the grade and
 * the elapsed time to the memory. Before keepIn, or for a mode without a source, judged records
 * nothing and returns nothing.
 */
#include "quizanswerrecorder.h"

#include "core/memory/studymemory.h"
#include "core/platform/clock.h"

#include <algorithm>

void QuizAnswerRecorder::keepIn(StudyMemory &memory, const Clock &clock)
{
    // Both are held as plain pointers and not owned, so they must outlive their use here.
    m_memory = &memory;
    m_clock = &clock;
}

void QuizAnswerRecorder::questionShown()
{
    if (m_clock)
        m_shownAtMs = m_clock->monotonicMilliseconds();
}

std::optional<StudyEvent> QuizAnswerRecorder::judged(const TermDatabase &database, int termNumber, QuizMode quizMode,
                                                     Outcome outcome)
{
    const std::optional<StudySource> source = sourceOf(quizMode);
    // The check of m_memory also covers m_clock below, as keepIn sets the two together.
    if (!m_memory || !source || termNumber < 1)
        return std::nullopt;
    // Shown at 5000 and judged at 7300 gives 2300 ms; a negative span becomes 0.
    const qint64 answerMs = std::max<qint64>(0, m_clock->monotonicMilliseconds() - m_shownAtMs);
    return m_memory->recordAnswer(database, termNumber, *source, gradeOf(quizMode, outcome), answerMs);
}

std::optional<StudySource> QuizAnswerRecorder::sourceOf(QuizMode quizMode)
{
    switch (quizMode) {
    case QuizMode::FillIn:
        return StudySource::FillIn;
    case QuizMode::SelectTerm:
        return StudySource::PickTheTerm;
    case QuizMode::SelectDefinition:
        // The select-the-definition quiz asks its term in statements.
        return StudySource::Statement;
    case QuizMode::Review:
    case QuizMode::TestFile:
        break;
    }
    return std::nullopt;
}

ReviewGrade QuizAnswerRecorder::gradeOf(QuizMode quizMode, Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right:
        return ReviewGrade::Good;
    case Outcome::RightWithHelp:
        // Only a typed answer can be helped; a choice is right or wrong.
        return quizMode == QuizMode::FillIn ? ReviewGrade::Hard : ReviewGrade::Good;
    case Outcome::Wrong:
        break;
    }
    return ReviewGrade::Again;
}
