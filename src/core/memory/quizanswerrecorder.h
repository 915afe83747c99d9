#pragma once

#include "core/database/session.h"
#include "core/memory/memorystate.h"
#include "core/memory/studyevent.h"
#include "core/memory/studysource.h"

#include <optional>

class Clock;
class StudyMemory;
class TermDatabase;

// Keeps the quizzes' answers in the study history as grades: the fill-in quiz's right answer at
// the first try Good, one right only after a hint or with a forgiven spelling Hard, a wrong one
// Again; a multiple-choice or statement question's right answer Good, a wrong one Again. The
// answer time runs from when the question was shown. A test file keeps nothing.
class QuizAnswerRecorder
{
public:
    enum class Outcome { Right, RightWithHelp, Wrong };

    // Until this is called, nothing is kept.
    void keepIn(StudyMemory &memory, const Clock &clock);

    // The question is on the screen: its answer time starts.
    void questionShown();
    // The answer to the question on term `termNumber` was judged; the event kept, if any.
    std::optional<StudyEvent> judged(const TermDatabase &database, int termNumber, QuizMode quizMode, Outcome outcome);

    // What asked the term in the quiz mode; nothing for modes that keep no answers.
    static std::optional<StudySource> sourceOf(QuizMode quizMode);
    static ReviewGrade gradeOf(QuizMode quizMode, Outcome outcome);

private:
    StudyMemory *m_memory = nullptr;
    const Clock *m_clock = nullptr;
    qint64 m_shownAtMs = 0;
};
