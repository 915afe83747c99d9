/*
 * Runs vocabrix-cli as a child process and checks its exit code, its two output streams and the
 * files it leaves behind. Documents the tool writes are compared with what the core classes
 * produce in the test's own process from the same database, options and seed, so the core writers
 * are the reference and the tool may add nothing of its own. Test data comes from fixtures in the
 * source tree or from bytes put together in the test. A slot ending in `_data` fills the rows for
 * the slot of the same name, and init() gives each row a new temporary folder. Rows therefore
 * share no files and can run in any order or alone.
 */
#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/database/textcodec.h"
#include "core/documents/documentmessages.h"
#include "core/documents/studyfile.h"
#include "core/documents/testfile.h"
#include "core/platform/systemrandom.h"
#include "core/platform/saferead.h"
#include "support/cliprocess.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using CliProcess::readFile;
using CliProcess::run;
using CliProcess::writeFile;
using Run = CliProcess::Run;

// Qt Test calls the private slots as tests, except init() and those ending in `_data`, which it
// treats specially by name. Renaming a test without its `_data` partner cuts it off from its rows.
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
    void rewriteNeverCutsItsOwnFile_data();
    void rewriteNeverCutsItsOwnFile();
    void versionIsPrinted();
    void exitCodes_data();
    void exitCodes();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void studyFileIsTheCoreWritersFile_data();
    void studyFileIsTheCoreWritersFile();
    void testFileIsTheCoreWritersFile_data();
    void testFileIsTheCoreWritersFile();
    void seedMakesTheTestReproducible();
    void pdfOutReadsAsTheTextFile_data();
    void pdfOutReadsAsTheTextFile();
    void pdfPaperFollowsTheLocale_data();
    void pdfPaperFollowsTheLocale();
    void pdfCommandsPrintOnlyTheirOwnMessages();
    void filesGoBesideTheDatabaseUnderFreeNames();
    void loadTooLargeToHoldFails_data();
    void loadTooLargeToHoldFails();

private:
    // The two literals are joined when compiling, so VOCABRIX_TEST_DATA must expand to a quoted
    // string.
    static QString fixture(const QString &name) { return QStringLiteral(VOCABRIX_TEST_DATA "/") + name; }
    // The file without its date line, which only the clock decides.
    static QByteArray undated(QByteArray bytes);
    // The Spanish verbs fixture as the tool opens it from `path`.
    static TermDatabase verbsAt(const QString &path);

    // Owns the folder for the current row. Replacing the pointer deletes the previous folder with
    // its contents, so no path into it may be kept from one row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and again before every data row, so file names
// such as in.dtb can be used again without finding an earlier row's file.
void tst_Cli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray tst_Cli::undated(QByteArray bytes)
{
    // The pattern stops before the carriage return, so the label and date go but the line end
    // stays, and the rest of the layout is still compared.
    static const QRegularExpression dateLine(QStringLiteral("Time Generated:  \t[^\r]*"));
    // Latin-1 turns each byte into exactly one character. The match positions can therefore be
    // used as byte positions in `bytes`, which would not hold after decoding as UTF-8.
    const QRegularExpressionMatch match = dateLine.match(QString::fromLatin1(bytes));
    // A file that lost its date line is replaced whole by this text, so it cannot match an
    // expected document that has one.
    if (!match.hasMatch())
        return "no date line";
    return bytes.remove(match.capturedStart(), match.capturedLength());
}

// Writes a copy of the fixture to `path` as well as returning the database, so the tool and the
// test work from the same bytes. One test calls it just for the copy and drops the result.
TermDatabase tst_Cli::verbsAt(const QString &path)
{
    writeFile(path, readFile(fixture("database-subcategories.dtb")));
    TermDatabase db = DatabaseFile::load(path).database;
    // The file name is set to the bare name, without the folder, so that documents built here
    // start from the same database as those the tool makes from the path.
    db.DatabaseFileName = QFileInfo(path).fileName();
    return db;
}

