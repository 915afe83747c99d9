/*
 * Checks how a term's class and facts become the text of the definition box. The tests go from a
 * single line and the subcategory labels up to the plain text, the text filtered by subcategories,
 * and the choice between those two. Small helpers build the options, the filter and a database of
 * one term, which the calls address as term 1. Most comparisons take in the whole text, so
 * bullets, blanks, empty lines and line ends all count.
 */
#include "core/review/definitiontext.h"

#include "core/database/termdatabase.h"

#include <QTest>

// DisplayOptions is the type of a data column, so the meta-type system has to know it. The macro
// belongs at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DisplayOptions)

using namespace Qt::StringLiterals;

namespace {

// The definition box's lines, each ended by CR LF as the text holds them.
QString lines(const QStringList &shown)
{
    QString text;
    // An empty string in the list gives a bare CR LF, which is how the rows write the empty spacer
    // line.
    for (const QString &line : shown)
        text += line + u"\r\n"_s;
    return text;
}

// Callers that leave out the last argument get no spacer lines. As an example, options(true,
// false, false) shows the class, with labels off.
DisplayOptions options(bool showClass, bool labels, bool upper, bool space = false)
{
    DisplayOptions result;
    result.ShowTermClass = showClass;
    result.LabelSubcategories = labels;
    result.UpperCaseLabels = upper;
    result.SpaceBetweenDefinitions = space;
    return result;
}

// The order matters: the filter's indexes and the expected order of the lines follow it, with
// Function at 0, Origin at 1 and Usage at 2. The table is static so that the returned reference
// stays valid after the call.
const QList<SubcategoryRecord> &subcategories()
{
    static const QList<SubcategoryRecord> table = {
        {u"Function"_s, u'F'}, {u"Origin"_s, u'O'}, {u"Usage"_s, u'U'}};
    return table;
}

// A filter written as "All" or as items joined by "+": "Class", "Other" and subcategory codes.
SubcategoryFilter filterFrom(const QString &text)
{
    SubcategoryFilter filter;
    if (text == u"All"_s)
        return filter;
    // Naming items turns AllCategories off, and whatever is not named keeps its default. "F+Other"
    // sets Other and Subcategories[0].
    filter.AllCategories = false;
    for (const QString &item : text.split(u'+')) {
        if (item == u"Class"_s) {
            filter.Class = true;
        } else if (item == u"Other"_s) {
            filter.Other = true;
        } else {
            // The index of the matching code is the index in the filter, so "F+O" sets entries 0
            // and 1. A code that is not in the table sets nothing. Reading item.at(0) needs a
            // non-empty item, so a filter text may not be empty or end in a plus sign.
            for (int k = 0; k < subcategories().size(); ++k) {
                if (subcategories()[k].Code == item.at(0))
                    filter.Subcategories[k] = true;
            }
        }
    }
    return filter;
}

// The name is the same for all terms, and no expected text contains it: the definition must not
// show it.
TermRecord termOf(const QString &className, const QStringList &facts)
{
    TermRecord term;
    term.Term = u"Mitochondrion"_s;
    term.Class = className;
    term.setFacts(facts);
    return term;
}

// The flag and the table are set together, so a database with subcategories starts with all three
// of them. A test that wants the flag with an empty table has to clear the table afterwards.
TermDatabase databaseWith(const TermRecord &term, bool hasSubcategories)
{
    TermDatabase database;
    database.appendTerm(term);
    database.HasSubcategories = hasSubcategories;
    if (hasSubcategories)
        database.SubcategoryTable = subcategories();
    return database;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs its partner once for each row. The two
// slots without such a partner build their data themselves.
class tst_DefinitionText : public QObject
{
    Q_OBJECT

private slots:
    void appendDefinitionLine_data();
    void appendDefinitionLine();
    void prefixSubcategoryLabels_data();
    void prefixSubcategoryLabels();
    void plainDefinition_data();
    void plainDefinition();
    void displayLeavesTheStoredFactAlone();
    void plainDefinitionShowsEveryFactOfALongTerm();
    void buildSubcategoryDefinition_data();
    void buildSubcategoryDefinition();
    void termDefinitionFollowsTheSubcategoriesSection_data();
    void termDefinitionFollowsTheSubcategoriesSection();
};

void tst_DefinitionText::appendDefinitionLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("space");
    // Holds a QuizMode as a number. By the row names, 1 is the fill-in quiz, 2 the select-term
    // quiz and 3 the select-definition quiz; rows that name no quiz use 0.
    QTest::addColumn<int>("quizMode");
    QTest::addColumn<QString>("expected");

    QTest::addRow("empty text adds nothing") << QString() << false << 0 << QString();
    QTest::addRow("empty text adds no spacer either") << QString() << true << 0 << QString();
    QTest::addRow("bullet, text, CR LF") << u"Paris"_s << false << 0 << u" - Paris\r\n"_s;
    // Blanks are taken off the left side only; the two after "Paris" stay in the line.
    QTest::addRow("leading blanks go") << u"   Paris  "_s << false << 0 << u" - Paris  \r\n"_s;
    // A single blank is not an empty text, so a line is still made, and losing the blank leaves
    // the bare bullet. A hidden class shows the same line in the definitions below.
    QTest::addRow("one blank is the bullet alone") << u" "_s << false << 0 << u" - \r\n"_s;
    // Everything up to the second semicolon goes, and then the blanks that follow it. The prefix
    // counts only at the very start of the text, as the "a;b;c" row shows.
    QTest::addRow("prefix and the blanks after it go") << u";I;  irregular"_s << false << 0
                                                       << u" - irregular\r\n"_s;
    QTest::addRow("empty prefix goes") << u";; plain"_s << false << 0 << u" - plain\r\n"_s;
    QTest::addRow("no second semicolon: shown whole") << u";I irregular"_s << false << 0
                                                       << u" - ;I irregular\r\n"_s;
    QTest::addRow("a prefix alone leaves the bullet") << u";I;"_s << false << 0 << u" - \r\n"_s;
    QTest::addRow("semicolon later in the text stays") << u"a;b;c"_s << false << 0
                                                       << u" - a;b;c\r\n"_s;
    QTest::addRow("spacing puts an empty line first") << u"Paris"_s << true << 0
                                                      << u"\r\n - Paris\r\n"_s;
    QTest::addRow("fill-in quiz keeps the bullet") << u"Paris"_s << false << 1 << u" - Paris\r\n"_s;
    // Leading blanks go in this quiz too; just the bullet is left off. The two blanks inside "A.
    // the capital" stay.
    QTest::addRow("select-definition quiz: no bullet") << u"  A.  the capital"_s << false << 3
                                                       << u"A.  the capital\r\n"_s;
    QTest::addRow("select-definition quiz keeps the spacer") << u"B.  a river"_s << true << 3
                                                             << u"\r\nB.  a river\r\n"_s;
}

void tst_DefinitionText::appendDefinitionLine()
{
    QFETCH(QString, text);
    QFETCH(bool, space);
    QFETCH(int, quizMode);
    QFETCH(QString, expected);

    // Starting with a line already present shows that the call appends and leaves earlier text
    // alone. Where the expected addition is empty, the text must come out unchanged.
    QString definition = u"before\r\n"_s;
    DefinitionText::AppendDefinitionLine(definition, text, options(true, true, false, space),
                                         QuizMode(quizMode));

    QCOMPARE(definition, u"before\r\n"_s + expected);
}

void tst_DefinitionText::prefixSubcategoryLabels_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");

