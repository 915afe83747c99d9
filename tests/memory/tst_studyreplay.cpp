/*
 * Writes study events as log lines, reads them back into a StudyHistory and replays that into a
 * StudySchedule, then checks what each term ends up with. The helpers build the events, the
 * databases and whole logs as bytes; the tests feed these through the folder reader, the parser of
 * a single run of bytes, or StudyHistory::add, and expect the routes to agree. The later tests
 * take up the queue of due and new terms, single answers applied to a finished schedule, and the
 * calendar that turns times into study days. Term numbers start at 1, and days are counted from
 * 1970-01-01.
 */
#include "core/database/termdatabase.h"
#include "core/memory/factsfingerprint.h"
#include "core/memory/logtime.h"
#include "core/memory/studycalendar.h"
#include "core/memory/studyday.h"
#include "core/memory/studylogline.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyreplay.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

// From the merged log to where each term stands: merge by id, aliases, renames made outside
// the program, the review queue.
class tst_StudyReplay : public QObject
{
    Q_OBJECT

private slots:
    void mergeDoesNotDependOnFilesOrTheirOrder();
    void readerSkipsWhatIsNoEvent_data();
    void readerSkipsWhatIsNoEvent();
    void historyFollowsNames_data();
    void historyFollowsNames();
    void reviewQueue();
    void appliedAnswersMatchAReplay();
    void calendarAgreesWithStudyDays();
};

namespace {

const QTimeZone Zone = QTimeZone::utc();

// Device and counter together tell events apart, so a test that wants two answers to count
// separately must give them different pairs. Two events with the same pair are meant to be one
// event seen twice.
StudyEvent answerAt(const char *time, const QString &term, ReviewGrade grade = ReviewGrade::Good,
                    quint64 counter = 1, const QString &device = u"aaaa"_s, const QString &database = u"db"_s)
{
    StudyEvent event;
    event.device = device;
    event.counter = counter;
    // The date must be a valid yyyy-MM-dd, as the parse result is dereferenced unchecked. Noon in
    // UTC keeps the event well inside that date in Zone, so expected due days can be written as
    // plain dates.
    event.timeMs = *LogTime::parse(QByteArray(time) + "T12:00:00.000Z");
    event.database = database;
    event.key = {u"C"_s, term};
    event.grade = grade;
    return event;
}

// Builds on an answer and turns it into an alias. With an empty `from` both keys stay empty and
// `to` is ignored: the alias then stands for the whole database, as after Save As. Otherwise it
// renames one term of class C.
StudyEvent aliasAt(const char *time, const QString &from, const QString &to, quint64 counter,
                   const QString &database = u"db"_s, const QString &toDatabase = u"db"_s)
{
    StudyEvent event = answerAt(time, from, ReviewGrade::Good, counter, u"aaaa"_s, database);
    event.kind = StudyEvent::Kind::Alias;
    event.toDatabase = toDatabase;
    if (from.isEmpty())
        event.key = {};
    else
        event.toKey = {u"C"_s, to};
    return event;
}

TermDatabase databaseOf(const QList<QPair<QString, QString>> &termsAndFacts)
{
    TermDatabase db;
    for (const auto &[term, fact] : termsAndFacts) {
        TermRecord record;
        record.Term = term;
        record.Class = u"C"_s;
        // An empty fact means a term with no facts at all, not one with a single empty fact.
        record.setFacts(fact.isEmpty() ? QStringList() : QStringList{fact});
        db.appendTerm(record);
    }
    return db;
}

QByteArray linesOf(const QList<StudyEvent> &events)
{
    QByteArray bytes;
    for (const StudyEvent &event : events)
        bytes += event.toLogLine();
    return bytes;
}

// "term: reviews" for each term of the database, in its order.
QString describe(const TermDatabase &db, const StudySchedule &schedule)
{
    QStringList parts;
    for (int n = 1; n <= db.TermCount; ++n)
        parts.append(db.TermTable[n].Term + u": "_s + QString::number(schedule.term(n).state.reviews));
    return parts.join(u", "_s);
}

// `count` answers, each of its own id, to three terms; the lines numbered in `bad` are cut short
// and one term's name needs escapes.
// Every `newTermEvery`-th answer (when not 0) is to a term of its own, met there first.
QByteArray manyAnswers(int count, const QList<int> &bad, int newTermEvery = 0)
{
    QByteArray bytes;
    const QStringList terms{u"a"_s, u"b"_s, u"say \"hi\"\t"_s};
    for (int line = 1; line <= count; ++line) {
        const QString term = newTermEvery > 0 && line % newTermEvery == 0 ? u"t%1"_s.arg(line) : terms[line % 3];
        StudyEvent event = answerAt("2026-01-01", term, ReviewGrade::Good, quint64(line));
        // A millisecond per line gives every answer its own time, rising with the line number, so
        // the order expected of the answers is the order of the lines.
        event.timeMs += line;
        const QByteArray text = event.toLogLine();
        // The cut line keeps its line feed, so it spoils just itself and the lines after it keep
        // their numbers.
        bytes += bad.contains(line) ? text.left(40) + "\n" : text;
    }
    return bytes;
}

int dayOf(const char *date)
{
    // The same count of days that the schedule's due days use: "1970-01-02" gives 1.
    return int(QDate::fromString(QString::fromLatin1(date), Qt::ISODate).toJulianDay() - QDate(1970, 1, 1).toJulianDay());
}

}

