#include "core/memory/studylogreader.h"

#include "core/memory/studyhistorybuilder.h"
#include "core/memory/studylogline.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StudyLogReader {

namespace {

constexpr size_t BlockBytes = 1 << 20;

// Splits the bytes of one file into lines and hands the events to the builder.
class FileLines
{
public:
    FileLines(StudyHistoryBuilder &builder, StudyHistory::BadLines &bad, QString file)
        : m_builder(builder), m_bad(bad), m_file(std::move(file))
    {
    }

    void feed(const char *data, size_t size)
    {
        const char *end = data + size;
        while (data != end) {
            const auto *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(end - data)));
            const char *lineEnd = newline ? newline : end;
            if (m_carry.empty() && !m_overlong && newline) {
                takeLine(std::string_view(data, size_t(lineEnd - data)));
            } else if (!m_overlong) {
                m_carry.append(data, size_t(lineEnd - data));
                // No event is that long: the rest of the line is passed over unread.
                if (qsizetype(m_carry.size()) > StudyLogLine::MostBytes) {
                    m_overlong = true;
                    std::string().swap(m_carry);
                }
                if (newline)
                    endCarriedLine();
            } else if (newline) {
                endCarriedLine();
            }
            data = newline ? newline + 1 : end;
        }
    }

    // The last line, which may lack its line feed (a write cut short).
    void finish()
    {
        if (!m_carry.empty() || m_overlong)
            endCarriedLine();
    }

private:
    void endCarriedLine()
    {
        if (m_overlong)
            noteBadLine();
        else
            takeLine(m_carry);
        m_overlong = false;
        m_carry.clear();
    }

    void takeLine(std::string_view line)
    {
        ++m_lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            return;
        if (m_parser.parse(line))
            m_builder.add(m_parser);
        else
            noteBadLine();
    }

    void noteBadLine()
    {
        if (m_overlong)
            ++m_lineNumber;
        if (m_bad.count++ == 0) {
            m_bad.firstFile = m_file;
            m_bad.firstLine = m_lineNumber;
        }
    }

    StudyHistoryBuilder &m_builder;
    StudyHistory::BadLines &m_bad;
    QString m_file;
    StudyLogLine m_parser;
    std::string m_carry;
    bool m_overlong = false;
    qint64 m_lineNumber = 0;
};

enum class FileRead { Done, Unreadable, Stopped };

FileRead readFile(const QString &path, StudyHistoryBuilder &builder, StudyHistory::BadLines &bad,
                  std::vector<char> &block, const std::atomic<bool> *stop)
{
    // Not blocking on open, so a pipe or device named *.jsonl cannot hold the read up.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileRead::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileRead::Unreadable;
    }
    FileLines lines(builder, bad, path);
    for (;;) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            ::close(fd);
            return FileRead::Stopped;
        }
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            lines.finish();
            return FileRead::Unreadable;
        }
        if (got == 0)
            break;
        lines.feed(block.data(), size_t(got));
    }
    ::close(fd);
    lines.finish();
    return FileRead::Done;
}

}

Result read(const QString &folder, const std::atomic<bool> *stop)
{
    Result result;
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists()) {
        result.status = Status::NoFolder;
        return result;
    }
    QDir dir(folder);
    if (!folderInfo.isDir() || !dir.isReadable()) {
        result.status = Status::FolderUnreadable;
        return result;
    }
    const QStringList names = dir.entryList({QStringLiteral("*.jsonl")}, QDir::Files | QDir::System, QDir::Name);
    QStringList unreadable;
    try {
        StudyHistoryBuilder builder;
        StudyHistory::BadLines bad;
        std::vector<char> block(BlockBytes);
        for (const QString &name : names) {
            const QString path = dir.filePath(name);
            const FileRead outcome = readFile(path, builder, bad, block, stop);
            if (outcome == FileRead::Stopped) {
                result.status = Status::Stopped;
                return result;
            }
            if (outcome == FileRead::Unreadable)
                unreadable.append(path);
        }
        result.history = builder.finish();
        result.history.badLines = bad;
        result.history.unreadableFiles = unreadable;
    } catch (const std::bad_alloc &) {
        result = Result();
        result.status = Status::TooLarge;
    }
    return result;
}

StudyHistory parse(const QByteArray &bytes)
{
    StudyHistoryBuilder builder;
    StudyHistory::BadLines bad;
    {
        FileLines lines(builder, bad, QString());
        lines.feed(bytes.constData(), size_t(bytes.size()));
        lines.finish();
    }
    StudyHistory history = builder.finish();
    history.badLines = bad;
    return history;
}

}
