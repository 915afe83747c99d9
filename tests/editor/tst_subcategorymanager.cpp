/*
 * Works the subcategory manager through its real controls, first alone on a database made for each
 * test and then opened from the editor of a whole program. The dialog loads the table in
 * prepare(), works on its own list, and writes that list back when it closes; removing the tags of
 * a deleted subcategory is the exception and changes the facts at once. Message boxes are answered
 * from a script, so a reply is queued before the click or key that opens the box. The tests share
 * fixture objects that init() builds afresh and cleanup() takes down.
 */
#include "editorprogram.h"

#include "core/editor/editormessages.h"
#include "support/controls.h"
#include "support/testends.h"
#include "ui/editor/subcategorymanagerdialog.h"

#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace EditorDriving;
using namespace EditorTestDatabase;

class tst_SubcategoryManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheTable();
    void newNamesGetCodes_data();
    void newNamesGetCodes();
    void newRefusals_data();
    void newRefusals();
    void renameKeepsTheCode();
    void renameRefusals_data();
    void renameRefusals();
    void leavingTheNameBoxAbandonsTheEntry();
    void deleteRemovesTheTags();
    void deleteCancelledChangesNothing();
    void deleteOfTenLetsNewAddAnother();
    void upAndDown_data();
    void upAndDown();
    void noSelection_data();
    void noSelection();
    void closeRefreshesTheEditor();
    void closingWithNoSubcategoriesTurnsTheBoxesOff();

