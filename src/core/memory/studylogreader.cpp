#include "core/memory/studylogreader.h"

#include "core/memory/studyhistorybuilder.h"
#include "core/memory/studylogline.h"
#include "core/platform/parallelparts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StudyLogReader {

namespace {

// Each part of a file is read in blocks of this size.
constexpr size_t PartBlockBytes = 1 << 20;
// Read past a part's limit, for the end of its last line.
constexpr size_t LineEndBytes = 64 << 10;
// A file is read in parts side by side once each would have this much of it.
constexpr size_t BytesPerThread = 512 << 10;

// Lines that do not parse: how many, and the number of the first.
struct Faults
{
    qint64 count = 0;
    qint64 firstLine = 0;

    void note(qint64 line)
    {
        if (count++ == 0)
            firstLine = line;
    }
    // Those of lines that come after every line noted here, numbered from `offset` + 1 on.
    void add(const Faults &later, qint64 offset)
    {
        if (later.count == 0)
            return;
        if (count == 0)
            firstLine = offset + later.firstLine;
        count += later.count;
    }
};

// The events of lines, for the builder, numbering the lines and noting those that do not parse.
class LineParser
{
public:
    explicit LineParser(StudyHistoryBuilder &builder) : m_builder(builder) {}

    void takeLine(std::string_view line)
    {
        ++m_lines;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            return;
        if (m_parser.parse(line))
            m_builder.add(m_parser);
        else
            m_faults.note(m_lines);
    }
    // A line passed over unread (too long for an event).
    void skipLine()
    {
        ++m_lines;
        m_faults.note(m_lines);
    }
    // Every line of [data, end), each ending in a line feed.
    void takeLines(const char *data, const char *end)
    {
        while (data != end) {
            const auto *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(end - data)));
            takeLine(std::string_view(data, size_t(newline - data)));
            data = newline + 1;
        }
    }
    // Lines another parser took, which come next.
    void takeOver(const LineParser &other)
    {
        m_faults.add(other.m_faults, m_lines);
        m_lines += other.m_lines;
    }

    const Faults &faults() const { return m_faults; }

private:
    StudyHistoryBuilder &m_builder;
    StudyLogLine m_parser;
    qint64 m_lines = 0;
    Faults m_faults;
};

// Splits the bytes of a run of lines into lines and hands the events to the builder, a block
// at a time: a line may go on from one block to the next.
class FileLines
{
public:
    explicit FileLines(StudyHistoryBuilder &builder) : m_lines(builder) {}

    // The bytes are to start where a line starts or where the last block stopped.
    void feed(const char *data, size_t size)
    {
        const char *end = data + size;
        // First the end of a line begun in an earlier block.
        if (!m_carry.empty() || m_overlong) {
            const auto *newline = static_cast<const char *>(std::memchr(data, '\n', size));
            carry(data, newline ? newline : end);
            if (newline)
                endCarriedLine();
            data = newline ? newline + 1 : end;
        }
        const auto *lastNewline = static_cast<const char *>(::memrchr(data, '\n', size_t(end - data)));
        if (lastNewline) {
            m_lines.takeLines(data, lastNewline + 1);
            data = lastNewline + 1;
        }
        carry(data, end);
    }

    // The last line, which may lack its line feed (a write cut short).
    void endLastLine()
    {
        if (!m_carry.empty() || m_overlong)
            endCarriedLine();
    }

    LineParser &lines() { return m_lines; }
    // Whether the line going on over the end of the last block is being passed over unread.
    bool inOverlongLine() const { return m_overlong; }

private:
    void carry(const char *data, const char *end)
    {
        if (m_overlong || data == end)
            return;
        m_carry.append(data, size_t(end - data));
        // No event is that long: the rest of the line is passed over unread.
        if (qsizetype(m_carry.size()) > StudyLogLine::MostBytes) {
            m_overlong = true;
            std::string().swap(m_carry);
        }
    }

    void endCarriedLine()
    {
        if (m_overlong)
            m_lines.skipLine();
        else
            m_lines.takeLine(m_carry);
        m_overlong = false;
        m_carry.clear();
    }

    LineParser m_lines;
    std::string m_carry;
    bool m_overlong = false;
};

void noteFaults(const Faults &faults, const QString &file, StudyHistory::BadLines &bad)
{
    if (faults.count > 0 && bad.count == 0) {
        bad.firstFile = file;
        bad.firstLine = faults.firstLine;
    }
    bad.count += faults.count;
}

enum class FileRead { Done, Unreadable, Stopped };

