/*
 * Checks how the settings file is read and written, byte for byte, in a temporary folder of each
 * test's own. The file is shared by the recent files, the study history and the quiz option, so a
 * write of one part has to carry the others over. Its encoding belongs to the file as a whole:
 * Windows-1252 while that can hold the text and reads back the same, otherwise UTF-8 with a byte
 * order mark. Reading does not fail: what is missing or unusable becomes an empty entry or a
 * default, while a write reports failure and leaves the old file whole.
 */
#include "core/files/settingsfile.h"
#include "support/filesizelimit.h"
#include "support/recentfilestext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opened without text mode, so the line ends in the rows reach the disk as they are on every
// platform. A short write counts as a failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// The file name is what follows the last slash; a path without a slash is its own name.
RecentFiles listOf(const QStringList &paths)
{
    RecentFiles recentFiles;
    for (int position = 0; position < paths.size(); ++position) {
        const QString &path = paths.at(position);
        recentFiles.setEntry(position, {path.section(QLatin1Char('/'), -1), path});
    }
    return recentFiles;
}

}

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void firstRunGivesAnEmptyList();
    void read_data();
    void read();
    void write_data();
    void write();
    void writeCreatesTheFolder();
    void writtenListReadsBack();
    void readListWritesBack_data();
    void readListWritesBack();
    void failedWriteLeavesWhatWasThere();
    void studySettings_data();
    void studySettings();
    void writeKeepsTheStudySection();
    void studySettingsWriteKeepsTheRecentFiles();
    void quizOptionRead_data();
    void quizOptionRead();
    void quizOptionWritten_data();
    void quizOptionWritten();
    void quizOptionBesideTheStudySection();
};

void tst_SettingsFile::firstRunGivesAnEmptyList()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A missing file is the normal state of a first run and gives four empty entries, not an
    // error.
    QCOMPARE(describe(SettingsFile::read(folder.filePath("vocabrx.ini"))), "-, -, -, -");
    // A folder in the file's place is no settings file either.
    QVERIFY(QDir(folder.path()).mkdir("vocabrx.ini"));
    QCOMPARE(describe(SettingsFile::read(folder.filePath("vocabrx.ini"))), "-, -, -, -");
}