private:
    // Puts the table into the database before prepare() loads it. The window has to be active, or
    // the checks on keyboard focus in the name box would not hold.
    void prepareWith(const QList<SubcategoryRecord> &table);
    // Sends real key presses and then Return, which commits the entry. Text already selected in
    // the box is replaced by the first key.
    void typeName(const QString &name);
    QStringList listed() const;
    // Joins the codes in list order, so one string checks both the codes and their order.
    QString codes() const;
    SubcategoryManagerDialog &manager() { return *m_manager; }
    // The manager's controls, found by name.
    QLineEdit *nameBox() const { return control<QLineEdit>(*m_manager, QStringLiteral("Text1")); }
    QListWidget *entryList() const { return control<QListWidget>(*m_manager, QStringLiteral("List1")); }
    QLabel *promptLabel() const { return control<QLabel>(*m_manager, QStringLiteral("Label1")); }
    QLabel *countLabel() const { return control<QLabel>(*m_manager, QStringLiteral("Label3")); }
    QPushButton *button(const char *name) const { return control<QPushButton>(*m_manager, QString::fromLatin1(name)); }
    const ScriptedDialogs::Box &lastBox() const { return m_dialogs->boxes().last(); }

    // Declared in order of dependence: the events are built on the database, and the manager on
    // the three objects before it.
    std::unique_ptr<TermDatabase> m_database;
    std::unique_ptr<DatabaseEvents> m_events;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SubcategoryManagerDialog> m_manager;
    // Made just by the tests that need files on disk; otherwise it stays null, and resetting it
    // does nothing.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SubcategoryManager::initTestCase()
{
    // Points the standard paths at Qt's test locations, so a run leaves the user's own settings
    // alone.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SubcategoryManager::init()
{
    m_database = std::make_unique<TermDatabase>();
    m_events = std::make_unique<DatabaseEvents>(*m_database);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_manager = std::make_unique<SubcategoryManagerDialog>(*m_database, *m_events, *m_dialogs);
}

void tst_SubcategoryManager::cleanup()
{
    // Has to come first, while the scripted dialogs still exist.
    verifyScriptPlayed(*m_dialogs);
    // The manager goes before the objects it was given references to, and the events before their
    // database.
    m_manager.reset();
    m_dialogs.reset();
    m_events.reset();
    m_database.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_SubcategoryManager::prepareWith(const QList<SubcategoryRecord> &table)
{
    m_database->SubcategoryTable = table;
    manager().prepare();
    manager().show();
    // A failure here leaves just this helper, so the calling test is marked failed and continues.
    QVERIFY(activate(manager()));
}

void tst_SubcategoryManager::typeName(const QString &name)
{
    QTest::keyClicks(nameBox(), name);
    QTest::keyClick(nameBox(), Qt::Key_Return);
}

QStringList tst_SubcategoryManager::listed() const
{
    QStringList names;
    for (int i = 0; i < entryList()->count(); ++i)
        names << entryList()->item(i)->text();
    return names;
}

QString tst_SubcategoryManager::codes() const
{
    QString result;
    // The list items carry the code as an integer under Qt::UserRole, which is turned back into a
    // character here.
    for (int i = 0; i < entryList()->count(); ++i)
        result += QChar(char16_t(entryList()->item(i)->data(Qt::UserRole).toInt()));
    return result;
}

void tst_SubcategoryManager::opensOnTheTable()
{
    prepareWith({{"Origin", 'O'}, {"Irregular", 'I'}, {"Gender", 'g'}});
    // The entries appear in table order, not sorted by name.
    QCOMPARE(listed(), QStringList({"Origin", "Irregular", "Gender"}));
    QCOMPARE(codes(), QStringLiteral("OIg"));
    QCOMPARE(countLabel()->text(), QStringLiteral("3 subcategories--"));
    QCOMPARE(promptLabel()->text(), QString());
    // The name box is disabled until New or Rename opens an entry, and no row is selected at the
    // start.
    QVERIFY(!nameBox()->isEnabled());
    QVERIFY(entryList()->selectedItems().isEmpty());
    manager().closeManager();
}

void tst_SubcategoryManager::newNamesGetCodes_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("codes");

    QTest::addRow("first letter, then free letters from a") << QStringList({"Anatomy", "Animals", "apex"}) << "Aab";
    // v and V are different codes, so each name keeps its own first character.
    QTest::addRow("case is kept") << QStringList({"verbs", "Verbs"}) << "vV";
    QTest::addRow("a semicolon cannot be a code") << QStringList({";odd"}) << "a";
    // Neither character can be a code: the first name takes a, and the second finds a in use and
    // takes b.
    QTest::addRow("nor a backslash or a comma") << QStringList({"\\x", ",y"}) << "ab";
    QTest::addRow("nor a leading blank") << QStringList({" spaced"}) << "a";
    // The names a and b take their own letters. For able the first character is in use, and the
    // search from a passes a and b to reach c.
    QTest::addRow("a freed letter is taken in turn") << QStringList({"a", "b", "able"}) << "abc";
}

void tst_SubcategoryManager::newNamesGetCodes()
{
    QFETCH(QStringList, names);
    QFETCH(QString, codes);

    prepareWith({});
    for (const QString &name : names) {
        // One click admits one name. Return closes the entry again, so the button has to be
        // pressed for each name.
        button("Command1")->click();
        QCOMPARE(promptLabel()->text(), QStringLiteral("Enter new subcategory:"));
        QVERIFY(nameBox()->isEnabled());
        QVERIFY(nameBox()->hasFocus());
        typeName(name);
        QVERIFY(!nameBox()->isEnabled());
        QCOMPARE(nameBox()->text(), QString());
        QCOMPARE(promptLabel()->text(), QString());
    }
    QCOMPARE(listed(), names);
    // The fetched column hides the method of the same name, hence the this->.
    QCOMPARE(this->codes(), codes);
    // The label uses the plural for one entry too, so a row with one name expects "1
    // subcategories--".
    QCOMPARE(countLabel()->text(), QStringLiteral("%1 subcategories--").arg(names.size()));
    manager().closeManager();

    // Written back on Close, and read back from the file unchanged.
    QCOMPARE(m_database->SubcategoryCount(), int(names.size()));
    QVERIFY(m_database->HasSubcategories);
    m_database->DatabaseDescription = QStringLiteral("Codes");
    addTerm(*m_database, "term", "Class", {"fact"});
    const TermDatabase back = saveAndReload(*m_database);
    QString backCodes;
    for (const SubcategoryRecord &subcategory : back.SubcategoryTable)
        backCodes += subcategory.Code;
    // The codes must survive the file in the same order, including a lower and an upper case form
    // of one letter.
    QCOMPARE(backCodes, codes);
}

void tst_SubcategoryManager::newRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::addRow("an identical name") << "Origin" << "An identical subcategory already exists; please rename." << "Invalid name...";
    QTest::addRow("a name the file reads as a comment") << "'quoted" << EditorMessages::subcategoryApostropheRefused().text << "Invalid name...";
}

