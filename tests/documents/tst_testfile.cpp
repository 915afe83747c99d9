/*
 * Tests the generator of printed multiple-choice tests and its answer key. Files made from
 * written-out random numbers are compared with fixtures; the larger tests use seeded random
 * sources, read the file back with readBack() and check questions and key letters against the
 * database. readBack() checks the layout on the way, and wrongKeyReason() and
 * unprintedLetterReason() give an empty string for a sound question or else the text of the
 * failure. Smaller tests cover the size typed in, the start folder and the choice of a file name.
 */
#include "core/documents/testfile.h"
#include "core/documents/testfilegenerator.h"

#include "fakefolders.h"

#include "core/database/termdatabase.h"
#include "core/database/textcodec.h"
#include "core/platform/systemrandom.h"
#include "quiz/quizfixture.h"
#include "core/quiz/statementtext.h"
#include "support/scriptedrandom.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

using QuizFixture::database;
using QuizFixture::term;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
// Tuesday, March 04, 1997 09:05 PM.
const QDateTime Generated(QDate(1997, 3, 4), QTime(21, 5));

// Raw bytes, because the extra carriage returns and the encoding are part of what is compared. A
// fixture that cannot be opened warns and counts as empty.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(VOCABRIX_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Six terms over three classes: a term of five facts, a shared fact, a term without facts, a
// tagged fact in each subcategory and a character beyond ASCII that Windows-1252 holds.
TermDatabase cells()
{
    // The order of the terms matters to the fixtures and to
    // charactersOutsideWindows1252GiveUtf8(), which renames entry 6. "needs no energy" belongs to
    // both osmosis and xylem, so it is true for either and must not serve as a false statement
    // about them.
    TermDatabase db = database(
        {
            term(u"osmosis"_s, u"Cells"_s,
                 {u"moves water across a membrane"_s, u"needs no energy"_s, u";F; follows a gradient"_s,
                  u"happens in roots"_s, u"is passive"_s}),
            term(u"mitosis"_s, u"Cells"_s, {u"splits one nucleus in two"_s, u"ends in two cells"_s}),
            term(u"enzyme"_s, u"Proteins"_s, {u"speeds up a reaction"_s, u";O; from Greek zyme"_s}),
            term(u"xylem"_s, u"Plants"_s, {u"carries water up"_s, u"is dead tissue"_s, u"needs no energy"_s}),
            term(u"nucleus"_s, u"Cells"_s, {}),
            term(u"caf\u00e9 plant"_s, u"Plants"_s, {u"gives coffee \u2014 and shade"_s}),
        },
        {{u"Function"_s, u'F'}, {u"Origin"_s, u'O'}});
    db.DatabaseDescription = u"Cells and plants"_s;
    db.DatabaseFileName = u"CELLS.DTB"_s;
    return db;
}

// The same written-out numbers over and over, enough for every draw of a small test.
ScriptedRandom scriptedCycle()
{
    // Fifteen numbers 400 times make 6000 draws. goldenFiles() checks that they were not used up,
    // since a fixture can be met only while each draw comes from this list.
    const QList<double> cycle{0.62, 0.17, 0.93, 0.41, 0.78, 0.05, 0.55, 0.29, 0.86, 0.34, 0.71, 0.12, 0.48, 0.99, 0.23};
    ScriptedRandom random;
    for (int round = 0; round < 400; ++round) {
        for (double value : cycle)
            random.push(value);
    }
    return random;
}

// Takes the size as typed text and passes it through clampSize() with the number of terms, so "50"
// over six terms becomes 6 unless the test is exhaustive. A distribution of 0 asks for negative
// questions, 20 for positive ones, and the default of 10 lies halfway.
TestFile::Options testOptions(const TermDatabase &db, const QString &typedSize, bool exhaustive, int distribution = 10)
{
    TestFile::Options options;
    options.statements.exhaustive = exhaustive;
    options.statements.distribution = distribution;
    options.size = TestFile::clampSize(typedSize, db.TermCount, exhaustive);
    return options;
}

// A test file read back: the layout is checked while reading, the questions are kept.
struct Question
{
    // As printed; readBack() accepts it only if the questions count 1, 2, 3 and on without a gap.
    int number = 0;
    QString term;
    bool negative = false;
    // Without letter and indent; the statement at index k was printed under the letter 'A' + k.
    QStringList statements;
    // The fifth answer of a question of four statements or fewer, else empty.
    QString fifth;
    // Filled in at the end, when the key below the questions is read.
    QChar key;
};

struct ReadBack
{
    QString size;
    QString mode;
    QList<Question> questions;
    // The numbers of the questions that start the order again.
    QList<int> restartsBefore;
};

