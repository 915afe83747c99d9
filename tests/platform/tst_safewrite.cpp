/*
 * Checks that a file is either replaced as a whole or left as it was. Each row gets a fresh
 * temporary folder, writes through SafeWrite::writeFile, then compares the status, the bytes on
 * disk and the list of files in the folder. Failures are brought about by paths that cannot be
 * created and by a file size limit held during the write.
 */
#include "core/platform/safewrite.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets QTest carry the status as a column of a data table.
Q_DECLARE_METATYPE(SafeWrite::Status)

class tst_SafeWrite : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each data row, so no row sees the files of another.
    void init();
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void failureLeavesWhatWasThere_data();
    void failureLeavesWhatWasThere();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A failed check here returns from this helper only, not from the test that called it. The file is
// closed, and its buffer written out, when the object goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives empty bytes both for an empty file and for one that cannot be opened, so callers need
// another check to tell the two apart.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray OldBytes("the old file, which must stay whole");

}

void tst_SafeWrite::init()
{
    // Assigning the new folder destroys the previous one, which removes it from the disk with its
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_SafeWrite::writesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("a new file") << QByteArray() << QByteArray("new\r\n");
    QTest::addRow("a longer old file is replaced, not overwritten")
        << QByteArray(10000, 'o') << QByteArray("new\r\n");
    QTest::addRow("a shorter old file") << QByteArray("old") << QByteArray(100000, 'n');
    QTest::addRow("no bytes make an empty file") << OldBytes << QByteArray();
}

void tst_SafeWrite::writesTheWholeFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, bytes);

    const QString path = m_dir->filePath("out.txt");
    // An empty old value means that no file is there before the write.
    if (!old.isEmpty())
        writeBytes(path, old);
    const SafeWrite::Result result = SafeWrite::writeFile(path, bytes);
    QVERIFY(result.ok());
    QCOMPARE(result.status, SafeWrite::Status::Saved);
    QVERIFY(result.errorText.isEmpty());
    QCOMPARE(readBytes(path), bytes);
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

void tst_SafeWrite::failureLeavesWhatWasThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<SafeWrite::Status>("status");

    QTest::addRow("a missing folder") << "no such folder/out.txt" << 100 << SafeWrite::Status::CannotCreate;
    QTest::addRow("a folder at the path") << "folder.txt" << 100 << SafeWrite::Status::CannotCreate;
    QTest::addRow("an empty path") << "" << 100 << SafeWrite::Status::CannotCreate;
    // The file size limit is 4096 bytes.
    QTest::addRow("a write cut short") << "old.txt" << 20000 << SafeWrite::Status::WriteFailed;
    // 6000 bytes are over the limit of 4096, yet few enough to sit in a buffer, so the error may
    // show only when the buffer is flushed; it must still be reported.
    QTest::addRow("a write cut short that a write buffer would hold")
        << "old.txt" << 6000 << SafeWrite::Status::WriteFailed;
}

void tst_SafeWrite::failureLeavesWhatWasThere()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(SafeWrite::Status, status);

    // An empty name is passed on as an empty path; joined to the folder it would no longer be one.
    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);
    // The files expected in the top folder afterwards. It stays empty for folder.txt, since the
    // listing leaves out folders and does not look inside them.
    QStringList before;
    if (name == "folder.txt") {
        QVERIFY(QDir().mkdir(path));
        writeBytes(path + "/inside.txt", OldBytes);
    } else if (name == "old.txt") {
        writeBytes(path, OldBytes);
        before << name;
    }

    SafeWrite::Result result;
    {
        // The limit object lives for this block only, so the old file is set up before it and read
        // back after it.
        const FileSizeLimit limit(4096);
        result = SafeWrite::writeFile(path, QByteArray(size, 'n'));
    }
    QCOMPARE(result.status, status);
    QVERIFY(!result.ok());
    QVERIFY2(!result.errorText.isEmpty(), "the failure says what went wrong");

    if (name == "folder.txt") {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readBytes(path + "/inside.txt"), OldBytes);
    } else if (name == "old.txt") {
        QCOMPARE(readBytes(path), OldBytes);
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

QTEST_APPLESS_MAIN(tst_SafeWrite)
#include "tst_safewrite.moc"