void tst_SettingsFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("entries");

    QTest::addRow("the file as written")
        << QByteArray("[Recent Files]\r\n/data/A.dtb\r\n/old/B.DTB\r\n\r\n\r\n")
        << "A.dtb=/data/A.dtb, B.DTB=/old/B.DTB, -, -";
    // The path above the header must not turn up: entries start at the header line, wherever it
    // is.
    QTest::addRow("lines before the header are skipped")
        << QByteArray("[Other]\r\n/x/NOT.dtb\r\n[Recent Files]\r\n/data/A.dtb\r\n")
        << "A.dtb=/data/A.dtb, -, -, -";
    QTest::addRow("no header gives an empty list")
        << QByteArray("/data/A.dtb\r\n/data/B.dtb\r\n") << "-, -, -, -";
    // One header differs in case and the other has a blank in front, so neither counts and the
    // paths under them are not read.
    QTest::addRow("the header is matched exactly")
        << QByteArray("[recent files]\r\n/data/A.dtb\r\n [Recent Files]\r\n/data/B.dtb\r\n")
        << "-, -, -, -";
    // The first path line decides: when it is empty, the paths after it are not looked at. An
    // empty line further down is just a gap, as the next row shows.
    QTest::addRow("an empty first path line gives no entries")
        << QByteArray("[Recent Files]\r\n\r\n/data/B.dtb\r\n/data/C.dtb\r\n\r\n") << "-, -, -, -";
    QTest::addRow("gaps after the first entry close up")
        << QByteArray("[Recent Files]\r\n/data/A.dtb\r\n\r\n/data/C.dtb\r\n/data/D.dtb\r\n")
        << "A.dtb=/data/A.dtb, C.dtb=/data/C.dtb, D.dtb=/data/D.dtb, -";
    // The fifth line is past the end of the list and is left alone.
    QTest::addRow("only four path lines are read")
        << QByteArray("[Recent Files]\r\n/1/A\r\n/2/B\r\n/3/C\r\n/4/D\r\n/5/E\r\n")
        << "A=/1/A, B=/2/B, C=/3/C, D=/4/D";
    // The last path counts even without a line end, and the lines that are missing are empty
    // entries.
    QTest::addRow("a file that ends early")
        << QByteArray("[Recent Files]\r\n/data/A.dtb") << "A.dtb=/data/A.dtb, -, -, -";
    QTest::addRow("a path without a slash is all file name")
        << QByteArray("[Recent Files]\r\nSPANISH.DTB\r\n") << "SPANISH.DTB=SPANISH.DTB, -, -, -";
    // Blanks belong to a path and are kept, unlike those around the values of the study section.
    QTest::addRow("lines are taken as they stand")
        << QByteArray("[Recent Files]\r\n/data/ A.dtb \r\n") << " A.dtb =/data/ A.dtb , -, -, -";
    QTest::addRow("lone line feeds of a hand-edited file")
        << QByteArray("[Recent Files]\n/data/A.dtb\n/data/B.dtb\n") << "A.dtb=/data/A.dtb, B.dtb=/data/B.dtb, -, -";
    // The byte E9 is é in Windows-1252. Followed by a full stop it is not valid UTF-8, so the file
    // cannot be read as that.
    QTest::addRow("Windows-1252 characters")
        << QByteArray("[Recent Files]\r\n/data/caf\xE9.dtb\r\n") << u"café.dtb=/data/café.dtb, -, -, -"_qs;
    // The list runs from the most recent down, so the first path of a name is the newer one and
    // stays.
    QTest::addRow("one file name twice is listed once, the first")
        << QByteArray("[Recent Files]\r\n/one/V.dtb\r\n/two/V.dtb\r\n/data/N.dtb\r\n")
        << "V.dtb=/one/V.dtb, N.dtb=/data/N.dtb, -, -";
    // Nothing follows the last slash, so the entry has no name and counts as a gap.
    QTest::addRow("a path ending in a slash names no file")
        << QByteArray("[Recent Files]\r\n/data/A.dtb\r\n/data/\r\n/data/C.dtb\r\n")
        << "A.dtb=/data/A.dtb, C.dtb=/data/C.dtb, -, -";
    // One slash, the filler and the five characters of "/L.db" add up to MostPathBytes exactly,
    // the longest path still taken.
    const QByteArray pathOfMostBytes = "/" + QByteArray(SettingsFile::MostPathBytes - 6, 'p') + "/L.db";
    QTest::addRow("a path of the most bytes a path can have is read")
        << "[Recent Files]\r\n" + pathOfMostBytes + "\r\n"
        << "L.db=" + QString::fromLatin1(pathOfMostBytes) + ", -, -, -";
    // The middle line is over 50 MiB long. It uses up its own place and no more, so C.dtb on the
    // line after it is still found.
    QTest::addRow("a line longer than a path can be is not taken, and its entry stays empty")
        << "[Recent Files]\r\n/data/A.dtb\r\n/" + QByteArray(50 << 20, 'x') + "/B.dtb\r\n/data/C.dtb\r\n"
        << "A.dtb=/data/A.dtb, C.dtb=/data/C.dtb, -, -";
    QTest::addRow("a long line before the header is skipped")
        << QByteArray(SettingsFile::MostPathBytes + 1, 'h') + "\r\n[Recent Files]\r\n/data/A.dtb\r\n"
        << "A.dtb=/data/A.dtb, -, -, -";
    // The line has 2049 bytes in the file, but each é takes two in UTF-8, which makes 1 + 4096 =
    // 4097. The limit is measured in UTF-8, so the path is one byte too long.
    QTest::addRow("a path of Windows-1252 bytes longer than a path can be in UTF-8 is not taken")
        << "[Recent Files]\r\n/data/A.dtb\r\n/" + QByteArray(2048, '\xE9') + "\r\n/data/C.dtb\r\n"
        << "A.dtb=/data/A.dtb, C.dtb=/data/C.dtb, -, -";
    QTest::addRow("a long first path line leaves the list empty, as an empty one does")
        << "[Recent Files]\r\n" + QByteArray(SettingsFile::MostPathBytes + 1, 'p') + "\r\n/data/B.dtb\r\n"
        << "-, -, -, -";
}