void tst_SubcategoryManager::newRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, title);

    prepareWith({{"Origin", 'O'}});
    button("Command1")->click();
    // Queued before the name is typed, because the refusal box opens while Return is being
    // handled.
    m_dialogs->answer(MessageAnswer::Ok);
    typeName(name);
    QCOMPARE(lastBox().text, text);
    QCOMPARE(lastBox().title, title);
    QCOMPARE(lastBox().icon, MessageIcon::Information);
    // The box keeps the name, selected, for another try.
    QVERIFY(nameBox()->isEnabled());
    QVERIFY(nameBox()->hasFocus());
    QCOMPARE(nameBox()->selectedText(), name);
    QCOMPARE(listed(), QStringList({"Origin"}));

    // A name differing only in case is another name; an empty Enter adds nothing.
    nameBox()->clear();
    typeName(QStringLiteral("origin"));
    QCOMPARE(listed(), QStringList({"Origin", "origin"}));
    button("Command1")->click();
    // Return on an empty box ends the entry without a message and leaves the two names as they
    // were.
    typeName(QString());
    QCOMPARE(listed().size(), 2);
    QVERIFY(!nameBox()->isEnabled());
    manager().closeManager();
}

void tst_SubcategoryManager::renameKeepsTheCode()
{
    prepareWith({{"Anatomy", 'A'}, {"Origin", 'O'}});
    entryList()->setCurrentRow(0);
    button("Command2")->click();
    QCOMPARE(promptLabel()->text(), QStringLiteral("Rename 'Anatomy'--"));
    QCOMPARE(nameBox()->text(), QStringLiteral("Anatomy"));
    // The old name is offered fully selected, and that is why typing Structure replaces it and
    // does not add to it.
    QCOMPARE(nameBox()->selectedText(), QStringLiteral("Anatomy"));
    typeName(QStringLiteral("Structure"));
    QCOMPARE(listed(), QStringList({"Structure", "Origin"}));
    // Facts refer to a subcategory by its code, so the renamed entry has to keep A for their tags
    // to stay valid.
    QCOMPARE(codes(), QStringLiteral("AO"));
    QVERIFY(!nameBox()->isEnabled());

    // The name unchanged, or an empty box, changes nothing; a double-click renames too.
    entryList()->setCurrentRow(1);
    emit entryList()->itemDoubleClicked(entryList()->item(1));
    QCOMPARE(promptLabel()->text(), QStringLiteral("Rename 'Origin'--"));
    QTest::keyClick(nameBox(), Qt::Key_Return);
    QVERIFY(!nameBox()->isEnabled());
    // Row 1 is still the current one, so this opens Origin for the second time.
    button("Command2")->click();
    nameBox()->clear();
    QTest::keyClick(nameBox(), Qt::Key_Return);
    QCOMPARE(listed(), QStringList({"Structure", "Origin"}));
    QCOMPARE(promptLabel()->text(), QString());

    manager().closeManager();
    // The earlier checks read the list widget; this one shows that closing carried the new name
    // into the database.
    QCOMPARE(m_database->SubcategoryTable, (QList<SubcategoryRecord>{{"Structure", 'A'}, {"Origin", 'O'}}));
}

void tst_SubcategoryManager::renameRefusals_data()
{
    QTest::addColumn<QList<SubcategoryRecord>>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    const QList<SubcategoryRecord> two{{"Anatomy", 'A'}, {"Origin", 'O'}};
    QTest::addRow("an empty list") << QList<SubcategoryRecord>() << -1
                                   << "There are no subcategories to rename--\n\nPlease enter some first." << "Enter subcategories...";
    QTest::addRow("nothing selected") << two << -1 << "You must first select a subcategory to Rename." << "Select subcategory...";
    QTest::addRow("to an existing name") << two << 0 << "You cannot rename to an existing subcategory." << "Error...";
}

