/*
 * Writes study sheets and tests as PDF through PdfDocument, reads them back with the pdftotext
 * command and compares what a reader sees with the plain text of the same DocumentLines. A data
 * row names a document, documentNamed() builds it from a test database, written() puts the PDF
 * into a temporary folder, and PdfText and wordBoxes() bring back its lines and the positions of
 * its words. Date and locale are constants, so a document's text does not depend on when or where
 * the tests run. Two more tests, for the choice of paper and for the PDF's path, need no PDF at
 * all.
 */
#include "core/database/databasefile.h"
#include "core/database/termdatabase.h"
#include "core/documents/documentfile.h"
#include "core/documents/documentlines.h"
#include "core/documents/studyfile.h"
#include "core/documents/testfile.h"
#include "pdf/pdfdocument.h"
#include "core/platform/systemrandom.h"
#include "core/review/classfilter.h"
#include "support/pdftext.h"
#include "support/termfixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Generated(QDate(2024, 3, 4), QTime(21, 5));
const QLocale English(QLocale::English, QLocale::UnitedStates);
// Twenty millimetres in points: 20 / 25.4 is 0.787 inch, and times 72 that is about 56.7.
// wordOutsideTheMargins() measures against it, so it has to agree with the margins of the PDF.
constexpr qreal MarginPoints = 20 / 25.4 * 72;

TermDatabase fixture(const QString &name)
{
    TermDatabase db = DatabaseFile::load(QStringLiteral(VOCABRIX_TEST_DATA "/") + name).database;
    // The bare name, without the folder, so that a document built from the database does not
    // depend on where the test data lies.
    db.DatabaseFileName = name;
    return db;
}

// Five terms in three classes, with accented letters and the final sigma of ήλιος and καλός, so
// that text outside the Latin script has to come back from the PDF unchanged.
TermDatabase greekWords()
{
    TermDatabase db;
    db.DatabaseDescription = u"Ελληνικές λέξεις"_s;
    TermFixtures::addTerm(db, u"θάλασσα"_s, u"Ουσιαστικά"_s, {u"η θάλασσα, the sea"_s, u"θαλασσινός: of the sea"_s});
    TermFixtures::addTerm(db, u"ήλιος"_s, u"Ουσιαστικά"_s, {u"ο ήλιος, the sun"_s});
    TermFixtures::addTerm(db, u"γράφω"_s, u"Ρήματα"_s, {u"to write"_s, u"έγραψα, past"_s});
    TermFixtures::addTerm(db, u"τρέχω"_s, u"Ρήματα"_s, {u"to run"_s});
    TermFixtures::addTerm(db, u"καλός"_s, u"Επίθετα"_s, {u"good"_s, u"καλύτερος, better"_s});
    return db;
}

// 120 terms of several facts; every seventh has a fact of some 300 characters, which wraps.
TermDatabase manyWords()
{
    TermDatabase db;
    db.DatabaseDescription = u"Many words"_s;
    for (int t = 1; t <= 120; ++t) {
        QStringList facts;
        // 2 + t % 4 gives two to five facts: word 4 gets two, word 7 gets five. Blocks of
        // different heights make the page ends fall at different places within them.
        for (int f = 1; f <= 2 + t % 4; ++f)
            facts.append(u"meaning %1 of word %2"_s.arg(f).arg(t));
        // For word 7 the piece "long7 text" has 10 characters, so 24 of them with 23 blanks
        // between make 263; for word 119 it is 311. Seventeen of the 120 terms get such a fact, on
        // top of their others.
        if (t % 7 == 0)
            facts.append(QStringList(24, u"long%1 text"_s.arg(t)).join(u' '));
        TermFixtures::addTerm(db, u"word%1"_s.arg(t), u"Class %1"_s.arg(t % 5), facts);
    }
    return db;
}

DocumentLines studySheet(const TermDatabase &db)
{
    QStringList classes;
    for (const ClassEntry &entry : distinctClasses(db))
        classes.append(entry.Class);
    // The first option follows the data: it is on when the database has at least one subcategory.
    // The second stays off for every sheet.
    const StudyFile::Options labels{db.SubcategoryCount() > 0, false};
    return StudyFile::build(db, StudyFile::ClassesToPrint::allClasses(classes), labels, Generated, English).lines;
}

DocumentLines test(const TermDatabase &db, int size, bool exhaustive)
{
    TestFile::Options options;
    options.statements.exhaustive = exhaustive;
    options.statements.distribution = 10;
    // The size asked for is only a request. It goes through clampSize() as text, together with the
    // number of terms and the exhaustive flag, and what comes back is used. The long test asks for
    // 160 questions from 120 terms.
    options.size = TestFile::clampSize(QString::number(size), db.TermCount, exhaustive);
    SystemRandom random(7);
    return TestFile::generate(db, options, random, Generated, English).lines;
}

