/*
 * Tests the list behind the subcategory commands without any window: adding, renaming, moving,
 * deleting and writing back to the database. A list is built from short "Name=C" strings, changed,
 * and turned back into such strings for comparison, so names, codes and order are checked
 * together. A change reports whether it happened and, apart from that, a message when it was
 * refused, so doing nothing silently is a third outcome. The list works on its own entries, and
 * the database's table is replaced when writeTo is called.
 */
#include "editortestdatabase.h"

#include "core/editor/editormessages.h"
#include "core/editor/removesubcategoryreferences.h"
#include "core/editor/subcategorylist.h"

#include <QTest>

using namespace EditorTestDatabase;

class tst_SubcategoryList : public QObject
{
    Q_OBJECT

private slots:
    void newEntries_data();
    void newEntries();
    void renames_data();
    void renames();
    void commandsNeedASelection_data();
    void commandsNeedASelection();
    void moves_data();
    void moves();
    void deleteFreesRoomAndCode();
    void closeWritesTableBack_data();
    void closeWritesTableBack();
};

namespace {

// Stands for "no message" in the rows, both when a command succeeds and when it is silently
// ignored.
const std::optional<EditorMessage> NoBox;

// "Name=C" per entry.
QStringList shown(const SubcategoryList &list)
{
    QStringList entries;
    for (const SubcategoryRecord &entry : list.entries())
        entries << entry.Name + '=' + entry.Code;
    return entries;
}

// Each string needs an equals sign with a code after it, because front() may not be called on an
// empty string. A name containing an equals sign would be cut at the first one.
SubcategoryList listOf(const QStringList &entries)
{
    QList<SubcategoryRecord> table;
    for (const QString &entry : entries)
        table.append({entry.section('=', 0, 0), entry.section('=', 1).front()});
    return SubcategoryList(table);
}

// Fills the list to its limit, from "Sub A=A" to "Sub J=J". The single arg call replaces both %1
// markers, so name and code get the same letter.
QStringList ten()
{
    QStringList entries;
    for (char c = 'A'; c < 'A' + 10; ++c)
        entries << QStringLiteral("Sub %1=%1").arg(QLatin1Char(c));
    return entries;
}

}

void tst_SubcategoryList::newEntries_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<std::optional<EditorMessage>>("lastBox");

    using namespace EditorMessages;
    // Anatomy takes A. Animals finds A in use and gets a. The first character of apex is then
    // taken too, so it gets b.
    QTest::addRow("codes from the first character, then from a")
        << QStringList{} << QStringList{"Anatomy", "Animals", "apex"}
        << QStringList{"Anatomy=A", "Animals=a", "apex=b"} << NoBox;
    // Names and codes are both compared by exact case: anatomy is a different name, and a is still
    // free beside A.
    QTest::addRow("names differing only by case are accepted")
        << QStringList{"Anatomy=A"} << QStringList{"anatomy"} << QStringList{"Anatomy=A", "anatomy=a"} << NoBox;
    // The blanks around the name are stored, and since the first character is a blank, the code
    // falls back to a.
    QTest::addRow("the name is kept as typed")
        << QStringList{} << QStringList{" Origin  "} << QStringList{" Origin  =a"} << NoBox;
    // None of the three first characters can be a code, so the names take a, b and c in the order
    // they are added.
    QTest::addRow("a name the fact prefix cannot carry gets a letter")
        << QStringList{} << QStringList{";Tags", ",Lists", "\\Paths"}
        << QStringList{";Tags=a", ",Lists=b", "\\Paths=c"} << NoBox;
    QTest::addRow("an empty name adds nothing")
        << QStringList{"Anatomy=A"} << QStringList{""} << QStringList{"Anatomy=A"} << NoBox;
    QTest::addRow("a blank name adds nothing")
        << QStringList{"Anatomy=A"} << QStringList{"   "} << QStringList{"Anatomy=A"} << NoBox;
    QTest::addRow("an identical name is refused")
        << QStringList{"Anatomy=A"} << QStringList{"Anatomy"} << QStringList{"Anatomy=A"}
        << std::optional(subcategoryExists());
    // The refusal comes from the list, not from the choice of code, which would give a letter for
    // such a name.
    QTest::addRow("a name beginning with an apostrophe is refused")
        << QStringList{} << QStringList{"'Quotes"} << QStringList{} << std::optional(subcategoryApostropheRefused());
    QTest::addRow("an eleventh is refused")
        << ten() << QStringList{"Eleventh"} << ten() << std::optional(subcategoryLimitReached());
}