const QString RestartLine = u"**XX Finished All Terms--Starting Again XX**"_s;
const QString TruePrefix = u"Which is/are DEFINITELY TRUE concerning "_s;
const QString FalsePrefix = u"What is FALSE concerning "_s;

// The two leading blanks belong to the caption, because the caller cuts the line right behind
// "E.". The pattern allows the letters A to D, the first never being D nor the second A.
bool isFifthAnswer(const QString &caption)
{
    static const QRegularExpression both(u"^  BOTH [ABC] and [BCD]$"_s);
    return caption == u"  NONE of the above"_s || caption == u"  ALL of the above"_s || both.match(caption).hasMatch();
}

// An empty ReadBack, after a warning that names the line, when a line is out of place.
ReadBack readBack(const QByteArray &bytes)
{
    ReadBack result;
    // A line ending in CR CR LF keeps one CR at the end of its piece, which tells the two kinds of
    // line end apart below.
    QStringList lines = TextCodec::decode(bytes).text.split(u"\r\n"_s);
    if (lines.isEmpty() || !lines.last().isEmpty()) {
        qWarning("the file does not end with CR LF");
        return {};
    }
    lines.removeLast();
    const int modeLine = 7;
    // The first key line, two below the heading. Without a heading indexOf() gives -1 and this
    // becomes 1, which the loop takes as "no key found" and then expects the extra CR up to the
    // end.
    const int keyStart = int(lines.indexOf(u"ANSWER KEY:\r"_s)) + 2;
    for (int i = 0; i < lines.size(); ++i) {
        // The mode line and the lines of the key end in a plain CR LF, the others carry the extra
        // CR. It is checked and cut off here, so the code below sees the bare text.
        const bool extraCr = i != modeLine && (keyStart < 2 || i < keyStart);
        if (lines[i].endsWith(u'\r') != extraCr) {
            qWarning("line %d: extra CR %s", i + 1, extraCr ? "missing" : "not expected");
            return {};
        }
        if (extraCr)
            lines[i].chop(1);
    }
    // Holds `lines` by reference; value() gives an empty string for an index past the end, so a
    // file cut short ends in a warning and not in a crash.
    const auto fail = [&lines](int i, const char *what) {
        qWarning("line %d (%s): %s", i + 1, qPrintable(lines.value(i)), what);
        return ReadBack();
    };
    const QStringList header{u""_s, u"** Vocabrix Automatic Quiz Generation **"_s, u""_s};
    if (lines.mid(0, 3) != header || !lines.value(3).startsWith(u"Generated From:  \t"_s)
        || !lines.value(4).startsWith(u"File Description:  \t"_s) || !lines.value(5).startsWith(u"Time Generated:  \t"_s))
        return fail(0, "header");
    static const QRegularExpression sizeLine(u"^Size:  \t\t\t([0-9]+)  Questions$"_s);
    const QRegularExpressionMatch size = sizeLine.match(lines.value(6));
    if (!size.hasMatch() || !lines.value(7).startsWith(u"Mode:  \t\t\t"_s) || lines.value(8) != QString(60, u'=')
        || lines.value(9) != QString())
        return fail(6, "size, mode or rule");
    result.size = size.captured(1);
    result.mode = lines[7].mid(10);

    // The pattern is greedy up to the last question mark, so a term may contain one itself.
    static const QRegularExpression questionLine(u"^ #([0-9]+)\\.\t(.*)\\?$"_s);
    static const QRegularExpression statementLine(u"^    ([A-E])\\.  (.*)$"_s);
    int i = 10;
    while (i < lines.size() && lines[i].isEmpty() && lines.value(i + 1) != u"ANSWER KEY:"_s) {
        // A restart block is three lines: blank, notice, blank. It belongs to the question that
        // follows, whose number is one more than the count of questions read so far.
        if (lines.value(i + 1) == RestartLine) {
            if (lines.value(i + 2) != QString())
                return fail(i + 2, "restart block");
            result.restartsBefore.append(int(result.questions.size()) + 1);
            i += 3;
            continue;
        }
        const QRegularExpressionMatch match = questionLine.match(lines.value(i + 1));
        if (!match.hasMatch())
            return fail(i + 1, "question line");
        Question question;
        question.number = match.captured(1).toInt();
        QString asked = match.captured(2);
        question.negative = asked.startsWith(FalsePrefix);
        if (!question.negative && !asked.startsWith(TruePrefix))
            return fail(i + 1, "question text");
        question.term = asked.mid((question.negative ? FalsePrefix : TruePrefix).size());
        i += 2;
        while (i < lines.size()) {
            const QRegularExpressionMatch statement = statementLine.match(lines[i]);
            if (!statement.hasMatch())
                break;
            const QChar letter = statement.captured(1)[0];
            // E is ambiguous: it can be the fifth statement or the fixed last answer. With four
            // statements or fewer and one of the known captions it is the last answer, which may
            // follow B directly when two statements were printed.
            if (letter == u'E' && question.statements.size() <= 4 && isFifthAnswer(lines[i].mid(6))) {
                question.fifth = lines[i].mid(6);
                ++i;
                break;
            }
            if (letter != QLatin1Char(char('A' + question.statements.size())))
                return fail(i, "statement letter");
            question.statements.append(statement.captured(2));
            ++i;
        }
        // Five statements use up the letters A to E; with fewer there must be a last answer.
        if (question.statements.size() < 5 && question.fifth.isEmpty())
            return fail(i, "no fifth answer after four statements");
        result.questions.append(question);
    }
    if (lines.mid(i, 3) != QStringList{u""_s, u"ANSWER KEY:"_s, u""_s})
        return fail(i, "answer key heading");
    i += 3;
    static const QRegularExpression keyLine(u"^([0-9]+)\\.  \t([A-E])$"_s);
    // Question q must be numbered q + 1 both where it is asked and in the key, so the two lists
    // have to be equally long and in the same order.
    for (int q = 0; q < result.questions.size(); ++q, ++i) {
        const QRegularExpressionMatch key = keyLine.match(lines.value(i));
        if (!key.hasMatch() || key.captured(1).toInt() != q + 1 || result.questions[q].number != q + 1)
            return fail(i, "key line");
        result.questions[q].key = key.captured(2)[0];
    }
    if (i != lines.size())
        return fail(i, "lines after the key");
    return result;
}