// The data functions hold these names and not the documents, so a database is built only when its
// row runs. A new name in a row needs a branch here: an unknown one ends the whole run through
// qFatal() instead of failing one row.
DocumentLines documentNamed(const QString &name)
{
    if (name == u"study sheet with labels")
        return studySheet(fixture(u"database-subcategories.dtb"_s));
    if (name == u"plain study sheet")
        return studySheet(fixture(u"database-plain.dtb"_s));
    if (name == u"test")
        return test(fixture(u"database-subcategories.dtb"_s), 6, false);
    if (name == u"Greek study sheet")
        return studySheet(greekWords());
    if (name == u"Greek test")
        return test(greekWords(), 8, true);
    if (name == u"long study sheet")
        return studySheet(manyWords());
    if (name == u"long test")
        return test(manyWords(), 160, true);
    qFatal("no document %s", qPrintable(name));
}

struct Word
{
    // Measured from the top left corner of the page with y growing downward, as QRectF has it.
    QRectF box;
    QString text;
};

struct PageWords
{
    QSizeF size;
    QList<Word> words;
};

// Every word of the PDF with its box in points, page by page (pdftotext -bbox).
QList<PageWords> wordBoxes(const QString &path)
{
    // One pattern with two alternatives, so that a single pass meets pages and words in their
    // order. Groups 1 and 2 are a page's width and height, 3 to 6 the corners of a word and 7 its
    // text. A page tag is recognised by group 1 not being empty.
    static const QRegularExpression tag(
        u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    QList<PageWords> pages;
    QRegularExpressionMatchIterator it = tag.globalMatch(PdfText::run({u"-bbox"_s}, path));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength(1) > 0) {
            pages.append(PageWords{QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            // A word belongs to the page tag met last; the condition above keeps last() from being
            // called before there is a page.
            const QPointF topLeft(match.captured(3).toDouble(), match.captured(4).toDouble());
            const QPointF bottomRight(match.captured(5).toDouble(), match.captured(6).toDouble());
            pages.last().words.append(Word{QRectF(topLeft, bottomRight), match.captured(7)});
        }
    }
    return pages;
}

// The first word of the PDF that lies outside the page's margins; empty when none does.
QString wordOutsideTheMargins(const QString &path)
{
    for (const PageWords &page : wordBoxes(path)) {
        // The page less its margins, with 1 point to spare at the sides and 3 at top and bottom.
        // On A4, about 595 by 842 points, a word may lie between 55.7 and 539.3 across and between
        // 53.7 and 788.3 down.
        const QRectF inside = QRectF(QPointF(0, 0), page.size).adjusted(MarginPoints - 1, MarginPoints - 3,
                                                                         1 - MarginPoints, 3 - MarginPoints);
        for (const Word &word : page.words) {
            // The whole box has to fit, so a word that starts inside and runs over the edge is
            // reported too.
            if (!inside.contains(word.box))
                return word.text;
        }
    }
    return {};
}

// Joins before splitting, so that it no longer matters where a line ended: {"a b", "c"} and {"a",
// "b c"} both give a, b, c. That makes wrapped text comparable with unwrapped, and empty lines
// leave no empty words.
QStringList words(const QStringList &lines)
{
    return lines.join(u' ').split(u' ', Qt::SkipEmptyParts);
}

}

// A slot ending in _data supplies the rows for the slot named without it, which Qt Test then runs
// once for each row. The PDFs share one temporary folder, which is removed together with the test
// object.
class tst_PdfDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsTheTextFile_data();
    void readsAsTheTextFile();
    void pagesBreakBetweenBlocks_data();
    void pagesBreakBetweenBlocks();
    void runWithoutBlanksWrapsWhole();
    void paperOfTheLocale_data();
    void paperOfTheLocale();
    void pdfGoesBesideTheTextFile_data();
    void pdfGoesBesideTheTextFile();

private:
    // The document written as PDF on `paper`; its path.
    QString written(const DocumentLines &lines, QPageSize::PageSizeId paper);

    QTemporaryDir m_dir;
};

void tst_PdfDocument::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess version;
    version.start(u"pdftotext"_s, {u"-v"_s});
    // A program that cannot be started makes waitForFinished() return false, and the exit code is
    // then not looked at. A failure in initTestCase() keeps Qt Test from running the test
    // functions, so the reason is reported once and not for every row.
    QVERIFY2(version.waitForFinished() && version.exitCode() == 0, "pdftotext (Debian's poppler-utils) is needed");
}

