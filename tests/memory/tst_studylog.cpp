/*
 * Checks StudyLog by appending answers in a temporary folder and looking at what ends up on disk,
 * either byte for byte through readAll or as merged history through StudyLogReader. Each test
 * makes its own folder, so the tests share no state and need no order. Appends go through
 * answer(), whose empty result means the event was not kept. A test with a _data twin runs once
 * for each row the twin adds. The last test covers DeviceId, which makes the ids that name log
 * files.
 */
#include "core/memory/deviceid.h"
#include "core/memory/logtime.h"
#include "core/memory/studylog.h"
#include "core/memory/studylogreader.h"
#include "support/scriptedclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The device's log as the program appends to it.
class tst_StudyLog : public QObject
{
    Q_OBJECT

private slots:
    void appendsWholeLinesToAPrivateFile();
    void lineAfterACutWriteStartsAfresh_data();
    void lineAfterACutWriteStartsAfresh();
    void countersGoOnAfterARestart_data();
    void countersGoOnAfterARestart();
    void clockGoingBackKeepsEveryAnswer();
    void unwritableFolderFailsSoftly_data();
    void unwritableFolderFailsSoftly();
    void deviceIdIsMadeOnceAndKept();
};

namespace {

// Sixteen lower-case hex digits, the same form deviceIdIsMadeOnceAndKept asks of a made id. It
// names the log file and stands before the colon in event ids.
const QString Device = u"00ff00ff00ff00ff"_s;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// 07777 drops the file type bits: a private regular file has st_mode 0100600 and gives 0600. A
// failed stat gives 0, which matches none of the modes the tests expect.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Makes a folder that nobody may write in, root included (who passes over permissions): the
// immutable flag for root, the permissions for anyone else. False when neither can be had.
bool setReadOnly(const QString &path, bool readOnly)
{
    if (::geteuid() != 0) {
        return QFile::setPermissions(path, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes. If reading fails,
    // done is false and the && keeps the second ioctl from writing flags built on 0.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

std::optional<StudyEvent> answer(StudyLog &log, const QString &term = u"hablar"_s, ReviewGrade grade = ReviewGrade::Good)
{
    return log.recordAnswer(u"spanish"_s, {u"Verbs"_s, term}, StudySource::Review, grade, 1500);
}

}


void tst_StudyLog::appendsWholeLinesToAPrivateFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // None of these three folders exists yet: the log has to make the whole path, and the mode
    // checks below show that the outermost is as private as the innermost.
    const QString history = folder.filePath(u"data/vocabrix/history"_s);
    ScriptedClock clock;
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 15, 2, 123), QTimeZone::utc()));
    StudyLog log(history, Device, clock);
    const std::optional<StudyEvent> first = answer(log);
    QVERIFY(first);
    QCOMPARE(first->id(), Device + u":1"_s);
    QCOMPARE(first->timeMs, *LogTime::parse("2026-03-01T09:15:02.123Z"));
    const std::optional<StudyEvent> second = answer(log, u"comer"_s, ReviewGrade::Again);
    QVERIFY(second);
    QCOMPARE(second->counter, 2u);

    QCOMPARE(log.filePath(), history + u'/' + Device + u".jsonl"_s);
    QCOMPARE(readAll(log.filePath()), first->toLogLine() + second->toLogLine());
    QCOMPARE(modeOf(log.filePath()), mode_t(0600));
    QCOMPARE(modeOf(history), mode_t(0700));
    QCOMPARE(modeOf(folder.filePath(u"data"_s)), mode_t(0700));
    QVERIFY(log.isKeeping());
}

void tst_StudyLog::lineAfterACutWriteStartsAfresh_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("separator");

    QTest::addRow("an empty file") << QByteArray() << QByteArray();
    QTest::addRow("a whole last line") << QByteArray("{\"x\":1}\n") << QByteArray();
    // The cut line has no line feed, so the log must add one before its own event, or the two
    // would run together on one unreadable line.
    QTest::addRow("a cut last line") << QByteArray("{\"v\":1,\"id\":\"00ff00ff00ff00ff:7\",\"ti") << QByteArray("\n");
    QTest::addRow("garbage without a line end") << QByteArray("\x01\x02garbage") << QByteArray("\n");
}