// Three devices' files, a sync tool's copy of one and the same events again in other files:
// each event counts once, and the schedule is the same whatever the files' names and order.
void tst_StudyReplay::mergeDoesNotDependOnFilesOrTheirOrder()
{
    const QList<StudyEvent> first{answerAt("2026-01-01", u"a"_s, ReviewGrade::Good, 1),
                                  answerAt("2026-01-03", u"a"_s, ReviewGrade::Again, 2)};
    // Easy here and Hard in `third` fall on the same term at the very same moment. Their order can
    // change the resulting stability, so the tie must not be settled by which file is read first.
    const QList<StudyEvent> second{answerAt("2026-01-02", u"a"_s, ReviewGrade::Easy, 1, u"bbbb"_s),
                                   answerAt("2026-01-02", u"b"_s, ReviewGrade::Hard, 2, u"bbbb"_s)};
    const QList<StudyEvent> third{answerAt("2026-01-02", u"a"_s, ReviewGrade::Hard, 1, u"cccc"_s)};
    const TermDatabase db = databaseOf({{u"a"_s, QString()}, {u"b"_s, QString()}});
    const FsrsScheduler scheduler;

    // Filled by the first layout and compared with by the later ones.
    std::optional<QString> expected;
    // Each layout holds the same five events. The second repeats the first device's two in copies,
    // once in reverse order; the third has them twice within one file, next to a .json file whose
    // garbage must not be counted as a bad line.
    const QList<QList<QPair<QString, QByteArray>>> layouts{
        {{u"aaaa.jsonl"_s, linesOf(first)}, {u"bbbb.jsonl"_s, linesOf(second)}, {u"cccc.jsonl"_s, linesOf(third)}},
        {{u"zz.jsonl"_s, linesOf(third) + linesOf(second) + linesOf(first)},
         {u"aaaa.sync-conflict-20260105-101010-XYZ.jsonl"_s, linesOf(first)},
         {u"aaaa (conflicted copy 2026-01-05).jsonl"_s, linesOf({first[1], first[0]})}},
        {{u"one.jsonl"_s, linesOf(first + second + third + first)}, {u"ignored.json"_s, "garbage"}},
    };
    for (const auto &layout : layouts) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const auto &[name, bytes] : layout) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const StudyLogReader::Result read = StudyLogReader::read(folder.path());
        QCOMPARE(read.status, StudyLogReader::Status::Read);
        QCOMPARE(read.history.eventCount(), 5);
        QCOMPARE(read.history.badLines.count, 0);
        const StudySchedule schedule = StudyReplay::replay(db, u"db"_s, read.history, scheduler, Zone);
        QString state;
        for (int n = 1; n <= 2; ++n) {
            const TermSchedule &term = schedule.term(n);
            // Stability and difficulty depend on the order of the answers as well as their number,
            // so they are part of what is compared. A term with no due day shows -1.
            state += QStringLiteral("%1/%2/%3/%4 ").arg(term.state.reviews).arg(term.state.stability, 0, 'f', 6)
                         .arg(term.state.difficulty, 0, 'f', 6).arg(term.dueDay().value_or(-1));
        }
        if (!expected)
            expected = state;
        QCOMPARE(state, *expected);
    }
    // Term a: Good on the 1st, then Easy (bbbb) and Hard (cccc) on the 2nd, Again on the 3rd.
    QVERIFY(expected->startsWith(u"4/"_s));
}

