/*
 * Checks how vocabrix-cli imports Anki packages into databases and study histories, and exports
 * databases to packages. AnkiPackageFixture builds packages from short JSON outlines in several
 * layouts and reads exported ones back, so no binary package has to be stored. The tool runs as a
 * child process through the class's run(), which points its settings, data and, on request,
 * temporary files at folders of the test's own. Results are judged by the exact messages and by
 * loading the databases and history written.
 */
#include "core/database/databasefile.h"
#include "core/memory/studylogreader.h"
#include "support/ankipackagefixture.h"
#include "support/cliprocess.h"
#include "support/exchangechecks.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// vocabrix-cli import and export of Anki packages, with settings and data folders of the test's
// own, so the reviews of a package go to a study history of its own.
class tst_CliAnkiPackage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importWritesDatabase_data();
    void importWritesDatabase();
    void brokenPackageLeavesNothing_data();
    void brokenPackageLeavesNothing();
    void reviewsJoinTheStudyHistoryOnce();
    void exportWritesPackage();
    void exportRefusesCollectionPackage();

private:
    // Runs the tool with the test's settings and data folders, and `temporary` (when given)
    // as the folder for temporary files.
    CliProcess::Run run(const QStringList &arguments, const QString &temporary = QString());

    // Holds the packages, the databases and also the config and data folders that run() passes on.
    // init() replaces it for every row, so no study history is carried over.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Note 1 has a term, a card in a nested deck and one review; the class comes from the last part of
// the deck name, "Verbs". Note 2 has an empty first field, so it is skipped. With the one media
// file, these give the counts in the message of importWritesDatabase().
const QByteArray Deck = R"({"decks": {"1": "Default", "20": "Spanish::Verbs"}, "media": ["hablar.mp3"],
    "notes": [{"id": 1, "fields": ["hablar", "to speak"], "tags": " verb ",
               "cards": [{"did": 20, "reviews": [[1700000000000, 3, 4000, 1]]}]},
              {"id": 2, "fields": ["", "no term"]}]})";

}

void tst_CliAnkiPackage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Has the same name as the helper it wraps, so the call at the end must be qualified with
// CliProcess.
CliProcess::Run tst_CliAnkiPackage::run(const QStringList &arguments, const QString &temporary)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these two, an import would add the package's reviews to the study history of whoever
    // runs the tests. The time zone is fixed as well, so dates do not depend on the machine.
    environment.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    environment.insert("XDG_DATA_HOME", m_dir->filePath("data"));
    environment.insert("TZ", "UTC");
    if (!temporary.isEmpty()) {
        environment.insert("TMPDIR", temporary);
        // SQLite looks at its own variable before TMPDIR, so both are set to catch temporary files
        // of the tool and of the database library.
        environment.insert("SQLITE_TMPDIR", temporary);
    }
    process.setProcessEnvironment(environment);
    return CliProcess::run(arguments, &process);
}

void tst_CliAnkiPackage::importWritesDatabase_data()
{
    QTest::addColumn<QString>("input");
    // `layout` is passed to the fixture writer and selects the package format it produces; the
    // same outline must import alike from all of them.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("terms");

    QTest::addRow("apkg, current layout")
        << "deck.apkg" << "current" << QStringList{} << QStringList{"hablar | Verbs | to speak"};
    // With `--tags` the note's tag " verb " becomes a further fact, without the blanks around it.
    // The other rows carry the same note and must not show it.
    QTest::addRow("colpkg, legacy layout, with tags")
        << "collection.colpkg" << "legacy1" << QStringList{"--tags"} << QStringList{"hablar | Verbs | to speak | verb"};
    // The ending .zip does not tell the tool what the file is, so `--format` has to.
    QTest::addRow("another name, the format option")
        << "deck.zip" << "legacy2" << QStringList{"--format", "apkg"} << QStringList{"hablar | Verbs | to speak"};
}

void tst_CliAnkiPackage::importWritesDatabase()
{
    QFETCH(QString, input);
    QFETCH(QString, layout);
    QFETCH(QStringList, options);
    QFETCH(QStringList, terms);

    const QString in = m_dir->filePath(input);
    const QString out = m_dir->filePath("out.dtb");
    // The writer returns its error text, and an empty string means the package was made. Checking
    // it keeps a broken fixture from looking like a fault of the tool.
    QCOMPARE(AnkiPackageFixture::write(in, Deck, layout), QString());
    const CliProcess::Run r = run(QStringList{"import", in, out} + options);
    QCOMPARE(r.exitCode, 0);
    // The whole of standard error is compared, so the order of the notices and the singular forms
    // "1 term" and "1 note" are fixed too.
    QCOMPARE(QString::fromLocal8Bit(r.err),
             QStringLiteral("Note 2: no term; skipped.\nMedia: 1 media file was not imported.\n"
                            "Imported 1 term from %1 into %2; 1 note skipped.\n"
                            "Study history: 1 of the package's reviews added, 0 there already.\n")
                 .arg(in, out));
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(out);
    QVERIFY(loaded.ok);
    QCOMPARE(ExchangeChecks::terms(loaded.database), terms);
}

