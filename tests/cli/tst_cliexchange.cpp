/*
 * Runs the import and export commands of vocabrix-cli on files in a temporary folder and checks
 * the exit code, the exact text on standard error and the files left behind. An imported database
 * is loaded again through DatabaseFile, so the terms are checked and not just the report. An
 * exported file is compared byte for byte with what Exchange::exportDatabase gives and is then
 * imported back. Successful runs also report on standard error, so standard output is expected to
 * be empty throughout.
 */
#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/exchange/exchange.h"
#include "core/exchange/exchangemessages.h"
#include "support/cliprocess.h"
#include "support/exchangechecks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using CliProcess::readFile;
using CliProcess::run;
using CliProcess::writeFile;
using ExchangeChecks::Prefixes;

// vocabrix-cli import and export.
class tst_CliExchange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importWritesDatabase_data();
    void importWritesDatabase();
    void exportWritesFile_data();
    void exportWritesFile();
    void exitCodes_data();
    void exitCodes();

private:
    // VOCABRIX_TEST_DATA has to be defined by the build as a string literal, since it is joined
    // with "/" at compile time.
    static QString fixture(const QString &name) { return QStringLiteral(VOCABRIX_TEST_DATA "/") + name; }
    // "@" in an argument or message stands for the test's own folder.
    QString here(QString text) const { return text.replace('@', m_dir->path()); }
    // Takes the list by value, so the caller's texts keep their "@". Each element goes through the
    // overload for a single text.
    QStringList here(QStringList texts) const
    {
        for (QString &text : texts)
            text = here(text);
        return texts;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// A new folder for each data row: exitCodes() lists the whole folder, so a file left by an earlier
// row would make it fail.
void tst_CliExchange::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each expected term is one string of term, class and facts joined with " | ", the form
// ExchangeChecks::terms() gives. The messages are the complete lines of standard error, in order.
void tst_CliExchange::importWritesDatabase_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("bytes");
    // IN and OUT stand for the input and the database written.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("messages");

    // The heading counts as row 1, so perro is row 2 and the row without a term is row 3. The
    // description is the file's name without its suffix.
    QTest::addRow("csv known by its name, a row without a term")
        << "words.csv" << QByteArray("Term,Class,Fact 1\r\nperro,Animals,dog\r\n,x,y\r\ngato,Animals,cat\r\n")
        << QStringList{"IN", "OUT"} << QStringList{"perro | Animals | dog", "gato | Animals | cat"} << "words"
        << QStringList{"Row 3: no term; skipped.",
                       "Imported 2 terms from @/words.csv into @/out.dtb; 1 row skipped."};
    // There is no heading here, so the first row is already a term and its second column a fact.
    // The class comes from the option; without it the file's base name is used, as "cut" is
    // further down.
    QTest::addRow("the class option for another table")
        << "list.csv" << QByteArray("gato,cat\n") << QStringList{"IN", "OUT", "--class", "Pets"}
        << QStringList{"gato | Pets | cat"}
        << "list" << QStringList{"Imported 1 term from @/list.csv into @/out.dtb; 0 rows skipped."};
    // Read as Anki notes despite the .csv name: the #html line is not taken for a note, the tags
    // around y are removed, and the summary counts notes instead of rows. The class "notes" is the
    // file's base name, as no --class is given.
    QTest::addRow("the format option wins over the name")
        << "notes.csv" << QByteArray("#html:true\nx\t<b>y</b>\n") << QStringList{"IN", "OUT", "--format", "anki"}
        << QStringList{"x | notes | y"} << "notes"
        << QStringList{"Imported 1 term from @/notes.csv into @/out.dtb; 0 notes skipped."};
    // The format name is accepted in capitals. Entries are counted from 1 by position and not by
    // their id, so the empty entry with id 1 is reported as entry 2.
    QTest::addRow("options written with =")
        << "k.xml"
        << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>a</text>"
                      "</translation></entry><entry id=\"1\"/></entries></kvtml>")
        << QStringList{"IN", "OUT", "--format=KVTML", "--class=Chosen"} << QStringList{"a | Chosen"} << "k"
        << QStringList{"Entry 2: no term; skipped.", "Imported 1 term from @/k.xml into @/out.dtb; 1 entry skipped."};
    // The expected lines for the rows 1 to 1000, built in a loop as the file has no heading and
    // its first row already lacks a term.
    QStringList cut;
    for (int row = 1; row <= 1000; ++row)
        cut.append(QStringLiteral("Row %1: no term; skipped.").arg(row));
    // The file has 1003 rows without a term and then one good row. The report names 1000 of them
    // and sums up the remaining 1003 - 1000 = 3, while the last line still counts all 1003.
    QTest::addRow("the report's first 1000 lines about rows, and the count of the others")
        << "cut.csv" << QByteArray(",x\r\n").repeated(1003) + "t,f\r\n" << QStringList{"IN", "OUT"}
        << QStringList{"t | cut | f"} << "cut"
        << cut + QStringList{"... and 3 more", "Imported 1 term from @/cut.csv into @/out.dtb; 1003 rows skipped."};
    QTest::addRow("options before the files")
        << "t.tsv" << QByteArray("a\tb\n") << QStringList{"--class", "C", "IN", "OUT"}
        << QStringList{"a | C | b"} << "t"
        << QStringList{"Imported 1 term from @/t.tsv into @/out.dtb; 0 rows skipped."};
}