void tst_SubcategoryManager::renameRefusals()
{
    QFETCH(QList<SubcategoryRecord>, table);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, title);

    prepareWith(table);
    // Row -1 clears the current row, which gives the case with nothing selected.
    entryList()->setCurrentRow(row);
    m_dialogs->answer(MessageAnswer::Ok);
    button("Command2")->click();
    // With no selection the box has already come up on the click. With a row the rename opens, and
    // the refusal comes when the existing name is entered.
    if (row >= 0) {
        nameBox()->selectAll();
        typeName(QStringLiteral("Origin"));
    }
    QCOMPARE(lastBox().text, text);
    QCOMPARE(lastBox().title, title);
    QCOMPARE(lastBox().icon, MessageIcon::Information);
    manager().closeManager();
    // In the last row the manager is closed while the refused name is still in the box. The
    // unfinished rename must not reach the table.
    QCOMPARE(m_database->SubcategoryTable, table);
}

void tst_SubcategoryManager::leavingTheNameBoxAbandonsTheEntry()
{
    prepareWith({{"Origin", 'O'}});
    button("Command1")->click();
    QTest::keyClicks(nameBox(), QStringLiteral("Gender"));
    // Moving the focus to the list, as a click there would, is the step that drops the half-typed
    // name. Return was not pressed, so Gender is not added.
    entryList()->setFocus(Qt::MouseFocusReason);
    QVERIFY(!nameBox()->isEnabled());
    QCOMPARE(nameBox()->text(), QString());
    QCOMPARE(promptLabel()->text(), QString());
    QCOMPARE(listed(), QStringList({"Origin"}));
    manager().closeManager();
}

namespace {

// Three facts of two terms tagged A, one tagged O, one tagged with both.
TermDatabase taggedDatabase()
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Tagged");
    db.SubcategoryTable = {{"Anatomy", 'A'}, {"Origin", 'O'}};
    db.HasSubcategories = true;
    addTerm(db, "heart", "Body", {";A; pumps", "organ", ";O; from Old English"});
    addTerm(db, "lung", "Body", {";A; breathes", "pair", "third", ";A;  spongy"});
    addTerm(db, "bone", "Body", {";OA; hard"});
    return db;
}

}

void tst_SubcategoryManager::deleteRemovesTheTags()
{
    *m_database = taggedDatabase();
    prepareWith(m_database->SubcategoryTable);
    entryList()->setCurrentRow(0);
    // The first reply accepts the warning, and the second closes the box that reports the count.
    m_dialogs->answer(MessageAnswer::Ok);
    m_dialogs->answer(MessageAnswer::Ok);
    button("Command3")->click();

    const QList<ScriptedDialogs::Box> boxes = m_dialogs->boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, QStringLiteral("This will remove all subcategory references to 'Anatomy'\nfrom the database.\n\nAre you sure you want to do this?"));
    QCOMPARE(boxes[0].title, QStringLiteral("Warning..."));
    QCOMPARE(boxes[0].icon, MessageIcon::Question);
    QCOMPARE(boxes[0].buttons, MessageButtons::OkCancel);
    // The four are pumps, breathes, spongy and hard. The last one carries both codes, so its tag
    // shrinks from OA to O and is not removed.
    QCOMPARE(boxes[1].text, QStringLiteral("4 references deleted from database"));
    QCOMPARE(boxes[1].title, QStringLiteral("Finished..."));
    QCOMPARE(boxes[1].icon, MessageIcon::Information);

    QCOMPARE(listed(), QStringList({"Origin"}));
    QCOMPARE(countLabel()->text(), QStringLiteral("1 subcategories--"));
    // The facts change at once; facts tagged otherwise keep their tags.
    QCOMPARE(terms(*m_database), QStringList({"heart | Body | pumps | organ | ;O; from Old English",
                                              "lung | Body | breathes | pair | third | spongy",
                                              "bone | Body | ;O; hard"}));
    // The table itself waits for Close.
    QCOMPARE(m_database->SubcategoryCount(), 2);
    manager().closeManager();
    QCOMPARE(m_database->SubcategoryTable, (QList<SubcategoryRecord>{{"Origin", 'O'}}));
    QVERIFY(!m_database->isSaved());
}

