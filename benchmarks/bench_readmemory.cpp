// Peak memory and time of loading a database file, for the largest database the program accepts
// and for files whose shape once made the reader hold many times their size. Each file is loaded
// in a child process of its own (this program started again with --load), so the peak resident
// size it reports (VmHWM) belongs to that one load; the baseline of a child that loads nothing is taken
// off. Run: bench_readmemory [FOLDER] (the files are written there, a temporary folder if none).

#include "core/database/databasefile.h"
#include "core/database/databasewriter.h"

#include "largestdatabase.h"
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

// The child: loads the file (or nothing) and prints its peak resident size in KiB, the time of
// the load in milliseconds and the number of terms read.
int loadInChild(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    int termCount = -1;
    if (!path.isEmpty()) {
        const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(path);
        termCount = loaded.ok ? loaded.database.TermCount : -1;
    }
    const qint64 ms = timer.elapsed();
    std::printf("%ld %lld %d\n", peakKiB(), static_cast<long long>(ms), termCount);
    return 0;
}

struct ChildReport
{
    long peakKiB = 0;
    long long ms = 0;
    int termCount = 0;
};

std::optional<ChildReport> runChild(const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return std::nullopt;
    ChildReport report;
    const QByteArray out = child.readAllStandardOutput();
    if (std::sscanf(out.constData(), "%ld %lld %d", &report.peakKiB, &report.ms, &report.termCount) != 3)
        return std::nullopt;
    return report;
}

QByteArray repeated(const QByteArray &piece, qsizetype count)
{
    QByteArray bytes;
    bytes.reserve(piece.size() * count);
    for (qsizetype i = 0; i < count; ++i)
        bytes.append(piece);
    return bytes;
}

QByteArray millionTerms()
{
    QByteArray bytes("a million terms\r\n");
    for (int t = 1; t <= 1000000; ++t)
        bytes.append("term " + QByteArray::number(t) + "\r\n\tclass\r\n\tfact\r\n\r\n");
    return bytes;
}

QByteArray millionFacts()
{
    QByteArray bytes("one term of a million facts\r\nterm\r\n\tclass\r\n");
    for (int f = 1; f <= 1000000; ++f)
        bytes.append("\tfact " + QByteArray::number(f) + "\r\n");
    return bytes;
}

QByteArray largestUtf8()
{
    TermDatabase db = largestDatabase();
    db.DatabaseDescription += QStringLiteral(" \u00e9\u03a9");
    db.Encoding = TextEncoding::Utf8;
    return DatabaseWriter::write(db);
}

struct Shape
{
    const char *name;
    std::function<QByteArray()> bytes;
};

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--load"))
        return loadInChild(args[2]);

    QTemporaryDir temporary;
    const QString folder = args.size() > 1 ? args[1] : temporary.path();
    QDir().mkpath(folder);

    const std::optional<ChildReport> baseline = runChild(QString());
    if (!baseline) {
        std::fprintf(stderr, "the child process did not run\n");
        return 1;
    }

    const QList<Shape> shapes = {
        {"largest database (1000 terms x 100 facts)", [] { return DatabaseWriter::write(largestDatabase()); }},
        {"largest database, UTF-8", largestUtf8},
        {"10 million blank lines", [] { return "d\r\n" + repeated("\r\n", 10000000); }},
        {"10 million comment lines", [] { return "d\r\n" + repeated("'\r\n", 10000000); }},
        {"a million terms", millionTerms},
        {"one term of a million facts", millionFacts},
        {"a 17 MiB description", [] { return QByteArray(17 << 20, 'a') + "\r\nt\r\n\tc\r\n"; }},
    };

    std::printf("%-44s %10s %10s %8s %8s %6s\n", "shape", "file MiB", "peak MiB", "peak/file", "ms", "terms");
    for (const Shape &shape : shapes) {
        const QString path = QDir(folder).filePath(QStringLiteral("shape.dtb"));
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
        const std::optional<ChildReport> report = runChild(path);
        QFile::remove(path);
        if (!report) {
            std::printf("%-44s %10.1f   (the load failed or crashed)\n", shape.name, double(size) / (1 << 20));
            continue;
        }
        const double fileMiB = double(size) / (1 << 20);
        const double peakMiB = double(report->peakKiB - baseline->peakKiB) / 1024;
        std::printf("%-44s %10.1f %10.1f %8.2fx %8lld %6d\n", shape.name, fileMiB, peakMiB, peakMiB / fileMiB,
                    report->ms, report->termCount);
    }
    return 0;
}
