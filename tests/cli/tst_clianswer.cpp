/*
 * Runs the answer command of vocabrix-cli on a small database and checks the exit code and both
 * output streams. One table of rows covers texts that get a verdict, the other covers calls that
 * must fail. Before each row the database is written again into a new temporary folder, so no row
 * depends on another. A wrong answer is still a successful run: it exits with 0 and reports on
 * standard output, while the failing rows leave standard output empty.
 */
#include "core/database/databasemessages.h"
#include "support/cliprocess.h"

#include <QTemporaryDir>
#include <QTest>

using CliProcess::run;
using CliProcess::writeFile;

// vocabrix-cli answer: the fill-in quiz's verdict for a typed text, in words and as JSON.
class tst_CliAnswer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void judges_data();
    void judges();
    void exitCodes_data();
    void exitCodes();

private:
    // Follows m_dir, so it is usable only once init() has made the folder.
    QString databasePath() const { return m_dir->filePath(QStringLiteral("words.dtb")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every data row. The file starts with the description "Words"; then
// come blocks of term, class and fact, parted by blank lines. The rows rely on affect and effect
// being one letter apart, on the accents in élève and on the parentheses in (the) nucleus.
void tst_CliAnswer::init()
{
    // Assigning a new folder destroys the QTemporaryDir of the row before, which deletes its
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // UTF-8 without a byte order mark, as a hand-written file may be.
    writeFile(databasePath(), "Words\r\n\r\naffect\r\nVerbs\r\nto influence\r\n\r\neffect\r\nNouns\r\na result\r\n\r\n"
                              "\xc3\xa9l\xc3\xa8ve\r\nNouns\r\na pupil\r\n\r\n(the) nucleus\r\nCells\r\nits core\r\n");
}

void tst_CliAnswer::judges_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");

    QTest::addRow("accents forgiven")
        << QStringList{"--term", "élève", "--typed", "eleve", "--forgiving"}
        << QByteArray("verdict: accents\nright: yes\ncorrection: Accepted: accents differ.  \xc3\xa9l\xc3\xa8ve\n");
    // The same typed text as in the row above: only --forgiving turns the missing accents from
    // wrong into accepted.
    QTest::addRow("accents without the option")
        << QStringList{"--term", "élève", "--typed", "eleve"}
        << QByteArray("verdict: wrong\nright: no\ncorrection: Incorrect!!  \xc3\xa9l\xc3\xa8ve\n");
    // An exact match prints no correction line.
    QTest::addRow("exact") << QStringList{"--term", "élève", "--typed", "élève", "--forgiving"}
                           << QByteArray("verdict: exact\nright: yes\n");
    // Both the capitals and the spaces around the text are forgiven here without --forgiving.
    QTest::addRow("case without the option, as the quiz always took it")
        << QStringList{"--term", "affect", "--typed", " AFFECT "} << QByteArray("verdict: case\nright: yes\n");
    // One letter differs, yet --forgiving must not pass it as a typo, because the typed text is
    // itself a term of the database. Compare "afect" below, which is accepted.
    QTest::addRow("another term typed")
        << QStringList{"--forgiving", "--term", "affect", "--typed", "effect"}
        << QByteArray("verdict: wrong\nright: no\nother term: effect\n"
                      "correction: Incorrect!!  affect  You typed the term effect.\n");
    QTest::addRow("options with =") << QStringList{"--term=(the) nucleus", "--typed=nucleus", "--forgiving"}
                                    << QByteArray("verdict: punctuation\nright: yes\ncorrection: Accepted: the text "
                                                  "in parentheses is optional.  (the) nucleus\n");
    // The value after --typed must be taken as text even when it looks like an option.
    QTest::addRow("a typed text that starts with a dash") << QStringList{"--term", "affect", "--typed", "-affect"}
                                                          << QByteArray("verdict: wrong\nright: no\ncorrection: "
                                                                        "Incorrect!!  affect\n");
    // The keys come in alphabetical order, as QJsonObject keeps them, and message holds the text
    // of the correction line.
    QTest::addRow("json, another term")
        << QStringList{"--term", "affect", "--typed", "effect", "--forgiving", "--json"}
        << QByteArray("{\"message\":\"Incorrect!!  affect  You typed the term effect.\",\"otherTerm\":\"effect\","
                      "\"right\":false,\"verdict\":\"wrong\"}\n");
    QTest::addRow("json, a typo")
        << QStringList{"--json", "--forgiving", "--term", "affect", "--typed", "afect"}
        << QByteArray("{\"message\":\"Accepted: a small typo.  affect\",\"otherTerm\":null,\"right\":true,"
                      "\"verdict\":\"typo\"}\n");
    // An empty text counts as given and is judged wrong with exit code 0; leaving out --typed
    // altogether is a usage error with code 2.
    QTest::addRow("json, nothing typed") << QStringList{"--json", "--term", "affect", "--typed", ""}
                                         << QByteArray("{\"message\":\"Incorrect!!  affect\",\"otherTerm\":null,"
                                                       "\"right\":false,\"verdict\":\"wrong\"}\n");
}

void tst_CliAnswer::judges()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);

    const CliProcess::Run r = run(QStringList{"answer", databasePath()} + arguments);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, out);
}

// Code 2 stands for a call that cannot be carried out as written, including a term the database
// lacks; code 1 is for a file that cannot be loaded.
void tst_CliAnswer::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    QTest::addRow("no term") << QStringList{"answer", "@/words.dtb", "--typed", "x"} << 2
                             << "answer needs --term and --typed";
    QTest::addRow("no typed text") << QStringList{"answer", "@/words.dtb", "--term", "affect"} << 2
                                   << "answer needs --term and --typed";
    QTest::addRow("no file") << QStringList{"answer", "--term", "affect", "--typed", "x"} << 2
                             << "answer takes one database file";
    QTest::addRow("two files") << QStringList{"answer", "@/words.dtb", "@/words.dtb", "--term", "a", "--typed", "b"}
                               << 2 << "answer takes one database file";
    QTest::addRow("a term twice") << QStringList{"answer", "@/words.dtb", "--term", "affect", "--term", "effect",
                                                 "--typed", "x"}
                                  << 2 << "--term and --typed are given once";
    QTest::addRow("an unknown option") << QStringList{"answer", "@/words.dtb", "--term", "a", "--typed", "b", "--kind"}
                                       << 2 << "Unknown option 'kind'";
    // The term is looked up with its case, although a typed text may differ in case: "Affect" does
    // not find "affect".
    QTest::addRow("a term the database does not have")
        << QStringList{"answer", "@/words.dtb", "--term", "Affect", "--typed", "affect"} << 2
        << "@/words.dtb has no term \"Affect\"";
    QTest::addRow("a missing file") << QStringList{"answer", "@/missing.dtb", "--term", "a", "--typed", "b"} << 1
                                    << DatabaseMessages::loadFailed("@/missing.dtb");
}

// "@" in an argument or message stands for the test's own folder.
void tst_CliAnswer::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    // QFETCH made a local copy, so the change stays within this row. Each "@" is replaced, so a
    // row cannot use that character for anything else.
    for (QString &argument : arguments)
        argument.replace('@', m_dir->path());
    error.replace('@', m_dir->path());

    const CliProcess::Run r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, QByteArray());
    // Only part of standard error is compared, so a row need not repeat any text printed around
    // the message.
    QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
}

// Makes a QCoreApplication without a GUI. The moc file has to be included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_CliAnswer)
#include "tst_clianswer.moc"