// Gives a record's facts in order. The tail holds the third fact and those after it, joined by
// backslashes. Cutting to factCount() drops the empty Fact1 or Fact2 of a term with fewer than two
// facts.
QStringList factsOf(const TermRecord &record)
{
    QStringList facts{record.Fact1, record.Fact2};
    if (!record.FactTail.isEmpty())
        facts += record.FactTail.split(u'\\');
    return facts.mid(0, record.factCount());
}

// Empty when the key names the answer that holds: the true statements (the asked term's own
// facts), or the false ones of "What is FALSE".
QString wrongKeyReason(const Question &question, const QSet<QString> &own)
{
    // Letters of the statements that answer the question. For a positive one these are the asked
    // term's own facts, for a negative one the others: if B alone is an own fact among four, "What
    // is FALSE" gives "ACD".
    QString named;
    for (int k = 0; k < question.statements.size(); ++k) {
        if (own.contains(question.statements[k]) != question.negative)
            named.append(QLatin1Char(char('A' + k)));
    }
    QString expected;
    // A letter from A to D, or E beside five statements, stands for that single statement, so
    // exactly that one may hold.
    if (question.key != u'E' || question.statements.size() == 5) {
        expected = question.key;
    } else if (question.fifth == u"  NONE of the above"_s) {
        expected.clear();
    } else if (question.fifth == u"  ALL of the above"_s && !question.negative) {
        expected = u"ABCD"_s.left(question.statements.size());
    } else if (question.fifth.startsWith(u"  BOTH "_s) && !question.negative) {
        // In "  BOTH A and C" the first letter stands at index 7 and the second at the end, which
        // gives "AC".
        expected = question.fifth.mid(7, 1) + question.fifth.right(1);
    } else {
        // Reached when E has no caption, or when "ALL" or "BOTH" is the key of a negative
        // question; neither counts as a right answer.
        return u"key E names \"%1\""_s.arg(question.fifth);
    }
    if (named == expected)
        return {};
    return u"key %1 (fifth answer \"%2\") names \"%3\", \"%4\" hold"_s.arg(question.key).arg(question.fifth, expected,
                                                                                              named);
}

// Empty when the fifth answer names only letters that are printed, and "ALL" more than one.
QString unprintedLetterReason(const Question &question)
{
    const qsizetype printed = question.statements.size();
    if (question.fifth == u"  ALL of the above"_s && printed < 2)
        return u"\"ALL of the above\" beside %1 statements"_s.arg(printed);
    // "BOTH B and D" beside three statements is caught: D minus A is 3, and the letters printed
    // are those at 0 to 2.
    if (question.fifth.startsWith(u"  BOTH "_s) && question.fifth.back().unicode() - u'A' >= printed)
        return u"\"%1\" beside %2 statements"_s.arg(question.fifth).arg(printed);
    return {};
}