QString tst_PdfDocument::written(const DocumentLines &lines, QPageSize::PageSizeId paper)
{
    // Named after the data row, so that the rows do not overwrite each other's files. A test
    // without rows has no tag, and its file is called just ".pdf".
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s);
    if (!PdfDocument::write(path, lines, QPageSize(paper)))
        return {};
    // The path is returned only if the file can be opened and begins with the PDF signature. An
    // empty path stands for failure at any step, and the tests check for it before they read the
    // file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
        return {};
    return path;
}

void tst_PdfDocument::readsAsTheTextFile_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("paper");
    // True for the tests, which carry an answer key. For a study sheet the test checks that no key
    // appears.
    QTest::addColumn<bool>("hasKey");
    QTest::addRow("study sheet with labels on A4") << u"study sheet with labels"_s << int(QPageSize::A4) << false;
    QTest::addRow("plain study sheet on Letter") << u"plain study sheet"_s << int(QPageSize::Letter) << false;
    QTest::addRow("test on A4") << u"test"_s << int(QPageSize::A4) << true;
    QTest::addRow("test on Letter") << u"test"_s << int(QPageSize::Letter) << true;
    QTest::addRow("Greek study sheet") << u"Greek study sheet"_s << int(QPageSize::A4) << false;
    QTest::addRow("Greek test") << u"Greek test"_s << int(QPageSize::Letter) << true;
}

// The lines a reader sees are the text file's, in its order, on pages of the paper asked for;
// the answer key begins a page of its own.
void tst_PdfDocument::readsAsTheTextFile()
{
    QFETCH(QString, document);
    QFETCH(int, paper);
    QFETCH(bool, hasKey);
    const DocumentLines lines = documentNamed(document);
    const QString path = written(lines, QPageSize::PageSizeId(paper));
    QVERIFY(!path.isEmpty());

    const QList<QStringList> pages = PdfText::pages(path);
    QVERIFY(!pages.isEmpty());
    // Equality line by line holds only while no line of these documents is long enough to wrap.
    // Documents that wrap are compared word by word in pagesBreakBetweenBlocks().
    QCOMPARE(PdfText::allLines(pages), PdfText::lines(lines.text()));

    const QSizeF paperSize = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
    const QList<PageWords> boxes = wordBoxes(path);
    QCOMPARE(boxes.size(), pages.size());
    for (const PageWords &page : boxes) {
        // Compared in whole points, since one side may carry fractions: A4 is 595.28 by 841.89
        // points, which rounds to 595 by 842.
        QCOMPARE(qRound(page.size.width()), qRound(paperSize.width()));
        QCOMPARE(qRound(page.size.height()), qRound(paperSize.height()));
    }

    // Stays -1 when no page has the heading.
    qsizetype keyPage = -1;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (pages[p].contains(u"ANSWER KEY:"_s))
            keyPage = p;
    }
    if (!hasKey) {
        QCOMPARE(keyPage, -1);
        return;
    }
    // Page 0 is not good enough: the questions come first, and the key may not share their page.
    QVERIFY(keyPage > 0);
    QCOMPARE(pages[keyPage].first(), u"ANSWER KEY:"_s);
    // The page before ends with a choice E of a question, so the key follows the questions with no
    // empty page between.
    QVERIFY(pages[keyPage - 1].last().startsWith(u"E. "_s));
}

void tst_PdfDocument::pagesBreakBetweenBlocks_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("paper");
    // What a page after the first begins with: a block's first line.
    QTest::addColumn<QString>("pageStart");
    // Matches a term's numbered line, such as "3. word12", but not a fact, such as "meaning 2 of
    // word 12". A page that begins with a fact was broken inside a term.
    const QString term = u"^[0-9]+\\. word[0-9]+$"_s;
    // A question, the restart line before one, the key, or a further page of the key.
    const QString question = u"^(#[0-9]+\\. |\\*\\*XX Finished All Terms|ANSWER KEY:$|[0-9]+\\. [A-E]$)"_s;
    QTest::addRow("long study sheet on A4") << u"long study sheet"_s << int(QPageSize::A4) << term;
    QTest::addRow("long study sheet on Letter") << u"long study sheet"_s << int(QPageSize::Letter) << term;
    QTest::addRow("long test on A4") << u"long test"_s << int(QPageSize::A4) << question;
    QTest::addRow("long test on Letter") << u"long test"_s << int(QPageSize::Letter) << question;
}