void tst_StudyReplay::readerSkipsWhatIsNoEvent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("events");
    QTest::addColumn<qint64>("badLines");
    QTest::addColumn<qint64>("firstBadLine");

    const QByteArray a = answerAt("2026-01-01", u"a"_s).toLogLine();
    const QByteArray b = answerAt("2026-01-02", u"b"_s, ReviewGrade::Good, 2).toLogLine();
    QTest::addRow("an empty file") << QByteArray() << qint64(0) << qint64(0) << qint64(0);
    QTest::addRow("a cut last line") << a + b.left(30) << qint64(1) << qint64(1) << qint64(2);
    // Taking off one byte removes the line feed alone, and the event before it is whole, so it
    // counts.
    QTest::addRow("a last line without its line feed") << a + b.chopped(1) << qint64(2) << qint64(0) << qint64(0);
    QTest::addRow("a cut line followed by more") << a + b.left(30) + "\n" + b << qint64(2) << qint64(1) << qint64(2);
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once. The two lines with content are bad; the empty third line is not counted.
    QTest::addRow("garbage") << QByteArray("\x00\xff\xfe garbage\n{]\n\n", 16) << qint64(0) << qint64(2) << qint64(1);
    // Blank lines and lines of spaces are neither events nor bad, and a carriage return before the
    // line feed does no harm.
    QTest::addRow("blank lines and CR LF") << "\n  \n" + a.chopped(1) + "\r\n\r\n" + b << qint64(2) << qint64(0) << qint64(0);
    // The overlong line must be skipped as one bad line up to its line feed, with reading taken up
    // again at `b`, rather than being counted once for each buffer it fills.
    QTest::addRow("a line longer than any event")
        << a + QByteArray(3 * StudyLogLine::MostBytes, '{') + "\n" + b << qint64(2) << qint64(1) << qint64(2);
    QTest::addRow("an endless line") << a + QByteArray(5 << 20, 'x') << qint64(1) << qint64(1) << qint64(2);
    // Long enough to be parsed in pieces side by side, and then in several blocks.
    QTest::addRow("a long log, a bad line late")
        << manyAnswers(20000, {17001}) << qint64(19999) << qint64(1) << qint64(17001);
    QTest::addRow("a log of several blocks, bad lines early and late")
        << manyAnswers(90000, {5, 60000, 85000}) << qint64(89997) << qint64(3) << qint64(5);
    QTest::addRow("a long log with new terms all through it")
        << manyAnswers(30000, {29999}, 7) << qint64(29999) << qint64(1) << qint64(29999);
    const QByteArray many = manyAnswers(20000, {});
    QTest::addRow("a line longer than any event in the middle of a long log")
        << many + QByteArray(3 << 20, '{') + "\n" + many << qint64(20000) << qint64(1) << qint64(20001);
    QTest::addRow("an endless first line, then a long log")
        << QByteArray(3 << 20, 'x') + "\n" + many << qint64(20000) << qint64(1) << qint64(1);
    // Lines of 64 bytes, 4 MiB of them: lines end right where a log that size is split.
    QByteArray evenLines;
    for (int line = 0; line < 1 << 16; ++line)
        evenLines += QByteArray(63, 'x') + '\n';
    // None of the 65536 lines is an event, so the count of bad lines shows whether a split at a
    // line end drops a line or counts one twice.
    QTest::addRow("a long log of lines of one length") << evenLines << qint64(0) << qint64(1 << 16) << qint64(1);
    QTest::addRow("a long log ending in an endless line")
        << many + QByteArray(3 << 20, 'x') << qint64(20000) << qint64(1) << qint64(20001);
}