void tst_SettingsFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, entries);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    QVERIFY(writeBytes(path, bytes));
    QCOMPARE(describe(SettingsFile::read(path)), entries);
}

void tst_SettingsFile::write_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("one database and three empty lines")
        << QStringList{"/path/A.dtb"} << QByteArray("[Recent Files]\r\n/path/A.dtb\r\n\r\n\r\n\r\n");
    // The header is followed by four lines whatever the list holds. A reader takes the four lines
    // after the header as paths, so a section that comes next must not start earlier.
    QTest::addRow("an empty list is the header and four empty lines")
        << QStringList{} << QByteArray("[Recent Files]\r\n\r\n\r\n\r\n\r\n");
    QTest::addRow("four databases, most recent first")
        << QStringList{"/a/1.dtb", "/b/2.dtb", "/c/3.dtb", "/d/4.dtb"}
        << QByteArray("[Recent Files]\r\n/a/1.dtb\r\n/b/2.dtb\r\n/c/3.dtb\r\n/d/4.dtb\r\n");
    QTest::addRow("Windows-1252 when every character fits")
        << QStringList{u"/data/café.dtb"_qs} << QByteArray("[Recent Files]\r\n/data/caf\xE9.dtb\r\n\r\n\r\n\r\n");
    // One character outside Windows-1252 turns the whole file to UTF-8, and the mark in front
    // tells a reader so. The letter Ω becomes the bytes CE A9.
    QTest::addRow("UTF-8 with a byte order mark when a character does not fit")
        << QStringList{u"/data/Ωmega.dtb"_qs}
        << QByteArray("\xEF\xBB\xBF[Recent Files]\r\n/data/\xCE\xA9mega.dtb\r\n\r\n\r\n\r\n");
    // Written out, this path would fill two lines and be read back as two entries.
    QTest::addRow("a path holding a line break is left out, the rest close up")
        << QStringList{"/data/A.dtb", "/data/bad\nname.dtb", "/data/C.dtb"}
        << QByteArray("[Recent Files]\r\n/data/A.dtb\r\n/data/C.dtb\r\n\r\n\r\n");
    // 2048 é are 4096 bytes of UTF-8, the most a path can have; one more is too many.
    QTest::addRow("a path longer than a path can be is left out, the rest close up")
        << QStringList{"/data/A.dtb", u"/"_qs + QString(2048, QChar(0xE9)), "/data/C.dtb"}
        << QByteArray("[Recent Files]\r\n/data/A.dtb\r\n/data/C.dtb\r\n\r\n\r\n");
}

void tst_SettingsFile::write()
{
    QFETCH(QStringList, paths);
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    // Starts from an older file with a long path, so bytes left over from it would show in the
    // comparison.
    QVERIFY(writeBytes(path, "[Recent Files]\r\n/older/file/that/is/longer/than/the/new/one.dtb\r\n"));
    QVERIFY(SettingsFile::write(path, listOf(paths)));
    QCOMPARE(readBytes(path), bytes);
}

void tst_SettingsFile::writeCreatesTheFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Neither of the two folders exists yet; both have to be made before the file.
    const QString path = folder.filePath("config/vocabrix/vocabrx.ini");
    QVERIFY(SettingsFile::write(path, listOf({"/path/A.dtb"})));
    QCOMPARE(readBytes(path), QByteArray("[Recent Files]\r\n/path/A.dtb\r\n\r\n\r\n\r\n"));
}

void tst_SettingsFile::writtenListReadsBack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    // The Ω forces UTF-8, so this round trip also has to get past the byte order mark.
    const RecentFiles written = listOf({u"/data/Ωmega.dtb"_qs, "/x/SPANISH.DTB", "/y/verbs.dtb"});
    QVERIFY(SettingsFile::write(path, written));
    QCOMPARE(describe(SettingsFile::read(path)), describe(written));
}