void tst_Cli::dumpPrintsTables()
{
    const Run r = run({"dump", fixture("database-subcategories.dtb")});
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();

    // The full list of keys is compared, so a key added to the output fails here just as a missing
    // one does. Programs that read the JSON depend on these names.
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
    // A comma inside a name must not split it, and a subcategory whose code is blank is still
    // listed, with the single space kept as its code.
    QCOMPARE(subcategories[2].toObject(), (QJsonObject{{"name", "Verbs, irregular"}, {"code", "V"}}));
    QCOMPARE(subcategories[3].toObject(), (QJsonObject{{"name", "Spare"}, {"code", " "}}));

    const QJsonArray terms = root["terms"].toArray();
    QCOMPARE(terms.size(), 6);
    // Comparing whole objects also checks that no extra key appears. A term with nothing under it
    // still has all its keys, with empty strings and a line count of 0.
    QCOMPARE(terms[0].toObject(), (QJsonObject{{"term", "ser"}, {"class", ""}, {"fact1", ""}, {"fact2", ""},
                                               {"factTail", ""}, {"lineCount", 0}}));
    // The second fact keeps its `;r;` prefix as stored. The further facts are joined by one
    // backslash (written twice in C++), here three pieces; with the class and the two facts they
    // make the line count of 6.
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
    // The two escaped bytes are one accented letter in UTF-8. The term is also the last line and
    // has no line end, yet it must be counted.
    QTest::addRow("UTF-8 without a mark") << QByteArray("d\r\ncaf\xC3\xA9") << "utf-8" << 1 << false;
    // One term more than the limit of 1000, the smallest file that sets the flag. It holds nothing
    // but ASCII, which is reported as windows-1252.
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
    // The count and the array are checked separately, so with 1001 terms in the file both must say
    // 1000, not the number the file holds.
    QCOMPARE(root["terms"].toArray().size(), termCount);
    QCOMPARE(root["limitReached"].toBool(), limitReached);
}

void tst_Cli::rewriteWritesWriterOutput_data()
{
    // `golden` names the fixture that the output must equal byte for byte, including line ends.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("golden");

    QTest::addRow("a written file comes back byte for byte")
        << readFile(fixture("database-subcategories.dtb")) << "database-subcategories.dtb";
    // The input mixes bare line feeds, uneven indents, trailing blanks, runs of empty lines and
    // lines that begin with an apostrophe. None of this layout may reach the output, which has to
    // equal a fixture the writer's layout defines.
    QTest::addRow("a hand-written file gets the writer's layout")
        << QByteArray("  'World capitals\n' my notes\nFrance  \n  Europe\n\t\tParis\n\n\n' more notes\nJapan\nAsia\n"
                      "   Tokyo\n' between facts\n\tformerly Edo\n\n")
        << "database-plain.dtb";
    // The section opens and closes with nothing between. The writer must not drop it merely
    // because it lists no subcategories.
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
    // A rewrite that succeeds prints nothing on standard error, so anything there is treated as a
    // failure.
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(readFile(out), readFile(fixture(golden)));
}

// A file whose read stopped at the term limit keeps its other terms: rewritten onto itself it
// would hold only the 1000 read.
void tst_Cli::rewriteNeverCutsItsOwnFile_data()
{
    QTest::addColumn<int>("termsInFile");
    // OUT as typed; "@" is the folder of the file IN.
    QTest::addColumn<QString>("out");
    // The last two columns are the expected exit code and the number of terms that IN must still
    // hold after the run, whether or not the rewrite was allowed.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("termsInInAfter");

    QTest::addRow("onto itself") << 1500 << "@/big.dtb" << 1 << 1500;
    // This path differs from IN as text but leads to the same file, so comparing the two strings
    // would not be enough to protect it.
    QTest::addRow("onto itself, spelt another way") << 1500 << "@/./sub/../big.dtb" << 1 << 1500;
    QTest::addRow("to another file") << 1500 << "@/copy.dtb" << 0 << 1500;
    // Read whole: nothing to lose.
    QTest::addRow("a file of 1000 terms onto itself") << 1000 << "@/big.dtb" << 0 << 1000;
}

