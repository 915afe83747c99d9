/*
 * Holds the editor's guards to the file format: for a set of sample values, a text that a guard
 * refuses must come back changed from a save and reload, and a text it accepts must come back the
 * same. The data functions list a value with the expected answer; the test asks the guard first,
 * then puts the same value into a small database, writes it, reads it back and compares. A change
 * to the writer, the reader or a guard alone therefore shows up as a failing row. The term limit
 * and the subcategory names are tested in the same two steps.
 */
#include "editortestdatabase.h"

#include "core/editor/editorguards.h"
#include "core/editor/editormessages.h"

#include <QTest>

#include <algorithm>


using namespace EditorTestDatabase;

class tst_EditorGuards : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatTheFileCannotCarry_data();
    void refusesWhatTheFileCannotCarry();
    void termLimit_data();
    void termLimit();
    void subcategoryNames_data();
    void subcategoryNames();
};

namespace {

enum class Field { Term, Class, Fact };

// An empty optional, given a name so that a row reads as a sentence. Rows that expect a refusal
// wrap the message in std::optional because the value streamed into a row must have exactly the
// type of its column.
const std::optional<EditorMessage> Accepted;

// Sends the value to the guard of its box. Only the class guard needs termHasFacts, since an empty
// class is refused for a term with facts and accepted for one without. Fact leaves the switch, so
// the function ends in a return on each path.
std::optional<EditorMessage> problemOf(Field field, const QString &value, bool termHasFacts)
{
    switch (field) {
    case Field::Term:
        return EditorGuards::termNameProblem(value);
    case Field::Class:
        return EditorGuards::classProblem(value, termHasFacts);
    case Field::Fact:
        break;
    }
    return EditorGuards::factTextProblem(value);
}

// A term holding the value, between two others, so a value that splits a record or swallows
// lines shows in its neighbours too.
TermDatabase holding(Field field, const QString &value, bool termHasFacts)
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    addTerm(db, "before", "Class", {"one", "two"});
    QStringList facts;
    // The tested fact is the third of four, with a fact on either side. In factsOf the third is
    // also the first one taken from splitFactTail, so a value that upsets the splitting shows in
    // "fourth" as well.
    if (termHasFacts)
        facts = {"first", "second", field == Field::Fact ? value : QStringLiteral("third"), "fourth"};
    addTerm(db, field == Field::Term ? value : QStringLiteral("probe"),
            field == Field::Class ? value : QStringLiteral("Class"), facts);
    addTerm(db, "after", "Class", {"three"});
    return db;
}

}


void tst_EditorGuards::refusesWhatTheFileCannotCarry_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("termHasFacts");
    QTest::addColumn<std::optional<EditorMessage>>("refusal");

    using namespace EditorMessages;
    const QString term("term"), cls("class"), fact("fact");

    QTest::addRow("term with an apostrophe inside") << Field::Term << "don't" << true << Accepted;
    QTest::addRow("term beginning with an apostrophe") << Field::Term << "'tis" << true << std::optional(apostropheRefused(term));
    // Blanks or a TAB before the apostrophe do not make the term acceptable: the first character
    // that is not blank decides.
    QTest::addRow("term: apostrophe after blanks") << Field::Term << "  'tis" << true << std::optional(apostropheRefused(term));
    QTest::addRow("term: apostrophe after a TAB") << Field::Term << "\t 'tis" << true << std::optional(apostropheRefused(term));
    QTest::addRow("term reading [Subcategories]") << Field::Term << "[Subcategories]" << true << std::optional(sectionHeaderRefused(term));
    QTest::addRow("term: [SUBCATEGORIES] in capitals") << Field::Term << "[SUBCATEGORIES]" << true << std::optional(sectionHeaderRefused(term));
    QTest::addRow("term: [subcategories] between blanks") << Field::Term << "  [subcategories] " << true << std::optional(sectionHeaderRefused(term));
    // The header is refused in any of the tested spellings of case and with blanks around it, but
    // only as the whole text; with words after it the term reads back unchanged.
    QTest::addRow("term: more than the section header") << Field::Term << "[Subcategories] of verbs" << true << Accepted;
    QTest::addRow("term reading [End]") << Field::Term << "[End]" << true << Accepted;
    QTest::addRow("term with a backslash") << Field::Term << "either\\or" << true << Accepted;
    QTest::addRow("term of blanks") << Field::Term << "   " << true << std::optional(termNameMissing());
    QTest::addRow("term with a line break") << Field::Term << "two\nlines" << true << std::optional(lineBreakRefused(term));
    QTest::addRow("term with a carriage return") << Field::Term << "two\rlines" << true << std::optional(lineBreakRefused(term));

    QTest::addRow("class with an apostrophe inside") << Field::Class << "Men's names" << true << Accepted;
    QTest::addRow("class beginning with an apostrophe") << Field::Class << "'80s" << true << std::optional(apostropheRefused(cls));
    QTest::addRow("class reading [subcategories]") << Field::Class << "[subcategories]" << true << std::optional(sectionHeaderRefused(cls));
    QTest::addRow("empty class of a term with facts") << Field::Class << "" << true << std::optional(classMissing());
    QTest::addRow("blank class of a term with facts") << Field::Class << "  " << true << std::optional(classMissing());
    QTest::addRow("TAB for the class of a term with facts") << Field::Class << "\t" << true << std::optional(classMissing());
    QTest::addRow("empty class of a term without facts") << Field::Class << "" << false << Accepted;
    QTest::addRow("class with a backslash") << Field::Class << "A\\B" << true << Accepted;
    QTest::addRow("class with a line break") << Field::Class << "A\r\nB" << true << std::optional(lineBreakRefused(cls));

    QTest::addRow("fact with an apostrophe inside") << Field::Fact << "it's" << true << Accepted;
    QTest::addRow("fact beginning with an apostrophe") << Field::Fact << "'quoted'" << true << std::optional(apostropheRefused(fact));
    QTest::addRow("fact reading [Subcategories]") << Field::Fact << "[Subcategories]" << true << std::optional(sectionHeaderRefused(fact));
    QTest::addRow("fact reading [end]") << Field::Fact << "[end]" << true << Accepted;
    // The backslash is refused in a fact alone; the rows above accept the same character in a term
    // and in a class.
    QTest::addRow("fact with a backslash") << Field::Fact << "either\\or" << true << std::optional(backslashRefused());
    QTest::addRow("fact with a line break") << Field::Fact << "two\nlines" << true << std::optional(lineBreakRefused(fact));
    QTest::addRow("fact with semicolons inside") << Field::Fact << "x;A;y" << true << Accepted;
    QTest::addRow("fact with a typed prefix") << Field::Fact << ";A; tagged" << true << Accepted;
}