void tst_SubcategoryManager::deleteCancelledChangesNothing()
{
    *m_database = taggedDatabase();
    // Starts from a saved state, so that the last check can tell whether a cancelled delete and
    // the close marked the database as changed.
    m_events->setSaved(true);
    const QStringList before = terms(*m_database);
    prepareWith(m_database->SubcategoryTable);
    entryList()->setCurrentRow(1);
    // One reply is enough, because cancelling the warning means that no report follows.
    m_dialogs->answer(MessageAnswer::Cancel);
    button("Command3")->click();
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QCOMPARE(listed(), QStringList({"Anatomy", "Origin"}));
    QCOMPARE(terms(*m_database), before);
    manager().closeManager();
    // Closing writes the table back, but with the same entries, and that alone must not mark the
    // database as changed.
    QVERIFY(m_database->isSaved());
}

void tst_SubcategoryManager::deleteOfTenLetsNewAddAnother()
{
    // S0 to S9 have the codes 0 to 9, so deleting row 3 frees exactly the code 3.
    QList<SubcategoryRecord> ten;
    for (int n = 0; n < 10; ++n)
        ten.append({QStringLiteral("S%1").arg(n), QChar(u'0' + n)});
    prepareWith(ten);
    m_dialogs->answer(MessageAnswer::Ok);
    // The limit is reported on the click itself, before a name can be typed, so the name box stays
    // disabled.
    button("Command1")->click();
    QCOMPARE(lastBox().text, QStringLiteral("Limit of 10 subcategories has been reached.\n\nYou must delete an existing subcategory\nbefore adding another."));
    QCOMPARE(lastBox().title, QStringLiteral("Limit exceeded..."));
    QVERIFY(!nameBox()->isEnabled());

    entryList()->setCurrentRow(3);
    m_dialogs->answer(MessageAnswer::Ok);
    m_dialogs->answer(MessageAnswer::Ok);
    button("Command3")->click();
    // This database has no terms. The warning and the report still appear, with a count of 0, so
    // both replies are needed.
    QCOMPARE(lastBox().text, QStringLiteral("0 references deleted from database"));
    button("Command1")->click();
    typeName(QStringLiteral("3rd again"));
    // The list is full again, with the new entry at the end and not in the place that was freed.
    QCOMPARE(listed().size(), 10);
    QCOMPARE(listed().last(), QStringLiteral("3rd again"));
    // The freed code is the name's first character again.
    QCOMPARE(codes().back(), QLatin1Char('3'));
    manager().closeManager();
}

void tst_SubcategoryManager::upAndDown_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("selected");

    // The selection follows the moved entry, from row 1 to row 0 here and to row 2 in the next
    // row, so repeated clicks keep moving the same one.
    QTest::addRow("up") << 1 << true << QStringList({"Origin", "Anatomy", "Gender"}) << "OAg" << 0;
    QTest::addRow("down") << 1 << false << QStringList({"Anatomy", "Gender", "Origin"}) << "AgO" << 2;
    // At the ends of the list the button leaves order and selection alone. No reply is queued, so
    // a message box is not expected either.
    QTest::addRow("up on the first does nothing") << 0 << true << QStringList({"Anatomy", "Origin", "Gender"}) << "AOg" << 0;
    QTest::addRow("down on the last does nothing") << 2 << false << QStringList({"Anatomy", "Origin", "Gender"}) << "AOg" << 2;
}

void tst_SubcategoryManager::upAndDown()
{
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(QStringList, names);
    QFETCH(QString, codes);
    QFETCH(int, selected);

    prepareWith({{"Anatomy", 'A'}, {"Origin", 'O'}, {"Gender", 'g'}});
    entryList()->setCurrentRow(row);
    button(up ? "Command5" : "Command6")->click();
    QCOMPARE(listed(), names);
    QCOMPARE(this->codes(), codes);
    QCOMPARE(entryList()->currentRow(), selected);
    manager().closeManager();
    // The order on screen becomes the order of the table on close, which is checked on the first
    // entry.
    QCOMPARE(m_database->SubcategoryTable.at(0).Name, names.at(0));
    QCOMPARE(m_database->SubcategoryTable.at(0).Code, codes.at(0));
}

