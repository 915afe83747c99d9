/*
 * Keeps the learner's history on disk and in memory in step: an event goes to the log first, and
 * joins the merged history, and is announced by a signal, only if the log kept it. startLoading()
 * has the loader read the folder, and takeLoaded() swaps the result in and adds again what was
 * recorded meanwhile. Schedules are not stored here; schedule() replays them from the history at
 * each call.
 */
#include "core/memory/studymemory.h"

#include "core/database/termdatabase.h"
#include "core/memory/databasekey.h"
#include "core/memory/factsfingerprint.h"
#include "core/memory/importedhistory.h"
#include "core/memory/memorymessages.h"
#include "core/memory/studyreplay.h"
#include "core/memory/termkey.h"

StudyMemory::StudyMemory(const Setup &setup, QObject *parent)
    : QObject(parent)
    , m_folder(setup.historyFolder)
    , m_zone(setup.zone)
    , m_scheduler(setup.desiredRetention)
    , m_log(setup.historyFolder, setup.device, setup.clock)
{
    connect(&m_loader, &StudyHistoryLoader::loaded, this, &StudyMemory::takeLoaded);
}

void StudyMemory::startLoading()
{
    // Cleared before the loader starts, so that from here on keep() also sets events aside for
    // takeLoaded().
    m_loaded = false;
    m_loader.start(m_folder);
}

void StudyMemory::takeLoaded(const std::shared_ptr<StudyLogReader::Result> &result)
{
    m_loadStatus = result->status;
    m_history = std::move(result->history);
    // The move has just replaced the whole history, and with it the events keep() added during the
    // read, so they are added again.
    for (const StudyEvent &event : m_recordedWhileLoading)
        m_history.add(event);
    m_recordedWhileLoading.clear();
    // Set before the signal, so a slot of loaded() already finds isLoaded() true and can take the
    // load notice.
    m_loaded = true;
    emit loaded();
}

bool StudyMemory::keep(const std::optional<StudyEvent> &event)
{
    if (!event) {
        if (m_log.takeNotKeptNotice())
            emit notKept(MemoryMessages::notKept(m_folder, m_log.errorText()));
        return false;
    }
    m_history.add(*event);
    if (!m_loaded)
        m_recordedWhileLoading.push_back(*event);
    return true;
}

std::optional<StudyEvent> StudyMemory::recordAnswer(const TermDatabase &database, int termNumber,
                                                    StudySource source, ReviewGrade grade, qint64 answerMs)
{
    const QString databaseKey = DatabaseKey::ofPath(database.DatabasePath);
    // Term numbers start at 1: with a TermCount of 3, numbers 1 to 3 are accepted, 0 and 4 are
    // not.
    if (databaseKey.isEmpty() || termNumber < 1 || termNumber > database.TermCount)
        return std::nullopt;
    const TermRecord &record = database.TermTable[termNumber];
    // The fingerprint of the facts goes along so that StudyReplay can still match the answer to a
    // term renamed outside the program.
    std::optional<StudyEvent> event =
        m_log.recordAnswer(databaseKey, TermKey::of(record), source, grade, answerMs, FactsFingerprint::of(record));
    if (!keep(event))
        return std::nullopt;
    emit answerRecorded(*event);
    return event;
}

void StudyMemory::recordRename(const TermDatabase &database, const TermRecord &before, const TermRecord &after)
{
    const QString databaseKey = DatabaseKey::ofPath(database.DatabasePath);
    const TermKey from = TermKey::of(before);
    const TermKey to = TermKey::of(after);
    // A new term getting its first name has no history to take along.
    if (databaseKey.isEmpty() || from.term.isEmpty() || to.term.isEmpty() || from == to)
        return;
    if (keep(m_log.recordAlias(databaseKey, from, databaseKey, to)))
        emit historyChanged();
}

void StudyMemory::recordSaveAs(const QString &oldPath, const QString &newPath)
{
    const QString from = DatabaseKey::ofPath(oldPath);
    const QString to = DatabaseKey::ofPath(newPath);
    if (from.isEmpty() || to.isEmpty() || from == to)
        return;
    // This alias names no term: StudyReplay follows it for every term of the old database, each
    // keeping its own key.
    if (keep(m_log.recordDatabaseAlias(from, to)))
        emit historyChanged();
}

void StudyMemory::recordImported(const TermDatabase &database, const QList<ImportedReview> &reviews)
{
    const QString databaseKey = DatabaseKey::ofPath(database.DatabasePath);
    if (databaseKey.isEmpty() || reviews.isEmpty())
        return;
    // Until the history is in, the log's folder says which reviews it holds.
    const StudyHistory read = m_loaded ? StudyHistory() : StudyLogReader::read(m_folder).history;
    // Before the load is done, m_history may hold only events of this run, which cannot tell which
    // reviews the log already has.
    const ImportedHistory::Outcome outcome =
        ImportedHistory::record(m_log, m_loaded ? m_history : read, databaseKey, database, reviews);
    if (!outcome.kept) {
        if (m_log.takeNotKeptNotice())
            emit notKept(MemoryMessages::notKept(m_folder, m_log.errorText()));
        return;
    }
    for (const StudyEvent &event : outcome.added) {
        m_history.add(event);
        if (!m_loaded)
            m_recordedWhileLoading.push_back(event);
    }
    if (!outcome.added.empty())
        emit historyChanged();
}

StudySchedule StudyMemory::schedule(const TermDatabase &database) const
{
    return StudyReplay::replay(database, DatabaseKey::ofPath(database.DatabasePath), m_history, m_scheduler, m_zone);
}

std::optional<QString> StudyMemory::takeLoadNotice()
{
    if (!m_loaded || m_loadNoticeTaken)
        return std::nullopt;
    m_loadNoticeTaken = true;
    switch (m_loadStatus) {
    case StudyLogReader::Status::FolderUnreadable:
        return MemoryMessages::folderUnreadable(m_folder);
    case StudyLogReader::Status::TooLarge:
        return MemoryMessages::tooLarge(m_folder);
    case StudyLogReader::Status::Read:
    case StudyLogReader::Status::NoFolder:
    case StudyLogReader::Status::Stopped:
        break;
    }
    const StudyHistory::BadLines &bad = m_history.badLines;
    // One notice at most is given: with both bad lines and unreadable files, only the lines are
    // reported.
    if (bad.count > 0)
        return MemoryMessages::linesSkipped(bad.count, bad.firstFile, bad.firstLine);
    if (!m_history.unreadableFiles.isEmpty())
        return MemoryMessages::filesUnreadable(m_history.unreadableFiles);
    return std::nullopt;
}