// Writes the input, runs the import and loads the result with the library. The name out.dtb is
// fixed here because the expected messages contain it.
void tst_CliExchange::importWritesDatabase()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, terms);
    QFETCH(QString, description);
    QFETCH(QStringList, messages);

    writeFile(m_dir->filePath(input), bytes);
    // Looks for an element equal to "IN", wherever the options put it. Each row must contain both
    // IN and OUT, since indexOf() gives -1 otherwise and replace() needs a valid index.
    arguments.replace(arguments.indexOf("IN"), m_dir->filePath(input));
    arguments.replace(arguments.indexOf("OUT"), m_dir->filePath("out.dtb"));
    const CliProcess::Run r = run(QStringList{"import"} + arguments);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray());
    // Compares the whole of standard error, so an extra line, a missing one or a changed order
    // fails the row.
    QCOMPARE(QString::fromLocal8Bit(r.err), here(messages).join('\n') + '\n');

    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(m_dir->filePath("out.dtb"));
    QVERIFY(loaded.ok);
    QCOMPARE(ExchangeChecks::terms(loaded.database), terms);
    QCOMPARE(loaded.database.DatabaseDescription, description);
}

// All rows but the last leave the format to the output's suffix, where .txt means anki. The format
// column names what the library is asked for when the expected bytes are made.
void tst_CliExchange::exportWritesFile_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("format");

    QTest::addRow("csv") << "database-subcategories.dtb" << "out.csv" << QStringList{} << "csv";
    QTest::addRow("tsv") << "database-subcategories.dtb" << "out.tsv" << QStringList{} << "tsv";
    QTest::addRow("anki") << "database-plain.dtb" << "out.txt" << QStringList{} << "anki";
    QTest::addRow("kvtml") << "database-utf8.dtb" << "out.kvtml" << QStringList{} << "kvtml";
    // The suffix .dat tells no format, so the option is needed for the export and again when the
    // file is imported back.
    QTest::addRow("the format option") << "database-subcategories.dtb" << "out.dat" << QStringList{"--format", "tsv"}
                                       << "tsv";
}

// The file holds what the library exports, and importing it again gives back the terms.
void tst_CliExchange::exportWritesFile()
{
    QFETCH(QString, database);
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(QString, format);

    const QString out = m_dir->filePath(output);
    const CliProcess::Run r = run(QStringList{"export", fixture(database), out} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray());
    const DatabaseFile::LoadOutcome original = DatabaseFile::load(fixture(database));
    // The two paths are filled in by one arg() call, so that a path containing something like %3
    // is not itself taken for a place marker.
    QCOMPARE(QString::fromLocal8Bit(r.err), QStringLiteral("Exported %1 terms from %2 to %3.\n")
                        .arg(original.database.TermCount)
                        .arg(fixture(database), out));
    // The result is dereferenced at once, so the format column must hold a name that
    // formatFromName() knows.
    const Exchange::Format chosen = *Exchange::formatFromName(format);
    QCOMPARE(readFile(out), Exchange::exportDatabase(original.database, chosen).bytes);

    const QString back = m_dir->filePath("back.dtb");
    // The options are passed on unchanged, which works because export and import both understand
    // --format.
    QCOMPARE(run(QStringList{"import", out, back} + options).exitCode, 0);
    const DatabaseFile::LoadOutcome imported = DatabaseFile::load(back);
    QVERIFY(imported.ok);
    // Both databases are flattened with the same setting. Only csv and tsv are held to giving the
    // prefixes back; for anki and kvtml they are removed on both sides before comparing.
    const Prefixes prefixes = format == "csv" || format == "tsv" ? Prefixes::Kept : Prefixes::Removed;
    QCOMPARE(ExchangeChecks::terms(imported.database, prefixes), ExchangeChecks::terms(original.database, prefixes));
}

