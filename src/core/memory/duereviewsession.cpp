/*
 * Steps through a queue fixed in start(), alternating showAnswer() and grade() until the position
 * passes the last term. Each grade goes to the recorder first, and the event that comes back is
 * applied to the schedule that later intervals and due days are read from. The study day is read
 * once, in start(), so a sitting that runs past the day's end stays on its first day.
 */
#include "duereviewsession.h"

#include "core/platform/clock.h"

DueReviewSession::DueReviewSession(const Clock &clock, Recorder recorder)
    : m_clock(clock)
    , m_recorder(std::move(recorder))
{
}

void DueReviewSession::start(StudySchedule schedule, int newTermsPerDay, const StudySchedule::Eligible &eligible)
{
    m_schedule.emplace(std::move(schedule));
    m_eligible = eligible;
    m_studyDay = m_schedule->studyDayOf(m_clock.now());
    m_queue = m_schedule->reviewQueue(m_studyDay, newTermsPerDay, m_eligible);
    m_position = 0;
    if (m_queue.isEmpty())
        m_state = State::NothingDue;
    else
        showCurrent();
}

int DueReviewSession::currentTerm() const
{
    // m_position is an index into the queue in these two states alone: after the last grade it
    // equals the queue's size.
    if (m_state != State::ShowingTerm && m_state != State::ShowingAnswer)
        return 0;
    return m_queue[m_position];
}

bool DueReviewSession::currentIsNew() const
{
    const int term = currentTerm();
    return term > 0 && m_schedule->term(term).isNew();
}

FsrsScheduler::CandidateIntervals DueReviewSession::currentIntervals() const
{
    const int term = currentTerm();
    if (term == 0)
        return {};
    return m_schedule->intervals(term, m_studyDay);
}

std::optional<int> DueReviewSession::nextDueDay() const
{
    if (!m_schedule)
        return std::nullopt;
    return m_schedule->nextDueDay(m_studyDay, m_eligible);
}

bool DueReviewSession::showAnswer()
{
    if (m_state != State::ShowingTerm)
        return false;
    m_state = State::ShowingAnswer;
    return true;
}

std::optional<StudyEvent> DueReviewSession::grade(ReviewGrade grade)
{
    if (m_state != State::ShowingAnswer)
        return std::nullopt;
    // Counted from when the term appeared, not the answer, as only showCurrent() sets m_shownAtMs.
    const qint64 answerMs = std::max<qint64>(0, m_clock.monotonicMilliseconds() - m_shownAtMs);
    const std::optional<StudyEvent> event = m_recorder ? m_recorder(currentTerm(), grade, answerMs) : std::nullopt;
    if (event)
        m_schedule->apply(*event);
    // Moves on even when nothing was recorded; the schedule then keeps the term's old state.
    ++m_position;
    if (m_position < m_queue.size())
        showCurrent();
    else
        m_state = State::Finished;
    return event;
}

void DueReviewSession::showCurrent()
{
    m_state = State::ShowingTerm;
    m_shownAtMs = m_clock.monotonicMilliseconds();
}