// Fifty terms in five classes with 0 to 7 facts, every third one tagged; some facts are shared
// between terms, and the term names are prefixes of each other ("term 1", "term 12").
TermDatabase fiftyTerms()
{
    QList<TermRecord> terms;
    for (int t = 1; t <= 50; ++t) {
        QStringList facts;
        // t % 8 gives the count: term 8 gets no facts here, term 15 gets seven. Facts 3 and 6 are
        // tagged, with F in odd terms and O in even ones.
        for (int f = 1; f <= t % 8; ++f) {
            QString fact = u"fact %1 of term %2"_s.arg(f).arg(t);
            if (f % 3 == 0)
                fact.prepend(t % 2 ? u";F; "_s : u";O; "_s);
            facts.append(fact);
        }
        // Adds one fact to terms 6, 12 and on to 48. Term 24 has no other, and term 30 comes to
        // seven, still the most there is.
        if (t % 6 == 0)
            facts.append(u"shared by every sixth term"_s);
        terms.append(term(u"term %1"_s.arg(t), u"Class %1"_s.arg(t % 5), facts));
    }
    return database(terms, {{u"Function"_s, u'F'}, {u"Origin"_s, u'O'}});
}

// Twelve terms of one class, "word b" to "word m", with `facts` facts each.
TermDatabase twelveWords(int facts)
{
    QList<TermRecord> terms;
    for (int t = 1; t <= 12; ++t) {
        QStringList meanings;
        for (int f = 1; f <= facts; ++f)
            meanings.append(u"meaning %1 of word %2"_s.arg(f).arg(t));
        terms.append(term(u"word %1"_s.arg(QChar(u'a' + t)), u"Words"_s, meanings));
    }
    return database(terms);
}

// A word list as an import gives it: `count` terms of one fact each, in two classes.
TermDatabase wordList(int count)
{
    QList<TermRecord> terms;
    for (int t = 0; t < count; ++t) {
        // Two letters number the words in base 26: t = 27 gives "word bb", and the names stay
        // different up to 676 words.
        const QString name = u"word %1%2"_s.arg(QChar(u'a' + t / 26)).arg(QChar(u'a' + t % 26));
        terms.append(term(name, t % 2 ? u"Animals"_s : u"Birds"_s, {u"what "_s + name + u" means"_s}));
    }
    return database(terms);
}

}

class tst_TestFile : public QObject
{
    Q_OBJECT

private slots:
    void goldenFiles_data();
    void goldenFiles();
    void keyNamesWhatIsTrue_data();
    void keyNamesWhatIsTrue();
    void passesOverTheOrder_data();
    void passesOverTheOrder();
    void oneFactDatabases_data();
    void oneFactDatabases();
    void progressCountsQuestions();
    void seededSourceGivesTheSameFile();
    void charactersOutsideWindows1252GiveUtf8();
    void classesWithoutTermsGiveAnEmptyTest();
    void clampSize_data();
    void clampSize();
    void startPath_data();
    void startPath();
    void chooseLocation_data();
    void chooseLocation();
};

void tst_TestFile::goldenFiles_data()
{
    QTest::addColumn<QString>("typedSize");
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("distribution");
    QTest::addColumn<QString>("fixture");
    QTest::addRow("one question per term, size cut to the terms")
        << u"50"_s << false << 10 << u"test-one-per-term.txt"_s;
    QTest::addRow("exhaustive, all negative, the order starts again")
        << u"14"_s << true << 0 << u"test-exhaustive.txt"_s;
}

void tst_TestFile::goldenFiles()
{
    QFETCH(QString, typedSize);
    QFETCH(bool, exhaustive);
    QFETCH(int, distribution);
    QFETCH(QString, fixture);
    const TermDatabase db = cells();
    ScriptedRandom random = scriptedCycle();
    const TestFile::Document document =
        TestFile::generate(db, testOptions(db, typedSize, exhaustive, distribution), random, Generated, English);
    QCOMPARE(document.bytes(), golden(fixture));
    // The source must not run dry nor be reseeded, or the bytes would depend on more than the
    // written-out list.
    QVERIFY(!random.exhausted());
    QCOMPARE(random.reseeds(), 0);
}

void tst_TestFile::keyNamesWhatIsTrue_data()
{
    // Each row has its own fixed seed, so a failure comes back at every run and changing one row
    // leaves the others as they are.
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("distribution");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("combination");
    QTest::addColumn<bool>("functionFilter");
    QTest::addRow("one question per term") << 1u << false << 10 << 50 << QStringList() << false;
    QTest::addRow("exhaustive, half negative") << 2u << true << 10 << 300 << QStringList() << false;
    QTest::addRow("exhaustive, all negative") << 3u << true << 0 << 300 << QStringList() << false;
    QTest::addRow("exhaustive, all positive") << 4u << true << 20 << 300 << QStringList() << false;
    QTest::addRow("a combination of two classes") << 5u << true << 10 << 200
                                                  << QStringList{u"Class 1"_s, u"Class 3"_s} << false;
    QTest::addRow("only the Function subcategory") << 6u << true << 10 << 200 << QStringList() << true;
}