void tst_StudyReplay::readerSkipsWhatIsNoEvent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, events);
    QFETCH(qint64, badLines);
    QFETCH(qint64, firstBadLine);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"log.jsonl"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const StudyLogReader::Result read = StudyLogReader::read(folder.path());
    QCOMPARE(read.status, StudyLogReader::Status::Read);
    QCOMPARE(read.history.eventCount(), events);
    QCOMPARE(read.history.badLines.count, badLines);
    if (badLines > 0) {
        QCOMPARE(read.history.badLines.firstFile, path);
        QCOMPARE(read.history.badLines.firstLine, firstBadLine);
    }
    // Every answer is filed under its key, in the order they happened.
    qint64 filed = 0;
    // Answers are summed over the keys to show that none is lost or filed under two keys. This
    // works as the logs in these rows hold answers and no aliases.
    for (quint32 key = 0; key < read.history.keyCount(); ++key) {
        const std::span<const StudyHistory::Answer> answers = read.history.answersOf(key);
        filed += qint64(answers.size());
        QVERIFY(std::is_sorted(answers.begin(), answers.end(),
                               [](const auto &x, const auto &y) { return x.timeMs < y.timeMs; }));
    }
    QCOMPARE(filed, events);
    // The same bytes parsed whole, in one run, give the same, the keys numbered alike.
    const StudyHistory whole = StudyLogReader::parse(bytes);
    QCOMPARE(whole.eventCount(), events);
    QCOMPARE(whole.badLines.count, badLines);
    QCOMPARE(whole.badLines.firstLine, read.history.badLines.firstLine);
    QCOMPARE(whole.keyCount(), read.history.keyCount());
    for (quint32 key = 0; key < whole.keyCount(); ++key) {
        QCOMPARE(read.history.key(key).term.term, whole.key(key).term.term);
        QCOMPARE(read.history.answersOf(key).size(), whole.answersOf(key).size());
    }
}

