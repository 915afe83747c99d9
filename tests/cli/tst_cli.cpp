#include "database/databasemessages.h"
#include "platform/saferead.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dumpPrintsTables();
    void dumpReportsEncodingAndLimit_data();
    void dumpReportsEncodingAndLimit();
    void rewriteWritesWriterOutput_data();
    void rewriteWritesWriterOutput();
    void exitCodes_data();
    void exitCodes();
    void failedWriteIsReported();
    void loadTooLargeToHoldFails_data();
    void loadTooLargeToHoldFails();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    static Run run(const QStringList &arguments, QProcess *process = nullptr);
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QString fixture(const QString &name) { return QStringLiteral(VOCABRIX_TEST_DATA "/") + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Cli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

tst_Cli::Run tst_Cli::run(const QStringList &arguments, QProcess *process)
{
    QProcess own;
    QProcess &p = process ? *process : own;
    p.start(QStringLiteral(VOCABRIX_CLI), arguments);
    Run result;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

QByteArray tst_Cli::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_Cli::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void tst_Cli::dumpPrintsTables()
{
    const Run r = run({"dump", fixture("database-subcategories.dtb")});
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();

    QStringList keys = root.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"description", "encoding", "hasSubcategories", "limitReached", "subcategories",
                                "termCount", "terms"}));
    QCOMPARE(root["description"].toString(), "Spanish verbs");
    QCOMPARE(root["encoding"].toString(), "windows-1252");
    QCOMPARE(root["hasSubcategories"].toBool(), true);
    QCOMPARE(root["limitReached"].toBool(), false);
    QCOMPARE(root["termCount"].toInt(), 6);

    const QJsonArray subcategories = root["subcategories"].toArray();
    QCOMPARE(subcategories.size(), 4);
    QCOMPARE(subcategories[2].toObject(), (QJsonObject{{"name", "Verbs, irregular"}, {"code", "V"}}));
    QCOMPARE(subcategories[3].toObject(), (QJsonObject{{"name", "Spare"}, {"code", " "}}));

    const QJsonArray terms = root["terms"].toArray();
    QCOMPARE(terms.size(), 6);
    QCOMPARE(terms[0].toObject(), (QJsonObject{{"term", "ser"}, {"class", ""}, {"fact1", ""}, {"fact2", ""},
                                               {"factTail", ""}, {"lineCount", 0}}));
    QCOMPARE(terms[5].toObject(),
             (QJsonObject{{"term", "levantarse"}, {"class", "Verbs"}, {"fact1", "to get up"}, {"fact2", ";r; reflexive"},
                          {"factTail", "from levantar\\se levanta temprano\\levantarse tarde"}, {"lineCount", 6}}));
}

void tst_Cli::dumpReportsEncodingAndLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("termCount");
    QTest::addColumn<bool>("limitReached");

    QTest::addRow("UTF-8 with a mark") << readFile(fixture("database-utf8.dtb")) << "utf-8-bom" << 2 << false;
    QTest::addRow("UTF-8 without a mark") << QByteArray("d\r\ncaf\xC3\xA9") << "utf-8" << 1 << false;
    QByteArray many("d\r\n");
    for (int t = 0; t < 1001; ++t)
        many += "t\r\n\r\n";
    QTest::addRow("more terms than the limit") << many << "windows-1252" << 1000 << true;
}

void tst_Cli::dumpReportsEncodingAndLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(int, termCount);
    QFETCH(bool, limitReached);
    const QString path = m_dir->filePath("in.dtb");
    writeFile(path, bytes);
    const Run r = run({"dump", path});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(root["encoding"].toString(), encoding);
    QCOMPARE(root["termCount"].toInt(), termCount);
    QCOMPARE(root["terms"].toArray().size(), termCount);
    QCOMPARE(root["limitReached"].toBool(), limitReached);
}

void tst_Cli::rewriteWritesWriterOutput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("golden");

    QTest::addRow("a written file comes back byte for byte")
        << readFile(fixture("database-subcategories.dtb")) << "database-subcategories.dtb";
    QTest::addRow("a hand-written file gets the writer's layout")
        << QByteArray("  'World capitals\n' my notes\nFrance  \n  Europe\n\t\tParis\n\n\n' more notes\nJapan\nAsia\n"
                      "   Tokyo\n' between facts\n\tformerly Edo\n\n")
        << "database-plain.dtb";
    QTest::addRow("an empty subcategory section stays")
        << QByteArray("Countries, grouped later\r\n[Subcategories]\r\n[End]\r\nFrance\r\n  Europe\r\n  ;P; Paris\r\n\r\n"
                      "Japan\r\n  Asia\r\n")
        << "database-empty-section.dtb";
}