// Reads the file back and checks every key letter against the database alone: true statements
// are the asked term's facts, false ones are not, and the key names the answer that holds.
void tst_TestFile::keyNamesWhatIsTrue()
{
    QFETCH(quint32, seed);
    QFETCH(bool, exhaustive);
    QFETCH(int, distribution);
    QFETCH(int, size);
    QFETCH(QStringList, combination);
    QFETCH(bool, functionFilter);

    const TermDatabase db = fiftyTerms();
    TestFile::Options options;
    options.size = size;
    options.statements.exhaustive = exhaustive;
    options.statements.distribution = distribution;
    if (!combination.isEmpty()) {
        options.classChoice = ClassChoice::combination();
        options.combination = combination;
    }
    if (functionFilter) {
        options.statements.allCategories = false;
        // Index 0 is "Function", the first entry of the table in fiftyTerms().
        options.statements.subcategoryChecked[0] = true;
    }
    SystemRandom random(seed);
    const TestFile::Document document = TestFile::generate(db, options, random, Generated, English);
    const ReadBack file = readBack(document.bytes());
    QCOMPARE(file.questions.size(), size);
    QCOMPARE(file.size, QString::number(size));
    QCOMPARE(file.mode, exhaustive ? u"Exhausive"_s : u"1 Question Per term"_s);

    // TermTable counts from 1. Facts are kept in the form StatementText() gives them, with a label
    // such as "Function:  " in place of the tag, so that printed statements can be looked up
    // directly.
    QHash<QString, int> positions;
    QSet<QString> allStatements;
    for (int t = 1; t <= db.TermCount; ++t) {
        positions.insert(db.TermTable[t].Term, t);
        for (const QString &fact : factsOf(db.TermTable[t]))
            allStatements.insert(StatementText(fact, db, options.statements));
    }
    // Without the filter every fact is usable, so the facts left of the term being asked follow
    // from the true statements of its questions.
    const bool trackFacts = exhaustive && !functionFilter;
    // Follows how many facts of the asked term are still unused. With six facts and a question
    // showing two of them, four are left and the next may be negative; one more true statement
    // leaves three, and then it may not.
    int factsLeft = 0;
    int negatives = 0;
    int negativeAllowed = 0;
    for (const Question &question : file.questions) {
        const QString where = u"question %1 about %2"_s.arg(question.number).arg(question.term);
        QVERIFY2(positions.contains(question.term), qPrintable(where));
        const TermRecord &asked = db.TermTable[positions[question.term]];
        if (!combination.isEmpty())
            QVERIFY2(combination.contains(asked.Class), qPrintable(where));
        QSet<QString> own;
        for (const QString &fact : factsOf(asked))
            own.insert(StatementText(fact, db, options.statements));

        int trueCount = 0;
        for (int k = 0; k < question.statements.size(); ++k) {
            const QString &statement = question.statements[k];
            QVERIFY2(allStatements.contains(statement), qPrintable(where + u": "_s + statement));
            QCOMPARE(question.statements.count(statement), 1);
            const bool isTrue = own.contains(statement);
            trueCount += isTrue ? 1 : 0;
            if (!isTrue) {
                // A false statement must not name the asked term. Names are prefixes of each
                // other, so under "term 1" this also bars "fact 2 of term 12".
                QVERIFY2(!statement.contains(asked.Term), qPrintable(where + u": "_s + statement));
                if (functionFilter)
                    QVERIFY2(statement.startsWith(u"Function:  "_s), qPrintable(where + u": "_s + statement));
            }
        }
        if (trackFacts) {
            // While facts are left the term may not change. The previous question is at number -
            // 2, as numbers start at 1 and the list at 0; the first question cannot get there
            // because factsLeft starts at 0.
            const bool newTerm = factsLeft <= 0;
            if (newTerm)
                factsLeft = int(factsOf(asked).size());
            else
                QVERIFY2(question.term == file.questions[question.number - 2].term, qPrintable(where));
            if (question.negative)
                QVERIFY2(factsLeft >= 4, qPrintable(where));
            // Counts the questions that could have been negative. The check after the loop asks
            // for 8 in 10 of them, well under the 20 in 21 to be expected, to leave room for
            // chance.
            negativeAllowed += factsLeft >= 4 ? 1 : 0;
            factsLeft -= trueCount;
        }
        negatives += question.negative ? 1 : 0;
        if (distribution == 20)
            QVERIFY2(!question.negative, qPrintable(where));

        const QString wrongKey = wrongKeyReason(question, own);
        QVERIFY2(wrongKey.isEmpty(), qPrintable(where + u": "_s + wrongKey));
        const QString unprinted = unprintedLetterReason(question);
        QVERIFY2(unprinted.isEmpty(), qPrintable(where + u": "_s + unprinted));
    }
    // At 0 a question about a term of four facts or more is negative 20 times in 21.
    if (distribution == 0 && trackFacts)
        QVERIFY2(negatives * 10 >= negativeAllowed * 8, qPrintable(u"%1 of %2"_s.arg(negatives).arg(negativeAllowed)));
}

