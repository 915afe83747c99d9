/*
 * Checks the line rules of the database format: how a line is trimmed, what kind of line it is
 * taken for, and how typed text becomes a stored fact. The first test runs the trimming on
 * characters and on bytes and expects one result. The second asks the rules about a line and then
 * has DatabaseReader read a small file holding that line, so the two cannot drift apart. The third
 * gives composeFact a text with or without a subcategory code.
 */
#include "core/database/databasereader.h"
#include "core/database/dtbrules.h"

#include <QTest>

#include <optional>

class tst_DtbRules : public QObject
{
    Q_OBJECT

private slots:
    void normalisesCharactersAndBytesAlike_data();
    void normalisesCharactersAndBytesAlike();
    void readsAsTheReaderReads_data();
    void readsAsTheReaderReads();
    void composesFact_data();
    void composesFact();
};

namespace {

// Value is the case in which none of the three readsAs questions is answered with yes; each of the
// others goes with exactly one yes.
enum class Reads { Value, Comment, SectionHeader, Blank };

// An empty string in the "code" column means no code at all. Otherwise the first character is the
// code.
std::optional<QChar> chosen(const QString &code)
{
    return code.isEmpty() ? std::nullopt : std::optional<QChar>(code.front());
}

}

void tst_DtbRules::normalisesCharactersAndBytesAlike_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("normalised");

    QTest::addRow("blanks at both ends") << "  a fact  " << "a fact";
    QTest::addRow("blanks inside stay") << "a  fact" << "a  fact";
    QTest::addRow("leading TABs with the blanks after each") << " \t \t a fact" << "a fact";
    // The two ends are treated differently: blanks go at both, but a TAB goes only at the start.
    QTest::addRow("a trailing TAB stays") << "a fact\t" << "a fact\t";
    QTest::addRow("a TAB inside stays") << "a\tfact" << "a\tfact";
    QTest::addRow("blanks and TABs only") << " \t \t " << "";
    QTest::addRow("empty") << "" << "";
}

// The reader normalises the bytes of a line before decoding it, the editor and the importers
// the characters of a value: the two must agree.
void tst_DtbRules::normalisesCharactersAndBytesAlike()
{
    QFETCH(QString, line);
    QFETCH(QString, normalised);
    QCOMPARE(DtbRules::normalisedLine(QStringView(line)).toString(), normalised);
    // The rows hold ASCII only, so the conversion loses nothing and gives one byte for each
    // character.
    const QByteArray bytes = line.toLatin1();
    QCOMPARE(QString::fromLatin1(DtbRules::normalisedLine(QByteArrayView(bytes))), normalised);
}

void tst_DtbRules::readsAsTheReaderReads_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Reads>("reads");

    QTest::addRow("a fact") << "a fact" << Reads::Value;
    QTest::addRow("an apostrophe inside") << "it's" << Reads::Value;
    QTest::addRow("an apostrophe first") << "'quoted" << Reads::Comment;
    QTest::addRow("an apostrophe after blanks and a TAB") << "  \t 'quoted" << Reads::Comment;
    QTest::addRow("the section header") << "[Subcategories]" << Reads::SectionHeader;
    QTest::addRow("the section header in capitals, indented") << " \t[SUBCATEGORIES] " << Reads::SectionHeader;
    // The header has to be the whole line once trimmed. Capitals and indentation make no
    // difference, but further text turns the line into a value.
    QTest::addRow("more than the section header") << "[Subcategories] of verbs" << Reads::Value;
    QTest::addRow("the section end outside a section") << "[End]" << Reads::Value;
    QTest::addRow("blanks") << "   " << Reads::Blank;
    QTest::addRow("TABs and blanks") << "\t \t" << Reads::Blank;
}

// A value's line in a hand-written file: what the rules say of it is what the reader does.
void tst_DtbRules::readsAsTheReaderReads()
{
    QFETCH(QString, line);
    QFETCH(Reads, reads);
    QCOMPARE(DtbRules::readsAsComment(line), reads == Reads::Comment);
    QCOMPARE(DtbRules::readsAsSectionHeader(line), reads == Reads::SectionHeader);
    QCOMPARE(DtbRules::readsAsBlank(line), reads == Reads::Blank);

    // The probed line stands where the first fact is expected, and "last" follows it. Where "last"
    // ends up shows what the reader made of the line before it.
    const QByteArray file = "Probe\r\nterm\r\n\tClass\r\n" + line.toLatin1() + "\r\n\tlast\r\n";
    const TermDatabase db = DatabaseReader::read(file).database;
    const TermRecord &term = db.TermTable[1];
    switch (reads) {
    case Reads::Value:
        QCOMPARE(term.Fact1, DtbRules::normalisedLine(QStringView(line)).toString());
        QCOMPARE(term.Fact2, QStringLiteral("last"));
        break;
    case Reads::Comment:
        QCOMPARE(term.Fact1, QStringLiteral("last"));
        // The class and "last" make 2 lines; the comment is not counted.
        QCOMPARE(term.LineCount, 2);
        break;
    case Reads::SectionHeader:
        QVERIFY(db.HasSubcategories);
        // The header ends the term's facts, so only the class line is counted and "last" does not
        // become a fact.
        QCOMPARE(term.LineCount, 1);
        break;
    case Reads::Blank:
        // A blank line ends the record, so "last" begins a second term in spite of its TAB.
        QCOMPARE(db.TermCount, 2);
        QCOMPARE(db.TermTable[2].Term, QStringLiteral("last"));
        break;
    }
}

void tst_DtbRules::composesFact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("slot");

    QTest::addRow("untagged") << "to speak" << "" << "to speak";
    // Unlike normalisedLine, composeFact also removes a TAB at the end.
    QTest::addRow("blanks and TABs trimmed") << " \tto speak \t" << "" << "to speak";
    QTest::addRow("tagged") << "ends in -ar" << "I" << ";I; ends in -ar";
    QTest::addRow("tagged, trimmed") << "  ends in -ar  " << "I" << ";I; ends in -ar";
    // No prefix is written without text, so an empty fact with a code does not become ";I;".
    QTest::addRow("empty with a code stays empty") << "" << "I" << "";
    QTest::addRow("blanks with a code are empty") << "   " << "I" << "";
    QTest::addRow("one semicolon untagged stays whole") << ";abc" << "" << ";abc";
    QTest::addRow("tagged text beginning with an apostrophe") << "'quoted'" << "I" << ";I; 'quoted'";
    // Without the prefix the stored line would begin with an apostrophe and be read back as a
    // comment. The empty ";;" moves it away from the start without naming a code; in the row
    // above, ";I;" already does so.
    QTest::addRow("untagged text beginning with an apostrophe keeps an empty prefix") << "'quoted'" << "" << ";; 'quoted'";
    QTest::addRow("untagged [Subcategories] keeps an empty prefix") << "[subcategories]" << "" << ";; [subcategories]";
    QTest::addRow("a backslash becomes a slash") << "either\\or" << "" << "either/or";
    // CR and LF each become a blank, which gives the two blanks in the middle. The one left by the
    // final LF is trimmed.
    QTest::addRow("a line break becomes a blank") << "two\r\nlines\n" << "" << "two  lines";
}

void tst_DtbRules::composesFact()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, slot);
    QCOMPARE(DtbRules::composeFact(text, chosen(code)), slot);
}

QTEST_APPLESS_MAIN(tst_DtbRules)
#include "tst_dtbrules.moc"
