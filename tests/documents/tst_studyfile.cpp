/*
 * Tests the writing of study files: single facts and dates first, then whole documents built from
 * the words of studywords.h, and last the choice of a file name and the write to disk. Most tests
 * take their cases from a function of the same name ending in _data, whose rows Qt Test feeds to
 * QFETCH one by one. Documents are compared with fixtures or with text put together here, so time
 * and locale are fixed. File names are chosen against a made-up list of files and once against
 * real temporary folders.
 */
#include "core/documents/studyfile.h"

#include "fakefolders.h"
#include "studywords.h"

#include "core/database/termdatabase.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);

// Gives the fixture's raw bytes, so line ends and encoding take part in the comparison. A missing
// fixture warns and gives an empty array, and the caller's QCOMPARE then shows the difference.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(VOCABRIX_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The text expected when no term is printed, also the start of the longer bodies below. Its name,
// description and time repeat what fillStudyWords() and studyWordsTime() set, so a change there
// must be made here too. The rule of 60 signs ends in CR CR LF, unlike the lines around it.
QString headerOnly(const QString &classLine)
{
    return u"\r\n** Vocabrix Study File **\r\n\r\nGenerated From:  \twords.dtb\r\n"
           "File Description:  \tTest words\r\nTime Generated:  \tMonday, March 04, 2024 09:05 PM\r\n"_s
        + classLine + u"\r\n"_s + QString(60, u'=') + u"\r\r\n\r\n\r\n"_s;
}

}

class tst_StudyFile : public QObject
{
    Q_OBJECT

private slots:
    void factCode_data();
    void factCode();
    void formatStudyFact_data();
    void formatStudyFact();
    void timeGenerated_data();
    void timeGenerated();
    void goldenFiles_data();
    void goldenFiles();
    void classesChooseAndNumberTheTerms_data();
    void classesChooseAndNumberTheTerms();
    void charactersOutsideWindows1252GiveUtf8();
    void chooseLocation_data();
    void chooseLocation();
    void realFolderIsSearched();
    void writeReplacesTheFileOrReportsFailure();
};

void tst_StudyFile::factCode_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<QString>("code");
    QTest::addRow("no prefix") << u"plain ;B; text"_s << QString();
    QTest::addRow("one code") << u";B; text"_s << u"B"_s;
    QTest::addRow("several codes give the first") << u";AB;x"_s << u"A"_s;
    QTest::addRow("blanks before the code are passed over") << u";  N ;x"_s << u"N"_s;
    QTest::addRow("empty prefix") << u";;x"_s << QString();
    QTest::addRow("blank prefix") << u";  ;x"_s << QString();
    // The first semicolon alone opens no prefix; a closing one must follow, so B is plain text
    // here.
    QTest::addRow("no second semicolon is no prefix") << u";B text"_s << QString();
    QTest::addRow("empty fact") << QString() << QString();
}

void tst_StudyFile::factCode()
{
    QFETCH(QString, fact);
    QFETCH(QString, code);
    QCOMPARE(StudyFile::FactCode(fact), code);
}

void tst_StudyFile::formatStudyFact_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("line");
    QTest::addRow("label") << u";B; text "_s << true << false << u"Verbs:  text"_s;
    QTest::addRow("label in upper case") << u";B; text"_s << true << true << u"VERBS:  text"_s;
    QTest::addRow("labels off trims the text") << u";B;  text  "_s << false << false << u"text"_s;
    QTest::addRow("upper case alone prints no label") << u";B; text"_s << false << true << u"text"_s;
    QTest::addRow("untagged fact unchanged, not trimmed") << u"  as is  "_s << true << true << u"  as is  "_s;
    // Table order beats prefix order: the table lists B before A, so ";AB;x" gets "Verbs", while
    // FactCode() gives "A" for the same fact.
    QTest::addRow("label of the first subcategory in table order") << u";AB;x"_s << true << false << u"Verbs:  x"_s;
    QTest::addRow("empty prefix has no label") << u";;x"_s << true << false << u"x"_s;
    QTest::addRow("unknown code has no label") << u";Z; x"_s << true << false << u"x"_s;
    QTest::addRow("no second semicolon prints whole") << u";B no end"_s << true << false << u";B no end"_s;
    // Codes count between the two semicolons alone. The text holds both A and N, and neither may
    // bring a label.
    QTest::addRow("a code in the text is no label") << u";; A and N"_s << true << false << u"A and N"_s;
}

void tst_StudyFile::formatStudyFact()
{
    QFETCH(QString, fact);
    QFETCH(bool, labels);
    QFETCH(bool, upper);
    QFETCH(QString, line);
    const QList<SubcategoryRecord> subcategories = {{u"Verbs"_s, u'B'}, {u"Adjectives"_s, u'A'}, {u"Nouns"_s, u'N'}};
    QCOMPARE(StudyFile::FormatStudyFact(fact, subcategories, {labels, upper}), line);
}