void tst_Cli::rewriteNeverCutsItsOwnFile()
{
    QFETCH(int, termsInFile);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    QFETCH(int, termsInInAfter);
    // The system resolves `sub/..` by going through `sub`, so the folder has to exist for the
    // respelt path to reach big.dtb.
    QVERIFY(QDir(m_dir->path()).mkdir("sub"));
    const QString in = m_dir->filePath("big.dtb");
    QByteArray bytes = "Big\r\n";
    for (int t = 1; t <= termsInFile; ++t)
        bytes += "term " + QByteArray::number(t) + "\r\n\tclass\r\n\r\n";
    writeFile(in, bytes);
    out.replace('@', m_dir->path());

    const Run r = run({"rewrite", in, out});
    QCOMPARE(r.exitCode, exitCode);
    // Loading stops at 1000 terms and counts the rest: for the 1500-term file, 1000 loaded plus
    // 500 unread gives 1500. Had the file been cut, the sum would be 1000.
    const DatabaseFile::LoadOutcome back = DatabaseFile::load(in);
    QCOMPARE(back.database.TermCount + back.termsLeftUnread, termsInInAfter);
    if (exitCode != 0) {
        // A refusal must leave the very same bytes, not just the same number of terms. The 500 in
        // the message below is 1500 minus 1000, so it fits refused rows of that size alone.
        QCOMPARE(readFile(in), bytes);
        const QString error = QString::fromLocal8Bit(r.err);
        // The path and the cause: how many terms would be lost.
        QVERIFY2(error.contains(out + ": not written over itself: it holds 500 terms more than the 1000 read"),
                 qPrintable(error));
    } else if (out != in) {
        // A copy to another file is allowed although it is shorter: it holds the 1000 terms read
        // while IN keeps its 1500. The row that rewrites a 1000-term file onto itself skips this,
        // since `out` equals `in` there.
        QCOMPARE(DatabaseFile::load(out).database.TermCount, 1000);
    }
}

void tst_Cli::versionIsPrinted()
{
    const Run r = run({"--version"});
    QCOMPARE(r.exitCode, 0);
    // Two or three numeric parts are accepted, such as 1.2 or 1.2.3, so a new release does not
    // break the test. The name and the line end are fixed.
    QVERIFY2(QRegularExpression("^vocabrix-cli [0-9]+\\.[0-9]+(\\.[0-9]+)?\n$").match(QString::fromUtf8(r.out)).hasMatch(),
             r.out.constData());
    QCOMPARE(r.err, QByteArray());
}