    QTest::addRow("labels off: unchanged") << u";FU;"_s << false << false << u" DNA"_s;
    // A label is the name, a colon and two blanks. The text brings a blank of its own, which makes
    // three before "DNA".
    QTest::addRow("one label, the text's blank kept") << u";F;"_s << true << false
                                                      << u"Function:   DNA"_s;
    // The result is as if the labels were put in front one at a time in table order: Function
    // gives "Function:   DNA", then Usage goes before that. The label of the last matching table
    // entry thus stands leftmost.
    QTest::addRow("two labels in reverse table order") << u";FU;"_s << true << false
                                                       << u"Usage:  Function:   DNA"_s;
    QTest::addRow("order in the prefix does not matter") << u";UF;"_s << true << false
                                                         << u"Usage:  Function:   DNA"_s;
    QTest::addRow("upper case labels") << u";O;"_s << true << true << u"ORIGIN:   DNA"_s;
    QTest::addRow("codes are case-sensitive") << u";f;"_s << true << false << u" DNA"_s;
    // A code the table does not have is passed over without an error, and the text comes back as
    // it was.
    QTest::addRow("unknown code: no label") << u";Z;"_s << true << false << u" DNA"_s;
}

void tst_DefinitionText::prefixSubcategoryLabels()
{
    QFETCH(QString, prefix);
    QFETCH(bool, labels);
    QFETCH(bool, upper);
    QFETCH(QString, expected);

    QCOMPARE(DefinitionText::PrefixSubcategoryLabels(prefix, u" DNA"_s, subcategories(),
                                                     options(true, labels, upper)),
             expected);
}