void tst_Cli::rewriteWritesWriterOutput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, golden);
    const QString in = m_dir->filePath("in.dtb");
    const QString out = m_dir->filePath("out.dtb");
    writeFile(in, input);
    const Run r = run({"rewrite", in, out});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(readFile(out), readFile(fixture(golden)));
}

void tst_Cli::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("usageOnStdout");
    QTest::addColumn<QString>("error");

    const QString usage = QStringLiteral("Usage: vocabrix-cli");
    QTest::addRow("help") << QStringList{"--help"} << 0 << true << "";
    QTest::addRow("no arguments") << QStringList{} << 2 << false << usage;
    QTest::addRow("dump without a file") << QStringList{"dump"} << 2 << false << usage;
    QTest::addRow("rewrite without an output") << QStringList{"rewrite", "in.dtb"} << 2 << false << usage;
    QTest::addRow("unknown command") << QStringList{"convert", "a", "b"} << 2 << false << usage;
    QTest::addRow("dump of a missing file") << QStringList{"dump", "@/missing.dtb"} << 1 << false
                                            << DatabaseMessages::loadFailed("@/missing.dtb");
    QTest::addRow("dump of an empty file") << QStringList{"dump", "@/empty.dtb"} << 1 << false
                                           << DatabaseMessages::loadFailed("@/empty.dtb");
    QTest::addRow("rewrite of a missing file") << QStringList{"rewrite", "@/missing.dtb", "@/out.dtb"} << 1 << false
                                               << DatabaseMessages::loadFailed("@/missing.dtb");
    QTest::addRow("rewrite into a missing folder")
        << QStringList{"rewrite", "@/good.dtb", "@/no folder/out.dtb"} << 1 << false
        << DatabaseMessages::createFailed("@/no folder/out.dtb");
}

// "@" in an argument or message stands for the test's own folder.
void tst_Cli::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usageOnStdout);
    QFETCH(QString, error);

    writeFile(m_dir->filePath("empty.dtb"), {});
    writeFile(m_dir->filePath("good.dtb"), "d\r\nt\r\n");
    for (QString &argument : arguments)
        argument.replace('@', m_dir->path());
    error.replace('@', m_dir->path());

    const Run r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out.startsWith("Usage: vocabrix-cli"), usageOnStdout);
    if (exitCode != 0)
        QCOMPARE(r.out, QByteArray());
    if (error.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"empty.dtb", "good.dtb"}));
}

// A file size limit in the child makes the write fail part-way, as a full disk would.
void tst_Cli::failedWriteIsReported()
{
    const QString in = m_dir->filePath("in.dtb");
    const QString out = m_dir->filePath("out.dtb");
    QByteArray big("d\r\n");
    for (int t = 0; t < 900; ++t)
        big += "a term of some length\r\n\ta class\r\n\ta fact that takes room\r\n\r\n";
    writeFile(in, big);
    writeFile(out, "old");

    QProcess process;
    process.setChildProcessModifier([] { limitFileSize(8192); });
    const Run r = run({"rewrite", in, out}, &process);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(QString::fromUtf8(r.err).contains(DatabaseMessages::writeFailed()), r.err.constData());
    QCOMPARE(readFile(out), "old");
}

// A file that may not or cannot be held in memory: the load failure message and exit code 1,
// never an abort.
void tst_Cli::loadTooLargeToHoldFails_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<rlim_t>("addressSpace");
    // Sparse: the file takes no room on the disk.
    QTest::addRow("a file over the size limit") << SafeRead::MostBytes + 1 << rlim_t(RLIM_INFINITY);
    // The text of a 100 MiB line alone is 200 MiB.
    QTest::addRow("a file larger than the memory allows") << (qint64(100) << 20) << (rlim_t(300) << 20);
}

void tst_Cli::loadTooLargeToHoldFails()
{
    QFETCH(qint64, fileSize);
    QFETCH(rlim_t, addressSpace);
#if defined(__SANITIZE_ADDRESS__)
    if (addressSpace != RLIM_INFINITY)
        QSKIP("AddressSanitizer needs far more address space than the limit leaves");
#endif
    const QString in = m_dir->filePath("large.dtb");
    {
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (fileSize <= SafeRead::MostBytes)
            QCOMPARE(file.write(QByteArray(fileSize - 5, 'd') + "\r\nt\r\n"), fileSize);
        else
            QVERIFY(file.resize(fileSize));
    }

    QProcess process;
    process.setChildProcessModifier([addressSpace] {
        const rlimit limit{addressSpace, addressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    const Run r = run({"dump", in}, &process);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(QString::fromUtf8(r.err).contains(DatabaseMessages::loadFailed(in)), r.err.constData());
}

QTEST_APPLESS_MAIN(tst_Cli)
#include "tst_cli.moc"