// The rows fix what the exit codes mean to scripts: 0 for success, 2 for arguments that cannot be
// used, 1 for a file that cannot be read or written or a database with nothing to ask.
void tst_Cli::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("usageOnStdout");
    QTest::addColumn<QString>("error");

    // The causes begin with two line feeds because they follow the program's message as a
    // paragraph of their own. Each is appended to the message that names the file.
    const QString usage = QStringLiteral("Usage: vocabrix-cli");
    const QString missing = "\n\nThe file does not exist.";
    const QString empty = "\n\nThe file is empty.";
    const QString noFolder = "\n\nThe folder does not exist.";
    QTest::addRow("help") << QStringList{"--help"} << 0 << true << "";
    QTest::addRow("help, short") << QStringList{"-h"} << 0 << true << "";
    // The same usage text goes to standard output with code 0 when asked for, but to standard
    // error with code 2 when the arguments are wrong.
    QTest::addRow("no arguments") << QStringList{} << 2 << false << usage;
    QTest::addRow("dump without a file") << QStringList{"dump"} << 2 << false << usage;
    QTest::addRow("rewrite without an output") << QStringList{"rewrite", "in.dtb"} << 2 << false << usage;
    QTest::addRow("unknown command") << QStringList{"convert", "a", "b"} << 2 << false
                                     << "vocabrix-cli: unknown command \"convert\"\n" + usage;
    // The first argument is taken as the command whatever it looks like, so an unknown option
    // there is reported as an unknown command.
    QTest::addRow("an option in the place of a command") << QStringList{"--frob"} << 2 << false
                                                  << "vocabrix-cli: unknown command \"--frob\"\n" + usage;
    // Every error about a file names it and says why.
    QTest::addRow("dump of a missing file") << QStringList{"dump", "@/missing.dtb"} << 1 << false
                                            << DatabaseMessages::loadFailed("@/missing.dtb") + missing;
    QTest::addRow("dump of an empty file") << QStringList{"dump", "@/empty.dtb"} << 1 << false
                                           << DatabaseMessages::loadFailed("@/empty.dtb") + empty;
    QTest::addRow("dump of a folder") << QStringList{"dump", "@"} << 1 << false
                                      << DatabaseMessages::loadFailed("@") + "\n\nIt is a folder, not a file.";
    QTest::addRow("rewrite of a missing file") << QStringList{"rewrite", "@/missing.dtb", "@/out.dtb"} << 1 << false
                                               << DatabaseMessages::loadFailed("@/missing.dtb") + missing;
    QTest::addRow("rewrite into a missing folder")
        << QStringList{"rewrite", "@/good.dtb", "@/no folder/out.dtb"} << 1 << false
        << DatabaseMessages::createFailed("@/no folder/out.dtb") + noFolder;

    QTest::addRow("study without a file") << QStringList{"study"} << 2 << false << usage;
    QTest::addRow("test with two files") << QStringList{"test", "@/good.dtb", "@/empty.dtb"} << 2 << false << usage;
    QTest::addRow("test with an unknown option") << QStringList{"test", "@/good.dtb", "--colour"} << 2 << false
                                                 << "Unknown option 'colour'";
    // `--size` is valid for `test`, so this row shows that each command accepts its own set of
    // options and not one common set.
    QTest::addRow("study with an option of the test")
        << QStringList{"study", "@/good.dtb", "--size", "3"} << 2 << false << "Unknown option 'size'";
    QTest::addRow("class without a name") << QStringList{"study", "@/good.dtb", "--class"} << 2 << false
                                          << "Missing value after '--class'";
    QTest::addRow("size not a number") << QStringList{"test", "@/good.dtb", "--size", "ten"} << 2 << false
                                       << "the size \"ten\" is not a number";
    // The leading digit must not be accepted as a size of 5: the whole text has to be a number.
    QTest::addRow("size with a unit") << QStringList{"test", "@/good.dtb", "--size", "5q"} << 2 << false
                                      << "the size \"5q\" is not a number";
    QTest::addRow("positive share between steps") << QStringList{"test", "@/good.dtb", "--positive", "33"} << 2
                                                  << false << "is not 0 to 100 in steps of 5";
    // 105 is a multiple of 5, so the step rule alone would let it pass; the upper bound is what
    // rejects it. In the row before, 33 is within the range and fails on the step.
    QTest::addRow("positive share above 100") << QStringList{"test", "@/good.dtb", "--positive", "105"} << 2
                                              << false << "is not 0 to 100 in steps of 5";
    // `-1` must arrive as the value of `--seed` and be refused as a seed, not be read as an
    // option.
    QTest::addRow("negative seed") << QStringList{"test", "@/good.dtb", "--seed", "-1"} << 2 << false
                                   << "the seed \"-1\" is not a whole number";
    // The tool can tell this after opening the database, yet the code is 2 and not 1, because the
    // argument is wrong and the file is not.
    QTest::addRow("test of an unknown class") << QStringList{"test", "@/good.dtb", "--class", "Plants"} << 2 << false
                                              << "@/good.dtb has no class \"Plants\"";
    // good.dtb has the class "Cells", so the first choice is valid and the message must name the
    // second one, which differs in case alone.
    QTest::addRow("classes compare with case")
        << QStringList{"study", "@/good.dtb", "--class", "Cells", "--class", "cells"} << 2 << false
        << "@/good.dtb has no class \"cells\"";
    QTest::addRow("study of a missing file") << QStringList{"study", "@/missing.dtb"} << 1 << false
                                             << DatabaseMessages::loadFailed("@/missing.dtb") + missing;
    QTest::addRow("test of an empty file") << QStringList{"test", "@/empty.dtb", "--seed", "1"} << 1 << false
                                           << DatabaseMessages::loadFailed("@/empty.dtb") + empty;
    // The file has a description line and no terms. It loads without an error, so the failure has
    // to come from the test command itself.
    QTest::addRow("test of a database without terms") << QStringList{"test", "@/noterms.dtb"} << 1 << false
                                                      << "@/noterms.dtb holds no terms to ask";
    QTest::addRow("study into a missing folder") << QStringList{"study", "@/good.dtb", "--out", "@/no folder/s.txt"}
                                                 << 1 << false
                                                 << "@/no folder/s.txt: " + DocumentMessages::StudyFileFailed + noFolder;
    QTest::addRow("test into a missing folder") << QStringList{"test", "@/good.dtb", "--out", "@/no folder/t.txt"}
                                                << 1 << false
                                                << "@/no folder/t.txt: " + DocumentMessages::TestFileFailed + noFolder;
    // A name ending in .pdf selects another output format, but a failure is reported with the same
    // message and cause as for the text file.
    QTest::addRow("study as PDF into a missing folder")
        << QStringList{"study", "@/good.dtb", "--out", "@/no folder/s.pdf"} << 1 << false
        << "@/no folder/s.pdf: " + DocumentMessages::StudyFileFailed + noFolder;
}

