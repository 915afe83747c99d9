#include "core/memory/studylogreader.h"

#include "core/memory/studyhistorybuilder.h"
#include "core/memory/studylogline.h"
#include "core/platform/parallelparts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <functional>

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

constexpr size_t BlockBytes = 16 << 20;
// A block is parsed on several threads once each would have this much of it.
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

// The builders of the pieces a block is parsed in on several threads, one for each thread, kept
// from block to block so that each knows the keys of the log after its first block.
using PieceBuilders = std::vector<std::unique_ptr<StudyHistoryBuilder>>;

// Splits the bytes of one file into lines and hands the events to the builder. The whole lines
// of a block are parsed on several threads, each piece with a builder of its own that the
// file's builder then takes over, in the order of the pieces.
class FileLines
{
public:
    FileLines(StudyHistoryBuilder &builder, PieceBuilders &pieces, StudyHistory::BadLines &bad, QString file)
        : m_builder(builder), m_pieces(pieces), m_bad(bad), m_file(std::move(file)), m_lines(builder)
    {
    }

    // `meanwhile`, when given, runs beside the parse of the block's whole lines (the read of
    // the next block), once.
    void feed(const char *data, size_t size, const std::function<void()> &meanwhile = {})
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
            takeWholeLines(data, lastNewline + 1, meanwhile);
            data = lastNewline + 1;
        } else if (meanwhile) {
            meanwhile();
        }
        carry(data, end);
    }

    // The last line, which may lack its line feed (a write cut short).
    void finish()
    {
        if (!m_carry.empty() || m_overlong)
            endCarriedLine();
        const Faults &faults = m_lines.faults();
        if (faults.count > 0 && m_bad.count == 0) {
            m_bad.firstFile = m_file;
            m_bad.firstLine = faults.firstLine;
        }
        m_bad.count += faults.count;
    }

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

    void takeWholeLines(const char *data, const char *end, const std::function<void()> &meanwhile)
    {
        const size_t parts = ParallelParts::partsFor(size_t(end - data), BytesPerThread);
        if (parts == 1) {
            m_lines.takeLines(data, end);
            if (meanwhile)
                meanwhile();
            return;
        }
        // Each piece starts after a line feed, so it holds whole lines only.
        std::vector<const char *> starts(parts + 1, end);
        starts[0] = data;
        for (size_t part = 1; part < parts; ++part) {
            const char *from = std::max(starts[part - 1], data + size_t(end - data) * part / parts);
            const auto *newline = static_cast<const char *>(std::memchr(from, '\n', size_t(end - from)));
            starts[part] = newline ? newline + 1 : end;
        }
        while (m_pieces.size() < parts)
            m_pieces.push_back(std::make_unique<StudyHistoryBuilder>());
        std::vector<std::unique_ptr<LineParser>> parsers(parts);
        for (size_t part = 0; part < parts; ++part)
            parsers[part] = std::make_unique<LineParser>(*m_pieces[part]);
        // The last part, when there is one more, is `meanwhile`.
        ParallelParts::run(meanwhile ? parts + 1 : parts, [&](size_t part) {
            if (part == parts)
                meanwhile();
            else
                parsers[part]->takeLines(starts[part], starts[part + 1]);
        });
        std::vector<StudyHistoryBuilder *> pieces;
        for (size_t part = 0; part < parts; ++part) {
            pieces.push_back(m_pieces[part].get());
            m_lines.takeOver(*parsers[part]);
        }
        m_builder.takeOver(pieces);
    }

    StudyHistoryBuilder &m_builder;
    PieceBuilders &m_pieces;
    StudyHistory::BadLines &m_bad;
    QString m_file;
    LineParser m_lines;
    std::string m_carry;
    bool m_overlong = false;
};

enum class FileRead { Done, Unreadable, Stopped };

FileRead readFile(const QString &path, StudyHistoryBuilder &builder, PieceBuilders &pieces,
                  StudyHistory::BadLines &bad, std::array<std::unique_ptr<char[]>, 2> &blocks,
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
    builder.expectBytes(qint64(info.st_size));
    FileLines lines(builder, pieces, bad, path);
    // The next block is read into the other buffer while this one is parsed.
    const auto readBlock = [fd](std::unique_ptr<char[]> &into) {
        ssize_t got = 0;
        do {
            got = ::read(fd, into.get(), BlockBytes);
        } while (got < 0 && errno == EINTR);
        return got;
    };
    ssize_t got = readBlock(blocks[0]);
    for (size_t current = 0;; current = 1 - current) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            ::close(fd);
            return FileRead::Stopped;
        }
        if (got < 0) {
            ::close(fd);
            lines.finish();
            return FileRead::Unreadable;
        }
        if (got == 0)
            break;
        ssize_t next = 0;
        lines.feed(blocks[current].get(), size_t(got), [&] { next = readBlock(blocks[1 - current]); });
        got = next;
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
        PieceBuilders pieces;
        StudyHistory::BadLines bad;
        // Not cleared first: each read writes the bytes it gives, and only those are looked at.
        std::array<std::unique_ptr<char[]>, 2> blocks{std::unique_ptr<char[]>(new char[BlockBytes]),
                                                      std::unique_ptr<char[]>(new char[BlockBytes])};
        for (const QString &name : names) {
            const QString path = dir.filePath(name);
            const FileRead outcome = readFile(path, builder, pieces, bad, blocks, stop);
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
    PieceBuilders pieces;
    StudyHistory::BadLines bad;
    {
        FileLines lines(builder, pieces, bad, QString());
        lines.feed(bytes.constData(), size_t(bytes.size()));
        lines.finish();
    }
    StudyHistory history = builder.finish();
    history.badLines = bad;
    return history;
}

}