// The event after a write cut short starts on a line of its own, and nothing before it changes.
void tst_StudyLog::lineAfterACutWriteStartsAfresh()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, separator);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedClock clock;
    StudyLog log(folder.path(), Device, clock);
    // Written after the log object is made, so the state of the last line has to be found when
    // appending, not in the constructor.
    writeAll(log.filePath(), before);
    const std::optional<StudyEvent> event = answer(log);
    QVERIFY(event);
    QCOMPARE(readAll(log.filePath()), before + separator + event->toLogLine());
    const StudyLogReader::Result read = StudyLogReader::read(folder.path());
    QCOMPARE(read.history.eventCount(), 1);
    // Each non-empty row leaves exactly one line that is no event; {"x":1} is a whole line but
    // lacks the fields an event needs.
    QCOMPARE(read.history.badLines.count, before.isEmpty() ? 0 : 1);
}

void tst_StudyLog::countersGoOnAfterARestart_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<quint64>("counter");

    const QByteArray line = R"({"v":1,"id":"00ff00ff00ff00ff:41","time":"2026-03-01T09:15:02.123Z","kind":"answer",)"
                            R"("db":"d","class":"C","term":"t","source":"review","grade":3,"ms":1})" "\n";
    // replace works in place, hence the copy. The 900 belongs to another device and must not raise
    // this one's counter.
    const QByteArray otherDevice = QByteArray(line).replace("00ff00ff00ff00ff:41", "aaaa:900");
    QTest::addRow("after the last event of the device") << line << quint64(42);
    QTest::addRow("after a cut line") << line + "{\"v\":1,\"id\":\"00ff" << quint64(42);
    QTest::addRow("another device's line last") << line + otherDevice << quint64(42);
    QTest::addRow("no event of the device in a short file") << otherDevice << quint64(1);
    // Past the tail the log reads, the file's size is above every counter used.
    const QByteArray garbage = QByteArray(300000, 'g') + '\n';
    // The line has 152 bytes and the garbage 300001, so the next counter is 152 + 300001 + 1 =
    // 300154, well past the 41 that was used.
    QTest::addRow("no event near the end of a long file") << line + garbage
                                                         << quint64(line.size() + garbage.size() + 1);
}

void tst_StudyLog::countersGoOnAfterARestart()
{
    QFETCH(QByteArray, before);
    QFETCH(quint64, counter);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedClock clock;
    StudyLog log(folder.path(), Device, clock);
    writeAll(log.filePath(), before);
    const std::optional<StudyEvent> event = answer(log);
    QVERIFY(event);
    QCOMPARE(event->counter, counter);
    // Another program of the device appended meanwhile: this one reads the file again.
    StudyLog other(folder.path(), Device, clock);
    // In the first row log writes 42, other writes 43, and log must then give 44; a counter
    // remembered from its own last append would give 43 again.
    QCOMPARE(answer(other)->counter, counter + 1);
    QCOMPARE(answer(log)->counter, counter + 2);
}

// A clock set back gives an answer an earlier time than the one before: both stay, each with
// its own id.
void tst_StudyLog::clockGoingBackKeepsEveryAnswer()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedClock clock;
    clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc()));
    StudyLog log(folder.path(), Device, clock);
    QVERIFY(answer(log));
    // The second answer is nine days earlier than the first, so the order of recording and the
    // order by time differ, and the grades checked below tell the two apart.
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc()));
    QVERIFY(answer(log, u"hablar"_s, ReviewGrade::Again));
    const StudyLogReader::Result read = StudyLogReader::read(folder.path());
    QCOMPARE(read.history.eventCount(), 2);
    const std::optional<quint32> key = read.history.findKey(u"spanish"_s, {u"Verbs"_s, u"hablar"_s});
    QVERIFY(key);
    const std::span<const StudyHistory::Answer> answers = read.history.answersOf(*key);
    QCOMPARE(answers.size(), 2u);
    // In the order they happened by the clock.
    QCOMPARE(answers[0].grade, quint8(ReviewGrade::Again));
    QCOMPARE(answers[1].grade, quint8(ReviewGrade::Good));
}