// Code 2 is for a wrong call or a format that cannot be told, code 1 for a file that cannot be
// read or written. The error column is the complete standard error, final newline included.
void tst_CliExchange::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    // Must match the program's usage text to the letter, with the indentation of its second line,
    // so a new import option has to be added here too.
    const QString importUsage = "Usage: vocabrix-cli import IN OUT.dtb [--format csv|tsv|anki|apkg|kvtml] [--class NAME] [--tags]\n"
                                "                                      [--history DIR]\n";
    const QString exportUsage = "Usage: vocabrix-cli export IN.dtb OUT [--format csv|tsv|anki|apkg|kvtml]\n";
    QTest::addRow("import without files") << QStringList{"import"} << 2 << importUsage;
    QTest::addRow("import of one file") << QStringList{"import", "@/in.csv"} << 2 << importUsage;
    QTest::addRow("import of three files") << QStringList{"import", "@/in.csv", "@/a.dtb", "@/b.dtb"} << 2
                                           << importUsage;
    QTest::addRow("import with an unknown option") << QStringList{"import", "@/in.csv", "@/o.dtb", "--colour", "x"}
                                                   << 2 << importUsage;
    QTest::addRow("import with an option twice")
        << QStringList{"import", "@/in.csv", "@/o.dtb", "--class", "a", "--class", "b"} << 2 << importUsage;
    QTest::addRow("import with an option and no value") << QStringList{"import", "@/in.csv", "@/o.dtb", "--format"}
                                                        << 2 << importUsage;
    // The name in.csv would tell a format, but an unknown --format is still an error and is not
    // passed over in favour of the suffix.
    QTest::addRow("import of an unknown format")
        << QStringList{"import", "@/in.csv", "@/o.dtb", "--format", "xls"} << 2
        << "Unknown format \"xls\": use csv, tsv, anki, apkg or kvtml.\n";
    // The file exists and holds valid csv, so this row shows that the format is not guessed from
    // the content.
    QTest::addRow("import of a file whose name tells no format")
        << QStringList{"import", "@/in.dat", "@/o.dtb"} << 2
        << "The format of \"@/in.dat\" is not known by its name: use --format csv, tsv, anki, apkg or kvtml.\n";
    // Every error about a file names it and says why.
    QTest::addRow("import of a missing file") << QStringList{"import", "@/missing.csv", "@/o.dtb"} << 1
                                              << ExchangeMessages::readFailed("@/missing.csv")
                                                     + "\n\nThe file does not exist.\n";
    // "@" alone becomes the folder itself. The format is given so that the command gets as far as
    // reading it, instead of stopping at a name that tells no format.
    QTest::addRow("import of a folder") << QStringList{"import", "@", "@/o.dtb", "--format", "csv"} << 1
                                        << ExchangeMessages::readFailed("@") + "\n\nIt is a folder, not a file.\n";
    // The file opens two elements and closes neither. The words "Premature end of document." are
    // those of Qt's XML stream reader, so this row depends on them as well.
    QTest::addRow("import of malformed kvtml")
        << QStringList{"import", "@/bad.kvtml", "@/o.dtb"} << 1
        << "@/bad.kvtml: The file is not a KVTML file: Premature end of document. (line 1).\n";
    // The input is readable, so the failure can only come from the output, whose folder is not
    // made by the command.
    QTest::addRow("import into a missing folder") << QStringList{"import", "@/in.csv", "@/no folder/o.dtb"} << 1
                                                  << DatabaseMessages::createFailed("@/no folder/o.dtb")
                                                         + "\n\nThe folder does not exist.\n";
    // --class belongs to import alone; export answers it with its usage text.
    QTest::addRow("export with a class") << QStringList{"export", "@/good.dtb", "@/o.csv", "--class", "x"} << 2
                                         << exportUsage;
    QTest::addRow("export of one file") << QStringList{"export", "@/good.dtb"} << 2 << exportUsage;
    QTest::addRow("export to a name that tells no format")
        << QStringList{"export", "@/good.dtb", "@/o.doc"} << 2
        << "The format of \"@/o.doc\" is not known by its name: use --format csv, tsv, anki, apkg or kvtml.\n";
    QTest::addRow("export of a missing database") << QStringList{"export", "@/missing.dtb", "@/o.csv"} << 1
                                                  << DatabaseMessages::loadFailed("@/missing.dtb")
                                                         + "\n\nThe file does not exist.\n";
    QTest::addRow("export of an empty file") << QStringList{"export", "@/empty.dtb", "@/o.csv"} << 1
                                             << DatabaseMessages::loadFailed("@/empty.dtb") + "\n\nThe file is empty.\n";
    QTest::addRow("export into a missing folder") << QStringList{"export", "@/good.dtb", "@/no folder/o.csv"} << 1
                                                  << DatabaseMessages::createFailed("@/no folder/o.csv")
                                                         + "\n\nThe folder does not exist.\n";
}

// A failed command writes nothing and says why on standard error alone.
void tst_CliExchange::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    // In alphabetical order, because entryList() sorts by name and the comparison at the end
    // depends on the order.
    const QStringList inputs{"bad.kvtml", "empty.dtb", "good.dtb", "in.csv", "in.dat"};
    writeFile(m_dir->filePath("bad.kvtml"), "<kvtml version=\"2.0\"><entries>");
    writeFile(m_dir->filePath("empty.dtb"), {});
    // A small loadable database: the description d and one term t in class c. The export rows need
    // it so that they fail for the reason they name and not on loading.
    writeFile(m_dir->filePath("good.dtb"), "d\r\nt\r\n\tc\r\n");
    writeFile(m_dir->filePath("in.csv"), "a,b\r\n");
    writeFile(m_dir->filePath("in.dat"), "a,b\r\n");

    const CliProcess::Run r = run(here(arguments));
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(QString::fromLocal8Bit(r.err), here(error));
    // The folder must hold just the five inputs. Hidden files are listed too, so a temporary file
    // with a leading dot left by a failed write would show.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), inputs);
}

// Makes no application object, so a test added here cannot rely on QCoreApplication or an event
// loop.
QTEST_APPLESS_MAIN(tst_CliExchange)
#include "tst_cliexchange.moc"