void tst_CliAnkiPackage::brokenPackageLeavesNothing_data()
{
    // An empty `layout` marks the row whose input is plain text and not a package. In the
    // messages, %1 stands for the path of the input.
    QTest::addColumn<QByteArray>("outline");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("message");

    QTest::addRow("no zip") << QByteArray() << "" << "'%1' is not an Anki package: it is not a zip archive.";
    QTest::addRow("no collection") << QByteArray(R"({"members": {"a.txt": "x"}})") << "raw"
                                   << "'%1' is not an Anki package: it holds no collection.";
    QTest::addRow("a damaged collection")
        << QByteArray(R"({"cut": true, "notes": [{"id": 1, "fields": ["a", "b"]}]})") << "current"
        << "The collection in the Anki package '%1' cannot be read: database disk image is malformed.";
    // The member claims 2,000,000,000 bytes, above 1 GiB (1,073,741,824), while the outline itself
    // is tiny. The import must give up with a message and not try to hold that much.
    QTest::addRow("a bomb") << QByteArray(R"({"claim": {"member": "collection.anki2", "size": 2000000000},
                                              "notes": [{"id": 1, "fields": ["a", "b"]}]})")
                            << "legacy1" << "The Anki package '%1' was not read: its collection.anki2 would take more than 1 GiB.";
}

// Exit 1 with the message; no database, and no temporary file anywhere: not in the folder of
// the output, not in the folder for temporary files.
void tst_CliAnkiPackage::brokenPackageLeavesNothing()
{
    QFETCH(QByteArray, outline);
    QFETCH(QString, layout);
    QFETCH(QString, message);

    const QString in = m_dir->filePath("broken.apkg");
    if (layout.isEmpty())
        CliProcess::writeFile(in, "not a zip at all");
    else
        QCOMPARE(AnkiPackageFixture::write(in, outline, layout), QString());
    // The output has a folder apart from the input, so that the folder must be entirely empty
    // after the failure.
    QDir output(m_dir->filePath("output"));
    QVERIFY(output.mkpath("."));
    QTemporaryDir temporary;
    const CliProcess::Run r = run({"import", in, output.filePath("out.dtb")}, temporary.path());
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(r.err), message.arg(in) + '\n');
    QCOMPARE(output.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The default history lies under the data folder that run() sets. It must not even be created
    // when the import fails.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("data/vocabrix/history")));
}

// The reviews are answers about the imported terms in the history the schedule reads: the
// scheduler goes on from the package's last review. Importing the package again adds none.
void tst_CliAnkiPackage::reviewsJoinTheStudyHistoryOnce()
{
    // The first number of a review is its time in milliseconds: 10:00 UTC on 1 March 2026, then
    // 10:00 and 14:00 on 2 March. The third review, with 4 in last place, must be left out, which
    // is why 2 are added and the last review below is at 10:00. The second note has a card without
    // reviews.
    const QByteArray outline = R"({"decks": {"1": "Default", "20": "Verbs"},
        "notes": [{"id": 1, "fields": ["hablar", "to speak"], "cards": [{"did": 20, "reviews": [
                      [1772359200000, 3, 4000, 0], [1772445600000, 3, 3000, 1], [1772460000000, 3, 500, 4]]}]},
                  {"id": 2, "fields": ["ser", "to be"], "cards": [{"did": 20}]}]})";
    const QString in = m_dir->filePath("verbs.apkg");
    const QString out = m_dir->filePath("verbs.dtb");
    const QString history = m_dir->filePath("chosen history");
    QCOMPARE(AnkiPackageFixture::write(in, outline, "current"), QString());
    CliProcess::Run r = run({"import", in, out, "--history", history});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.endsWith("Study history: 2 of the package's reviews added, 0 there already.\n"));
    // The second import writes over the same database and meets the same history. Both reviews
    // must be recognised as present, or the scheduler would count every answer twice.
    r = run({"import", in, out, "--history", history});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.endsWith("Study history: 0 of the package's reviews added, 2 there already.\n"));
    QCOMPARE(StudyLogReader::read(history).history.answerCount(), 2);
    // One file after two imports: the repeated import leaves no empty log behind.
    QCOMPARE(QDir(history).entryList(QDir::Files).size(), 1);

    // Good on 1 March, Good on 2 March: the second review of FSRS's reference sequence.
    r = run({"schedule", out, "--history", history, "--at", "2026-03-03T12:00:00Z", "--json"});
    // `--at` fixes the moment of the schedule, so the result does not depend on the day the test
    // runs.
    QCOMPARE(r.exitCode, 0);
    const QJsonArray terms = QJsonDocument::fromJson(r.out).object().value("terms").toArray();
    QCOMPARE(terms.size(), 2);
    const QJsonObject hablar = terms[0].toObject();
    QCOMPARE(hablar.value("term").toString(), QStringLiteral("hablar"));
    QCOMPARE(hablar.value("reviews").toInt(), 2);
    QCOMPARE(hablar.value("lastReview").toString(), QStringLiteral("2026-03-02T10:00:00.000Z"));
    // The expected value is given to six decimals, so the comparison allows a small difference and
    // does not ask for equal doubles.
    QVERIFY(qAbs(hablar.value("stability").toDouble() - 7.315301) < 1e-5);
    // The term whose card had no reviews is still in the schedule, as one not yet studied.
    QCOMPARE(terms[1].toObject().value("state").toString(), QStringLiteral("new"));
}

