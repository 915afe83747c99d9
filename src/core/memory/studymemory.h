#pragma once

#include "core/exchange/importedreview.h"
#include "core/memory/fsrsscheduler.h"
#include "core/memory/studyevent.h"
#include "core/memory/studyhistory.h"
#include "core/memory/studyhistoryloader.h"
#include "core/memory/studylog.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyschedule.h"

#include <QObject>
#include <QTimeZone>

#include <optional>
#include <vector>

class Clock;
class TermDatabase;
struct TermRecord;

// The program's memory of the learner: the device's study log it appends answers and renames to,
// and the merged history of every device, read off the main thread at start-up. Answers
// recorded before the read is done join the history when it is in, each once.
class StudyMemory : public QObject
{
    Q_OBJECT

public:
    struct Setup
    {
        QString historyFolder;
        QString device;
        const Clock &clock;
        QTimeZone zone = QTimeZone::systemTimeZone();
        double desiredRetention = FsrsScheduler::DefaultDesiredRetention;
    };

    explicit StudyMemory(const Setup &setup, QObject *parent = nullptr);

    // Reads the history on a thread of its own; loaded() says when it is in.
    void startLoading();
    bool isLoaded() const { return m_loaded; }
    StudyLogReader::Status loadStatus() const { return m_loadStatus; }
    const StudyHistory &history() const { return m_history; }
    const FsrsScheduler &scheduler() const { return m_scheduler; }
    const StudyLog &log() const { return m_log; }

    // Records the learner's answer to term `termNumber` of `database`. Nothing is recorded for a
    // database without a file (it has no key yet) or when the log cannot be written; the first
    // such failure emits notKept().
    std::optional<StudyEvent> recordAnswer(const TermDatabase &database, int termNumber, StudySource source,
                                           ReviewGrade grade, qint64 answerMs);
    // The editor changed a term's name or class: its history follows under the new key.
    void recordRename(const TermDatabase &database, const TermRecord &before, const TermRecord &after);
    // The database was saved under a new file name: its history follows it there too.
    void recordSaveAs(const QString &oldPath, const QString &newPath);
    // The review history of an import (an Anki package's) for the terms of `database`, now that
    // it has a file: each review joins the history once, however often the package is imported.
    void recordImported(const TermDatabase &database, const QList<ImportedReview> &reviews);

    // Where every term of the database stands now, replayed from the history.
    StudySchedule schedule(const TermDatabase &database) const;

    // What reading the history found wrong, once: the text to show, or nothing.
    std::optional<QString> takeLoadNotice();

signals:
    // The history is read; schedules made before it are out of date.
    void loaded();
    // An answer joined the history (StudySchedule::apply brings a schedule up to date).
    void answerRecorded(const StudyEvent &event);
    // A rename joined the history: schedules of the database are to be made again.
    void historyChanged();
    // Answers are not being kept: said once, with the text to show.
    void notKept(const QString &message);

private:
    void takeLoaded(const std::shared_ptr<StudyLogReader::Result> &result);
    bool keep(const std::optional<StudyEvent> &event);

    QString m_folder;
    QTimeZone m_zone;
    FsrsScheduler m_scheduler;
    StudyLog m_log;
    StudyHistory m_history;
    StudyHistoryLoader m_loader;
    // Recorded while the history was being read.
    std::vector<StudyEvent> m_recordedWhileLoading;
    bool m_loaded = false;
    bool m_loadNoticeTaken = false;
    StudyLogReader::Status m_loadStatus = StudyLogReader::Status::Read;
};