// The lines of a file that start at or after `from` and before `limit` (to the end of the file
// when the limit is negative), read a block at a time into `buffer`. A part of a file read side by
// side with the parts before and after it: the line going on over its limit is its own, read to
// its end; the line going on over `from` is the part's before.
FileRead readPart(int fd, off_t from, off_t limit, FileLines &lines, char *buffer,
                  const std::atomic<bool> *stop)
{
    const bool limited = limit >= 0;
    off_t at = from == 0 ? 0 : from - 1;
    bool looksForStart = from != 0;
    for (;;) {
        if (stop && stop->load(std::memory_order_relaxed))
            return FileRead::Stopped;
        size_t wanted = PartBlockBytes;
        // Past the limit only the end of the last line is wanted.
        if (limited)
            wanted = at < limit ? size_t(std::min<off_t>(off_t(PartBlockBytes), limit - at + off_t(LineEndBytes)))
                                 : LineEndBytes;
        ssize_t got = 0;
        do {
            got = ::pread(fd, buffer, wanted, at);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            lines.endLastLine();
            return FileRead::Unreadable;
        }
        if (got == 0)
            break;
        const char *data = buffer;
        const char *end = buffer + got;
        if (looksForStart) {
            // A line of this part starts after a line feed before the limit's last byte.
            const char *lookEnd = limited ? buffer + std::clamp<off_t>(limit - 1 - at, 0, off_t(got)) : end;
            const auto *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(lookEnd - data)));
            if (!newline) {
                if (lookEnd != end)
                    return FileRead::Done;
                at += off_t(got);
                continue;
            }
            data = newline + 1;
            looksForStart = false;
        }
        if (limited && at + off_t(got) >= limit) {
            // The part ends with the first line feed from the limit's last byte on.
            const char *lookFrom = buffer + std::max<off_t>(limit - 1 - at, off_t(data - buffer));
            const auto *newline = static_cast<const char *>(std::memchr(lookFrom, '\n', size_t(end - lookFrom)));
            if (newline) {
                lines.feed(data, size_t(newline + 1 - data));
                return FileRead::Done;
            }
            lines.feed(data, size_t(end - data));
            // A line too long for an event is not read to its end: the part after this one
            // starts there.
            if (lines.inOverlongLine()) {
                lines.endLastLine();
                return FileRead::Done;
            }
            at += off_t(got);
            continue;
        }
        lines.feed(data, size_t(end - data));
        at += off_t(got);
    }
    lines.endLastLine();
    return FileRead::Done;
}

// A file of more than a few blocks is read in parts side by side, each with a builder of its own
// that the file's builder then takes over, in the order of the parts: the keys are numbered as
// when the file is read in one run, and the lines too.
FileRead readFile(const QString &path, StudyHistoryBuilder &builder, StudyHistory::BadLines &bad,
                  const std::atomic<bool> *stop)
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
    const auto size = qint64(info.st_size);
    builder.expectBytes(size);
    const size_t parts = ParallelParts::partsFor(size_t(std::max<qint64>(size, 0)), BytesPerThread);
    FileLines lines(builder);
    std::vector<std::unique_ptr<StudyHistoryBuilder>> pieces;
    std::vector<std::unique_ptr<FileLines>> pieceLines;
    for (size_t part = 1; part < parts; ++part) {
        pieces.push_back(std::make_unique<StudyHistoryBuilder>());
        pieceLines.push_back(std::make_unique<FileLines>(*pieces.back()));
    }
    std::vector<FileRead> outcomes(parts, FileRead::Done);
    const auto startOf = [size, parts](size_t part) { return off_t(size * qint64(part) / qint64(parts)); };
    try {
        ParallelParts::run(parts, [&](size_t part) {
            // Not cleared first: each read writes the bytes it gives, and only those are looked at.
            const std::unique_ptr<char[]> buffer(new char[PartBlockBytes]);
            StudyHistoryBuilder &into = part == 0 ? builder : *pieces[part - 1];
            into.expectBytes(startOf(part + 1) - startOf(part));
            const off_t limit = part + 1 < parts ? startOf(part + 1) : -1;
            outcomes[part] = readPart(fd, startOf(part), limit, part == 0 ? lines : *pieceLines[part - 1],
                                      buffer.get(), stop);
        });
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (std::find(outcomes.begin(), outcomes.end(), FileRead::Stopped) != outcomes.end())
        return FileRead::Stopped;
    // What was read before a part that could not be read is kept, as when read in one run.
    const auto unreadable = std::find(outcomes.begin(), outcomes.end(), FileRead::Unreadable);
    const size_t kept = size_t(unreadable - outcomes.begin()) + (unreadable == outcomes.end() ? 0 : 1);
    std::vector<StudyHistoryBuilder *> taken;
    for (size_t part = 1; part < kept; ++part) {
        taken.push_back(pieces[part - 1].get());
        lines.lines().takeOver(pieceLines[part - 1]->lines());
    }
    if (!taken.empty())
        builder.takeOver(taken);
    noteFaults(lines.lines().faults(), path, bad);
    return unreadable == outcomes.end() ? FileRead::Done : FileRead::Unreadable;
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
        // Room for the events of every file at once, so that those of the first files are not
        // copied again as the next come.
        qint64 bytes = 0;
        for (const QString &name : names) {
            struct stat info {};
            if (::stat(QFile::encodeName(dir.filePath(name)).constData(), &info) == 0 && S_ISREG(info.st_mode))
                bytes += qint64(info.st_size);
        }
        builder.expectBytes(bytes);
        for (const QString &name : names) {
            const QString path = dir.filePath(name);
            const FileRead outcome = readFile(path, builder, bad, stop);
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
        FileLines lines(builder);
        lines.feed(bytes.constData(), size_t(bytes.size()));
        lines.endLastLine();
        noteFaults(lines.lines().faults(), QString(), bad);
    }
    StudyHistory history = builder.finish();
    history.badLines = bad;
    return history;
}

}