// "@" in an argument or message stands for the test's own folder.
void tst_Cli::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usageOnStdout);
    QFETCH(QString, error);

    // Three databases cover the rows: no bytes at all, one term "t" in the class "Cells" with one
    // fact, and a description without terms. They are written for every row, whether it uses them
    // or not.
    writeFile(m_dir->filePath("empty.dtb"), {});
    writeFile(m_dir->filePath("good.dtb"), "d\r\nt\r\nCells\r\na fact\r\n");
    writeFile(m_dir->filePath("noterms.dtb"), "d\r\n");
    for (QString &argument : arguments)
        argument.replace('@', m_dir->path());
    error.replace('@', m_dir->path());

    const Run r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    // Compared as a boolean, so a row that expects an error also fails if the usage text lands on
    // standard output.
    QCOMPARE(r.out.startsWith("Usage: vocabrix-cli"), usageOnStdout);
    if (exitCode != 0)
        QCOMPARE(r.out, QByteArray());
    if (error.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
    // Hidden files are listed too, so an output begun and then abandoned under a temporary name
    // would be noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"empty.dtb", "good.dtb", "noterms.dtb"}));
}

void tst_Cli::failedWriteIsReported_data()
{
    // `outName` repeats the last part of the output path because the check of the folder at the
    // end needs the bare name.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outName");
    QTest::addColumn<QString>("error");
    // The file named, then the program's message and what the system said stopped the write.
    const QString tooLarge = "\n\nFile too large.";
    QTest::addRow("rewrite") << QStringList{"rewrite", "@/in.dtb", "@/out.txt"} << "out.txt"
                             << "@/out.txt: " + DatabaseMessages::writeFailed() + tooLarge;
    QTest::addRow("study") << QStringList{"study", "@/in.dtb", "--out", "@/out.txt"} << "out.txt"
                           << "@/out.txt: " + DocumentMessages::StudyFileFailed + tooLarge;
    // `--exhaustive` lets a test have more questions than the database has terms, here 2000 from
    // 900, which makes the text long enough to pass the limit.
    QTest::addRow("test") << QStringList{"test", "@/in.dtb", "--exhaustive", "--size", "2000", "--out", "@/out.txt"}
                          << "out.txt" << "@/out.txt: " + DocumentMessages::TestFileFailed + tooLarge;
    QTest::addRow("study as PDF") << QStringList{"study", "@/in.dtb", "--out", "@/out.pdf"} << "out.pdf"
                                  << "@/out.pdf: " + DocumentMessages::StudyFileFailed + tooLarge;
    QTest::addRow("test as PDF") << QStringList{"test", "@/in.dtb", "--size", "300", "--out", "@/out.pdf"}
                                 << "out.pdf" << "@/out.pdf: " + DocumentMessages::TestFileFailed + tooLarge;
}

// A file size limit in the child makes the write fail part-way, as a full disk would: the old
// file stays as it was.
void tst_Cli::failedWriteIsReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outName);
    QFETCH(QString, error);
    const QString in = m_dir->filePath("in.dtb");
    const QString out = m_dir->filePath(outName);
    // Each term takes at least 62 bytes, so 900 of them come to more than 55,000 bytes, over six
    // times the limit of 8192. The output must stay well above the limit or the write would
    // succeed.
    QByteArray big("d\r\n");
    for (int t = 0; t < 900; ++t)
        big += "a term of some length " + QByteArray::number(t) + "\r\n\ta class\r\n\ta fact that takes room\r\n\r\n";
    writeFile(in, big);
    writeFile(out, "old");
    for (QString &argument : arguments)
        argument.replace('@', m_dir->path());

    QProcess process;
    // The modifier runs in the child before the tool starts, so the limit does not bind the test
    // process. It has to be set before run() starts the process.
    process.setChildProcessModifier([] { limitFileSize(8192); });
    const Run r = run(arguments, &process);
    QCOMPARE(r.exitCode, 1);
    error.replace('@', m_dir->path());
    QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
    QCOMPARE(r.out, QByteArray());
    // The old content must survive and no partial or temporary file may remain beside it, so the
    // target can be replaced only once the new content is complete.
    QCOMPARE(readFile(out), "old");
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"in.dtb", outName}));
}

void tst_Cli::studyFileIsTheCoreWritersFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<StudyFile::ClassesToPrint>("classes");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("upper");

    // The fixture's classes in sorted order; the empty string is the class of terms that have
    // none, and it counts as a class to choose.
    const QStringList sorted{"", "Verbs", "Verbs of motion"};
    QTest::addRow("every class") << QStringList{} << StudyFile::ClassesToPrint::allClasses(sorted) << false << false;
    QTest::addRow("one class") << QStringList{"--class", "Verbs"} << StudyFile::ClassesToPrint::singleClass("Verbs")
                               << false << false;
    // The classes are typed in another order than `sorted`, while the expected choice uses
    // `sorted`: the order on the command line must not affect the sheet.
    QTest::addRow("several classes in the order of the class lists")
        << QStringList{"--class", "Verbs of motion", "--class", "", "--class", "Verbs"}
        << StudyFile::ClassesToPrint::combination(sorted) << false << false;
    QTest::addRow("labels") << QStringList{"--labels"} << StudyFile::ClassesToPrint::allClasses(sorted) << true
                            << false;
    QTest::addRow("labels in upper case") << QStringList{"--upper", "--labels", "--class", "Verbs"}
                                          << StudyFile::ClassesToPrint::singleClass("Verbs") << true << true;
}