void tst_SubcategoryList::newEntries()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, names);
    QFETCH(QStringList, after);
    QFETCH(std::optional<EditorMessage>, lastBox);

    SubcategoryList list = listOf(before);
    SubcategoryList::EntryChange change;
    for (const QString &name : names) {
        const int size = list.size();
        // Each pass overwrites the result, so the refusal compared after the loop belongs to the
        // last name. Every row has at least one name.
        change = list.add(name);
        QCOMPARE(change.changed, list.size() == size + 1);
    }
    QCOMPARE(shown(list), after);
    QCOMPARE(change.refusal, lastBox);
    // The limit is reported at exactly ten entries, before a name is typed, so the New command can
    // refuse at once.
    QCOMPARE(list.newProblem().has_value(), list.size() == 10);
}

void tst_SubcategoryList::renames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<std::optional<EditorMessage>>("box");

    const QStringList before{"Anatomy=A", "Origin=O"};
    QTest::addRow("a new name keeps the code") << 0 << "Structure" << QStringList{"Structure=A", "Origin=O"} << true << NoBox;
    // An entry's own name does not count as an existing one; confirming it unchanged brings no
    // message.
    QTest::addRow("the same name changes nothing") << 0 << "Anatomy" << before << false << NoBox;
    QTest::addRow("an empty name changes nothing") << 1 << "" << before << false << NoBox;
    QTest::addRow("a blank name changes nothing") << 1 << "  " << before << false << NoBox;
    QTest::addRow("another entry's name is refused")
        << 0 << "Origin" << before << false << std::optional(EditorMessages::renameToExisting());
    QTest::addRow("case differs: accepted") << 0 << "anatomy" << QStringList{"anatomy=A", "Origin=O"} << true << NoBox;
    QTest::addRow("an apostrophe first is refused")
        << 1 << "'Origin" << before << false << std::optional(EditorMessages::subcategoryApostropheRefused());
    // With two entries, index 2 is one past the end. It is ignored without a message and without
    // touching the list.
    QTest::addRow("no such entry") << 2 << "Third" << before << false << NoBox;
}

void tst_SubcategoryList::renames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);
    QFETCH(std::optional<EditorMessage>, box);

    SubcategoryList list = listOf({"Anatomy=A", "Origin=O"});
    const SubcategoryList::EntryChange change = list.rename(index, name);
    QCOMPARE(shown(list), after);
    QCOMPARE(change.changed, changed);
    QCOMPARE(change.refusal, box);
}

void tst_SubcategoryList::commandsNeedASelection_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("selected");
    QTest::addColumn<std::optional<EditorMessage>>("refusal");

    const QStringList two{"Anatomy=A", "Origin=O"};
    // The texts are spelled out here instead of being taken from EditorMessages, so a change of
    // wording there shows up as a failure.
    const auto box = [](const char *text, const char *title) {
        return std::optional(EditorMessage{QString::fromUtf8(text), QString::fromUtf8(title), MessageIcon::Information});
    };
    // An empty list has its own message, which takes precedence over the one for a missing
    // selection.
    QTest::addRow("rename, an empty list") << QStringList{} << "rename" << -1
                                           << box("There are no subcategories to rename--\n\nPlease enter some first.",
                                                  "Enter subcategories...");
    QTest::addRow("rename, nothing selected") << two << "rename" << -1
                                              << box("You must first select a subcategory to Rename.",
                                                     "Select subcategory...");
    QTest::addRow("rename, the last selected") << two << "rename" << 1 << NoBox;
    QTest::addRow("delete, nothing selected") << two << "delete" << -1
                                              << box("You must first select a subcategory to delete.", "Select Item...");
    QTest::addRow("delete, the first selected") << two << "delete" << 0 << NoBox;
    QTest::addRow("move, nothing selected") << two << "move" << -1
                                            << box("You must first select a subcategory to move.", "Select Item...");
    // An index past the end is treated like no selection, as -1 is.
    QTest::addRow("move, past the last") << two << "move" << 2
                                         << box("You must first select a subcategory to move.", "Select Item...");
    QTest::addRow("move, the last selected") << two << "move" << 1 << NoBox;
}