void tst_TestFile::passesOverTheOrder_data()
{
    QTest::addColumn<int>("facts");
    QTest::addColumn<QString>("typedSize");
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("mode");
    // Without "Exhaustive Quizzing" a size above the terms is cut to them, each asked once.
    QTest::addRow("one question per term") << 2 << u"50"_s << false << 12 << u"1 Question Per term"_s;
    // With it a term is asked until its fact is used (a question of no true statement uses
    // none), then the next; after the twelfth the order starts again behind the restart block.
    QTest::addRow("exhaustive, the same order again") << 1 << u"40"_s << true << 40 << u"Exhausive"_s;
}

void tst_TestFile::passesOverTheOrder()
{
    QFETCH(int, facts);
    QFETCH(QString, typedSize);
    QFETCH(bool, exhaustive);
    QFETCH(int, size);
    QFETCH(QString, mode);
    const TermDatabase db = twelveWords(facts);
    // Seeded with the size, 12 or 40, so each row repeats exactly.
    SystemRandom random(static_cast<quint32>(size));
    const ReadBack file =
        readBack(TestFile::generate(db, testOptions(db, typedSize, exhaustive), random, Generated, English).bytes());
    QCOMPARE(file.size, QString::number(size));
    QCOMPARE(file.mode, mode);
    QCOMPARE(file.questions.size(), size);
    QCOMPARE(file.restartsBefore.isEmpty(), !exhaustive);

    // The terms of each pass in the order they were first asked.
    QList<QStringList> passes{{}};
    for (const Question &question : file.questions) {
        if (file.restartsBefore.contains(question.number))
            passes.append(QStringList());
        QStringList &pass = passes.last();
        // A term may fill several questions in a row and counts once. Coming back later in the
        // same pass is an error.
        if (pass.isEmpty() || pass.last() != question.term) {
            QVERIFY2(!pass.contains(question.term), qPrintable(question.term));
            pass.append(question.term);
        }
    }
    // The first pass has all twelve words; the last may be broken off, so each pass is compared
    // with the start of the first one, cut to its own length.
    QCOMPARE(passes.first().size(), 12);
    for (const QStringList &pass : passes)
        QCOMPARE(pass, passes.first().mid(0, pass.size()));
}

void tst_TestFile::oneFactDatabases_data()
{
    QTest::addColumn<int>("terms");
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("size");
    // The boxes of one test; a question can have four statements only with four other facts.
    QTest::addColumn<int>("notices");
    QTest::addColumn<bool>("evenKey");
    QTest::addRow("44 terms, one question each") << 44 << false << 44 << 0 << true;
    QTest::addRow("12 terms, exhaustive, 40 questions") << 12 << true << 40 << 0 << true;
    // Two other facts: each question has all of them, and both boxes say it is short.
    QTest::addRow("3 terms") << 3 << false << 3 << 6 << false;
}

// A database of one fact a term gives a question as many statements as it can, up to four or
// five, every fifth answer names printed letters only, and the key is right and spread over
// the letters.
void tst_TestFile::oneFactDatabases()
{
    QFETCH(int, terms);
    QFETCH(bool, exhaustive);
    QFETCH(int, size);
    QFETCH(int, notices);
    QFETCH(bool, evenKey);

    const TermDatabase db = wordList(terms);
    const TestFile::Options options = testOptions(db, QString::number(size), exhaustive);
    QHash<QChar, int> keys;
    int questions = 0;
    // A hundred seeds, because the spread of the key letters shows only over many questions: 4400
    // in the first row.
    for (quint32 seed = 1; seed <= 100; ++seed) {
        SystemRandom random(seed);
        const TestFile::Document document = TestFile::generate(db, options, random, Generated, English);
        QCOMPARE(document.notices.size(), notices);
        const ReadBack file = readBack(document.bytes());
        QCOMPARE(file.questions.size(), size);
        for (const Question &question : file.questions) {
            const QString where = u"seed %1, question %2 about %3"_s.arg(seed).arg(question.number).arg(question.term);
            const TermRecord *asked = nullptr;
            for (int t = 1; t <= db.TermCount && !asked; ++t) {
                if (db.TermTable[t].Term == question.term)
                    asked = &db.TermTable[t];
            }
            QVERIFY2(asked, qPrintable(where));
            const QSet<QString> own{asked->Fact1};
            const bool ownShown = question.statements.contains(asked->Fact1);
            // The other terms give terms - 1 false statements, and the own fact makes one more if
            // shown. With three terms that is 2 or 3; with twelve the floor is 4.
            QVERIFY2(question.statements.size() >= qMin(4, terms - 1 + (ownShown ? 1 : 0)), qPrintable(where));
            const QString unprinted = unprintedLetterReason(question);
            QVERIFY2(unprinted.isEmpty(), qPrintable(where + u": "_s + unprinted));
            const QString wrongKey = wrongKeyReason(question, own);
            QVERIFY2(wrongKey.isEmpty(), qPrintable(where + u": "_s + wrongKey));
            ++keys[question.key];
            ++questions;
        }
    }
    if (evenKey) {
        // No letter may be the key of more than three questions in ten; five letters used evenly
        // would have two in ten each.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            QVERIFY2(it.value() * 10 <= questions * 3, qPrintable(u"%1 is the key of %2 of %3"_s.arg(it.key()).arg(it.value()).arg(questions)));
    }
}