void tst_SubcategoryManager::noSelection_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("text");

    QTest::addRow("delete") << "Command3" << "You must first select a subcategory to delete.";
    QTest::addRow("up") << "Command5" << "You must first select a subcategory to move.";
    QTest::addRow("down") << "Command6" << "You must first select a subcategory to move.";
}

void tst_SubcategoryManager::noSelection()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, text);

    // prepareWith leaves nothing selected, which is the state each of the three buttons has to
    // refuse.
    prepareWith({{"Anatomy", 'A'}, {"Origin", 'O'}});
    m_dialogs->answer(MessageAnswer::Ok);
    control<QPushButton>(manager(), buttonName)->click();
    QCOMPARE(lastBox().text, text);
    QCOMPARE(lastBox().title, QStringLiteral("Select Item..."));
    QCOMPARE(listed(), QStringList({"Anatomy", "Origin"}));
    manager().closeManager();
}

void tst_SubcategoryManager::closeRefreshesTheEditor()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Local to the test, so the program is destroyed before cleanup() removes the folder it works
    // in.
    EditorProgram p(m_dir->path());
    // The file is written by the test and then loaded through the program, so the editor starts
    // from data read from disk.
    writeDatabaseFile(m_dir->filePath("tagged.dtb"), taggedDatabase());
    load(p, m_dir->filePath("tagged.dtb"));
    edit(p, [&] {
        QCOMPARE(termBox(p.editor())->currentText(), QStringLiteral("heart"));
        // Tagged in the row, not yet stored: opening the manager stores it first.
        subcategoryBox(p.editor(), 1)->setCurrentIndex(2);
        // Registered before the menu item is triggered, because the manager runs inside that call.
        // The steps in the handler are carried out while it is open.
        onSubcategoryManager(p, [&](QDialog &dialog) {
            auto &subs = static_cast<SubcategoryManagerDialog &>(dialog);
            QCOMPARE(control<QLabel>(subs, "Label3")->text(), QStringLiteral("2 subcategories--"));
            // Row 0 is Anatomy. Deleting it leaves Origin, and Color is then added behind it with
            // the free code C.
            control<QListWidget>(subs, "List1")->setCurrentRow(0);
            p.dialogs.answer(MessageAnswer::Ok);
            p.dialogs.answer(MessageAnswer::Ok);
            control<QPushButton>(subs, "Command3")->click();
            control<QPushButton>(subs, "Command1")->click();
            QTest::keyClicks(control<QLineEdit>(subs, "Text1"), QStringLiteral("Color"));
            QTest::keyClick(control<QLineEdit>(subs, "Text1"), Qt::Key_Return);
            control<QPushButton>(subs, "Command4")->click();
        });
        editorItem(p.editor(), "mnu_Subcategories")->trigger();
        // Still four: the tag just given to organ is O, so it does not count as a reference to
        // Anatomy.
        QCOMPARE(p.dialogs.boxes().last().text, QStringLiteral("4 references deleted from database"));
        // The rows show the term again from the table: untagged, with the names in order.
        QCOMPARE(subcategoryBox(p.editor(), 0)->count(), 3);
        QStringList items;
        for (int i = 0; i < subcategoryBox(p.editor(), 0)->count(); ++i)
            items << subcategoryBox(p.editor(), 0)->itemText(i);
        // The boxes sort the names, so Color comes before Origin although the table holds them the
        // other way round.
        QCOMPARE(items, QStringList({"[none]", "Color", "Origin"}));
        QCOMPARE(shownFacts(p.editor()).mid(0, 3), QStringList({"pumps", "organ", "from Old English"}));
        QCOMPARE(subcategoryBox(p.editor(), 0)->currentText(), QStringLiteral("[none]"));
        // Origin was chosen in this row before the manager opened. It could not have survived the
        // reload from the table without being stored first.
        QCOMPARE(subcategoryBox(p.editor(), 1)->currentText(), QStringLiteral("Origin"));
        QCOMPARE(subcategoryBox(p.editor(), 2)->currentText(), QStringLiteral("Origin"));
        // Answers the question about saving when the editor closes, so the file read back below
        // holds the changes.
        p.dialogs.answer(MessageAnswer::Yes);
        editorItem(p.editor(), "mnu_Close")->trigger();
    });
    QVERIFY2(p.dialogs.unexpected().isEmpty(), qPrintable(p.dialogs.unexpected().join(QLatin1Char('\n'))));
    const TermDatabase back = reread(m_dir->filePath("tagged.dtb"));
    // The file keeps the order of the manager's list, with the entry added last at the end.
    QCOMPARE(back.SubcategoryTable, (QList<SubcategoryRecord>{{"Origin", 'O'}, {"Color", 'C'}}));
    QCOMPARE(terms(back).first(), QStringLiteral("heart | Body | pumps | ;O; organ | ;O; from Old English"));
    // The review window's Subcategories menu takes the changes when the editor closes.
    QCOMPARE(control<QAction>(p.window, "mnu_sub1")->text(), QStringLiteral("Origin"));
    QCOMPARE(control<QAction>(p.window, "mnu_sub2")->text(), QStringLiteral("Color"));
    // Two subcategories remain, so the third menu entry has to be hidden.
    QVERIFY(!control<QAction>(p.window, "mnu_sub3")->isVisible());
}