// Every value the guards refuse would come back changed from a save and reload, and every
// value they let pass comes back unchanged.
void tst_EditorGuards::refusesWhatTheFileCannotCarry()
{
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(bool, termHasFacts);
    QFETCH(std::optional<EditorMessage>, refusal);

    const std::optional<EditorMessage> problem = problemOf(field, value, termHasFacts);
    // QCOMPARE leaves the test when it fails, so the lines below reach through problem only when
    // both optionals hold a message.
    QCOMPARE(problem.has_value(), refusal.has_value());
    if (refusal) {
        QCOMPARE(problem->text, refusal->text);
        QCOMPARE(problem->title, refusal->title);
        QCOMPARE(problem->icon, refusal->icon);
    }

    const TermDatabase db = holding(field, value, termHasFacts);
    const bool readsBackUnchanged = terms(saveAndReload(db)) == terms(db);
    // Works in both directions: "[End]" has no refusal, so the databases must be equal, while
    // "'tis" has one, so they must differ. A guard that is too strict fails here just as one that
    // is too lenient does.
    QCOMPARE(readsBackUnchanged, !refusal.has_value());
}

void tst_EditorGuards::termLimit_data()
{
    QTest::addColumn<int>("termCount");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("termsReadBack");

    QTest::addRow("no term") << 0 << false << 0;
    QTest::addRow("one below the limit") << 999 << false << 999;
    // The guard answers whether one more term fits. At 1000 it refuses, although all 1000 terms on
    // hand are read back.
    QTest::addRow("at the limit") << 1000 << true << 1000;
    QTest::addRow("one beyond the limit reads back one short") << 1001 << true << 1000;
}

void tst_EditorGuards::termLimit()
{
    QFETCH(int, termCount);
    QFETCH(bool, refused);
    QFETCH(int, termsReadBack);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Many");
    for (int t = 1; t <= std::min(termCount, TermDatabase::TermLimit); ++t)
        addTerm(db, QStringLiteral("term %1").arg(t), "Class", {"fact"});
    // No operation goes past the limit; a table filled past it by hand shows that the guard
    // and the reader hold there too.
    for (int t = TermDatabase::TermLimit + 1; t <= termCount; ++t) {
        // For 1001 the loop above stops at 1000 and this one runs once, with t = 1001; for the
        // smaller counts it does not run.
        db.TermTable[t] = record(QStringLiteral("term %1").arg(t), "Class", {"fact"});
        db.TermCount = t;
    }

    const std::optional<EditorMessage> problem = EditorGuards::newTermProblem(db);
    QCOMPARE(problem.has_value(), refused);
    if (problem) {
        QCOMPARE(problem->text, QStringLiteral("You have reached the limit\nof 1000 terms."));
        QCOMPARE(problem->title, QStringLiteral("Limit reached..."));
        QCOMPARE(problem->icon, MessageIcon::Information);
    }
    QCOMPARE(saveAndReload(db).TermCount, termsReadBack);
}

void tst_EditorGuards::subcategoryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::addRow("a plain name") << "Anatomy" << false;
    QTest::addRow("commas inside the name") << "Verbs, irregular, old" << false;
    QTest::addRow("an apostrophe inside") << "Men's" << false;
    QTest::addRow("the end marker") << "[End]" << false;
    QTest::addRow("the section header") << "[Subcategories]" << false;
    QTest::addRow("beginning with an apostrophe") << "'Quotes" << true;
    QTest::addRow("apostrophe after blanks") << "  'Quotes" << true;
    QTest::addRow("a line break") << "two\nlines" << true;
}

void tst_EditorGuards::subcategoryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);

    QCOMPARE(EditorGuards::subcategoryNameProblem(name).has_value(), refused);

    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Probe");
    // The tested name stands between two others, so a name that is lost or split disturbs its
    // neighbours too. The fact below carries the code n of that name.
    db.SubcategoryTable = {{"First", 'F'}, {name, 'n'}, {"Last", 'L'}};
    addTerm(db, "term", "Class", {";n; fact"});
    const TermDatabase back = saveAndReload(db);
    QCOMPARE(back.SubcategoryTable == db.SubcategoryTable, !refused);
    // The terms must survive in every row: even a refused name spoils no more than the subcategory
    // table.
    QCOMPARE(terms(back), terms(db));
}

// No application object is created for these tests. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(tst_EditorGuards)
#include "tst_editorguards.moc"
