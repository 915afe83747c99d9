/*
 * Records answers with the review command and checks what schedule and stats make of them, reading
 * their JSON and text output and, through StudyLogReader, the history on disk. Every call goes
 * through run(), which gives the program its own settings folder, data folder and time zone.
 * Within a test the calls build on each other, since each review adds to the history that later
 * calls read. Most calls pass --at, which fixes the moment and so makes due days and daily counts
 * repeatable.
 */
#include "core/memory/studylogreader.h"
#include "support/cliprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using CliProcess::writeFile;

// vocabrix-cli schedule, review and stats over a study history of their own: the settings and data
// folders of each test are temporary ones.
class tst_CliStudy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reviewThenSchedule();
    void historyFolderComesFromTheSettings();
    void scheduleAsText();
    void statsFromTheHistory();
    void exitCodes_data();
    void exitCodes();

private:
    // Shadows CliProcess::run inside the class. Tests must use this one, or the program would work
    // with the settings and history of the user running them.
    CliProcess::Run run(const QStringList &arguments);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Four terms in three classes. Georgia occurs twice, in Europe and in Americas, so its name alone
// does not identify a term.
const QByteArray Database = "Capitals\r\n\r\nFrance\r\n\tEurope\r\n\tParis\r\n\r\nJapan\r\n\tAsia\r\n\tTokyo\r\n\r\n"
                            "Georgia\r\n\tEurope\r\n\tTbilisi\r\n\r\nGeorgia\r\n\tAmericas\r\n\tAtlanta\r\n";

// Needs the class as well because of the two Georgias. Without a match it returns an empty object,
// whose fields are undefined: they read as 0 or an empty text, and isNull() is false for them.
QJsonObject termNamed(const QJsonArray &terms, const QString &term, const QString &className)
{
    for (const QJsonValue &value : terms) {
        if (value[u"term"_s] == term && value[u"class"_s] == className)
            return value.toObject();
    }
    return {};
}

}

// Only the database is written. The config and data folders do not exist yet, which lets tests
// check whether a command made them.
void tst_CliStudy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(path(u"capitals.dtb"_s), Database);
}

CliProcess::Run tst_CliStudy::run(const QStringList &arguments)
{
    QProcess process;
    // Starts from the real environment so that whatever else the program needs to start is kept,
    // and then replaces just three variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, path(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, path(u"data"_s));
    // Days begin and end by the local zone, so a fixed one keeps due dates and counts per day the
    // same on every machine.
    environment.insert(u"TZ"_s, u"UTC"_s);
    // Has to come before the process is started; a later change would not reach it.
    process.setProcessEnvironment(environment);
    return CliProcess::run(arguments, &process);
}

// Answers recorded with review show in the schedule: state, the scheduler's figures, the last
// review and the due day, the count due on the day asked about.
void tst_CliStudy::reviewThenSchedule()
{
    const QString db = path(u"capitals.dtb"_s);
    CliProcess::Run done = run({u"review"_s, db, u"--term"_s, u"France"_s, u"--grade"_s, u"good"_s, u"--at"_s,
                                u"2026-03-01T10:00:00Z"_s});
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.out, QByteArray("France (Europe): good, due 2026-03-04\n"));
    // The spaces around the term are ignored when it is looked up. The class picks one of the two
    // Georgias, and the quarter second checks that milliseconds survive.
    done = run({u"review"_s, db, u"--term"_s, u"  Georgia "_s, u"--class"_s, u"Americas"_s, u"--grade"_s, u"again"_s,
                u"--at"_s, u"2026-03-02T10:00:00.250Z"_s});
    QCOMPARE(done.exitCode, 0);

    const CliProcess::Run schedule = run({u"schedule"_s, db, u"--at"_s, u"2026-03-04T12:00:00Z"_s, u"--json"_s});
    QCOMPARE(schedule.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(schedule.out).object();
    // France is due on the day asked about, 4 March, and Georgia in Americas has been overdue
    // since 3 March. The two terms never answered do not count.
    QCOMPARE(json[u"dueToday"_s].toInt(), 2);
    const QJsonArray terms = json[u"terms"_s].toArray();
    // Terms without an answer are listed too.
    QCOMPARE(terms.size(), 4);
    const QJsonObject france = termNamed(terms, u"France"_s, u"Europe"_s);
    QCOMPARE(france[u"state"_s].toString(), u"review"_s);
    QCOMPARE(france[u"stability"_s].toDouble(), 2.3065);
    // The expected figure is rounded to six decimals, so it is compared with a tolerance of that
    // size instead of QCOMPARE's much finer one.
    QVERIFY(qAbs(france[u"difficulty"_s].toDouble() - 2.118104) < 1e-6);
    // The value depends on the time that has passed, here 3 days and 2 hours since the review, so
    // a range is checked.
    QVERIFY(france[u"retrievability"_s].toDouble() > 0.85 && france[u"retrievability"_s].toDouble() < 0.9);
    QCOMPARE(france[u"lastReview"_s].toString(), u"2026-03-01T10:00:00.000Z"_s);
    QCOMPARE(france[u"due"_s].toString(), u"2026-03-04"_s);
    QCOMPARE(france[u"reviews"_s].toInt(), 1);
    QCOMPARE(france[u"lapses"_s].toInt(), 0);
    const QJsonObject atlanta = termNamed(terms, u"Georgia"_s, u"Americas"_s);
    QCOMPARE(atlanta[u"lastReview"_s].toString(), u"2026-03-02T10:00:00.250Z"_s);
    QCOMPARE(atlanta[u"due"_s].toString(), u"2026-03-03"_s);
    // The other Georgia must still be new: an answer belongs to a term together with its class.
    const QJsonObject tbilisi = termNamed(terms, u"Georgia"_s, u"Europe"_s);
    QCOMPARE(tbilisi[u"state"_s].toString(), u"new"_s);
    // The fields must be present with a null value. A field left out would be undefined, for which
    // isNull() is false, so that fails as well.
    for (const char *field : {"stability", "difficulty", "retrievability", "lastReview", "due"})
        QVERIFY2(tbilisi[QLatin1String(field)].isNull(), field);
    QCOMPARE(tbilisi[u"reviews"_s].toInt(), 0);

    // Into the default folder, one file for the device, which the program reads too.
    const QString history = path(u"data/vocabrix/history"_s);
    // One file but two events, which shows that the second run added to the first one's file and
    // did not replace it.
    QCOMPARE(QDir(history).entryList(QDir::Files).size(), 1);
    QCOMPARE(StudyLogReader::read(history).history.eventCount(), 2);
}