void tst_SubcategoryManager::closingWithNoSubcategoriesTurnsTheBoxesOff()
{
    m_dir = std::make_unique<QTemporaryDir>();
    EditorProgram p(m_dir->path());
    TermDatabase one;
    one.DatabaseDescription = QStringLiteral("One");
    one.SubcategoryTable = {{"Origin", 'O'}};
    // The one tagged fact belongs to the one subcategory, so deleting it leaves neither tags nor
    // entries behind.
    addTerm(one, "word", "Class", {";O; old", "new"});
    writeDatabaseFile(m_dir->filePath("one.dtb"), one);
    load(p, m_dir->filePath("one.dtb"));
    edit(p, [&] {
        // Confirms the starting state, without which the disabled boxes below would prove nothing.
        QVERIFY(subcategoryBox(p.editor(), 0)->isEnabled());
        onSubcategoryManager(p, [&](QDialog &dialog) {
            auto &subs = static_cast<SubcategoryManagerDialog &>(dialog);
            control<QListWidget>(subs, "List1")->setCurrentRow(0);
            p.dialogs.answer(MessageAnswer::Ok);
            p.dialogs.answer(MessageAnswer::Ok);
            control<QPushButton>(subs, "Command3")->click();
            control<QPushButton>(subs, "Command4")->click();
        });
        editorItem(p.editor(), "mnu_Subcategories")->trigger();
        QCOMPARE(p.database.SubcategoryCount(), 0);
        // Every fact row is checked, not just the two in use, since an empty row left enabled
        // would still offer a subcategory.
        for (int k = 0; k < EditorWindow::FactRowCount; ++k) {
            QVERIFY(!subcategoryBox(p.editor(), k)->isEnabled());
            QVERIFY(!subcategoryLabel(p.editor(), k)->isEnabled());
            // The names are gone from the box, and a single entry is left.
            QCOMPARE(subcategoryBox(p.editor(), k)->count(), 1);
        }
        QCOMPARE(shownFacts(p.editor()).mid(0, 2), QStringList({"old", "new"}));
        // Declines to save on closing; this test looks at the editor's state and not at the file.
        p.dialogs.answer(MessageAnswer::No);
        editorItem(p.editor(), "mnu_Close")->trigger();
    });
    // cleanup() checks the fixture's dialogs. This program has its own script, which has to be
    // checked here while p exists.
    verifyScriptPlayed(p.dialogs);
}

QTEST_MAIN(tst_SubcategoryManager)
#include "tst_subcategorymanager.moc"