void tst_TestFile::progressCountsQuestions()
{
    const TermDatabase db = cells();
    ScriptedRandom random = scriptedCycle();
    // Exhaustive, so nine questions over six terms are allowed and RemainingCount starts at nine,
    // not six.
    TestFileGenerator generator(db, testOptions(db, u"9"_s, true), random);
    QCOMPARE(generator.availableCount(), 6);
    QCOMPARE(generator.size(), 9);
    QCOMPARE(generator.state().QuestionNumber, 0);
    QCOMPARE(generator.state().RemainingCount, 9);
    for (int q = 1; q <= 9; ++q) {
        QVERIFY(generator.nextQuestion());
        QCOMPARE(generator.state().QuestionNumber, q);
        QCOMPARE(generator.state().RemainingCount, 9 - q);
        const QString &asked = db.TermTable[generator.state().QuizTerm].Term;
        QVERIFY(generator.currentQuestion().questionLine.endsWith(u" concerning "_s + asked + u'?'));
        QCOMPARE(generator.AnswerKey().size(), q);
        QCOMPARE(generator.AnswerKey().last(), generator.currentQuestion().CorrectChoice);
    }
    // A call past the end returns false and leaves the question number at 9, and finish() still
    // writes nine questions.
    QVERIFY(!generator.nextQuestion());
    QCOMPARE(generator.state().QuestionNumber, 9);
    QCOMPARE(readBack(generator.finish(Generated, English)).questions.size(), 9);
}

void tst_TestFile::seededSourceGivesTheSameFile()
{
    const TermDatabase db = fiftyTerms();
    const TestFile::Options options = testOptions(db, u"60"_s, true);
    // Each file gets a source of its own, since generate() draws from it and a second file from
    // the same one would go on from there. Time and locale are fixed, which leaves the seed as the
    // one difference.
    SystemRandom first(42);
    SystemRandom second(42);
    SystemRandom other(43);
    const QByteArray bytes = TestFile::generate(db, options, first, Generated, English).bytes();
    QCOMPARE(TestFile::generate(db, options, second, Generated, English).bytes(), bytes);
    QVERIFY(TestFile::generate(db, options, other, Generated, English).bytes() != bytes);
}

void tst_TestFile::charactersOutsideWindows1252GiveUtf8()
{
    TermDatabase db = cells();
    // Entry 6 was the term with the accented letter. Six questions over six terms ask each term
    // once, so the new name is sure to be printed.
    db.TermTable[6].Term = u"\u03a9mega"_s;
    ScriptedRandom random = scriptedCycle();
    const QByteArray bytes = TestFile::generate(db, testOptions(db, u"6"_s, false), random, Generated, English).bytes();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\r\r\n** Vocabrix Automatic Quiz Generation **\r\r\n"));
    QVERIFY(bytes.contains("concerning \xCE\xA9mega?\r\r\n"));
    QVERIFY(bytes.contains("gives coffee \xE2\x80\x94 and shade"));
}

void tst_TestFile::classesWithoutTermsGiveAnEmptyTest()
{
    const TermDatabase db = cells();
    TestFile::Options options = testOptions(db, u"5"_s, true);
    // A combination with no class named fits no term.
    options.classChoice = ClassChoice::combination();
    ScriptedRandom random;
    TestFileGenerator generator(db, options, random);
    QCOMPARE(generator.availableCount(), 0);
    QVERIFY(!generator.nextQuestion());
    const ReadBack file = readBack(generator.finish(Generated, English));
    // "0" also shows that readBack() accepted the layout; a failed read gives an empty size.
    QCOMPARE(file.size, u"0"_s);
    QVERIFY(file.questions.isEmpty());
}