void tst_CliStudy::historyFolderComesFromTheSettings()
{
    const QString synced = path(u"Sync/vocabrix"_s);
    // No command has run yet, so the settings folder is made here. It lies under the
    // XDG_CONFIG_HOME that run() sets.
    QVERIFY(QDir().mkpath(path(u"config/vocabrix"_s)));
    writeFile(path(u"config/vocabrix/vocabrx.ini"_s),
              "[Recent Files]\r\n\r\n\r\n\r\n\r\n[Study History]\r\nFolder=" + synced.toUtf8() + "\r\n");
    const QString db = path(u"capitals.dtb"_s);
    QCOMPARE(run({u"review"_s, db, u"--term"_s, u"Japan"_s, u"--grade"_s, u"easy"_s}).exitCode, 0);
    QCOMPARE(StudyLogReader::read(synced).history.eventCount(), 1);
    // The setting replaces the default folder; nothing may be written there in addition.
    QVERIFY(!QFileInfo::exists(path(u"data/vocabrix/history"_s)));
    // --history names another folder still.
    const QString other = path(u"other"_s);
    QCOMPARE(run({u"review"_s, db, u"--term"_s, u"Japan"_s, u"--grade"_s, u"easy"_s, u"--history"_s, other}).exitCode, 0);
    QCOMPARE(StudyLogReader::read(other).history.eventCount(), 1);
    // Without --history the folder from the settings is read again. One review and not two, as the
    // second answer went only to the other folder.
    const CliProcess::Run schedule = run({u"schedule"_s, db, u"--json"_s});
    QCOMPARE(termNamed(QJsonDocument::fromJson(schedule.out)[u"terms"_s].toArray(), u"Japan"_s, u"Asia"_s)[u"reviews"_s].toInt(), 1);
}

void tst_CliStudy::scheduleAsText()
{
    const QString db = path(u"capitals.dtb"_s);
    QCOMPARE(run({u"review"_s, db, u"--term"_s, u"Japan"_s, u"--grade"_s, u"good"_s, u"--at"_s, u"2026-03-01T10:00:00Z"_s}).exitCode, 0);
    const CliProcess::Run schedule = run({u"schedule"_s, db, u"--at"_s, u"2026-03-10T12:00:00Z"_s});
    QCOMPARE(schedule.exitCode, 0);
    // The lines are read with value(), which gives an empty text past the end, so output that is
    // too short fails a comparison and does not stop the program.
    const QList<QByteArray> lines = schedule.out.split('\n');
    QCOMPARE(lines.value(0), QByteArray("term\tclass\tstate\tstability\tdifficulty\tretrievability\tlast review\tdue\treviews\tlapses"));
    // For a new term the five columns from stability to due show a dash where the JSON has null,
    // while the two counts stay 0.
    QCOMPARE(lines.value(1), QByteArray("France\tEurope\tnew\t-\t-\t-\t-\t-\t0\t0"));
    // The figures are rounded to two decimals: 2.3065 is shown as 2.31 and 2.118104 as 2.12. Of
    // the retrievability, only the leading "0." is checked.
    QVERIFY(lines.value(2).startsWith("Japan\tAsia\treview\t2.31\t2.12\t0."));
    QVERIFY(lines.value(2).endsWith("\t2026-03-01T10:00:00.000Z\t2026-03-04\t1\t0"));
    QCOMPARE(lines.value(5), QByteArray("due on 2026-03-10: 1"));
}