void tst_DefinitionText::plainDefinition_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<bool>("showClass");
    QTest::addColumn<bool>("space");
    QTest::addColumn<QString>("expected");

    // The plain text labels the class "Class:" with a capital, while the subcategory text expects
    // "class:". That difference also tells the two apart in the termDefinition rows.
    QTest::addRow("one fact: class line and fact, no line for Fact2")
        << u"Europe"_s << QStringList{u"Paris"_s} << true << false
        << lines({u" - Class:  Europe"_s, u" - Paris"_s});
    // Hiding the class does not drop its line. The bullet stays, so the facts still begin on the
    // second line.
    QTest::addRow("class hidden: a bare bullet first")
        << u"Europe"_s << QStringList{u"Paris"_s} << false << false
        << lines({u" - "_s, u" - Paris"_s});
    // Three lines of content make six here, since the spacer goes before the class line and both
    // facts.
    QTest::addRow("spacing: an empty line before every line")
        << u"Europe"_s << QStringList{u"Paris"_s, u"on the Seine"_s} << true << true
        << lines({QString(), u" - Class:  Europe"_s, QString(), u" - Paris"_s, QString(),
                  u" - on the Seine"_s});
    QTest::addRow("facts of the tail in order")
        << u"Asia"_s << QStringList{u"Tokyo"_s, u"formerly Edo"_s, u"on Honshu"_s, u"very large"_s}
        << true << false
        << lines({u" - Class:  Asia"_s, u" - Tokyo"_s, u" - formerly Edo"_s, u" - on Honshu"_s,
                  u" - very large"_s});
    // The test runs with the label option on, so the missing "Function:" shows that the plain text
    // ignores subcategories and just cuts off the prefix.
    QTest::addRow("prefixed fact: no prefix, no label")
        << u"Cell parts"_s << QStringList{u";F; Has its own DNA"_s} << true << false
        << lines({u" - Class:  Cell parts"_s, u" - Has its own DNA"_s});
    // The line is still written because its text, the label, is not empty even when the class is.
    QTest::addRow("empty class: the label alone")
        << QString() << QStringList{u"Paris"_s} << true << false
        << lines({u" - Class:  "_s, u" - Paris"_s});
}

void tst_DefinitionText::plainDefinition()
{
    QFETCH(QString, className);
    QFETCH(QStringList, facts);
    QFETCH(bool, showClass);
    QFETCH(bool, space);
    QFETCH(QString, expected);

    const TermDatabase database = databaseWith(termOf(className, facts), false);
    QCOMPARE(DefinitionText::plainDefinition(database, 1, options(showClass, true, false, space),
                                               QuizMode::Review),
             expected);
}

void tst_DefinitionText::displayLeavesTheStoredFactAlone()
{
    const TermRecord term = termOf(u"Cell parts"_s, {u";F; Has its own DNA"_s, u"x"_s, u";O;y"_s});
    // Runs both forms of the definition, the plain one and the labelled one. Both drop prefixes
    // for display, and the labelled one adds text in front, so the stored record is compared
    // afterwards to show that its facts still hold their prefixes. The returned text itself does
    // not matter here.
    for (bool hasSubcategories : {false, true}) {
        const TermDatabase database = databaseWith(term, hasSubcategories);
        DefinitionText::termDefinition(database, 1, options(true, true, true), SubcategoryFilter(), QuizMode::Review);
        QCOMPARE(database.TermTable[1], term);
    }
}

void tst_DefinitionText::plainDefinitionShowsEveryFactOfALongTerm()
{
    QStringList facts;
    for (int f = 1; f <= 105; ++f)
        facts << u"fact %1"_s.arg(f);
    const TermDatabase database = databaseWith(termOf(u"Long"_s, facts), false);

    const QStringList shown = DefinitionText::plainDefinition(database, 1, options(true, true, false),
                                                               QuizMode::Review)
                                  .split(u"\r\n"_s, Qt::SkipEmptyParts);

    // The class line and 105 facts make 106. Splitting at CR LF leaves an empty piece after the
    // last line end, which SkipEmptyParts removes from the count.
    QCOMPARE(shown.size(), 106);
    QCOMPARE(shown.last(), u" - fact 105"_s);
}