// Long lines wrap inside the margins with nothing lost, and a page breaks between terms or
// questions, never inside one.
void tst_PdfDocument::pagesBreakBetweenBlocks()
{
    QFETCH(QString, document);
    QFETCH(int, paper);
    QFETCH(QString, pageStart);
    const DocumentLines lines = documentNamed(document);
    const QString path = written(lines, QPageSize::PageSizeId(paper));
    QVERIFY(!path.isEmpty());

    const QList<QStringList> pages = PdfText::pages(path);
    // Three pages give at least two page breaks to look at.
    QVERIFY(pages.size() >= 3);
    const QStringList read = PdfText::allLines(pages);
    const QStringList text = PdfText::lines(lines.text());
    // Wrapping moves line ends but may not lose, double or reorder a word.
    QCOMPARE(words(read), words(text));
    // The long facts took more than one line each.
    QVERIFY(read.size() > text.size());

    const QRegularExpression start(pageStart);
    // Starts with the second page, as the pattern describes only what may follow a page break.
    for (qsizetype p = 1; p < pages.size(); ++p)
        QVERIFY2(start.match(pages[p].first()).hasMatch(), qPrintable(u"page %1 begins with %2"_s.arg(p + 1).arg(pages[p].first())));

    // The offending word itself is returned, so that it can serve as the message of the failure.
    const QString outside = wordOutsideTheMargins(path);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
}

// A fact longer than a row with no blank in it (a hand-written file may hold a million letters)
// is broken across rows with every character kept, in order, and inside the margins.
void tst_PdfDocument::runWithoutBlanksWrapsWhole()
{
    TermDatabase db;
    db.DatabaseDescription = u"Long runs"_s;
    // 10 digits 500 times, 5000 in all, so the run fills many rows. The words around it make it
    // start in the middle of a row and let text follow its end.
    const QString run = QString(u"0123456789"_s).repeated(500);
    TermFixtures::addTerm(db, u"digits"_s, u"Numbers"_s, {u"starts with words, then "_s + run + u" and words after"_s});
    TermFixtures::addTerm(db, u"next"_s, u"Numbers"_s, {u"an ordinary fact"_s});
    const DocumentLines lines = studySheet(db);
    const QString path = written(lines, QPageSize::A4);
    QVERIFY(!path.isEmpty());

    // A break inside the run reads back as a line end that the text file does not have, so white
    // space is dropped on both sides. The other characters still have to agree in number and
    // order.
    const auto withoutBlanks = [](QString text) { return text.remove(QRegularExpression(u"\\s"_s)); };
    const QString read = withoutBlanks(PdfText::allLines(PdfText::pages(path)).join(QString()));
    QCOMPARE(read, withoutBlanks(PdfText::lines(lines.text()).join(QString())));
    // The comparison above would also hold if both sides lacked the run, so it is looked for by
    // itself.
    QVERIFY(read.contains(run));
    const QString outside = wordOutsideTheMargins(path);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
}

// Sizes are whole millimetres: Letter is 215.9 by 279.4 mm and comes as 216 by 279. Legal has the
// same width, so the width alone cannot decide, and 0 by 0 has to lead to A4 as well.
void tst_PdfDocument::paperOfTheLocale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("paper");
    QTest::addRow("Letter") << 216 << 279 << int(QPageSize::Letter);
    QTest::addRow("A4") << 210 << 297 << int(QPageSize::A4);
    QTest::addRow("Legal is printed on A4") << 216 << 356 << int(QPageSize::A4);
    QTest::addRow("no paper known") << 0 << 0 << int(QPageSize::A4);
}

void tst_PdfDocument::paperOfTheLocale()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, paper);
    QCOMPARE(int(PdfDocument::pageSizeFor(width, height).id()), paper);
}

// Only the last dot of the name itself starts an extension. "my.words.txt" becomes "my.words.pdf",
// while ".words", whose one dot comes first, is kept whole and gets ".pdf" added; dots in the
// folder do not count.
void tst_PdfDocument::pdfGoesBesideTheTextFile_data()
{
    QTest::addColumn<QString>("textPath");
    QTest::addColumn<QString>("pdfPath");
    QTest::addRow("study file") << u"/home/me/STUDY_3.TXT"_s << u"/home/me/STUDY_3.pdf"_s;
    QTest::addRow("dots in the folder, none in the name") << u"/a.b/TEST_1"_s << u"/a.b/TEST_1.pdf"_s;
    QTest::addRow("several dots") << u"/x/my.words.txt"_s << u"/x/my.words.pdf"_s;
    QTest::addRow("a name that only begins with a dot") << u"/x/.words"_s << u"/x/.words.pdf"_s;
}

void tst_PdfDocument::pdfGoesBesideTheTextFile()
{
    QFETCH(QString, textPath);
    QFETCH(QString, pdfPath);
    QCOMPARE(DocumentFile::pdfPathBeside(textPath), pdfPath);
    QVERIFY(DocumentFile::isPdfPath(pdfPath));
    QVERIFY(!DocumentFile::isPdfPath(textPath));
}

QTEST_MAIN(tst_PdfDocument)
#include "tst_pdfdocument.moc"