// "@db" stands for the database and any other "@name" for a path in the test's folder. An empty
// message is contained in every text, so those rows check the exit code alone.
void tst_CliStudy::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString db = u"@db"_s;
    QTest::addRow("schedule without a file") << QStringList{u"schedule"_s} << 2 << QString();
    QTest::addRow("schedule with two files") << QStringList{u"schedule"_s, db, db} << 2 << QString();
    QTest::addRow("an unknown option") << QStringList{u"schedule"_s, db, u"--soon"_s} << 2 << QString();
    QTest::addRow("a time that is no time") << QStringList{u"schedule"_s, db, u"--at"_s, u"tomorrow"_s} << 2
                                            << u"the time \"tomorrow\""_s;
    QTest::addRow("review without a grade") << QStringList{u"review"_s, db, u"--term"_s, u"Japan"_s} << 2 << QString();
    // Grades are given as words; a number is refused as a usage error.
    QTest::addRow("review with an unknown grade")
        << QStringList{u"review"_s, db, u"--term"_s, u"Japan"_s, u"--grade"_s, u"3"_s} << 2 << QString();
    QTest::addRow("review without a term") << QStringList{u"review"_s, db, u"--grade"_s, u"good"_s} << 2 << QString();
    // An unknown term gives code 1 here, unlike the answer command, which gives 2.
    QTest::addRow("an unknown term")
        << QStringList{u"review"_s, db, u"--term"_s, u"Atlantis"_s, u"--grade"_s, u"good"_s} << 1 << u"Atlantis"_s;
    QTest::addRow("a term not in the class")
        << QStringList{u"review"_s, db, u"--term"_s, u"Japan"_s, u"--class"_s, u"Europe"_s, u"--grade"_s, u"good"_s}
        << 1 << u"\"Japan\" in class \"Europe\""_s;
    // The message has to mention --class, the option that settles which Georgia is meant.
    QTest::addRow("a term in two classes")
        << QStringList{u"review"_s, db, u"--term"_s, u"Georgia"_s, u"--grade"_s, u"good"_s} << 1 << u"--class"_s;
    QTest::addRow("a database that cannot be read")
        << QStringList{u"schedule"_s, u"@missing"_s} << 1 << u"There was a problem loading the File."_s;
    QTest::addRow("a history folder that is a file")
        << QStringList{u"schedule"_s, db, u"--history"_s, u"@capitals.dtb"_s} << 1 << u"cannot be read"_s;
    // A folder cannot be made beneath a regular file, so the call is correct in itself and fails
    // only when the answer is to be stored.
    QTest::addRow("an answer that cannot be kept")
        << QStringList{u"review"_s, db, u"--term"_s, u"Japan"_s, u"--grade"_s, u"good"_s, u"--history"_s,
                       u"@capitals.dtb/history"_s}
        << 1 << u"the answer was not kept"_s;
    QTest::addRow("a history folder not made yet is an empty history")
        << QStringList{u"schedule"_s, db, u"--history"_s, u"@nothing/yet"_s} << 0 << QString();
}

void tst_CliStudy::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    for (QString &argument : arguments) {
        // Tested before the general case, which would otherwise turn "@db" into the path of a file
        // named db.
        if (argument == u"@db"_s)
            argument = path(u"capitals.dtb"_s);
        else if (argument.startsWith(u'@'))
            argument = path(argument.mid(1));
    }
    const CliProcess::Run done = run(arguments);
    QCOMPARE(done.exitCode, exitCode);
    QVERIFY2(QString::fromLocal8Bit(done.err).contains(message), done.err.constData());
    // A failed command must not leave even an empty history folder in the default place.
    if (exitCode != 0)
        QVERIFY(!QFileInfo::exists(path(u"data/vocabrix/history"_s)));
}