void tst_SettingsFile::readListWritesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("Windows-1252 path that is the bytes of a byte order mark")
        << QByteArray::fromBase64("9QpbUmVjZW50IEZpbGVzXQrvu78=");
    // The lone E9 at the top is not valid UTF-8, which makes this a Windows-1252 file. The bytes
    // in the paths, C3 A9 and EF BF BF, would be valid UTF-8 taken alone and mean other
    // characters, so the rewritten file must not leave the encoding open to a second reading.
    QTest::addRow("Windows-1252 path that is also UTF-8")
        << QByteArray("\xE9\r\n[Recent Files]\r\n/data/t\xC3\xA9st.dtb\r\n/data/\xEF\xBF\xBF.dtb\r\n");
    // The first mark belongs to the file and the second to the path. Removing both would change
    // the path.
    QTest::addRow("UTF-8 path starting with U+FEFF")
        << QByteArray("\xEF\xBB\xBF[Recent Files]\r\n\xEF\xBB\xBF/data/\xCE\xA9.dtb\r\n");
    // The byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so the two
    // encodings must not be mixed up.
    QTest::addRow("Windows-1252 paths") << QByteArray("[Recent Files]\r\n/data/caf\xE9.dtb\r\n/x/\x80.dtb\r\n");
}

// What was read is what the next run reads, and a second write changes no byte.
void tst_SettingsFile::readListWritesBack()
{
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    QVERIFY(writeBytes(path, bytes));
    const RecentFiles read = SettingsFile::read(path);
    // If the row gave an empty list, the comparisons below would hold without testing a path.
    QVERIFY(!read.entry(0).isEmpty());

    QVERIFY(SettingsFile::write(path, read));
    // The second write is compared with the first one and not with the row's bytes, since the
    // first write may change the encoding or drop lines.
    const QByteArray written = readBytes(path);
    const RecentFiles readBack = SettingsFile::read(path);
    QCOMPARE(describe(readBack), describe(read));
    QVERIFY(SettingsFile::write(path, readBack));
    QCOMPARE(readBytes(path), written);
}

void tst_SettingsFile::failedWriteLeavesWhatWasThere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // The settings path is a folder holding a file: the write fails and both stay.
    const QString asFolder = folder.filePath("vocabrx.ini");
    QVERIFY(QDir(folder.path()).mkdir("vocabrx.ini"));
    QVERIFY(writeBytes(asFolder + "/inside.txt", "kept"));
    // The call must report the failure and must not clear the folder away to make room for the
    // file.
    QVERIFY(!SettingsFile::write(asFolder, listOf({"/path/A.dtb"})));
    QVERIFY(QFileInfo(asFolder).isDir());
    QCOMPARE(readBytes(asFolder + "/inside.txt"), QByteArray("kept"));

    // The folder of the settings path cannot be made, because a file stands in its place.
    QVERIFY(writeBytes(folder.filePath("blocked"), "old"));
    QVERIFY(!SettingsFile::write(folder.filePath("blocked/vocabrx.ini"), listOf({"/path/A.dtb"})));
    QCOMPARE(readBytes(folder.filePath("blocked")), QByteArray("old"));

    // A write cut short: the old list stays whole and no temporary file is left.
    const QString path = folder.filePath("short/vocabrx.ini");
    // A write that succeeds makes the folder and the old list that the cut-off write must leave
    // alone.
    QVERIFY(SettingsFile::write(path, listOf({"/path/A.dtb"})));
    const QByteArray old = readBytes(path);
    // Four paths of 1500 bytes each, more than the limit lets through.
    QStringList longPaths;
    // Each path has 1503 bytes, few enough to be taken, so none is left out for its length.
    // Together they make 6012, and the write passes 4096 part of the way through.
    for (const QString name : {"A", "B", "C", "D"})
        longPaths.append(QLatin1Char('/') + QString(1500, QLatin1Char('p')) + QLatin1Char('/') + name);
    bool written = true;
    {
        // The block keeps the limit to this one write, so it is gone before the checks that
        // follow.
        const FileSizeLimit limit(4096);
        written = SettingsFile::write(path, listOf(longPaths));
    }
    QVERIFY(!written);
    QCOMPARE(readBytes(path), old);
    // Hidden files are listed too, so a temporary file with a dot in front of its name would be
    // noticed.
    QCOMPARE(QDir(folder.filePath("short")).entryList(QDir::Files | QDir::Hidden), QStringList{"vocabrx.ini"});
}