void tst_Cli::studyFileIsTheCoreWritersFile()
{
    QFETCH(QStringList, options);
    QFETCH(StudyFile::ClassesToPrint, classes);
    QFETCH(bool, labels);
    QFETCH(bool, upper);
    const QString in = m_dir->filePath("verbs.dtb");
    const QString out = m_dir->filePath("sheet.txt");
    const TermDatabase db = verbsAt(in);

    const Run r = run(QStringList{"study", in, "--out", out} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, out.toLocal8Bit() + '\n');
    // The expected sheet is built after the tool has run, so its time can differ; undated() takes
    // that out. The locale is the system's in both processes, because the child gets the test's
    // environment.
    const QByteArray expected = StudyFile::encode(
        StudyFile::build(db, classes, {labels, upper}, QDateTime::currentDateTime(), QLocale::system()));
    QCOMPARE(undated(readFile(out)), undated(expected));
}

void tst_Cli::testFileIsTheCoreWritersFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<TestFile::Options>("expected");
    QTest::addColumn<quint32>("seed");

    // Just the size is set, to the fixture's six terms; the other fields keep their defaults,
    // which must be what the tool uses when no option is given.
    TestFile::Options plain;
    plain.size = 6;
    QTest::addRow("every term once, half positive") << QStringList{} << plain << 7u;

    TestFile::Options exhaustive = plain;
    exhaustive.size = 40;
    exhaustive.statements.exhaustive = true;
    // The share is held in steps of 5 percent: 15 percent is 15 / 5 = 3. In the same way 100
    // percent becomes 20 and 0 percent stays 0 in the rows below.
    exhaustive.statements.distribution = 3;
    QTest::addRow("exhaustive, 15 percent positive")
        << QStringList{"--exhaustive", "--size", "40", "--positive", "15"} << exhaustive << 8u;

    TestFile::Options oneClass = plain;
    // Nine questions are asked for, but without `--exhaustive` the size is cut to the four terms
    // of the class.
    oneClass.size = 4;
    oneClass.classChoice = ClassChoice::singleClass("Verbs");
    oneClass.statements.distribution = 20;
    QTest::addRow("one class, size cut to its terms, all positive")
        << QStringList{"--class", "Verbs", "--size", "9", "--positive", "100"} << oneClass << 9u;

    TestFile::Options combination = plain;
    // The typed size of -30 must end as 5 questions, not as an error or an empty test. The classes
    // are again expected in sorted order although typed the other way round.
    combination.size = 5;
    combination.classChoice = ClassChoice::combination();
    combination.combination = QStringList{"Verbs", "Verbs of motion"};
    QTest::addRow("a combination, negative size") << QStringList{"--class", "Verbs of motion", "--class", "Verbs",
                                                                 "--size", "-30"}
                                                  << combination << 10u;

    TestFile::Options largest = exhaustive;
    // The number typed does not fit in 32 bits, so it must be brought down to 2000 without
    // wrapping round to some other value first.
    largest.size = 2000;
    largest.statements.distribution = 0;
    QTest::addRow("at most 2000 questions") << QStringList{"--exhaustive", "--size", "123456789012", "--positive", "0"}
                                            << largest << 11u;
}

void tst_Cli::testFileIsTheCoreWritersFile()
{
    QFETCH(QStringList, options);
    QFETCH(TestFile::Options, expected);
    QFETCH(quint32, seed);
    const QString in = m_dir->filePath("verbs.dtb");
    const QString out = m_dir->filePath("test.txt");
    const TermDatabase db = verbsAt(in);

    const Run r = run(QStringList{"test", in, "--seed", QString::number(seed), "--out", out} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, out.toLocal8Bit() + '\n');
    // A generator started from the same seed yields the same numbers, so the documents match only
    // if the tool draws from it exactly as generate() does. One extra draw in the tool beforehand
    // would change the questions.
    SystemRandom random(seed);
    const TestFile::Document document =
        TestFile::generate(db, expected, random, QDateTime::currentDateTime(), QLocale::system());
    QCOMPARE(undated(readFile(out)), undated(document.bytes()));
}