void tst_DefinitionText::buildSubcategoryDefinition_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<DisplayOptions>("display");
    QTest::addColumn<int>("quizMode");
    QTest::addColumn<QString>("expected");

    const QString cell = u"Cell parts"_s;
    // One untagged fact and one tagged F, so a filter can pick either without the other.
    const QStringList example = {u"Produces energy"_s, u";F; Has its own DNA"_s};
    const DisplayOptions standard = options(true, true, false);

    QTest::addRow("all categories: labelled class, facts in order")
        << cell << example << u"All"_s << standard << 0
        << lines({u" - class:  Cell parts"_s, u" - Produces energy"_s,
                  u" - Function:   Has its own DNA"_s});
    // Turning labels off also takes "class:" away, but the class itself stays.
    QTest::addRow("all categories, labels off")
        << cell << example << u"All"_s << options(true, false, false) << 0
        << lines({u" - Cell parts"_s, u" - Produces energy"_s, u" - Has its own DNA"_s});
    // Only the labels change case; the class and the fact text keep theirs.
    QTest::addRow("all categories, upper case labels")
        << cell << example << u"All"_s << options(true, true, true) << 0
        << lines({u" - CLASS:  Cell parts"_s, u" - Produces energy"_s,
                  u" - FUNCTION:   Has its own DNA"_s});
    QTest::addRow("all categories, class hidden: bare bullet")
        << cell << example << u"All"_s << options(false, true, false) << 0
        << lines({u" - "_s, u" - Produces energy"_s, u" - Function:   Has its own DNA"_s});
    // Facts of the checked subcategories come first and the untagged lines after them. There the
    // class leads without a label, although labels are on.
    QTest::addRow("function and other: the class is the first untagged line")
        << cell << example << u"F+Other"_s << standard << 0
        << lines({u" - Function:   Has its own DNA"_s, u" - Cell parts"_s, u" - Produces energy"_s});
    // With the class hidden, the "All" filter gives a bare bullet, but asking for the class by
    // name shows it.
    QTest::addRow("class item ignores Show Term Class")
        << cell << example << u"Class"_s << options(false, true, false) << 0
        << lines({u" - class:  Cell parts"_s});
    // Both items could bring in the class, since Other alone shows it as well. It must appear
    // once.
    QTest::addRow("class and other, labels off: class once, first")
        << cell << example << u"Class+Other"_s << options(true, false, false) << 0
        << lines({u" - Cell parts"_s, u" - Produces energy"_s});
    QTest::addRow("class and other, labels on")
        << cell << example << u"Class+Other"_s << standard << 0
        << lines({u" - class:  Cell parts"_s, u" - Produces energy"_s});
    QTest::addRow("other alone: class unlabelled, then untagged facts")
        << cell << example << u"Other"_s << standard << 0
        << lines({u" - Cell parts"_s, u" - Produces energy"_s});
    // Function comes first in the table and takes the fact, which carries both of its labels.
    // Origin then has nothing left to show and gets the no-facts line, even though the fact has
    // its code.
    QTest::addRow("a fact of two checked subcategories shows under the first")
        << cell << QStringList{u";FO; both"_s} << u"F+O"_s << standard << 0
        << lines({u" - Origin:  Function:   both"_s, u" - [No Origin listed]"_s});
    // The filter names O before F, but the output goes by the table: f1 and f2 under Function,
    // then o1. The fact "plain" is left out because Other is not checked.
    QTest::addRow("subcategories in table order, facts in their order")
        << cell << QStringList{u";O;o1"_s, u";F;f1"_s, u"plain"_s, u";F;f2"_s} << u"O+F"_s
        << standard << 0
        << lines({u" - Function:  f1"_s, u" - Function:  f2"_s, u" - Origin:  o1"_s});
    QTest::addRow("no facts: the no-facts line, never upper-cased")
        << cell << example << u"U"_s << options(true, true, true) << 0
        << lines({u" - [No Usage listed]"_s});
    QTest::addRow("spacing before the no-facts line")
        << cell << example << u"U"_s << options(true, true, false, true) << 0
        << lines({QString(), u" - [No Usage listed]"_s});
    // When no checked item finds anything in this quiz, the whole definition follows the no-facts
    // line, so there is still something to answer from. Its class comes without a label, unlike in
    // the row for all categories.
    QTest::addRow("fill-in quiz: the whole definition follows an empty filter")
        << cell << example << u"U"_s << standard << 1
        << lines({u" - [No Usage listed]"_s, u" - Cell parts"_s, u" - Produces energy"_s,
                  u" - Function:   Has its own DNA"_s});
    // The filter is written "U+O", but Origin's line comes first, as in the table. The full
    // definition follows once, after both lines.
    QTest::addRow("select-term quiz: the whole definition follows an empty filter")
        << cell << example << u"U+O"_s << standard << 2
        << lines({u" - [No Origin listed]"_s, u" - [No Usage listed]"_s, u" - Cell parts"_s,
                  u" - Produces energy"_s, u" - Function:   Has its own DNA"_s});
    QTest::addRow("select-definition quiz: no fallback, no bullets")
        << cell << example << u"U"_s << standard << 3 << lines({u"[No Usage listed]"_s});
    // One fact shown is enough to keep the whole definition from following, so "Produces energy"
    // stays out.
    QTest::addRow("quiz: no fallback once a fact is shown")
        << cell << example << u"F"_s << standard << 1
        << lines({u" - Function:   Has its own DNA"_s});
    QTest::addRow("quiz: the class item counts as shown")
        << cell << example << u"Class"_s << standard << 1 << lines({u" - class:  Cell parts"_s});
    // Without a closing semicolon the F is no code. Function therefore has nothing to list, and
    // the text goes with the untagged facts, its semicolon included.
    QTest::addRow("no second semicolon: an untagged fact, shown whole")
        << cell << QStringList{u";F broken"_s} << u"F+Other"_s << standard << 0
        << lines({u" - [No Function listed]"_s, u" - Cell parts"_s, u" - ;F broken"_s});
}

