// Peak memory and time of importing CSV, TSV, Anki notes and KVTML files of shapes that once made
// the importers hold many times their size, against the goal of at most four times the file
// plus 16 MiB. Each file is imported in a child process of its own (this program started again
// with --import), so the peak resident size it reports (VmHWM) belongs to that one import; the
// baseline of a child that imports nothing is taken off. Floor: the same child reading the file
// whole with SafeRead and doing nothing else, which is what the importers took before they
// read files a piece at a time.
// Run: bench_importmemory [FOLDER] (the files are written there, a temporary folder if none).

#include "core/exchange/exchange.h"
#include "core/platform/saferead.h"

#include "peakmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// The child: imports the file in the format named (or reads it whole for "read", or does
// nothing for an empty path) and prints its peak resident size in KiB, the time in
// milliseconds, the terms imported and the report lines kept and left out.
int importInChild(const QString &path, const QString &formatName)
{
    QElapsedTimer timer;
    timer.start();
    int terms = -1;
    qsizetype kept = 0;
    qsizetype leftOut = 0;
    if (formatName == QLatin1String("read")) {
        const std::optional<QByteArray> bytes = SafeRead::readFile(path);
        terms = bytes ? 0 : -1;
    } else if (!path.isEmpty()) {
        const ImportResult imported = Exchange::importFile(path, *Exchange::formatFromName(formatName), {});
        terms = imported.error ? -1 : imported.database.TermCount;
        kept = imported.report.size();
        leftOut = imported.reportLeftOut;
    }
    const qint64 ms = timer.elapsed();
    std::printf("%ld %lld %d %lld %lld\n", peakKiB(), static_cast<long long>(ms), terms, static_cast<long long>(kept),
                static_cast<long long>(leftOut));
    return 0;
}

struct ChildReport
{
    long peakKiB = 0;
    long long ms = 0;
    int terms = 0;
    long long kept = 0;
    long long leftOut = 0;
};

std::optional<ChildReport> runChild(const QString &path, const QString &format)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--import"), path, format});
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    ChildReport report;
    const QByteArray out = child.readAllStandardOutput();
    if (std::sscanf(out.constData(), "%ld %lld %d %lld %lld", &report.peakKiB, &report.ms, &report.terms, &report.kept,
                    &report.leftOut)
        != 5)
        return std::nullopt;
    return report;
}

constexpr qsizetype MiB = qsizetype(1) << 20;

// `piece` repeated until the bytes are `size` long (the last piece cut).
QByteArray filled(const QByteArray &piece, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + piece.size() <= size)
        bytes.append(piece);
    bytes.append(piece.first(size - bytes.size()));
    return bytes;
}

// `pieceOf(n)` for n = 1, 2, ... until the bytes reach `size`.
QByteArray numbered(const std::function<QByteArray(int)> &pieceOf, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size + 256);
    for (int n = 1; bytes.size() < size; ++n)
        bytes.append(pieceOf(n));
    return bytes;
}

QByteArray utf16(const QByteArray &ascii)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + 2 * ascii.size());
    for (char c : ascii) {
        bytes.append(c);
        bytes.append('\0');
    }
    return bytes;
}

QByteArray kvtml(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><entries>" + entries
           + "</entries></kvtml>\n";
}

QByteArray kvtmlEntries(qsizetype size)
{
    return kvtml(numbered(
        [](int n) {
            const QByteArray id = QByteArray::number(n);
            return "<entry id=\"" + id + "\"><translation id=\"0\"><text>term " + id
                   + "</text></translation><translation id=\"1\"><text>fact " + id
                   + "</text><comment>a comment</comment></translation></entry>\n";
        },
        size));
}

QByteArray deepText(int depth)
{
    return kvtml("<entry id=\"0\"><translation id=\"0\"><text>" + filled("<a>", 3 * depth) + "deep"
                 + filled("</a>", 4 * depth) + "</text></translation></entry>");
}