void tst_StudyFile::timeGenerated_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::addRow("evening") << QDateTime(QDate(2024, 3, 4), QTime(21, 5)) << u"Monday, March 04, 2024 09:05 PM"_s;
    // Hour 0 is written as 12 AM and hour 12 as 12 PM, the two hours that taking 12 away or
    // leaving the number alone would get wrong.
    QTest::addRow("just after midnight") << QDateTime(QDate(1999, 12, 31), QTime(0, 7))
                                         << u"Friday, December 31, 1999 12:07 AM"_s;
    QTest::addRow("noon") << QDateTime(QDate(2023, 7, 9), QTime(12, 0)) << u"Sunday, July 09, 2023 12:00 PM"_s;
    QTest::addRow("morning") << QDateTime(QDate(2023, 7, 10), QTime(11, 59)) << u"Monday, July 10, 2023 11:59 AM"_s;
}

void tst_StudyFile::timeGenerated()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(StudyFile::timeGenerated(when, English), text);
}

void tst_StudyFile::goldenFiles_data()
{
    QTest::addColumn<bool>("withSubcategories");
    QTest::addColumn<QString>("fixture");
    QTest::addRow("subcategories, labels, every class") << true << u"study-subcategories.txt"_s;
    QTest::addRow("no subcategories, untitled, combination") << false << u"study-plain.txt"_s;
}

void tst_StudyFile::goldenFiles()
{
    QFETCH(bool, withSubcategories);
    QFETCH(QString, fixture);
    TermDatabase database;
    fillStudyWords(database);
    StudyFile::ClassesToPrint classes =
        StudyFile::ClassesToPrint::allClasses({u"Colours"_s, u"Nature"_s, u"Verbs list"_s});
    StudyFile::Options options{true, false};
    // The plain case drops subcategories, file name and labels and puts an accented letter in the
    // description, which Windows-1252 can hold. Its combination leaves out "Nature", so "tree" is
    // missing and three terms remain.
    if (!withSubcategories) {
        database.SubcategoryTable.clear();
        database.HasSubcategories = false;
        database.DatabaseFileName.clear();
        database.DatabaseDescription = u"Caf\u00e9 words"_s;
        classes = StudyFile::ClassesToPrint::combination({u"Verbs list"_s, u"Colours"_s});
        options = {};
    }
    const StudyFile::Document document = StudyFile::build(database, classes, options, studyWordsTime(), English);
    QCOMPARE(StudyFile::encode(document), golden(fixture));
    QCOMPARE(document.termsPrinted, withSubcategories ? 4 : 3);
}

void tst_StudyFile::classesChooseAndNumberTheTerms_data()
{
    QTest::addColumn<StudyFile::ClassesToPrint>("classes");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("printed");
    QTest::addRow("empty combination prints the header only")
        << StudyFile::ClassesToPrint::combination({}) << headerOnly(u"Combination of Classes"_s) << 0;
    // "blue" has one fact and still gets a second fact line holding just a tab; "sky" fills both.
    // The prefixes ";A;" and ";N;" are gone although no label is printed.
    QTest::addRow("single class")
        << StudyFile::ClassesToPrint::singleClass(u"Colours"_s)
        << headerOnly(u"Single Class:  Colours"_s)
               + u"1.  blue\r\n\tColours\r\n\ta colour\r\n\t\r\n\r\n2.  sky\r\n\tColours\r\n\tabove\r\n\tnoun\r\n\r\n"_s
        << 2;
    QTest::addRow("classes compare exactly, case included")
        << StudyFile::ClassesToPrint::singleClass(u"colours"_s) << headerOnly(u"Single Class:  colours"_s) << 0;
    // The combination's order rules, not the table's: "tree" stands after "blue" in the table but
    // is number 1 here. Numbers run on into the next class. "tree" has no facts, which leaves two
    // lines of a lone tab.
    QTest::addRow("combination in its order, numbered across classes")
        << StudyFile::ClassesToPrint::combination({u"Nature"_s, u"Colours"_s})
        << headerOnly(u"Combination of Classes"_s)
               + u"1.  tree\r\n\tNature\r\n\t\r\n\t\r\n\r\n2.  blue\r\n\tColours\r\n\ta colour\r\n\t\r\n\r\n"
                 "3.  sky\r\n\tColours\r\n\tabove\r\n\tnoun\r\n\r\n"_s
        << 3;
}

void tst_StudyFile::classesChooseAndNumberTheTerms()
{
    QFETCH(StudyFile::ClassesToPrint, classes);
    QFETCH(QString, body);
    QFETCH(int, printed);
    TermDatabase database;
    fillStudyWords(database);
    database.SubcategoryTable.clear();
    database.HasSubcategories = false;
    const StudyFile::Document document = StudyFile::build(database, classes, {}, studyWordsTime(), English);
    QCOMPARE(document.text(), body);
    QCOMPARE(document.termsPrinted, printed);
}