void tst_SubcategoryList::commandsNeedASelection()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, command);
    QFETCH(int, selected);
    QFETCH(std::optional<EditorMessage>, refusal);

    const SubcategoryList list = listOf(entries);
    // Any command other than rename and delete is checked as a move, so a misspelt row would end
    // up there.
    if (command == QLatin1String("rename"))
        QCOMPARE(list.renameProblem(selected), refusal);
    else if (command == QLatin1String("delete"))
        QCOMPARE(list.deleteProblem(selected), refusal);
    else
        QCOMPARE(list.moveProblem(selected), refusal);
}

void tst_SubcategoryList::moves_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("after");

    // Codes travel with their names. At either end of the list the call returns false and the
    // order stays.
    QTest::addRow("up") << true << 1 << true << QStringList{"B=b", "A=a", "C=c"};
    QTest::addRow("down") << false << 1 << true << QStringList{"A=a", "C=c", "B=b"};
    QTest::addRow("the first up: nothing") << true << 0 << false << QStringList{"A=a", "B=b", "C=c"};
    QTest::addRow("the last down: nothing") << false << 2 << false << QStringList{"A=a", "B=b", "C=c"};
    QTest::addRow("no selection: nothing") << true << -1 << false << QStringList{"A=a", "B=b", "C=c"};
}

void tst_SubcategoryList::moves()
{
    QFETCH(bool, up);
    QFETCH(int, index);
    QFETCH(bool, moved);
    QFETCH(QStringList, after);

    SubcategoryList list = listOf({"A=a", "B=b", "C=c"});
    QCOMPARE(up ? list.moveUp(index) : list.moveDown(index), moved);
    QCOMPARE(shown(list), after);
}

// Deleting one of ten lets New add another at once, and the freed code may be given again.
void tst_SubcategoryList::deleteFreesRoomAndCode()
{
    TermDatabase db;
    addTerm(db, "term", "Class", {";C; tagged", ";D; other"});
    SubcategoryList list = listOf(ten());
    QVERIFY(list.newProblem().has_value());

    // The code has to be read before removeAt(2), since index 2 would then be Sub D. One reference
    // is counted, for ";C; tagged".
    QCOMPARE(RemoveSubcategoryReferences(db, list.entries()[2].Code), 1);
    list.removeAt(2);
    QVERIFY(!list.newProblem().has_value());
    // C is free again, so Cells gets it. Had the old tag stayed in the fact, that fact would now
    // belong to Cells.
    QVERIFY(list.add(QStringLiteral("Cells")).changed);
    QCOMPARE(shown(list).last(), QStringLiteral("Cells=C"));
    QVERIFY(list.newProblem().has_value());
    // The deleted code's tag is gone, and the fact tagged D is untouched.
    QCOMPARE(factsOf(db.TermTable[1]), (QStringList{"tagged", ";D; other"}));
}

void tst_SubcategoryList::closeWritesTableBack_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("hadSection");
    QTest::addColumn<bool>("hasSubcategories");

    QTest::addRow("entries set the flag") << QStringList{"B=b", "A=a"} << false << true;
    // Writing an empty list does not clear the flag, so a database that came with a subcategory
    // section still has one.
    QTest::addRow("an empty list keeps a section read") << QStringList{} << true << true;
    QTest::addRow("an empty list leaves the flag unset") << QStringList{} << false << false;
}

void tst_SubcategoryList::closeWritesTableBack()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, hadSection);
    QFETCH(bool, hasSubcategories);

    TermDatabase db;
    // An entry absent from every row's list, which shows that writeTo replaces the table and does
    // not add to it.
    db.SubcategoryTable = {{"Old", 'o'}};
    db.HasSubcategories = hadSection;
    const SubcategoryList list = listOf(entries);
    list.writeTo(db);
    QCOMPARE(db.SubcategoryTable, list.entries());
    QCOMPARE(db.SubcategoryCount(), int(entries.size()));
    QCOMPARE(db.HasSubcategories, hasSubcategories);
}

QTEST_APPLESS_MAIN(tst_SubcategoryList)
#include "tst_subcategorylist.moc"