void tst_StudyReplay::historyFollowsNames_data()
{
    QTest::addColumn<QList<StudyEvent>>("events");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("reviews");

    const StudyEvent a1 = answerAt("2026-01-01", u"old"_s, ReviewGrade::Good, 1);
    const StudyEvent a2 = answerAt("2026-01-05", u"old"_s, ReviewGrade::Good, 2);
    const StudyEvent rename = aliasAt("2026-01-06", u"old"_s, u"new"_s, 3);
    const StudyEvent later = answerAt("2026-01-07", u"new"_s, ReviewGrade::Good, 4);
    // The two answers to "old" follow the rename and join the one to "new": 2 + 1 = 3.
    QTest::addRow("a rename that was saved")
        << QList<StudyEvent>{a1, a2, rename, later} << QStringList{u"new"_s} << u"db"_s << u"new: 3"_s;
    QTest::addRow("a rename never saved leaves the history with the old name")
        << QList<StudyEvent>{a1, a2, rename} << QStringList{u"old"_s} << u"db"_s << u"old: 2"_s;
    const StudyEvent reused = answerAt("2026-01-08", u"old"_s, ReviewGrade::Again, 5);
    // The moment of the rename divides the history: answers to "old" before it go to "new", while
    // the one on the 8th comes after it and belongs to the new term called "old".
    QTest::addRow("a new term under the old name starts afresh")
        << QList<StudyEvent>{a1, a2, rename, later, reused} << QStringList{u"new"_s, u"old"_s} << u"db"_s
        << u"new: 3, old: 1"_s;
    const StudyEvent back = aliasAt("2026-01-09", u"new"_s, u"old"_s, 6);
    QTest::addRow("renamed there and back again")
        << QList<StudyEvent>{a1, a2, rename, later, back} << QStringList{u"old"_s} << u"db"_s << u"old: 3"_s;
    const StudyEvent loop = aliasAt("2026-01-10", u"old"_s, u"new"_s, 7);
    // The names go old, new, old, new. Following them must stop, and the single answer has to
    // arrive at "new" once; "x" is there to show that an unrelated term gets nothing.
    QTest::addRow("a chain of renames in a circle ends")
        << QList<StudyEvent>{a1, rename, back, loop} << QStringList{u"new"_s, u"x"_s} << u"db"_s << u"new: 1, x: 0"_s;
    const StudyEvent saveAs = aliasAt("2026-01-06", QString(), QString(), 8, u"db"_s, u"copy"_s);
    const StudyEvent inCopy = answerAt("2026-01-07", u"old"_s, ReviewGrade::Good, 9, u"aaaa"_s, u"copy"_s);
    // The two answers given in "db" before the alias carry over to "copy" and the one given there
    // is added: 3.
    QTest::addRow("Save As: the copy has the history")
        << QList<StudyEvent>{a1, a2, saveAs, inCopy} << QStringList{u"old"_s} << u"copy"_s << u"old: 3"_s;
    // The same events seen from the old file: the alias copies the history rather than moving it,
    // and the answer given in the copy stays there, which leaves 2.
    QTest::addRow("Save As: the old file keeps what it had")
        << QList<StudyEvent>{a1, a2, saveAs, inCopy} << QStringList{u"old"_s} << u"db"_s << u"old: 2"_s;
    const StudyEvent otherDb = answerAt("2026-01-01", u"old"_s, ReviewGrade::Good, 10, u"aaaa"_s, u"other"_s);
    QTest::addRow("another database's term of the same name is another term")
        << QList<StudyEvent>{otherDb} << QStringList{u"old"_s} << u"db"_s << u"old: 0"_s;
}

void tst_StudyReplay::historyFollowsNames()
{
    QFETCH(QList<StudyEvent>, events);
    QFETCH(QStringList, terms);
    QFETCH(QString, database);
    QFETCH(QString, reviews);

    QList<QPair<QString, QString>> termsAndFacts;
    for (const QString &term : terms)
        termsAndFacts.append({term, QString()});
    const TermDatabase db = databaseOf(termsAndFacts);
    // The same whether the events come from the log or are added one by one as recorded.
    const StudyHistory read = StudyLogReader::parse(linesOf(events));
    // Aliases are events too and are part of this count, although they add no reviews.
    QCOMPARE(read.eventCount(), events.size());
    QCOMPARE(describe(db, StudyReplay::replay(db, database, read, FsrsScheduler(), Zone)), reviews);
    StudyHistory added;
    for (const StudyEvent &event : events)
        QVERIFY(added.add(event));
    // An event already present is refused, and the replay after it shows that the refusal left the
    // reviews as they were.
    QVERIFY(!added.add(events.first()));
    QCOMPARE(describe(db, StudyReplay::replay(db, database, added, FsrsScheduler(), Zone)), reviews);
}