void tst_CliAnkiPackage::exportWritesPackage()
{
    const QString database = QStringLiteral(VOCABRIX_TEST_DATA "/database-subcategories.dtb");
    const QString out = m_dir->filePath("out.apkg");
    const CliProcess::Run r = run({"export", database, out});
    QCOMPARE(r.exitCode, 0);
    const DatabaseFile::LoadOutcome original = DatabaseFile::load(database);
    // The number fills %1 first, and the two paths then fill %2 and %3 in a single step, so a
    // percent sign in a path is not taken for a place marker.
    QCOMPARE(QString::fromLocal8Bit(r.err),
             QStringLiteral("Exported %1 terms from %2 to %3.\n").arg(original.database.TermCount).arg(database, out));

    QString error;
    const QJsonObject package = AnkiPackageFixture::read(out, &error);
    QCOMPARE(error, QString());
    // The package holds a database of its own; its integrity result shows that it is sound as a
    // file before the notes are counted, one for each term.
    QCOMPARE(package.value("integrity").toString(), QStringLiteral("ok"));
    QCOMPARE(package.value("notes").toArray().size(), original.database.TermCount);

    // Read back by the import: the terms, their facts without the subcategory prefixes; a term
    // without a class was in the database's own deck, whose name it takes.
    const QString back = m_dir->filePath("back.dtb");
    QCOMPARE(run({"import", out, back}).exitCode, 0);
    const DatabaseFile::LoadOutcome imported = DatabaseFile::load(back);
    QVERIFY(imported.ok);
    TermDatabase expected = original.database;
    // The term table is counted from 1. For example, "ser" has no class in the fixture, so after
    // the round trip it is expected in the class "Spanish verbs", the description of the database.
    for (int t = 1; t <= expected.TermCount; ++t) {
        if (expected.TermTable[t].Class.isEmpty())
            expected.TermTable[t].Class = expected.DatabaseDescription;
    }
    using ExchangeChecks::Prefixes;
    // Prefixes are removed on both sides, so a fact stored as ";r; reflexive" is compared as
    // "reflexive"; the import cannot bring back what the package does not carry.
    QCOMPARE(ExchangeChecks::terms(imported.database, Prefixes::Removed),
             ExchangeChecks::terms(expected, Prefixes::Removed));
}

// A .colpkg is a whole collection to Anki, which would take the place of the user's own: the
// export writes none.
void tst_CliAnkiPackage::exportRefusesCollectionPackage()
{
    // The ending of the name alone decides the refusal; the database itself is one that can be
    // exported.
    const QString out = m_dir->filePath("out.colpkg");
    const CliProcess::Run r = run({"export", QStringLiteral(VOCABRIX_TEST_DATA "/database-plain.dtb"), out});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(r.err),
             QStringLiteral("'%1' was not written: Anki opens a .colpkg file as a whole collection, in place of the one "
                            "it has. Export to an .apkg file, which Anki adds to its collection.\n")
                 .arg(out));
    // The refusal must come before the output is opened, or be cleaned up after, since no file may
    // be left under that name.
    QVERIFY(!QFileInfo::exists(out));
}

// Creates an application object without a GUI, so the test can run where there is no display.
QTEST_GUILESS_MAIN(tst_CliAnkiPackage)
#include "tst_cliankipackage.moc"