void tst_SettingsFile::studySettings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("newTerms");

    // The list with its four lines in full, so that what a row adds after it is read as a section
    // and not as a path.
    const QByteArray recent = "[Recent Files]\r\n/data/A.dtb\r\n\r\n\r\n\r\n";
    // The defaults are an empty folder, a retention of 0.9 and 20 new terms. The rows below fall
    // back on them one setting at a time.
    QTest::addRow("no section: the defaults") << recent << QString() << 0.9 << 20;
    QTest::addRow("every setting")
        << recent + "[Study History]\r\nFolder=/home/me/Sync/vocabrix\r\nDesired Retention=0.85\r\nNew Terms per Day=5\r\n"
        << u"/home/me/Sync/vocabrix"_qs << 0.85 << 5;
    // Blanks are cut at the ends, but the one inside "/x y/z" stays. Zero new terms is a valid
    // choice and not a missing value.
    QTest::addRow("blanks around names and values, lone line feeds")
        << recent + "[Study History]\n Folder = /x y/z \n New Terms per Day=0\n" << u"/x y/z"_qs << 0.9 << 0;
    // A value out of range is dropped and not moved to the nearest limit, so 0.99 gives 0.9 and -3
    // gives 20.
    QTest::addRow("values out of range keep the defaults")
        << recent + "[Study History]\r\nDesired Retention=0.99\r\nNew Terms per Day=-3\r\n" << QString() << 0.9 << 20;
    // The whole value has to be a number: "2x" is not read as 2.
    QTest::addRow("values that are no numbers keep the defaults")
        << recent + "[Study History]\r\nDesired Retention=high\r\nNew Terms per Day=2x\r\n" << QString() << 0.9 << 20;
    // The sections may come in either order.
    QTest::addRow("a section before the recent files")
        << "[Study History]\r\nFolder=/first\r\n" + recent << u"/first"_qs << 0.9 << 20;
    // The next header ends the section, so the 7 under it does not replace the default of 20.
    QTest::addRow("lines of another section are not its")
        << recent + "[Study History]\r\nFolder=/mine\r\n[Other]\r\nNew Terms per Day=7\r\n" << u"/mine"_qs << 0.9 << 20;
    QTest::addRow("a folder in Windows-1252") << recent + "[Study History]\r\nFolder=/caf\xE9\r\n" << u"/café"_qs << 0.9 << 20;
    QTest::addRow("a folder longer than a path can be is not taken")
        << recent + "[Study History]\r\nFolder=/" + QByteArray(5000, 'p') + "\r\n" << QString() << 0.9 << 20;
}

void tst_SettingsFile::studySettings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, folder);
    QFETCH(double, retention);
    QFETCH(int, newTerms);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vocabrx.ini");
    QVERIFY(writeBytes(path, bytes));
    const StudySettings settings = SettingsFile::readStudySettings(path);
    QCOMPARE(settings.historyFolder, folder);
    // For doubles this comparison allows a tiny difference, so 0.85 read from text need not match
    // to the last bit.
    QCOMPARE(settings.desiredRetention, retention);
    QCOMPARE(settings.newTermsPerDay, newTerms);
}

// Writing the recent files at Exit keeps the study history section as it was; the recent files
// still come first, as a reader that knows only them reads them.
void tst_SettingsFile::writeKeepsTheStudySection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vocabrx.ini");
    QVERIFY(writeBytes(path, "[Recent Files]\r\n/old/A.dtb\r\n\r\n\r\n\r\n[Study History]\r\nFolder=/sync/vocabrix\r\n"
                             "New Terms per Day=7\r\n"));
    // The old file was plain ASCII. The new path needs UTF-8, so the section that is kept has to
    // be written anew in that encoding together with the list.
    QVERIFY(SettingsFile::write(path, listOf({u"/data/Ω.dtb"_qs})));
    QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF[Recent Files]\r\n/data/\xCE\xA9.dtb\r\n\r\n\r\n\r\n"
                                         "[Study History]\r\nFolder=/sync/vocabrix\r\nNew Terms per Day=7\r\n"));
    QCOMPARE(SettingsFile::readStudySettings(path).newTermsPerDay, 7);
    QCOMPARE(describe(SettingsFile::read(path)), u"Ω.dtb=/data/Ω.dtb, -, -, -"_qs);
}