// The queue of a review session, and the renames made outside the program.
void tst_StudyReplay::reviewQueue()
{
    // Each term has a fact of its own, so that its facts can identify it when its name no longer
    // does.
    const TermDatabase db = databaseOf({{u"due later"_s, u"f1"_s}, {u"overdue"_s, u"f2"_s}, {u"due"_s, u"f3"_s},
                                        {u"renamed outside"_s, u"f4"_s}, {u"new 1"_s, u"f5"_s},
                                        {u"new 2"_s, u"f6"_s}, {u"new 3"_s, u"f7"_s}});
    TermDatabase before = db;
    // Term 4 as it was called when it was answered. No alias event records the change, so only the
    // fingerprint of the facts, the same in both databases, can link the answer to its present
    // name.
    before.TermTable[4].Term = u"gone"_s;
    QList<StudyEvent> events;
    quint64 counter = 0;
    // Takes the name and the fingerprint from `in`, so an answer can be recorded as given in the
    // database before the rename. The counter goes up first, giving ids from 1 on.
    const auto answer = [&](const char *time, int n, const TermDatabase &in) {
        StudyEvent event = answerAt(time, in.TermTable[n].Term, ReviewGrade::Good, ++counter);
        event.factsFingerprint = FactsFingerprint::of(in.TermTable[n]);
        events.append(event);
    };
    answer("2026-01-20", 1, db);
    answer("2026-01-01", 2, db);
    answer("2026-01-06", 3, db);
    answer("2026-01-01", 4, before);
    // One new term was taken up today.
    answer("2026-01-10", 5, db);
    const StudySchedule schedule =
        StudyReplay::replay(db, u"db"_s, StudyLogReader::parse(linesOf(events)), FsrsScheduler(), Zone);
    // A first Good is due three days later (Hard takes two): terms 2 and 4 on the 4th, 3 on the
    // 9th, 5 on the 13th, 1 on the 23rd.
    const int today = dayOf("2026-01-10");
    QCOMPARE(schedule.term(2).dueDay().value_or(-1), dayOf("2026-01-04"));
    QCOMPARE(schedule.term(4).state.reviews, 1);
    QCOMPARE(schedule.dueCount(today), 3);
    // Earliest due day first; terms 2 and 4 share the 4th and come in the order of their numbers.
    QCOMPARE(schedule.dueTerms(today), (QList<int>{2, 4, 3}));
    QCOMPARE(schedule.newTermsTakenUp(today), 1);
    // The limit on new terms is for the whole day, and term 5 has used one of it: 3 leaves two
    // places (6 and 7), 2 leaves one (6). With 0 the count taken up exceeds the limit, which must
    // give no new terms and leave the due ones alone.
    QCOMPARE(schedule.reviewQueue(today, 3), (QList<int>{2, 4, 3, 6, 7}));
    QCOMPARE(schedule.reviewQueue(today, 2), (QList<int>{2, 4, 3, 6}));
    QCOMPARE(schedule.reviewQueue(today, 0), (QList<int>{2, 4, 3}));
    const StudySchedule::Eligible odd = [](int n) { return n % 2 == 1; };
    // The filter applies to due and new terms alike. Term 5 is odd but neither due nor new any
    // more, so 3 and 7 remain.
    QCOMPARE(schedule.reviewQueue(today, 3, odd), (QList<int>{3, 7}));
    QCOMPARE(schedule.nextDueDay(today).value_or(-1), dayOf("2026-01-13"));
    // Term 6 has never been answered, so it has no due day to offer.
    QVERIFY(!schedule.nextDueDay(today, [](int n) { return n == 6; }));
    // Term 2 was answered nine days ago and has been due for six, so the estimated recall is below
    // 0.9. A term without answers has no estimate at all.
    QVERIFY(schedule.retrievability(2, today).value() < 0.9);
    QVERIFY(!schedule.retrievability(6, today));

    // Two new terms with the facts of the one gone: neither takes its history.
    TermDatabase twins = db;
    // Terms 4 and 6 now have equal facts and no answers under their own names. The fingerprint
    // fits both, and history is not given out on a guess.
    twins.TermTable[6].setFacts({u"f4"_s});
    const StudySchedule ambiguous =
        StudyReplay::replay(twins, u"db"_s, StudyLogReader::parse(linesOf(events)), FsrsScheduler(), Zone);
    QCOMPARE(ambiguous.term(4).state.reviews, 0);
    QCOMPARE(ambiguous.term(6).state.reviews, 0);
}

