/*
 * Appends study events to this device's own log file, one line each. The record functions for
 * answers and aliases build an event and hand it to append(), which gives it its device, counter
 * and time; imported events keep the ones they carry. Both ways meet in appendLines(), which makes
 * the folder, locks the file, looks at its size and only then asks its callback for the text, so
 * the counter is chosen after the lock was asked for. Success is reported only once the data was
 * flushed to disk.
 */
#include "core/memory/studylog.h"

#include "core/memory/studylogline.h"
#include "core/platform/clock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tail read for the last counter; a line is far shorter.
constexpr qint64 TailBytes = 2 * StudyLogLine::MostBytes;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the file, which also gives up its lock.
struct FileDescriptor
{
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}

StudyLog::StudyLog(QString folder, QString device, const Clock &clock)
    : m_folder(std::move(folder)), m_device(std::move(device)), m_clock(clock)
{
}

// Only 1 to 64 ASCII letters, digits, '-' and '_' pass, so the name holds no slash or dot that
// could lead filePath() out of the folder.
bool StudyLog::isDeviceName(const QString &device)
{
    if (device.isEmpty() || device.size() > 64)
        return false;
    for (const QChar c : device) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '-'
                        || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

QString StudyLog::filePath() const
{
    return m_folder + QLatin1Char('/') + m_device + QStringLiteral(".jsonl");
}

// True only for the first call that finds the log not being kept; later calls get false.
bool StudyLog::takeNotKeptNotice()
{
    if (m_keeping || m_noticeGiven)
        return false;
    m_noticeGiven = true;
    return true;
}

std::optional<StudyEvent> StudyLog::recordAnswer(const QString &database, const TermKey &key, StudySource source,
                                                 ReviewGrade grade, qint64 answerMs, quint64 factsFingerprint)
{
    StudyEvent event;
    event.kind = StudyEvent::Kind::Answer;
    event.database = database;
    event.key = key;
    event.source = source;
    event.grade = grade;
    event.answerMs = std::max<qint64>(0, answerMs);
    event.factsFingerprint = factsFingerprint;
    return append(std::move(event));
}

std::optional<StudyEvent> StudyLog::recordAlias(const QString &database, const TermKey &key,
                                                const QString &toDatabase, const TermKey &toKey)
{
    StudyEvent event;
    event.kind = StudyEvent::Kind::Alias;
    event.database = database;
    event.key = key;
    event.toDatabase = toDatabase;
    event.toKey = toKey;
    return append(std::move(event));
}

std::optional<StudyEvent> StudyLog::recordDatabaseAlias(const QString &database, const QString &toDatabase)
{
    StudyEvent event;
    event.kind = StudyEvent::Kind::Alias;
    event.database = database;
    event.toDatabase = toDatabase;
    return append(std::move(event));
}

// Returns false so that callers can return its result directly. No file has size -1, so the next
// append looks at the file afresh, including any half line a broken write left.
bool StudyLog::fail(const QString &why)
{
    m_keeping = false;
    m_errorText = why;
    m_knownSize = -1;
    return false;
}

bool StudyLog::makeFolder()
{
    if (m_folder.isEmpty())
        return fail(QStringLiteral("no study history folder"));
    // Every missing folder on the way is made 0700: the history is the learner's alone.
    const QByteArray path = QFile::encodeName(m_folder);
    // For "/a/b" this visits "/a" and then "/a/b"; starting at 1 skips the root's own slash.
    for (qsizetype slash = 1; slash <= path.size(); ++slash) {
        if (slash < path.size() && path[slash] != '/')
            continue;
        const QByteArray part = path.left(slash);
        struct stat info {};
        if (::stat(part.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return fail(QStringLiteral("%1 is not a folder").arg(QFile::decodeName(part)));
            continue;
        }
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return fail(QStringLiteral("cannot make %1: %2").arg(QFile::decodeName(part), systemError(errno)));
    }
    return true;
}

// Takes the highest counter among this device's lines rather than the last one, because imported
// lines may stand there too, with other devices' ids or in another order.
quint64 StudyLog::lastCounter(int fd, qint64 size) const
{
    const qint64 from = std::max<qint64>(0, size - TailBytes);
    QByteArray tail(size - from, Qt::Uninitialized);
    qint64 got = 0;
    while (got < tail.size()) {
        const ssize_t n = ::pread(fd, tail.data() + got, size_t(tail.size() - got), off_t(from + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    tail.truncate(got);
    const QByteArray device = m_device.toUtf8();
    StudyLogLine line;
    quint64 highest = 0;
    bool found = false;
    // The first piece may be the end of a line cut by the start of the tail.
    qsizetype start = 0;
    // If the tail has no line feed at all, indexOf gives -1, start becomes 0 and is then moved to
    // the end, so nothing is parsed.
    if (from > 0) {
        start = tail.indexOf('\n') + 1;
        if (start == 0)
            start = tail.size();
    }
    while (start < tail.size()) {
        qsizetype end = tail.indexOf('\n', start);
        if (end < 0)
            end = tail.size();
        const std::string_view text(tail.constData() + start, size_t(end - start));
        if (line.parse(text) && line.device == std::string_view(device.constData(), size_t(device.size()))) {
            highest = std::max(highest, line.counter);
            found = true;
        }
        start = end + 1;
    }
    if (found)
        return highest;
    // No event of this device near the end of a file that has lines: every counter used so far
    // is below the file's size (each line takes more than one byte), so the size is a safe start.
    return from == 0 ? 0 : quint64(size);
}

std::optional<StudyEvent> StudyLog::append(StudyEvent event)
{
    const bool appended = appendLines([&](int fd, qint64 size, bool unchanged) {
        // A changed or not yet seen file may hold counters from another process, so the last one
        // is read from the file's end again.
        if (!unchanged)
            m_lastCounter = size > 0 ? lastCounter(fd, size) : 0;
        event.device = m_device;
        event.counter = m_lastCounter + 1;
        event.timeMs = m_clock.now().toMSecsSinceEpoch();
        return event.toLogLine();
    });
    if (!appended)
        return std::nullopt;
    // Moved on only once the line is on disk; after a failure the next append reads the file again
    // instead.
    m_lastCounter = event.counter;
    return event;
}

bool StudyLog::recordImported(std::span<const StudyEvent> events)
{
    if (events.empty())
        return true;
    return appendLines([&](int, qint64, bool) {
        QByteArray lines;
        // An answer's line is about 200 bytes.
        lines.reserve(qsizetype(events.size()) * 256);
        for (const StudyEvent &event : events)
            lines += event.toLogLine();
        return lines;
    });
}

bool StudyLog::appendLines(const std::function<QByteArray(int fd, qint64 size, bool unchanged)> &lines)
{
    if (!isDeviceName(m_device))
        return fail(QStringLiteral("the device id \"%1\" cannot name a file").arg(m_device));
    if (!makeFolder())
        return false;
    const QString path = filePath();
    FileDescriptor file;
    // O_APPEND puts each write at the current end, O_RDWR lets the tail be read through the same
    // descriptor, and 0600 keeps a new file to its owner.
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file.fd < 0)
        return fail(QStringLiteral("cannot open %1: %2").arg(path, systemError(errno)));
    // Another process of this device may be appending: the lock keeps the two counters apart.
    // A file system without locks still gets whole lines, through O_APPEND.
    while (::flock(file.fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The size is taken after the lock, since another process may have added lines while this one
    // waited.
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return fail(QStringLiteral("%1 is not a file").arg(path));
    const qint64 size = info.st_size;

    QByteArray line;
    const bool unchanged = size == m_knownSize && quint64(info.st_ino) == m_knownInode;
    // A last line without its line feed, as a broken write leaves it, is closed first so that the
    // new event does not run into it. If the byte cannot be read, last stays a line feed and
    // nothing is added.
    if (!unchanged && size > 0) {
        char last = '\n';
        if (::pread(file.fd, &last, 1, off_t(size - 1)) == 1 && last != '\n')
            line += '\n';
    }
    line += lines(file.fd, size, unchanged);

    qsizetype written = 0;
    // One write() may take only part of the bytes, so it goes on from where it stopped; 0 bytes
    // taken is reported as a full disk.
    while (written < line.size()) {
        const ssize_t n = ::write(file.fd, line.constData() + written, size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(QStringLiteral("cannot write %1: %2").arg(path, systemError(n < 0 ? errno : ENOSPC)));
        written += n;
    }
    if (::fdatasync(file.fd) != 0)
        return fail(QStringLiteral("cannot write %1 to disk: %2").arg(path, systemError(errno)));
    // A file of 1000 bytes given a 200-byte line is remembered as 1200; the inode tells apart
    // another file of the same size put in its place.
    m_knownSize = size + written;
    m_knownInode = quint64(info.st_ino);
    m_keeping = true;
    m_errorText.clear();
    return true;
}