void tst_Cli::seedMakesTheTestReproducible()
{
    const QString in = m_dir->filePath("verbs.dtb");
    verbsAt(in);
    // Returns an empty result when the run fails. The date line is removed because the runs may
    // fall in different seconds.
    const auto testWithSeed = [&](const QString &seed, const QString &name) {
        const QString out = m_dir->filePath(name);
        const Run r = run({"test", in, "--exhaustive", "--size", "30", "--seed", seed, "--out", out});
        return r.exitCode == 0 ? undated(readFile(out)) : QByteArray();
    };
    const QByteArray first = testWithSeed("12", "a.txt");
    // Checked first so that the comparison below cannot succeed by matching two empty results.
    // Thirty questions from six terms need `--exhaustive`.
    QVERIFY(first.contains("30  Questions"));
    QCOMPARE(testWithSeed("12", "b.txt"), first);
    QVERIFY(testWithSeed("13", "c.txt") != first);
}

void tst_Cli::pdfOutReadsAsTheTextFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pdfName");
    QTest::addRow("study sheet") << QStringList{"study", "--labels"} << "sheet.pdf";
    // The name in capitals shows that the ending is recognised without regard to case. The fixed
    // seed makes the text and PDF runs ask the same questions.
    QTest::addRow("test, the name in capitals") << QStringList{"test", "--seed", "4"} << "QUIZ.PDF";
}

// A name ending in .pdf gets the same document as PDF, written without a display.
void tst_Cli::pdfOutReadsAsTheTextFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pdfName);
    // The database has to follow the command name, so the row's arguments are split after the
    // first and the path is put between.
    const QStringList withDatabase = QStringList{arguments.first(), fixture("database-subcategories.dtb")}
                                     + arguments.mid(1);
    const QString text = m_dir->filePath("document.txt");
    QCOMPARE(run(withDatabase + QStringList{"--out", text}).exitCode, 0);

    const QString pdf = m_dir->filePath(pdfName);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed along with the display variables, so the tool itself has to
    // manage without a screen and cannot lean on a setting of the caller's.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    const Run r = run(withDatabase + QStringList{"--out", pdf}, &process);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, pdf.toLocal8Bit() + '\n');
    QVERIFY(readFile(pdf).startsWith("%PDF-"));

    // The two were made a moment apart; only the clock tells their date lines apart.
    const auto undatedLines = [](QStringList lines) {
        lines.removeIf([](const QString &line) { return line.startsWith("Time Generated:"); });
        return lines;
    };
    const QStringList read = undatedLines(PdfText::allLines(PdfText::pages(pdf)));
    // Guards against a PDF from which no text was extracted: two empty lists would compare equal
    // below.
    QVERIFY(read.size() > 20);
    QCOMPARE(read, undatedLines(PdfText::lines(TextCodec::decode(readFile(text)).text)));
}

void tst_Cli::pdfPaperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    // Sizes are in points of 1/72 inch, rounded. Letter is 8.5 x 72 = 612 by 11 x 72 = 792; A4 is
    // 210 mm / 25.4 x 72 = 595.28 by 297 mm / 25.4 x 72 = 841.89, hence 595 by 842.
    QTest::addColumn<QSize>("points");
    QTest::addRow("United States: Letter") << "en_US" << QSize(612, 792);
    QTest::addRow("Germany: A4") << "de_DE" << QSize(595, 842);
    QTest::addRow("the C locale: A4") << "C" << QSize(595, 842);
}

// The paper is the one LC_PAPER names; the locales are compiled for the test (Debian's locales).
void tst_Cli::pdfPaperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QSize, points);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over the single categories, so if it stayed set LC_PAPER would have
    // no effect.
    environment.remove("LC_ALL");
    environment.insert("LC_PAPER", locale);
    // The C locale is built into the C library and needs no compiling. The others are compiled
    // into the test's folder, where LOCPATH makes the library look, so they need not be installed
    // on the machine.
    if (locale != "C") {
        const QString name = locale + ".UTF-8";
        QCOMPARE(QProcess::execute("localedef", {"-i", locale, "-f", "UTF-8", m_dir->filePath(name)}), 0);
        environment.insert("LOCPATH", m_dir->path());
        environment.insert("LC_PAPER", name);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    const QString pdf = m_dir->filePath("sheet.pdf");
    QCOMPARE(run({"study", fixture("database-plain.dtb"), "--out", pdf}, &process).exitCode, 0);
    QCOMPARE(PdfText::firstPageSize(pdf).toSize(), points);
}