// The Study History dialog's write: the section replaced, the recent files kept, and what it
// wrote reads back; a folder with a line break (it would split the section) is left out.
void tst_SettingsFile::studySettingsWriteKeepsTheRecentFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vocabrx.ini");
    QVERIFY(writeBytes(path, "[Recent Files]\r\n/old/A.dtb\r\n\r\n\r\n\r\n[Study History]\r\nFolder=/sync/old\r\n"
                             "New Terms per Day=7\r\n"));
    StudySettings settings;
    settings.historyFolder = u"/sync/Ω"_qs;
    settings.desiredRetention = 0.85;
    settings.newTermsPerDay = 12;
    // The Ω is in the folder this time, so the study section is what turns the file, the recent
    // files included, to UTF-8.
    QVERIFY(SettingsFile::writeStudySettings(path, settings));
    QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF[Recent Files]\r\n/old/A.dtb\r\n\r\n\r\n\r\n"
                                         "[Study History]\r\nFolder=/sync/\xCE\xA9\r\nDesired Retention=0.85\r\n"
                                         "New Terms per Day=12\r\n"));
    QCOMPARE(SettingsFile::readStudySettings(path), settings);
    QCOMPARE(describe(SettingsFile::read(path)), u"A.dtb=/old/A.dtb, -, -, -"_qs);

    // The write still succeeds, and the other settings are stored. The folder reads back empty,
    // which also shows that the earlier /sync/Ω was not kept in its place.
    settings.historyFolder = u"/a\nb"_qs;
    QVERIFY(SettingsFile::writeStudySettings(path, settings));
    QCOMPARE(SettingsFile::readStudySettings(path).historyFolder, QString());
    QCOMPARE(SettingsFile::readStudySettings(path).newTermsPerDay, 12);
}

void tst_SettingsFile::quizOptionRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("forgiving");
    QTest::addColumn<QString>("entries");

    // A file without a quiz section means the option is off.
    QTest::addRow("the list alone, as ever") << QByteArray("[Recent Files]\r\n/a/1.dtb\r\n\r\n\r\n\r\n") << false
                                             << "1.dtb=/a/1.dtb, -, -, -";
    QTest::addRow("on after the list")
        << QByteArray("[Recent Files]\r\n/a/1.dtb\r\n\r\n\r\n\r\n[Quiz]\r\nForgivingAnswers=1\r\n") << true
        << "1.dtb=/a/1.dtb, -, -, -";
    QTest::addRow("off when it says 0")
        << QByteArray("[Recent Files]\r\n\r\n\r\n\r\n\r\n[Quiz]\r\nForgivingAnswers=0\r\n") << false << "-, -, -, -";
    QTest::addRow("before the list, lone LF line ends")
        << QByteArray("[Quiz]\nForgivingAnswers=1\n[Recent Files]\n/a/1.dtb\n") << true << "1.dtb=/a/1.dtb, -, -, -";
    // The four lines after the header are paths even when they look like something else. "[Quiz]"
    // therefore becomes the first entry and the option line the second, each its own name for want
    // of a slash, and the option stays off.
    QTest::addRow("a path line is no section")
        << QByteArray("[Recent Files]\r\n[Quiz]\r\nForgivingAnswers=1\r\n\r\n\r\n") << false
        << "[Quiz]=[Quiz], ForgivingAnswers=1=ForgivingAnswers=1, -, -";
    // The name of the option counts under its own header and nowhere else.
    QTest::addRow("in another section")
        << QByteArray("[Recent Files]\r\n\r\n\r\n\r\n\r\n[Colours]\r\nForgivingAnswers=1\r\n") << false << "-, -, -, -";
    QTest::addRow("without a list") << QByteArray("[Quiz]\r\nForgivingAnswers=1\r\n") << true << "-, -, -, -";
    // The 1 is overruled by the later line, and "yes" does not switch the option on.
    QTest::addRow("the last line of the option counts")
        << QByteArray("[Quiz]\r\nForgivingAnswers=1\r\nForgivingAnswers=yes\r\n") << false << "-, -, -, -";
}