// stats reads the answers recorded with review: eight of ten first answers of a day pass.
void tst_CliStudy::statsFromTheHistory()
{
    const QString db = path(u"capitals.dtb"_s);
    // QCOMPARE returns from the lambda only, so after a failed review the test is marked as failed
    // but carries on. For the same reason the lambda must return nothing.
    const auto review = [&](const QString &term, const QString &cls, const QString &grade, const QString &at) {
        const CliProcess::Run done =
            run({u"review"_s, db, u"--term"_s, term, u"--class"_s, cls, u"--grade"_s, grade, u"--at"_s, at});
        QCOMPARE(done.exitCode, 0);
    };
    // France every day for ten days, the first answer of a day Good but twice Again; a second
    // answer on a day never counts towards retention.
    for (int day = 1; day <= 10; ++day) {
        // Pads the day to two digits, so day 1 gives 2026-03-01T10:00:00Z.
        const QString at = u"2026-03-%1T10:00:00Z"_s.arg(day, 2, 10, QChar(u'0'));
        review(u"France"_s, u"Europe"_s, day == 4 || day == 8 ? u"again"_s : u"good"_s, at);
        if (day == 5)
            review(u"France"_s, u"Europe"_s, u"again"_s, u"2026-03-05T11:00:00Z"_s);
    }
    // Hard is a passing grade and this is Japan's first answer, so it adds a second young term but
    // nothing to retention.
    review(u"Japan"_s, u"Asia"_s, u"hard"_s, u"2026-03-10T09:00:00Z"_s);

    const CliProcess::Run stats =
        run({u"stats"_s, db, u"--json"_s, u"--days"_s, u"0"_s, u"--at"_s, u"2026-03-10T20:00:00Z"_s});
    QCOMPARE(stats.exitCode, 0);
    const QJsonObject figures = QJsonDocument::fromJson(stats.out).object();
    // The first answer of all is no retention answer: nine days, seven passed.
    QCOMPARE(figures[u"retention"_s][u"young"_s][u"total"_s].toInt(), 9);
    // Days 2 to 10 make nine answers, of which those on days 4 and 8 were Again. The Again at
    // 11:00 on day 5 is left out because Good came first that day.
    QCOMPARE(figures[u"retention"_s][u"young"_s][u"passed"_s].toInt(), 7);
    // Answers on each day from 1 to 10 March, with the last day being the one asked about.
    QCOMPARE(figures[u"streak"_s].toInt(), 10);
    QCOMPARE(figures[u"days"_s].toArray().size(), 10);
    // The days run from oldest to newest, so index 4 is 5 March. Unlike retention, the figures of
    // a day count both of its answers.
    const QJsonObject fifth = figures[u"days"_s].toArray()[4].toObject();
    QCOMPARE(fifth[u"date"_s].toString(), u"2026-03-05"_s);
    QCOMPARE(fifth[u"again"_s].toInt(), 1);
    QCOMPARE(fifth[u"good"_s].toInt(), 1);
    // The new terms are the two Georgias, the young ones France and Japan.
    QCOMPARE(figures[u"terms"_s][u"new"_s].toInt(), 2);
    QCOMPARE(figures[u"terms"_s][u"young"_s].toInt(), 2);
    const QJsonArray classes = figures[u"classes"_s].toArray();
    QCOMPARE(classes.size(), 3);
    // Europe is the first class in the database but is expected last here, which agrees with an
    // order by name: Americas, Asia, Europe.
    QCOMPARE(classes[2][u"class"_s].toString(), u"Europe"_s);
    // Ten daily answers and the extra one on day 5 make 11. Three of them were Again, on days 4, 5
    // and 8, which leaves 8 right.
    QCOMPARE(classes[2][u"answers"_s].toInt(), 11);
    QCOMPARE(classes[2][u"right"_s].toInt(), 8);
    const QJsonArray hardest = figures[u"hardest"_s].toArray();
    // Only the terms that have been answered appear, with France first for its lapses. The second
    // answer of day 5 counts as a lapse, which makes three.
    QCOMPARE(hardest.size(), 2);
    QCOMPARE(hardest[0][u"term"_s].toString(), u"France"_s);
    QCOMPARE(hardest[0][u"lapses"_s].toInt(), 3);

    const CliProcess::Run text = run({u"stats"_s, db, u"--at"_s, u"2026-03-10T20:00:00Z"_s});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.contains("Retention\nDesired retention 90%; the first answers of a day that passed\n"));
    // Passed, total and share: 7 of 9 is 77.8 percent, shown as 78%.
    QVERIFY(text.out.contains("Young\t7\t9\t78%"));
    // Zero days is a valid value, as used above, but a negative number is a usage error.
    QCOMPARE(run({u"stats"_s, db, u"--days"_s, u"-3"_s}).exitCode, 2);
}

// Creates a QCoreApplication but no GUI, so the tests can run without a display.
QTEST_GUILESS_MAIN(tst_CliStudy)
#include "tst_clistudy.moc"
