/*
 * Answers what is due today and runs the review window, both from one cached schedule. The window
 * passes each grade to the session, the session's callback records it in the study memory, and the
 * memory's answerRecorded signal comes back to update the cached schedule, so an answer alone
 * needs no rebuild. A changed history drops the cache at once, while changed terms or another file
 * are noticed only when schedule() is next called.
 */
#include "duereviewcommands.h"

#include "core/database/termdatabase.h"
#include "core/memory/memorymessages.h"
#include "core/memory/studyday.h"
#include "core/memory/studymemory.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/review/definitiontext.h"
#include "core/review/reviewpresenter.h"
#include "ui/memory/duereviewdialog.h"

DueReviewCommands::DueReviewCommands(StudyMemory &memory, TermDatabase &database, ReviewPresenter &review,
                                     Dialogs &dialogs, const Clock &clock, int newTermsPerDay, QWidget *dialogParent,
                                     QObject *parent)
    : QObject(parent)
    , m_memory(memory)
    , m_database(database)
    , m_review(review)
    , m_dialogParent(dialogParent)
    , m_dialogs(dialogs)
    , m_clock(clock)
    , m_newTermsPerDay(newTermsPerDay)
    , m_session(clock, [this](int termNumber, ReviewGrade grade, qint64 answerMs) {
        return m_memory.recordAnswer(m_database, termNumber, StudySource::Review, grade, answerMs);
    })
{
    connect(&m_memory, &StudyMemory::loaded, this, &DueReviewCommands::scheduleOutOfDate);
    connect(&m_memory, &StudyMemory::historyChanged, this, &DueReviewCommands::scheduleOutOfDate);
    connect(&m_memory, &StudyMemory::answerRecorded, this, &DueReviewCommands::applyAnswer);
}

// Defined here because the unique_ptr to the dialog needs the complete type, which the header only
// declares.
DueReviewCommands::~DueReviewCommands() = default;

// Terms number from 1, so term n lands at index n - 1. The order counts: two terms that trade
// places give a different list, and schedule() then rebuilds.
QList<TermKey> DueReviewCommands::keysOfDatabase() const
{
    QList<TermKey> keys;
    keys.reserve(m_database.TermCount);
    for (int n = 1; n <= m_database.TermCount; ++n)
        keys.append(TermKey::of(m_database.TermTable[n]));
    return keys;
}

// The pointer leads into m_schedule and is void after the next reset or rebuild, so ask again
// rather than keep it.
const StudySchedule *DueReviewCommands::schedule()
{
    if (!m_memory.isLoaded() || m_database.DatabasePath.isEmpty())
        return nullptr;
    // The editor may have added, moved or renamed terms since, or another file was opened.
    QList<TermKey> keys = keysOfDatabase();
    if (!m_schedule || m_schedulePath != m_database.DatabasePath || m_scheduleKeys != keys) {
        m_schedule.emplace(m_memory.schedule(m_database));
        m_schedulePath = m_database.DatabasePath;
        m_scheduleKeys = std::move(keys);
    }
    return &*m_schedule;
}

// Without a cached schedule there is nothing to update: the next schedule() makes one from the
// study memory.
void DueReviewCommands::applyAnswer(const StudyEvent &event)
{
    if (m_schedule)
        m_schedule->apply(event);
}

std::optional<int> DueReviewCommands::dueCount()
{
    const StudySchedule *due = schedule();
    if (!due)
        return std::nullopt;
    const ClassFilter filter = m_review.classFilter();
    return due->dueCount(due->studyDayOf(m_clock.now()),
                         [this, &filter](int n) { return filter.passes(m_database.TermTable[n]); });
}

std::optional<QList<int>> DueReviewCommands::dueTerms()
{
    // schedule() is null both while the history loads and for a database without a file. Testing
    // the load first tells the two apart.
    if (!m_memory.isLoaded())
        return std::nullopt;
    const StudySchedule *due = schedule();
    // A database without a file has no history: nothing of it is due.
    if (!due)
        return QList<int>();
    return due->dueTerms(due->studyDayOf(m_clock.now()));
}

DueReviewDialog &DueReviewCommands::dialog()
{
    if (!m_dialog) {
        m_dialog = std::make_unique<DueReviewDialog>(
            m_session,
            [this](int termNumber) {
                return DueReviewDialog::TermText{
                    m_database.TermTable[termNumber].Term,
                    DefinitionText::termDefinition(m_database, termNumber, m_review.displayOptions(),
                                                   m_review.subcategoryFilter(), QuizMode::Review)};
            },
            [](int studyDay) { return StudyDay::start(studyDay, QTimeZone::systemTimeZone()).date(); }, m_dialogParent);
    }
    return *m_dialog;
}

void DueReviewCommands::ReviewDueTerms()
{
    const StudySchedule *due = schedule();
    if (!due) {
        m_dialogs.notice(m_memory.isLoaded() ? MemoryMessages::SaveFirst : MemoryMessages::StillLoading,
                         MemoryMessages::DueReviewTitle, MessageIcon::Information);
        return;
    }
    const ClassFilter filter = m_review.classFilter();
    const TermDatabase &database = m_database;
    // The limit for new terms is read here, so setNewTermsPerDay() takes effect with the next
    // session.
    m_session.start(*due, m_newTermsPerDay,
                    [filter, &database](int n) { return filter.passes(database.TermTable[n]); });
    // The dialog is kept from one review to the next, so it must take on the new session's state
    // before it is shown.
    dialog().showState();
    m_dialogs.runModal(dialog());
}