void tst_DefinitionText::buildSubcategoryDefinition()
{
    QFETCH(QString, className);
    QFETCH(QStringList, facts);
    QFETCH(QString, filter);
    QFETCH(DisplayOptions, display);
    QFETCH(int, quizMode);
    QFETCH(QString, expected);

    const TermDatabase database = databaseWith(termOf(className, facts), true);
    QCOMPARE(DefinitionText::BuildSubcategoryDefinition(database, 1, display, filterFrom(filter),
                                                        QuizMode(quizMode)),
             expected);
}

void tst_DefinitionText::termDefinitionFollowsTheSubcategoriesSection_data()
{
    QTest::addColumn<bool>("hasSubcategories");
    QTest::addColumn<bool>("emptySection");
    QTest::addColumn<QString>("expected");

    QTest::addRow("no section: plain")
        << false << false << lines({u" - Class:  Cell parts"_s, u" - Has its own DNA"_s});
    QTest::addRow("with subcategories: labelled")
        << true << false << lines({u" - class:  Cell parts"_s, u" - Function:   Has its own DNA"_s});
    // The form follows the HasSubcategories flag and not the table, hence the small "class:". The
    // prefix ";F;" is still cut off, but with no table entry to match it there is no label.
    QTest::addRow("empty section: labelled class, no fact labels")
        << true << true << lines({u" - class:  Cell parts"_s, u" - Has its own DNA"_s});
}

void tst_DefinitionText::termDefinitionFollowsTheSubcategoriesSection()
{
    QFETCH(bool, hasSubcategories);
    QFETCH(bool, emptySection);
    QFETCH(QString, expected);

    TermDatabase database = databaseWith(termOf(u"Cell parts"_s, {u";F; Has its own DNA"_s}),
                                         hasSubcategories);
    // Clearing the table after databaseWith leaves HasSubcategories on, the one combination that
    // helper cannot make.
    if (emptySection)
        database.SubcategoryTable.clear();
    // A default filter shows all categories, so the rows differ by the database alone.
    QCOMPARE(DefinitionText::termDefinition(database, 1, options(true, true, false),
                                            SubcategoryFilter(), QuizMode::Review),
             expected);
}

QTEST_APPLESS_MAIN(tst_DefinitionText)
#include "tst_definitiontext.moc"
