#pragma once

#include "core/memory/studyevent.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

class Clock;

// The device's own study log, `<device id>.jsonl` in the history folder, which only grows. Each
// event is one whole line written with one O_APPEND write and made durable with fdatasync before
// the call returns; the folder is made 0700 and the file 0600. Processes of one device may
// append at once: a lock on the file keeps their counters apart. A file whose last line was cut
// short gets the next event on a line of its own. Nothing is ever rewritten.
class StudyLog
{
public:
    // `device` names the file and starts every id; `clock` dates the events.
    StudyLog(QString folder, QString device, const Clock &clock);

    // The event appended, or nothing when it could not be kept (see isKeeping()).
    std::optional<StudyEvent> recordAnswer(const QString &database, const TermKey &key, StudySource source,
                                           ReviewGrade grade, qint64 answerMs, quint64 factsFingerprint = 0);
    // A term of `database` was renamed from `key` to `toKey`, or it moved to another database.
    std::optional<StudyEvent> recordAlias(const QString &database, const TermKey &key, const QString &toDatabase,
                                          const TermKey &toKey);
    // The whole database was saved under a new name.
    std::optional<StudyEvent> recordDatabaseAlias(const QString &database, const QString &toDatabase);
    // Events from another program's history (an imported Anki package's reviews), which carry
    // ids and times of their own, appended in one write and made durable once; false when they
    // could not be kept.
    bool recordImported(std::span<const StudyEvent> events);

    // False while the last event could not be written; errorText() says why.
    bool isKeeping() const { return m_keeping; }
    QString errorText() const { return m_errorText; }
    // True the first time an event could not be kept, false ever after: the program says once
    // that answers are not being kept.
    bool takeNotKeptNotice();

    QString folder() const { return m_folder; }
    QString device() const { return m_device; }
    QString filePath() const;

    // Whether `device` may name a log file: 1 to 64 letters, digits, '-' or '_'.
    static bool isDeviceName(const QString &device);

private:
    std::optional<StudyEvent> append(StudyEvent event);
    // Appends, on a line of its own, what `lines` gives for the open file under the lock: its
    // size, and whether no one wrote to it since our last append. False after fail().
    bool appendLines(const std::function<QByteArray(int fd, qint64 size, bool unchanged)> &lines);
    bool fail(const QString &why);
    bool makeFolder();
    // The counter of the device's last event in the file `fd` of `size` bytes.
    quint64 lastCounter(int fd, qint64 size) const;

    QString m_folder;
    QString m_device;
    const Clock &m_clock;
    bool m_keeping = true;
    bool m_noticeGiven = false;
    QString m_errorText;
    // The file's size after our last append and that append's counter: while the size is the
    // same, no one else wrote and the next counter is known without reading.
    qint64 m_knownSize = -1;
    quint64 m_knownInode = 0;
    quint64 m_lastCounter = 0;
};
