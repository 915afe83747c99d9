/*
 * Checks that a StudyMemory reading its history on another thread neither loses nor doubles
 * answers recorded meanwhile, and that its notice about unreadable log lines can be taken a single
 * time. Each test works in a temporary folder with a scripted clock, starts the load and then lets
 * the event loop run until the load is reported, before looking at the totals.
 */
#include "core/database/termdatabase.h"
#include "core/memory/memorymessages.h"
#include "core/memory/studymemory.h"
#include "support/scriptedclock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program's memory: the history read on a thread of its own while answers come in.
class tst_StudyMemory : public QObject
{
    Q_OBJECT

private slots:
    void answersWhileLoadingCountOnce_data();
    void answersWhileLoadingCountOnce();
    void loadNoticeIsGivenOnce();
};

namespace {

TermDatabase spanish(const QString &folder)
{
    TermDatabase db;
    TermRecord record;
    record.Term = u"hablar"_s;
    record.Class = u"Verbs"_s;
    record.setFacts({u"to speak"_s});
    db.appendTerm(record);
    // No file is written here; the path alone makes the database one that answers can be recorded
    // for.
    db.DatabasePath = folder + u"/spanish.dtb"_s;
    return db;
}

}

void tst_StudyMemory::answersWhileLoadingCountOnce_data()
{
    QTest::addColumn<int>("recordedBeforeLoad");
    QTest::addRow("recorded as the read starts") << 3;
    QTest::addRow("recorded after the read") << 0;
}

// Answers recorded while the history is read are in it once the read is in, each once, whether
// the read saw them in the file or not.
void tst_StudyMemory::answersWhileLoadingCountOnce()
{
    QFETCH(int, recordedBeforeLoad);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedClock clock;
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc()));
    const TermDatabase db = spanish(folder.path());
    {
        // This memory is gone before the next one opens the folder, so its one answer has to come
        // from the log: 1 from device aaaa plus 3 from bbbb gives the 4 expected below.
        StudyMemory earlier({.historyFolder = folder.path(), .device = u"aaaa"_s, .clock = clock});
        QVERIFY(earlier.recordAnswer(db, 1, StudySource::FillIn, ReviewGrade::Good, 100));
    }
    StudyMemory memory({.historyFolder = folder.path(), .device = u"bbbb"_s, .clock = clock});
    // The spies are attached before the load starts, so no signal can be missed.
    QSignalSpy loaded(&memory, &StudyMemory::loaded);
    QSignalSpy recorded(&memory, &StudyMemory::answerRecorded);
    memory.startLoading();
    for (int i = 0; i < recordedBeforeLoad; ++i)
        QVERIFY(memory.recordAnswer(db, 1, StudySource::Review, ReviewGrade::Hard, 100));
    QTRY_COMPARE(loaded.count(), 1);
    for (int i = recordedBeforeLoad; i < 3; ++i)
        QVERIFY(memory.recordAnswer(db, 1, StudySource::Review, ReviewGrade::Hard, 100));
    QCOMPARE(recorded.count(), 3);
    QCOMPARE(memory.history().eventCount(), 4);
    QCOMPARE(memory.schedule(db).term(1).state.reviews, 4);
    // A database without a file has no key: nothing is recorded for it.
    TermDatabase untitled = db;
    untitled.DatabasePath.clear();
    QVERIFY(!memory.recordAnswer(untitled, 1, StudySource::Review, ReviewGrade::Good, 1));
    QVERIFY(memory.log().isKeeping());
}

void tst_StudyMemory::loadNoticeIsGivenOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        QFile file(folder.filePath(u"x.jsonl"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("garbage\n{\"v\":1}\n");
    }
    ScriptedClock clock;
    StudyMemory memory({.historyFolder = folder.path(), .device = u"bbbb"_s, .clock = clock});
    QVERIFY(!memory.takeLoadNotice());
    memory.startLoading();
    QTRY_VERIFY(memory.isLoaded());
    QCOMPARE(memory.takeLoadNotice(),
             MemoryMessages::linesSkipped(2, folder.filePath(u"x.jsonl"_s), 1));
    QVERIFY(!memory.takeLoadNotice());
}

QTEST_GUILESS_MAIN(tst_StudyMemory)
#include "tst_studymemory.moc"