void tst_TestFile::clampSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<int>("size");
    QTest::addRow("as typed") << u"7"_s << 12 << false << 7;
    QTest::addRow("0 becomes 1") << u"0"_s << 12 << false << 1;
    QTest::addRow("empty becomes 1") << QString() << 12 << true << 1;
    QTest::addRow("above the terms is cut to them") << u"50"_s << 12 << false << 12;
    QTest::addRow("exhaustive may exceed the terms") << u"50"_s << 12 << true << 50;
    QTest::addRow("1000 is taken as typed") << u"1000"_s << 12 << true << 1000;
    QTest::addRow("exhaustive is cut to the key's room") << u"2001"_s << 12 << true << 2000;
    // A number too big for the integer type must end at the upper limit of 2000, not turn into 0
    // and then 1.
    QTest::addRow("more digits than a number holds") << u"99999999999999999999999"_s << 12 << true << 2000;
    QTest::addRow("absolute value") << u"-30"_s << 12 << true << 30;
}

void tst_TestFile::clampSize()
{
    QFETCH(QString, typed);
    QFETCH(int, available);
    QFETCH(bool, exhaustive);
    QFETCH(int, size);
    QCOMPARE(TestFile::clampSize(typed, available, exhaustive), size);
}

void tst_TestFile::startPath_data()
{
    QTest::addColumn<QString>("lastFilePath");
    QTest::addColumn<QString>("mostRecent");
    QTest::addColumn<QString>("path");
    QTest::addRow("the last path named") << u"/bio/CELLS.DTB"_s << u"/old/a.dtb"_s << u"/bio/CELLS.DTB"_s;
    QTest::addRow("else the most recent file") << QString() << u"/old/a.dtb"_s << u"/old/a.dtb"_s;
    // The folder comes back with a slash at its end, so the part behind the last slash, where the
    // other paths have a file name, is empty.
    QTest::addRow("else the program's folder") << QString() << QString() << u"/home/me/"_s;
}

void tst_TestFile::startPath()
{
    QFETCH(QString, lastFilePath);
    QFETCH(QString, mostRecent);
    QFETCH(QString, path);
    QCOMPARE(TestFile::startPath(lastFilePath, mostRecent, u"/home/me"_s), path);
}

void tst_TestFile::chooseLocation_data()
{
    QTest::addColumn<QString>("startPath");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("unsearchable");
    QTest::addColumn<QString>("path");
    QTest::addRow("after TEST_1 and TEST_2") << u"/bio/CELLS.DTB"_s
                                             << QStringList{u"/bio/TEST_1.TXT"_s, u"/bio/TEST_2.TXT"_s} << QString()
                                             << u"/bio/TEST_3.TXT"_s;
    QTest::addRow("study files do not count") << u"/bio/CELLS.DTB"_s << QStringList{u"/bio/STUDY_1.TXT"_s}
                                              << QString() << u"/bio/TEST_1.TXT"_s;
    // TEST_1 is spent on the folder that cannot be searched; home goes on with TEST_2, finds it
    // used and takes TEST_3.
    QTest::addRow("unsearchable folder goes on at home with the next number")
        << u"/gone/CELLS.DTB"_s << QStringList{u"/home/me/TEST_2.TXT"_s} << u"/gone/"_s << u"/home/me/TEST_3.TXT"_s;
    QStringList all;
    for (int n = 1; n <= 999; ++n)
        all << u"/bio/TEST_%1.TXT"_s.arg(n);
    QTest::addRow("1 to 999 used takes 1000") << u"/bio/CELLS.DTB"_s << all << QString() << u"/bio/TEST_1000.TXT"_s;
    // Index 499 holds TEST_500, as the list starts with TEST_1.
    all.removeAt(499);
    QTest::addRow("the one gap among 999") << u"/bio/CELLS.DTB"_s << all << QString() << u"/bio/TEST_500.TXT"_s;
}

void tst_TestFile::chooseLocation()
{
    QFETCH(QString, startPath);
    QFETCH(QStringList, existing);
    QFETCH(QString, unsearchable);
    QFETCH(QString, path);
    FakeFolders folders(existing, unsearchable);
    QCOMPARE(TestFile::chooseLocation(startPath, u"/home/me"_s, folders.exists()).path(), path);
    // 1000 is taken without a test, which keeps the count at 999 even when each number below is
    // used.
    QVERIFY(folders.tests <= 999);
}

QTEST_GUILESS_MAIN(tst_TestFile)
#include "tst_testfile.moc"