// An answer applied to a schedule leaves it as a replay of the history with the answer in it,
// also when a clock set back puts it among the earlier ones.
void tst_StudyReplay::appliedAnswersMatchAReplay()
{
    const TermDatabase db = databaseOf({{u"a"_s, QString()}, {u"b"_s, QString()}});
    StudyHistory history;
    QVERIFY(history.add(answerAt("2026-01-01", u"a"_s, ReviewGrade::Good, 1)));
    QVERIFY(history.add(answerAt("2026-01-05", u"a"_s, ReviewGrade::Hard, 2)));
    StudySchedule schedule = StudyReplay::replay(db, u"db"_s, history, FsrsScheduler(), Zone);
    // The first answer comes after those already there, the second falls between the 1st and the
    // 5th, and the third is the first one for its term. The middle one cannot simply be added to
    // the latest state: the later answers have to be worked through again after it.
    for (const StudyEvent &event : {answerAt("2026-01-09", u"a"_s, ReviewGrade::Again, 3),
                                    answerAt("2026-01-03", u"a"_s, ReviewGrade::Easy, 4),
                                    answerAt("2026-01-03", u"b"_s, ReviewGrade::Good, 5)}) {
        QVERIFY(schedule.apply(event));
        QVERIFY(history.add(event));
        const StudySchedule replayed = StudyReplay::replay(db, u"db"_s, history, FsrsScheduler(), Zone);
        for (int n = 1; n <= 2; ++n) {
            QCOMPARE(schedule.term(n).state.reviews, replayed.term(n).state.reviews);
            QCOMPARE(schedule.term(n).state.stability, replayed.term(n).state.stability);
            QCOMPARE(schedule.term(n).dueDay(), replayed.term(n).dueDay());
        }
    }
    // Of the four answers to "a" just the Again counts as a lapse.
    QCOMPARE(schedule.term(1).state.lapses, 1);
    // The term's name matches, but the event belongs to another database and must be turned down.
    QVERIFY(!schedule.apply(answerAt("2026-01-03", u"a"_s, ReviewGrade::Good, 6, u"aaaa"_s, u"other"_s)));
}

// The calendar's quick study days are StudyDay::of's, across clock changes and odd offsets.
void tst_StudyReplay::calendarAgreesWithStudyDays()
{
    // Chosen for their offsets: St. John's is half an hour off the full hour, Lord Howe shifts its
    // clocks by half an hour, and Kathmandu is 5:45 ahead of UTC. Code that reckons in whole hours
    // would fail here.
    for (const QByteArray &name : {QByteArray("Europe/Berlin"), QByteArray("America/St_Johns"),
                                   QByteArray("Australia/Lord_Howe"), QByteArray("Asia/Kathmandu"), QByteArray("UTC")}) {
        const QTimeZone zone(name);
        QVERIFY2(zone.isValid(), name.constData());
        // One calendar answers for all the times of its zone, so anything it keeps between calls
        // is tested across the clock changes as well.
        StudyCalendar calendar(zone);
        const qint64 start = QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        // Every 7 minutes 13 seconds through a year and a bit.
        for (qint64 ms = start; ms < start + 400LL * 86400000; ms += 433000) {
            const int expected = StudyDay::of(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()), zone);
            // Compared by hand so that a failure names the zone and the moment, which two
            // differing day numbers would not tell.
            if (calendar.dayOf(ms) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(QString::fromLatin1(name), QString::fromLatin1(LogTime::format(ms)))));
        }
    }
}

QTEST_GUILESS_MAIN(tst_StudyReplay)
#include "tst_studyreplay.moc"
