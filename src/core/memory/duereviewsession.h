#pragma once

#include "core/memory/studyevent.h"
#include "core/memory/studyschedule.h"

#include <QList>

#include <functional>
#include <optional>

class Clock;

// One sitting of "Review Due Terms": the due terms, most overdue first, then the new terms of
// the day's allowance, one at a time. A term shows without its answer; "Show Answer" reveals
// it; a grade records the answer and brings the next term. The session keeps its own copy of
// the schedule, brought up to date with every answer it records, so what it says at the end
// (when the next term is due) counts the answers just given.
class DueReviewSession
{
public:
    enum class State {
        NothingDue,    // the queue was empty from the start
        ShowingTerm,   // the term without its answer
        ShowingAnswer, // the answer too, waiting for a grade
        Finished,      // every term of the queue was graded
    };

    // Records an answer as the program keeps it: the event written, or nothing when the
    // answer could not be kept.
    using Recorder = std::function<std::optional<StudyEvent>(int termNumber, ReviewGrade grade, qint64 answerMs)>;

    DueReviewSession(const Clock &clock, Recorder recorder);

    // Starts over on the study day the clock says, with the queue the schedule gives for it.
    void start(StudySchedule schedule, int newTermsPerDay, const StudySchedule::Eligible &eligible = {});

    State state() const { return m_state; }
    // The term asked, 0 when none is.
    int currentTerm() const;
    // How many terms of the queue are still to be graded, the current one included.
    int remaining() const { return int(m_queue.size()) - m_position; }
    int queueLength() const { return int(m_queue.size()); }
    int studyDay() const { return m_studyDay; }
    // Whether the current term was never answered before.
    bool currentIsNew() const;
    // The days each grade would give the current term.
    FsrsScheduler::CandidateIntervals currentIntervals() const;
    // The first study day after today on which a term (of the eligible classes) is due.
    std::optional<int> nextDueDay() const;

    // ShowingTerm to ShowingAnswer; false in any other state.
    bool showAnswer();
    // Records the grade of the current term and moves on; nothing unless the answer shows.
    std::optional<StudyEvent> grade(ReviewGrade grade);

private:
    void showCurrent();

    const Clock &m_clock;
    Recorder m_recorder;
    std::optional<StudySchedule> m_schedule;
    StudySchedule::Eligible m_eligible;
    QList<int> m_queue;
    int m_position = 0;
    int m_studyDay = 0;
    qint64 m_shownAtMs = 0;
    State m_state = State::NothingDue;
};
