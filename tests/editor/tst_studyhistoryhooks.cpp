/*
 * Drives a whole program instance and checks what its study memory keeps in the history folder
 * when names change, and what it tells the user when that folder cannot be used. Answers are
 * recorded against term numbers, the editor and Save As then change the names, and the log is read
 * back from disk and replayed apart from the running program. The history has to be loaded before
 * an answer is recorded, and a scripted reply has to be queued before the step that opens its box.
 */
#include "core/memory/memorymessages.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyreplay.h"
#include "editorprogram.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace EditorDriving;
using namespace Qt::StringLiterals;

// The program keeps the learner's history under the names the editor and Save As give: a
// rename and a save under a new name each append an alias, and the answers follow them.
class tst_StudyHistoryHooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void historyFollowsRenameAndSaveAs();
    void unwritableHistorySaysSoOnce();
};

namespace {

// After the description line, zebra is term 1 and apple is term 2, the numbers that recordAnswer
// and TermTable use below.
const QByteArray Fruit = "Fruit\r\nzebra\r\n\tAnimals\r\n\tstripes\r\n\r\napple\r\n\tFruit\r\n\tred\r\n";

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Opened without the Text flag, so the CR LF pairs reach the disk as given. A failed QVERIFY
    // leaves just this helper: the test is marked failed, but its caller runs on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

void tst_StudyHistoryHooks::historyFollowsRenameAndSaveAs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString history = dir.filePath(u"history"_s);
    EditorProgram p(dir.path(), nullptr, {}, history);
    StudyMemory *memory = p.program.studyMemory();
    QVERIFY(memory);
    QTRY_VERIFY(memory->isLoaded());
    writeBytes(dir.filePath(u"fruit.dtb"_s), Fruit);
    load(p, dir.filePath(u"fruit.dtb"_s));
    p.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    QVERIFY(memory->recordAnswer(p.database, 1, StudySource::FillIn, ReviewGrade::Good, 900));
    QVERIFY(memory->recordAnswer(p.database, 2, StudySource::Statement, ReviewGrade::Again, 700));

    // Created after the two answers, so it counts the rename and the save under a new name alone.
    QSignalSpy changed(memory, &StudyMemory::historyChanged);
    edit(p, [&] {
        QCOMPARE(termBox(p.editor())->currentText(), u"zebra"_s);
        retype(termBox(p.editor()), u"striped horse"_s);
        pressEnter(termBox(p.editor()));
        editorItem(p.editor(), "mnu_Save")->trigger();
        editorItem(p.editor(), "mnu_Close")->trigger();
    });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(p.database.TermTable[1].Term, u"striped horse"_s);
    StudySchedule schedule = memory->schedule(p.database);
    QCOMPARE(schedule.term(1).state.reviews, 1);
    QCOMPARE(schedule.term(1).state.lapses, 0);

    // Set before the trigger, because the file dialog opens inside that call.
    p.dialogs.onModal(u"frm_FileBrowser"_s, [](QDialog &dialog) {
        control<QLineEdit>(dialog, u"Text1"_s)->setText(u"orchard.dtb"_s);
        control<QPushButton>(dialog, u"Command1"_s)->click();
        return dialog.result();
    });
    control<QAction>(p.window, "mnu_FileSaveAs")->trigger();
    QCOMPARE(p.database.DatabaseFileName, u"orchard.dtb"_s);
    QCOMPARE(changed.count(), 2);
    schedule = memory->schedule(p.database);
    QCOMPARE(schedule.term(1).state.reviews, 1);
    QCOMPARE(schedule.term(2).state.reviews, 1);

    // What the log holds gives the same on the next start.
    const StudyLogReader::Result read = StudyLogReader::read(history);
    // Two answers and two aliases, one for the renamed term and one for the new file name.
    QCOMPARE(read.history.eventCount(), 4);
    QCOMPARE(read.history.badLines.count, 0);
    // The answer was logged for zebra in fruit, so a count of 1 here needs both aliases followed,
    // to striped horse and to orchard.
    QCOMPARE(StudyReplay::replay(p.database, u"orchard"_s, read.history, FsrsScheduler(), QTimeZone::systemTimeZone())
                 .term(1).state.reviews, 1);
}

void tst_StudyHistoryHooks::unwritableHistorySaysSoOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file where the folder should be.
    writeBytes(dir.filePath(u"history"_s), "x");
    EditorProgram p(dir.path(), nullptr, {}, dir.filePath(u"history"_s));
    StudyMemory *memory = p.program.studyMemory();
    // Reading the history says once, in a box, that it could not.
    p.dialogs.answer(MessageAnswer::Ok);
    QTRY_VERIFY(memory->isLoaded());
    QTRY_COMPARE(p.dialogs.boxes().size(), 1);
    QVERIFY(p.dialogs.boxes().last().text.startsWith(u"The study history folder cannot be read"_s));
    writeBytes(dir.filePath(u"fruit.dtb"_s), Fruit);
    load(p, dir.filePath(u"fruit.dtb"_s));
    p.dialogs.answer(MessageAnswer::Ok);
    QVERIFY(!memory->recordAnswer(p.database, 1, StudySource::FillIn, ReviewGrade::Good, 900));
    QCOMPARE(p.dialogs.boxes().size(), 2);
    QCOMPARE(p.dialogs.boxes().last().title, MemoryMessages::Title);
    QVERIFY(p.dialogs.boxes().last().text.startsWith(u"Your answers are not being kept"_s));
    // The second answer is refused as well, but the count stays at 2: one box for reading, one for
    // the first answer not kept.
    QVERIFY(!memory->recordAnswer(p.database, 2, StudySource::FillIn, ReviewGrade::Good, 900));
    QCOMPARE(p.dialogs.boxes().size(), 2);
}

QTEST_MAIN(tst_StudyHistoryHooks)
#include "tst_studyhistoryhooks.moc"