void tst_StudyFile::charactersOutsideWindows1252GiveUtf8()
{
    TermDatabase database;
    fillStudyWords(database);
    // Entry 1 is "run", the sole term of "Verbs list". The Greek capital it now starts with has no
    // place in Windows-1252, so encode() must give the whole file as UTF-8 behind a byte order
    // mark.
    QVERIFY(database.setTermName(1, u"\u03a9mega"_s));
    const QByteArray bytes = StudyFile::encode(
        StudyFile::build(database, StudyFile::ClassesToPrint::singleClass(u"Verbs list"_s), {}, studyWordsTime(), English));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\r\n** Vocabrix Study File **\r\n"));
    QVERIFY(bytes.contains("1.  \xCE\xA9mega\r\n"));
}

void tst_StudyFile::chooseLocation_data()
{
    QTest::addColumn<QString>("startPath");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("unsearchable");
    QTest::addColumn<QString>("path");
    QTest::addRow("first gap") << u"/db/words.dtb"_s << QStringList{u"/db/STUDY_1.TXT"_s, u"/db/STUDY_3.TXT"_s}
                               << QString() << u"/db/STUDY_2.TXT"_s;
    QTest::addRow("empty folder") << u"/db/words.dtb"_s << QStringList{} << QString() << u"/db/STUDY_1.TXT"_s;
    QTest::addRow("folder path of an untitled database") << u"/home/me/"_s << QStringList{u"/home/me/STUDY_1.TXT"_s}
                                                         << QString() << u"/home/me/STUDY_2.TXT"_s;
    // The numbers do not start afresh: STUDY_1 was spent on the folder that cannot be searched, so
    // home is asked from STUDY_2 on. That one exists, which gives STUDY_3.
    QTest::addRow("unsearchable folder goes on at home with the next number")
        << u"/gone/words.dtb"_s << QStringList{u"/home/me/STUDY_2.TXT"_s} << u"/gone/"_s << u"/home/me/STUDY_3.TXT"_s;
    QTest::addRow("home unsearchable too ends at 100")
        << u"/gone/words.dtb"_s << QStringList{} << u"/"_s << u"/home/me/STUDY_100.TXT"_s;
    // Fills every number that is tested, so that the result can only be the last one, taken
    // without a test.
    QStringList all;
    for (int n = 1; n <= 99; ++n)
        all << u"/db/STUDY_%1.TXT"_s.arg(n);
    QTest::addRow("1 to 99 used takes 100") << u"/db/words.dtb"_s << all << QString() << u"/db/STUDY_100.TXT"_s;
}

void tst_StudyFile::chooseLocation()
{
    QFETCH(QString, startPath);
    QFETCH(QStringList, existing);
    QFETCH(QString, unsearchable);
    QFETCH(QString, path);
    FakeFolders folders(existing, unsearchable);
    const StudyFile::Location location = StudyFile::chooseLocation(startPath, u"/home/me"_s, folders.exists());
    QCOMPARE(location.path(), path);
    QVERIFY(location.folder.endsWith(u'/'));
    // Number 100 is accepted untested, so even the full folder costs 99 tests at most.
    QVERIFY(folders.tests <= 99);
}

void tst_StudyFile::realFolderIsSearched()
{
    QTemporaryDir folder;
    QTemporaryDir home;
    for (const char *name : {"STUDY_1.TXT", "STUDY_2.TXT"}) {
        QFile file(folder.filePath(QLatin1StringView(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(StudyFile::chooseLocation(folder.filePath(u"words.dtb"_s), home.path()).path(),
             folder.filePath(u"STUDY_3.TXT"_s));
    // The missing folder uses up number 1, so the empty home folder starts with STUDY_2.
    QCOMPARE(StudyFile::chooseLocation(folder.filePath(u"missing/words.dtb"_s), home.path()).path(),
             home.filePath(u"STUDY_2.TXT"_s));
}

void tst_StudyFile::writeReplacesTheFileOrReportsFailure()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"STUDY_1.TXT"_s);
    // The long text comes first so that a write that did not shorten the file would leave its tail
    // behind "new".
    QVERIFY(StudyFile::write(path, "a much longer old text"));
    QVERIFY(StudyFile::write(path, "new"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    file.close();
    QVERIFY(!StudyFile::write(folder.filePath(u"missing/STUDY_1.TXT"_s), "new"));

    // A write cut short leaves the old file whole and no temporary file beside it.
    bool written = true;
    {
        // The limit lasts for this inner block; `written` lives outside it so that the checks run
        // with the limit gone. 6000 bytes against 4096 stop the write part of the way.
        const FileSizeLimit limit(4096);
        written = StudyFile::write(path, QByteArray(6000, 'n'));
    }
    QVERIFY(!written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    // Hidden files are listed as well, because a leftover temporary file could have a name
    // starting with a dot.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"STUDY_1.TXT"_s});
}

// No widget is used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_StudyFile)
#include "tst_studyfile.moc"