struct Shape
{
    const char *name;
    const char *format;
    std::function<QByteArray()> bytes;
};

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--import"))
        return importInChild(args[2], args[3]);

    QTemporaryDir temporary;
    const QString folder = args.size() > 1 ? args[1] : temporary.path();
    QDir().mkpath(folder);

    const std::optional<ChildReport> baseline = runChild(QString(), QStringLiteral("csv"));
    if (!baseline) {
        std::fprintf(stderr, "the child process did not run\n");
        return 1;
    }

    const QList<Shape> shapes = {
        {"csv: 10 MB of blank lines", "csv", [] { return filled("\r\n", 10000000); }},
        {"csv: 40 MB of blank lines", "csv", [] { return filled("\r\n", 40000000); }},
        {"csv: 64 MiB of blank lines", "csv", [] { return filled("\r\n", 64 * MiB); }},
        {"csv: 64 MiB of rows without a term", "csv", [] { return filled(",no term\r\n", 64 * MiB); }},
        {"csv: 64 MiB of terms (a million past the limit)", "csv",
         [] { return numbered([](int n) { return "term " + QByteArray::number(n) + ",a fact\r\n"; }, 64 * MiB); }},
        {"csv: one cell of 64 MiB", "csv", [] { return "term," + filled("x", 64 * MiB); }},
        {"csv: one cell of two lines of 32 MiB", "csv",
         [] { return "term,\"" + filled("x", 32 * MiB) + "\n" + filled("y", 32 * MiB) + "\""; }},
        {"csv: a row of 64 Mi empty cells", "csv", [] { return "term" + filled(",", 64 * MiB); }},
        {"csv: a row of 32 Mi equal facts", "csv", [] { return "term" + filled(",a", 64 * MiB); }},
        {"tsv: 64 MiB of UTF-16 rows", "tsv",
         [] {
             return utf16(numbered([](int n) { return "term " + QByteArray::number(n) + "\ta fact\r\n"; }, 32 * MiB));
         }},
        {"anki: 64 MiB of notes without a term", "anki", [] { return "#separator:tab\n" + filled("\tno term\n", 64 * MiB); }},
        {"anki: a field of 64 MiB, html", "anki", [] { return "#html:true\nterm\t" + filled("x", 64 * MiB); }},
        {"anki: a field of 13 Mi lines, html", "anki", [] { return "#html:true\nterm\t" + filled("a<br>", 64 * MiB); }},
        {"anki: a header line of 64 MiB of tags", "anki", [] { return "#tags:" + filled("tag ", 64 * MiB) + "\nt\tf\n"; }},
        {"kvtml: 64 MiB of entries", "kvtml", [] { return kvtmlEntries(64 * MiB); }},
        {"kvtml: 64 MiB of empty entries", "kvtml", [] { return kvtml(filled("<entry/>", 64 * MiB)); }},
        {"kvtml: a text of 64 MiB", "kvtml",
         [] {
             return kvtml("<entry id=\"0\"><translation id=\"0\"><text>" + filled("x", 64 * MiB)
                          + "</text></translation></entry>");
         }},
        {"kvtml: an entry of 64 MiB of comments", "kvtml",
         [] {
             return kvtml("<entry id=\"0\"><translation id=\"0\"><text>t</text>"
                          + numbered([](int n) { return "<comment>" + QByteArray::number(n) + "</comment>"; }, 64 * MiB)
                          + "</translation></entry>");
         }},
        {"kvtml: 64 MiB of Windows-1252 entries", "kvtml",
         [] {
             return kvtml(numbered(
                 [](int n) {
                     return "<entry id=\"" + QByteArray::number(n) + "\"><translation id=\"0\"><text>caf\xE9 "
                            + QByteArray::number(n) + "</text></translation></entry>\n";
                 },
                 64 * MiB));
         }},
        {"kvtml: a text nested 9,990 deep", "kvtml", [] { return deepText(9990); }},
        {"kvtml: a million nested elements (refused)", "kvtml", [] { return deepText(1000000); }},
    };

    std::printf("%-48s %8s %9s %9s %7s %9s %8s %6s %12s\n", "shape", "file MiB", "floor MiB", "peak MiB", "goal MiB",
                "peak/goal", "ms", "terms", "report lines");
    bool allWithinGoal = true;
    for (const Shape &shape : shapes) {
        const QString path = QDir(folder).filePath(QStringLiteral("shape.") + QLatin1String(shape.format));
        qsizetype size = 0;
        {
            const QByteArray bytes = shape.bytes();
            size = bytes.size();
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        const std::optional<ChildReport> floor = runChild(path, QStringLiteral("read"));
        const std::optional<ChildReport> report = runChild(path, QLatin1String(shape.format));
        QFile::remove(path);
        const double fileMiB = double(size) / MiB;
        if (!report || !floor) {
            std::printf("%-48s %8.1f   (the import failed or crashed)\n", shape.name, fileMiB);
            allWithinGoal = false;
            continue;
        }
        const double floorMiB = double(floor->peakKiB - baseline->peakKiB) / 1024;
        const double peakMiB = double(report->peakKiB - baseline->peakKiB) / 1024;
        const double goalMiB = 4 * fileMiB + 16;
        allWithinGoal = allWithinGoal && peakMiB <= goalMiB;
        std::printf("%-48s %8.1f %9.1f %9.1f %7.1f %9.2f %8lld %6d %5lld + %lld\n", shape.name, fileMiB, floorMiB,
                    peakMiB, goalMiB, peakMiB / goalMiB, report->ms, report->terms, report->kept, report->leftOut);
    }
    std::printf("%s\n", allWithinGoal ? "every shape within the goal" : "SOME SHAPE ABOVE THE GOAL");
    return allWithinGoal ? 0 : 1;
}
