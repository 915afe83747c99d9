/*
 * Exercises loading and saving a term database on a real file system, mostly through the ways each
 * can fail. Apart from one sample file, the tests build what they need in a temporary folder, call
 * load or save, then check the status and what is left on disk. Expected file contents come from
 * DatabaseWriter and are compared as raw bytes, so the save tests do not depend on load.
 */
#include "core/database/databasefile.h"
#include "core/database/databasewriter.h"
#include "support/filesizelimit.h"
#include "support/termfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class tst_DatabaseFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadReadsFile();
    void loadFails_data();
    void loadFails();
    void loadFailsOnUnreadableFile();
    void saveWritesAndReplaces();
    void saveCannotCreate_data();
    void saveCannotCreate();
    void failedWriteLeavesOldFileWhole();

private:
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    static TermDatabase smallDatabase(int terms);

    // Qt Test runs init() before each test function and each data row. Assigning a new
    // QTemporaryDir destroys the previous one, which removes its folder, so no row sees files from
    // another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DatabaseFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_DatabaseFile::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened also gives an empty array, so a comparison proves something only
// when the expected bytes are not empty.
QByteArray tst_DatabaseFile::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TermDatabase tst_DatabaseFile::smallDatabase(int terms)
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("new");
    for (int t = 1; t <= terms; ++t)
        TermFixtures::addTerm(db, QStringLiteral("term %1").arg(t), QStringLiteral("C"), {});
    return db;
}

void tst_DatabaseFile::loadReadsFile()
{
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(QStringLiteral(VOCABRIX_TEST_DATA "/database-utf8.dtb"));
    QVERIFY(loaded.ok);
    QVERIFY(!loaded.limitReached);
    QCOMPARE(loaded.database.DatabaseDescription, "Greek letters");
    // TermCount is 2 and the first term sits at index 1, since terms are numbered from 1.
    QCOMPARE(loaded.database.TermCount, 2);
    QCOMPARE(loaded.database.TermTable[1].Term, u"Ω"_qs);
    QCOMPARE(loaded.database.Encoding, TextEncoding::Utf8WithBom);
    // The caller decides what the load means for the path and the flags.
    QVERIFY(loaded.database.DatabasePath.isEmpty());
    QVERIFY(!loaded.database.isSaved());
}

void tst_DatabaseFile::loadFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("missing file") << "missing.dtb" << QByteArray();
    QTest::addRow("directory") << "folder.dtb" << QByteArray();
    QTest::addRow("empty file") << "empty.dtb" << QByteArray();
    QTest::addRow("pipe") << "pipe.dtb" << QByteArray();
}

void tst_DatabaseFile::loadFails()
{
    QFETCH(QString, name);
    const QString path = m_dir->filePath(name);
    if (name == "folder.dtb")
        QVERIFY(QDir().mkdir(path));
    else if (name == "empty.dtb")
        writeFile(path, {});
    else if (name == "pipe.dtb")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Nothing ever opens the pipe for writing, and a plain blocking open for reading would wait
    // for a writer, so this row also shows that load returns at all.
    QVERIFY(!DatabaseFile::load(path).ok);
}

void tst_DatabaseFile::loadFailsOnUnreadableFile()
{
    const QString path = m_dir->filePath("locked.dtb");
    writeFile(path, "d\r\nt\r\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // A privileged user can read the file despite its mode, and load would then succeed, so the
    // test first tries the open itself.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("permission bits do not stop this user from reading");
    QVERIFY(!DatabaseFile::load(path).ok);
}

void tst_DatabaseFile::saveWritesAndReplaces()
{
    const QString path = m_dir->filePath("out.dtb");
    // The old content is far longer than three short terms, so a save that overwrote without
    // truncating would leave a tail of 'o' bytes.
    writeFile(path, QByteArray(10000, 'o'));
    const TermDatabase db = smallDatabase(3);
    // Starts at a value other than the expected one, so the check below proves that save set it.
    TextEncoding used = TextEncoding::Utf8;
    QCOMPARE(DatabaseFile::save(path, db, &used), DatabaseFile::SaveStatus::Saved);
    QCOMPARE(readFile(path), DatabaseWriter::write(db));
    QCOMPARE(used, TextEncoding::Windows1252);
    // Hidden files are listed too, so a leftover temporary file would show up here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.dtb"});
}

void tst_DatabaseFile::saveCannotCreate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("missing folder") << "no such folder/out.dtb";
    QTest::addRow("path is a directory") << "folder.dtb";
    QTest::addRow("empty path") << "";
}

void tst_DatabaseFile::saveCannotCreate()
{
    QFETCH(QString, name);
    // filePath("") would name the temporary folder itself, so the empty row passes a truly empty
    // path.
    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);
    if (name == "folder.dtb") {
        QVERIFY(QDir().mkdir(path));
        writeFile(path + "/inside.txt", "kept");
    }
    QCOMPARE(DatabaseFile::save(path, smallDatabase(1)), DatabaseFile::SaveStatus::CannotCreate);
    if (name == "folder.dtb") {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readFile(path + "/inside.txt"), "kept");
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void tst_DatabaseFile::failedWriteLeavesOldFileWhole()
{
    const QString path = m_dir->filePath("old.dtb");
    const QByteArray old = DatabaseWriter::write(smallDatabase(2));
    writeFile(path, old);

    DatabaseFile::SaveStatus status;
    {
        // The texts "term 1" to "term 1000" alone take over 6000 bytes, more than the 4096 given
        // here, while the old two-term file is far smaller. The block destroys the limit object
        // before the checks run.
        const FileSizeLimit limit(4096);
        status = DatabaseFile::save(path, smallDatabase(1000));
    }

    QCOMPARE(status, DatabaseFile::SaveStatus::WriteFailed);
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.dtb"});
}

QTEST_APPLESS_MAIN(tst_DatabaseFile)
#include "tst_databasefile.moc"