void tst_StudyLog::unwritableFolderFailsSoftly_data()
{
    // The word picks the branch that sets up the fault; a word without a branch of its own falls
    // to the last one, the bad device id.
    QTest::addColumn<QString>("fault");

    QTest::addRow("a file where the folder should be") << u"file"_s;
    QTest::addRow("a folder in the file's place") << u"folder"_s;
    QTest::addRow("a read-only folder") << u"read-only"_s;
    QTest::addRow("a folder that is gone, inside a read-only one") << u"gone"_s;
    QTest::addRow("a device id that cannot name a file") << u"device"_s;
}

// The program goes on: the answer is not kept, it is said once, and keeping starts again once
// the folder can be written.
void tst_StudyLog::unwritableFolderFailsSoftly()
{
    QFETCH(QString, fault);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString history = folder.filePath(u"history"_s);
    QString device = Device;
    QString readOnly;
    if (fault == u"file"_s) {
        writeAll(history, "x");
    } else if (fault == u"folder"_s) {
        QVERIFY(QDir().mkpath(history + u'/' + Device + u".jsonl"_s));
    } else if (fault == u"read-only"_s || fault == u"gone"_s) {
        // For "gone" the parent is locked and history is never made, so creating it must fail; for
        // "read-only" history exists but takes no new file.
        readOnly = fault == u"gone"_s ? folder.path() : history;
        QVERIFY(QDir().mkpath(readOnly));
        if (!setReadOnly(readOnly, true))
            QSKIP("this file system has no way to make a folder read-only for root");
    } else {
        device = u"../escape"_s;
    }
    // Write access has to come back first, or nothing could be removed from a locked folder. The
    // two removals then cover history being a file or a folder; their results are ignored, since
    // it may be neither.
    const auto mend = [&] {
        if (!readOnly.isEmpty())
            QVERIFY(setReadOnly(readOnly, false));
        QFile::remove(history);
        QDir(history).removeRecursively();
        device = Device;
    };

    ScriptedClock clock;
    {
        StudyLog log(history, device, clock);
        QVERIFY(!answer(log));
        QVERIFY(!log.isKeeping());
        QVERIFY(!log.errorText().isEmpty());
        // Taking the notice clears it, and the second failed answer does not raise it again: one
        // notice for a run of failures.
        QVERIFY(log.takeNotKeptNotice());
        QVERIFY(!answer(log));
        QVERIFY(!log.takeNotKeptNotice());
        // In the "folder" case the path exists as the directory set up above; in the other cases
        // nothing may have been made there.
        QVERIFY(!QFileInfo::exists(log.filePath()) || QFileInfo(log.filePath()).isDir());
    }
    mend();
    StudyLog log(history, device, clock);
    QVERIFY(answer(log));
    QVERIFY(log.isKeeping());
    QVERIFY(!log.takeNotKeptNotice());
}

void tst_StudyLog::deviceIdIsMadeOnceAndKept()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(u"config/vocabrix"_s);
    const QString id = DeviceId::loadOrCreate(settings);
    QVERIFY(QRegularExpression(u"^[0-9a-f]{16}$"_s).match(id).hasMatch());
    QCOMPARE(DeviceId::loadOrCreate(settings), id);
    QCOMPARE(readAll(settings + u"/device-id"_s), id.toLatin1() + '\n');
    // Hidden files are listed too, so a temporary file left beside the id would show.
    QVERIFY(QDir(settings).entryList(QDir::Files | QDir::Hidden) == QStringList{u"device-id"_s});

    // A file that holds no id gets a new one.
    writeAll(settings + u"/device-id"_s, "../../etc\n");
    const QString replaced = DeviceId::loadOrCreate(settings);
    QVERIFY(StudyLog::isDeviceName(replaced));
    QCOMPARE(DeviceId::loadOrCreate(settings), replaced);

    // A settings folder that cannot be made: an id for this run all the same.
    writeAll(folder.filePath(u"blocked"_s), "x");
    // "blocked" is a plain file, so no folder can be made under it; the id is valid but has
    // nowhere to be kept.
    QVERIFY(StudyLog::isDeviceName(DeviceId::loadOrCreate(folder.filePath(u"blocked/vocabrix"_s))));
}

QTEST_GUILESS_MAIN(tst_StudyLog)
#include "tst_studylog.moc"