void tst_SettingsFile::quizOptionRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, forgiving);
    QFETCH(QString, entries);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    QVERIFY(writeBytes(path, bytes));
    const SettingsFile::Contents contents = SettingsFile::readContents(path);
    QCOMPARE(contents.forgivingAnswers, forgiving);
    QCOMPARE(describe(contents.recentFiles), entries);
    // The reader of the list alone has to agree with the one that returns the option too.
    QCOMPARE(describe(SettingsFile::read(path)), entries);
}

void tst_SettingsFile::quizOptionWritten_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("forgiving");
    QTest::addColumn<QByteArray>("bytes");

    // Off is written as no section at all, which reads back as off and leaves the file as it is
    // without the option.
    QTest::addRow("off: the list alone") << QStringList{"/path/A.dtb"} << false
                                         << QByteArray("[Recent Files]\r\n/path/A.dtb\r\n\r\n\r\n\r\n");
    QTest::addRow("on: the quiz section after the list")
        << QStringList{"/path/A.dtb"} << true
        << QByteArray("[Recent Files]\r\n/path/A.dtb\r\n\r\n\r\n\r\n[Quiz]\r\nForgivingAnswers=1\r\n");
    QTest::addRow("on, in a UTF-8 file")
        << QStringList{u"/data/Ωmega.dtb"_qs} << true
        << QByteArray("\xEF\xBB\xBF[Recent Files]\r\n/data/\xCE\xA9mega.dtb\r\n\r\n\r\n\r\n[Quiz]\r\nForgivingAnswers=1\r\n");
}

// The next run reads the option and the list as they were written.
void tst_SettingsFile::quizOptionWritten()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, forgiving);
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    // There is no older file here, so the bytes come from the list and the option alone.
    QVERIFY(SettingsFile::write(path, SettingsFile::Contents{listOf(paths), forgiving}));
    QCOMPARE(readBytes(path), bytes);
    const SettingsFile::Contents readBack = SettingsFile::readContents(path);
    QCOMPARE(readBack.forgivingAnswers, forgiving);
    QCOMPARE(describe(readBack.recentFiles), describe(listOf(paths)));
}

// Each section is kept by what the other writes, and read back by its own reader.
void tst_SettingsFile::quizOptionBesideTheStudySection()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("vocabrx.ini");
    const QByteArray recent("[Recent Files]\r\n/path/A.dtb\r\n\r\n\r\n\r\n");
    const QByteArray study("[Study History]\r\nFolder=/sync\r\n");
    const QByteArray quiz("[Quiz]\r\nForgivingAnswers=1\r\n");
    QVERIFY(writeBytes(path, recent + study));

    // The study section is copied as it stands, with its one line; the settings it lacks are not
    // filled in. The quiz section goes after it.
    QVERIFY(SettingsFile::write(path, SettingsFile::Contents{listOf({"/path/A.dtb"}), true}));
    QCOMPARE(readBytes(path), recent + study + quiz);
    QCOMPARE(SettingsFile::readStudySettings(path).historyFolder, u"/sync"_qs);
    QVERIFY(SettingsFile::readContents(path).forgivingAnswers);

    // The two settings not touched here are written out with their defaults, the retention with
    // two decimals as 0.90. The section keeps its place before the quiz section.
    StudySettings settings;
    settings.historyFolder = u"/elsewhere"_qs;
    QVERIFY(SettingsFile::writeStudySettings(path, settings));
    QCOMPARE(readBytes(path), recent + "[Study History]\r\nFolder=/elsewhere\r\nDesired Retention=0.90\r\n"
                                       "New Terms per Day=20\r\n" + quiz);
    QVERIFY(SettingsFile::readContents(path).forgivingAnswers);

    // Turning the option off removes the quiz section, header included, while the study section
    // stays.
    QVERIFY(SettingsFile::write(path, SettingsFile::Contents{listOf({"/path/A.dtb"}), false}));
    QCOMPARE(SettingsFile::readStudySettings(path).historyFolder, u"/elsewhere"_qs);
    QVERIFY(!readBytes(path).contains("[Quiz]"));
}

// Files and text need no application object, so none is made.
QTEST_APPLESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