// Outside a desktop session (ssh, cron, a container) there is no XDG_RUNTIME_DIR: the GUI
// library the PDF writer starts must not warn of it on the tool's standard error.
void tst_Cli::pdfCommandsPrintOnlyTheirOwnMessages()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    for (const QStringList &command : {QStringList{"study"}, QStringList{"test", "--seed", "1"}}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        const QString pdf = m_dir->filePath(command.first() + ".pdf");
        // The command comes first, then the database, then the command's own options and the
        // output.
        const Run r = run(command.mid(0, 1) + QStringList{fixture("database-plain.dtb")} + command.mid(1)
                              + QStringList{"--out", pdf},
                          &process);
        QCOMPARE(r.exitCode, 0);
        // Qt's warning carries the name of its QStandardPaths class, so both texts are looked for.
        // The `test` command may print notices, so its standard error is not required to be empty.
        QVERIFY2(!r.err.contains("XDG_RUNTIME_DIR") && !r.err.contains("QStandardPaths"), r.err.constData());
        // The study sheet has no notices of its own to print.
        if (command.first() == "study")
            QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, pdf.toLocal8Bit() + '\n');
    }
}

void tst_Cli::filesGoBesideTheDatabaseUnderFreeNames()
{
    const QString in = m_dir->filePath("verbs.dtb");
    verbsAt(in);
    // Takes the first name before the tool runs. The two runs in the loop must then step over it
    // and over each other's file, giving TEST_2.TXT and TEST_3.TXT.
    writeFile(m_dir->filePath("TEST_1.TXT"), "kept");
    for (const QString &name : QStringList{"TEST_2.TXT", "TEST_3.TXT"}) {
        const Run r = run({"test", in});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, m_dir->filePath(name).toLocal8Bit() + '\n');
        QVERIFY(readFile(m_dir->filePath(name)).contains("ANSWER KEY:"));
    }
    const Run r = run({"study", in});
    QCOMPARE(r.exitCode, 0);
    // Study files are numbered apart from tests: STUDY_1.TXT is free although three TEST files are
    // there already.
    QCOMPARE(r.out, m_dir->filePath("STUDY_1.TXT").toLocal8Bit() + '\n');
    QVERIFY(readFile(m_dir->filePath("STUDY_1.TXT")).contains("** Vocabrix Study File **"));
    QCOMPARE(readFile(m_dir->filePath("TEST_1.TXT")), "kept");
}

// A file that may not or cannot be held in memory: the load failure message and exit code 1,
// never an abort.
void tst_Cli::loadTooLargeToHoldFails_data()
{
    // The first row is one byte over the tool's own limit with memory unrestricted, so the size
    // check has to refuse it. The second is within that limit, but 100 MiB of bytes plus 200 MiB
    // of text already fill the 300 MiB of address space, leaving nothing for the program itself.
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
    // AddressSanitizer reserves a huge range of addresses at startup, so the tool would die before
    // it reached the code under test.
    if (addressSpace != RLIM_INFINITY)
        QSKIP("AddressSanitizer needs far more address space than the limit leaves");
#endif
    const QString in = m_dir->filePath("large.dtb");
    {
        // The inner block closes the file before the tool opens it, so all buffered bytes are on
        // disk.
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The five bytes "\r\nt\r\n" end the long description line and add one term, so the total
        // is exactly `fileSize`. A file over the limit needs no content, since its size alone must
        // stop the load, and resize() leaves a hole.
        if (fileSize <= SafeRead::MostBytes)
            QCOMPARE(file.write(QByteArray(fileSize - 5, 'd') + "\r\nt\r\n"), fileSize);
        else
            QVERIFY(file.resize(fileSize));
    }

    QProcess process;
    // The limit is captured by value and applied in the child alone. The test process keeps its
    // own memory, which it needs for building the large file.
    process.setChildProcessModifier([addressSpace] {
        const rlimit limit{addressSpace, addressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    const Run r = run({"dump", in}, &process);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    // The message shows that the tool handled the failure itself; a process killed or aborted for
    // lack of memory would not have printed it.
    QVERIFY2(QString::fromUtf8(r.err).contains(DatabaseMessages::loadFailed(in)), r.err.constData());
}

// No application object is created in the test process. The include after it brings in the
// meta-object code, which is needed because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_APPLESS_MAIN(tst_Cli)
#include "tst_cli.moc"
