#include "core/memory/studylogline.h"
#include "core/memory/studylogreader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The study log under the faults of real use, in child processes (studylogtool): killed while
// appending, two processes appending at once, a huge log.
class tst_StudyLogFaults : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileAppending();
    void twoProcessesAppendAtOnce();
    void gibibyteLogIsStreamed();

private:
    static QSet<quint64> counters(const QByteArray &out);
};

namespace {

const QString Tool = QStringLiteral(STUDYLOGTOOL);
const QString Device = u"0123456789abcdef"_s;

struct LogLines
{
    QSet<quint64> counters;
    qint64 events = 0;
    QList<QByteArray> unreadable;
};

// Every line of the device's log file, read as the reader reads one.
LogLines linesOf(const QString &path)
{
    QFile file(path);
    LogLines lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    StudyLogLine parser;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (parser.parse(std::string_view(line.constData(), size_t(line.size())))) {
            ++lines.events;
            lines.counters.insert(parser.counter);
        } else {
            lines.unreadable.append(line);
        }
    }
    return lines;
}

}

QSet<quint64> tst_StudyLogFaults::counters(const QByteArray &out)
{
    QSet<quint64> set;
    for (const QByteArray &line : out.split('\n')) {
        // A counter is acknowledged once its line feed is out.
        if (!line.isEmpty())
            set.insert(line.toULongLong());
    }
    if (!out.isEmpty() && !out.endsWith('\n'))
        set.remove(out.mid(out.lastIndexOf('\n') + 1).toULongLong());
    return set;
}

// Killed at random moments: every event whose append returned is in the log, each once, no two
// events share a line, and the next process reads the log and goes on after its last counter.
void tst_StudyLogFaults::killedWhileAppending()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString history = folder.filePath(u"history"_s);
    QSet<quint64> acknowledged;
    const int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(Tool, {u"append"_s, history, Device, u"1000000"_s});
        QVERIFY(child.waitForStarted());
        // Let it get going, then kill it somewhere in an append.
        QVERIFY(child.waitForReadyRead(10000));
        QTest::qWait(int(QRandomGenerator::global()->bounded(5, 60)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QSet<quint64> acked = counters(child.readAllStandardOutput());
        QVERIFY(!acked.isEmpty());
        // Counters go on across runs: none is used twice.
        QVERIFY(!acknowledged.intersects(acked));
        acknowledged.unite(acked);
    }

    const LogLines lines = linesOf(history + u'/' + Device + u".jsonl"_s);
    QVERIFY(lines.counters.contains(acknowledged));
    QCOMPARE(lines.events, qint64(lines.counters.size()));
    // Only a write cut by the kill may be unreadable: a piece of one line, never two events.
    QVERIFY(lines.unreadable.size() <= rounds);
    for (const QByteArray &piece : lines.unreadable) {
        QVERIFY(piece.startsWith("{\"v\":1,"));
        QCOMPARE(piece.count("\"v\":"), 1);
    }
    const StudyLogReader::Result read = StudyLogReader::read(history);
    QCOMPARE(read.status, StudyLogReader::Status::Read);
    QCOMPARE(read.history.eventCount(), lines.events);
}

// Two processes of one device append to its log at once: every line whole, none lost, and no
// counter used twice (which the merge by id would fold into one).
void tst_StudyLogFaults::twoProcessesAppendAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString count = u"300"_s;
    QProcess first;
    QProcess second;
    first.start(Tool, {u"append"_s, folder.path(), Device, count});
    second.start(Tool, {u"append"_s, folder.path(), Device, count});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    const QSet<quint64> fromFirst = counters(first.readAllStandardOutput());
    const QSet<quint64> fromSecond = counters(second.readAllStandardOutput());
    QCOMPARE(fromFirst.size(), 300);
    QCOMPARE(fromSecond.size(), 300);
    QVERIFY(!fromFirst.intersects(fromSecond));

    const LogLines lines = linesOf(folder.filePath(Device + u".jsonl"_s));
    QVERIFY(lines.unreadable.isEmpty());
    QCOMPARE(lines.events, 600);
    QCOMPARE(lines.counters, QSet<quint64>(fromFirst).unite(fromSecond));
    QCOMPARE(StudyLogReader::read(folder.path()).history.eventCount(), 600);
}

// A log of 1 GiB (a sparse file: a gigabyte of zero bytes, then an event) is read a block at a
// time in a process that may not take more than 256 MiB: the event is found, the rest is one
// unreadable line, and nothing aborts.
void tst_StudyLogFaults::gibibyteLogIsStreamed()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"huge.jsonl"_s);
    const QByteArray event = R"({"v":1,"id":"a:1","time":"2026-03-01T09:15:02.123Z","kind":"answer","db":"d",)"
                             R"("class":"C","term":"t","source":"review","grade":3,"ms":1})" "\n";
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::ftruncate(fd, off_t(1) << 30), 0);
        QCOMPARE(::pwrite(fd, "\n", 1, off_t(1) << 30), 1);
        QCOMPARE(::pwrite(fd, event.constData(), size_t(event.size()), (off_t(1) << 30) + 1), event.size());
        ::close(fd);
    }
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer needs far more address space than the limit leaves.
    const QString limit = u"0"_s;
#else
    const QString limit = u"256"_s;
#endif
    QProcess child;
    child.start(Tool, {u"read"_s, folder.path(), limit});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("0 1 1"));
}

QTEST_GUILESS_MAIN(tst_StudyLogFaults)
#include "tst_studylogfaults.moc"
