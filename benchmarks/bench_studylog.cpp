// The study history at its largest: a log of a million answers for a database of 1000 terms.
//   bench_studylog make FOLDER [EVENTS] [TERMS]  writes FOLDER/history (two devices' logs) and
//                                                FOLDER/bench.dtb
//   bench_studylog replay FOLDER                 reads the history and replays the database, as
//                                                the program does at start-up; prints the time in
//                                                ms, the peak resident size in KiB and the events
//   bench_studylog baseline                      prints the peak resident size of doing nothing
//   bench_studylog record FOLDER [COUNT]         with the history of FOLDER read, records COUNT
//                                                answers as the program does into a copy of the
//                                                device's log; prints the median main-thread
//                                                time of an answer, and of its fdatasync alone
// benchmarks/studylog.sh runs them beside Python's json.loads over the same lines.

#include "core/database/databasefile.h"
#include "core/memory/factsfingerprint.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studymemory.h"
#include "core/memory/studyreplay.h"
#include "core/platform/systemclock.h"

#include "peakmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

TermDatabase benchDatabase(int terms)
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Spanish verbs");
    for (int t = 0; t < terms; ++t) {
        TermRecord record;
        record.Term = QStringLiteral("término %1").arg(t);
        record.Class = QStringLiteral("Verbos %1").arg(t % 12);
        record.setFacts({QStringLiteral("to do thing %1").arg(t), QStringLiteral("irregular")});
        db.appendTerm(record);
    }
    return db;
}

int make(const QString &folder, qint64 events, int terms)
{
    const TermDatabase db = benchDatabase(terms);
    // The database is saved into the folder, which startup.sh names without making it.
    QDir().mkpath(folder);
    if (DatabaseFile::save(folder + QStringLiteral("/bench.dtb"), db) != DatabaseFile::SaveStatus::Saved)
        return 1;
    QDir().mkpath(folder + QStringLiteral("/history"));
    QRandomGenerator random(19);
    const QStringList devices{QStringLiteral("5f0c2a9e41b7d3c8"), QStringLiteral("a1b2c3d4e5f60718")};
    QList<QFile *> files;
    for (const QString &device : devices) {
        auto *file = new QFile(folder + QStringLiteral("/history/") + device + QStringLiteral(".jsonl"));
        if (!file->open(QIODevice::WriteOnly))
            return 1;
        files.append(file);
    }
    std::vector<quint64> fingerprints;
    for (int t = 1; t <= terms; ++t)
        fingerprints.push_back(FactsFingerprint::of(db.TermTable[t]));
    qint64 time = QDateTime(QDate(2023, 1, 1), QTime(8, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    std::vector<quint64> counters(size_t(devices.size()), 0);
    QByteArray block;
    for (qint64 i = 0; i < events; ++i) {
        const int term = int(random.bounded(terms)) + 1;
        const auto device = size_t(random.bounded(int(devices.size())));
        StudyEvent event;
        event.device = devices[qsizetype(device)];
        event.counter = ++counters[device];
        time += random.bounded(1000, 180000);
        event.timeMs = time;
        event.database = QStringLiteral("bench");
        event.key = TermKey::of(db.TermTable[term]);
        event.source = StudySource(random.bounded(5));
        const int draw = int(random.bounded(10));
        event.grade = draw == 0 ? ReviewGrade::Again : draw == 1 ? ReviewGrade::Hard : draw == 9 ? ReviewGrade::Easy
                                                                                             : ReviewGrade::Good;
        event.answerMs = random.bounded(500, 20000);
        event.factsFingerprint = fingerprints[size_t(term - 1)];
        files[qsizetype(device)]->write(event.toLogLine());
    }
    for (QFile *file : files) {
        file->close();
        delete file;
    }
    return 0;
}

int replay(const QString &folder)
{
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(folder + QStringLiteral("/bench.dtb"));
    if (!loaded.ok)
        return 1;
    const long before = peakKiB();
    QElapsedTimer timer;
    timer.start();
    const StudyLogReader::Result read = StudyLogReader::read(folder + QStringLiteral("/history"));
    const StudySchedule schedule =
        StudyReplay::replay(loaded.database, QStringLiteral("bench"), read.history, FsrsScheduler(), QTimeZone::systemTimeZone());
    const qint64 ms = timer.elapsed();
    int reviewed = 0;
    for (int n = 1; n <= schedule.termCount(); ++n)
        reviewed += schedule.term(n).state.reviews;
    std::printf("%lld %ld %lld %d %ld\n", static_cast<long long>(ms), peakKiB(),
                static_cast<long long>(read.history.eventCount()), reviewed, before);
    return reviewed == read.history.eventCount() ? 0 : 1;
}

qint64 medianNs(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int record(const QString &folder, int count, int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    DatabaseFile::LoadOutcome loaded = DatabaseFile::load(folder + QStringLiteral("/bench.dtb"));
    if (!loaded.ok)
        return 1;
    loaded.database.DatabasePath = folder + QStringLiteral("/bench.dtb");
    const SystemClock clock;
    StudyMemory memory({.historyFolder = folder + QStringLiteral("/history"), .device = QStringLiteral("benchrecorder"),
                        .clock = clock});
    QEventLoop wait;
    QObject::connect(&memory, &StudyMemory::loaded, &wait, &QEventLoop::quit);
    memory.startLoading();
    wait.exec();
    // The schedule a review window keeps, brought up to date with each answer.
    StudySchedule schedule = memory.schedule(loaded.database);
    QObject::connect(&memory, &StudyMemory::answerRecorded, [&schedule](const StudyEvent &event) { schedule.apply(event); });

    std::vector<qint64> answers;
    std::vector<qint64> syncs;
    // Beside the log, not in it: a write to the log itself would make the next append look
    // for its counter again.
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/sync-floor"));
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!memory.recordAnswer(loaded.database, 1 + i % loaded.database.TermCount, StudySource::FillIn,
                                 ReviewGrade::Good, 1200))
            return 1;
        answers.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
        // The fdatasync of an append alone, on the same file, as the floor.
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        const auto syncStart = std::chrono::steady_clock::now();
        if (::write(fd, "\n", 1) != 1 || ::fdatasync(fd) != 0)
            return 1;
        syncs.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - syncStart).count());
        ::close(fd);
    }
    std::printf("%lld %lld\n", static_cast<long long>(medianNs(answers)), static_cast<long long>(medianNs(syncs)));
    return 0;
}

}

int main(int argc, char *argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (args.size() >= 2 && args[0] == QLatin1String("make"))
        return make(args[1], args.value(2, QStringLiteral("1000000")).toLongLong(), args.value(3, QStringLiteral("1000")).toInt());
    if (args.size() == 2 && args[0] == QLatin1String("replay"))
        return replay(args[1]);
    if (args.size() == 1 && args[0] == QLatin1String("baseline")) {
        std::printf("%ld\n", peakKiB());
        return 0;
    }
    if (args.size() >= 2 && args[0] == QLatin1String("record"))
        return record(args[1], args.value(2, QStringLiteral("200")).toInt(), argc, argv);
    std::fputs("usage: bench_studylog make FOLDER [EVENTS] [TERMS] | replay FOLDER | baseline | record FOLDER [COUNT]\n", stderr);
    return 2;
}
