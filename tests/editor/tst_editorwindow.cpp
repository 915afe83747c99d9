/*
 * Drives a vocabulary database editor through its own widgets and menu items, then checks what the
 * boxes show, what the in-memory database holds and what reached the file. A test typically writes
 * a small database to a temporary directory, loads it, and passes edit() a lambda that does the
 * typing while the editor is open. Answers to message boxes and handlers for dialogs are queued
 * beforehand, in the order in which they will be asked for, because the action that raises a
 * question does not return until it is answered. The term table counts from 1 in file order while
 * the term list is sorted, so one term usually has two different positions. A failed check inside
 * a lambda leaves that lambda alone, which is why some tests ask currentTestFailed() before going
 * on to the file.
 */
#include "editorprogram.h"

#include "core/editor/editormessages.h"
#include "support/controls.h"
#include "support/testends.h"
#include "ui/editor/subcategorymanagerdialog.h"
#include "core/platform/helpengine.h"
#include "core/platform/screentext.h"

#include <QClipboard>
#include <QLocale>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace EditorDriving;
using namespace EditorTestDatabase;

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test itself: it fills the table of rows for the slot of the same name, which then
// runs once per row. init and cleanup surround every such run, so no row sees files, typed text or
// queued answers of the one before.
class tst_EditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheTermTheReviewShows();
    void createsADatabaseFromNothing();
    void enterInTheLastRowMovesTheRowsDown();
    void untouchedFactsKeepEveryCode();
    void overLongFactShowsItsStartAndIsKeptWhole_data();
    void overLongFactShowsItsStartAndIsKeptWhole();
    void overLongFactsMoveWhole();
    void termStepsComeIn_data();
    void termStepsComeIn();
    void newTermAndCopyRefusals_data();
    void newTermAndCopyRefusals();
    void deleteTerm_data();
    void deleteTerm();
    void deletingTheOnlyTermLeavesNoDatabase();
    void closeQuestion_data();
    void closeQuestion();
    void cancelledCloseLeavesTheNewTermState();
    void closeAsksForADescription_data();
    void closeAsksForADescription();
    void fileDescription_data();
    void fileDescription();
    void guardsKeepTheFileReadable_data();
    void guardsKeepTheFileReadable();
    void saveLeavesAnUnnamedNewTermOut();
    void saveOverAFileReadToTheLimitAsks_data();
    void saveOverAFileReadToTheLimitAsks();
    void resizeShowsTheRowsThatFit_data();
    void resizeShowsTheRowsThatFit();
    void resizeKeepsWhatWasTyped();
    void factFontSize();
    void doubleClickOnTheDefinitionBox_data();
    void doubleClickOnTheDefinitionBox();
    void backgroundFollowsTheReviewWindow();
    void helpOpensTheEditorTopics();

private:
    // Valid between init and cleanup, since m_dir is null outside them. It joins the names and
    // checks nothing, so a test may ask for a file that does not exist yet.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // zebra, apple (five facts) and Mango, in that file order, in fruit.dtb.
    void loadFruit();
    // Goes through a file rather than handing the database over in memory, so the editor starts
    // from what the reader makes of the written text, and a test can compare the file before and
    // after.
    void loadDatabase(const TermDatabase &content, const QString &name);
    // This and the next three reach into the program object of the running test. The references
    // end with it in cleanup, so nothing may hold on to them from one test to the next.
    TermDatabase &db() { return m_program->database; }
    Session &session() { return m_program->session; }
    EditorWindow &editor() { return m_program->editor(); }
    EditorProgram &program() { return *m_program; }
    // Leaves the editor when it has nothing to ask.
    void close() { editorItem(editor(), "mnu_Close")->trigger(); }

    // Declared before m_program and therefore destroyed after it: the directory and its files
    // outlast the program that works on them. cleanup resets the two in the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EditorProgram> m_program;
};

void tst_EditorWindow::initTestCase()
{
    // Points the QStandardPaths locations at Qt's test directories, so a test run does not read or
    // overwrite the settings and data of the person running it.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_EditorWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed QVERIFY returns from init at once, so m_program is then not created. The directory
    // has to exist first because its path is given to the program.
    QVERIFY(m_dir->isValid());
    m_program = std::make_unique<EditorProgram>(m_dir->path());
}

void tst_EditorWindow::cleanup()
{
    // The dialog script belongs to the program, so it has to be checked before the reset below
    // destroys it. The pointer is null if init stopped at its directory check.
    if (m_program) {
        verifyScriptPlayed(m_program->dialogs);
    }
    m_program.reset();
    m_dir.reset();
    // Comes after the resets so that windows owned by the program are already destroyed and do not
    // count as left open.
    verifyNoWindowLeftOpen();
}

void tst_EditorWindow::loadDatabase(const TermDatabase &content, const QString &name)
{
    writeDatabaseFile(path(name), content);
    load(program(), path(name));
}

void tst_EditorWindow::loadFruit()
{
    // The order of the three terms matters to most expectations below. In the table zebra is 1,
    // apple 2 and Mango 3; in the sorted list apple is 0, Mango 1 and zebra 2. The fact counts 1,
    // 5 and 2 all fit the seven rows.
    TermDatabase fruit;
    fruit.DatabaseDescription = QStringLiteral("Fruit");
    addTerm(fruit, "zebra", "Animals", {"stripes"});
    addTerm(fruit, "apple", "Fruit", {"red", "round", "sweet", "crisp", "pie"});
    addTerm(fruit, "Mango", "Fruit", {"yellow", "tropical"});
    loadDatabase(fruit, QStringLiteral("fruit.dtb"));
}

void tst_EditorWindow::opensOnTheTermTheReviewShows()
{
    loadFruit();
    // Term 2 of the table is apple, which is why the editor must open with its term scroll bar at
    // 0, the place of apple in the sorted list, and not at 1 or 2.
    session().CurrentTerm = 2;
    edit(program(), [&] {
        QCOMPARE(editor().windowTitle(), QStringLiteral("Editor -- fruit.dtb"));
        // Alphabetical ignoring case.
        QCOMPARE(termListItems(editor()), QStringList({"apple", "Mango", "zebra"}));
        QCOMPARE(termBox(editor())->currentText(), QStringLiteral("apple"));
        QCOMPARE(classBox(editor())->currentText(), QStringLiteral("Fruit"));
        // Five facts in seven rows leave the last two rows empty but still labelled. Nothing lies
        // outside the rows, so the fact scroll bar is off.
        QCOMPARE(shownFacts(editor()), QStringList({"red", "round", "sweet", "crisp", "pie", "", ""}));
        QCOMPARE(factLabels(editor()), QStringList({"Fact 1:", "Fact 2:", "Fact 3:", "Fact 4:", "Fact 5:", "Fact 6:", "Fact 7:"}));
        QCOMPARE(termScroll(editor())->value(), 0);
        // Three terms give the positions 0, 1 and 2.
        QCOMPARE(termScroll(editor())->maximum(), 2);
        QVERIFY(!factScroll(editor())->isEnabled());
        // The class list holds the classes in order of first appearance.
        QCOMPARE(classBox(editor())->count(), 2);
        QCOMPARE(classBox(editor())->itemText(0), QStringLiteral("Animals"));
        // Without subcategories the subcategory boxes are off with "[none]" alone.
        QCOMPARE(subcategoryBox(editor(), 0)->count(), 1);
        QCOMPARE(subcategoryBox(editor(), 0)->currentText(), QStringLiteral("[none]"));
        QVERIFY(!subcategoryBox(editor(), 0)->isEnabled());
        QVERIFY(!subcategoryLabel(editor(), 0)->isEnabled());
        close();
    });
    QVERIFY(!editor().isVisible());
    // Looking changed nothing, so closing asked nothing.
    QVERIFY(program().dialogs.boxes().isEmpty());
    // Compares memory with the file as it is now, so opening and closing must have altered neither
    // the order of the terms nor their texts.
    QCOMPARE(terms(db()), terms(reread(path("fruit.dtb"))));
}

void tst_EditorWindow::createsADatabaseFromNothing()
{
    EditorProgram &p = program();
    // The handler has to be in place before mnu_FileNew is triggered at the end, as the trigger
    // stays inside the dialog until the handler has finished with it.
    p.dialogs.onModal(QStringLiteral("frm_edit2"), [&](QDialog &dialog) {
        if (!activate(dialog))
            return 0;
        // A failing QCOMPARE or QVERIFY expands to a plain return, which does not compile in a
        // lambda that returns an int. The inner lambda returns nothing and takes these early
        // exits; the outer one still hands back the result of the dialog.
        [&] {
            QCOMPARE(editor().windowTitle(), QStringLiteral("Editor--Create New Database..."));
            // A new database is not empty: it starts with one unnamed term that already counts,
            // marked by NewTermPending. Until that term has a name the term scroll bar stays off.
            QCOMPARE(db().TermCount, 1);
            QVERIFY(editor().state().NewTermPending);
            QVERIFY(!termScroll(editor())->isEnabled());

            typeInto(termBox(editor()), QStringLiteral("hablar"));
            pressEnter(termBox(editor()));
            // Enter carries the focus along the order of entry, from the term to the class and on
            // to the first fact. Committing the name is also what ends the pending state and turns
            // the scroll bar on.
            QCOMPARE(editor().focusWidget(), classBox(editor()));
            QVERIFY(!editor().state().NewTermPending);
            QVERIFY(termScroll(editor())->isEnabled());
            typeInto(classBox(editor()), QStringLiteral("Verbs"));
            pressEnter(classBox(editor()));
            QCOMPARE(editor().focusWidget(), factBox(editor(), 0));
            typeFacts(p, {"to speak", "regular"});

            editorItem(editor(), "mnu_NewTerm")->trigger();
            QCOMPARE(editor().focusWidget(), termBox(editor()));
            QCOMPARE(termBox(editor())->currentText(), QString());
            // The unnamed second term is counted as soon as it is created, before anything is
            // typed into it.
            QCOMPARE(db().TermCount, 2);
            typeInto(termBox(editor()), QStringLiteral("ser"));
            pressEnter(termBox(editor()));
            typeInto(classBox(editor()), QStringLiteral("Verbs"));
            pressEnter(classBox(editor()));
            // No Enter follows this fact, so closing has to store what is still only in the box.
            // The saved line for ser shows that it did.
            typeInto(factBox(editor(), 0), QStringLiteral("to be"));

            // No description: not now. Untitled: Yes opens the save browser.
            p.dialogs.answer(MessageAnswer::No);
            // Answers are used up in the order they are queued, so the description question must
            // get its No before this Yes reaches the save question.
            p.dialogs.answer(MessageAnswer::Yes);
            p.dialogs.onModal(QStringLiteral("frm_FileBrowser"), [&](QDialog &browser) {
                control<QLineEdit>(browser, "Text1")->setText(QStringLiteral("verbs.dtb"));
                control<QPushButton>(browser, "Command1")->click();
                return browser.result();
            });
            close();
        }();
        return dialog.result();
    });
    control<QAction>(p.window, "mnu_FileNew")->trigger();
    // The checks above ran inside the handler, so a failure there did not end this function.
    // Without this test, the lines below would add errors that merely follow from the first one.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(p.dialogs.boxes().size(), 2);
    QCOMPARE(p.dialogs.boxes().at(0).title, QStringLiteral("No Data Description..."));
    QCOMPARE(p.dialogs.boxes().at(1).text, QStringLiteral("Do you wish to save changes?"));
    QCOMPARE(p.dialogs.boxes().at(1).title, QStringLiteral("Close Editor..."));
    // The database has no file yet, and the question then offers Yes and No alone. A database with
    // a file is also offered Cancel, as closeQuestion checks.
    QCOMPARE(p.dialogs.boxes().at(1).buttons, MessageButtons::YesNo);
    QCOMPARE(p.window.windowTitle(), QStringLiteral("Vocabrix:  No Description (verbs.dtb--2 terms)"));
    QVERIFY(db().isLoaded());
    QVERIFY(control<QAction>(p.window, "mnu_Drill")->isEnabled());
    QVERIFY(control<QLabel>(p.window, "Label1")->isVisibleTo(&p.window));
    // With the editor closed, the main window has to show the new database straight away,
    // beginning with its first term.
    QVERIFY(control<QLabel>(p.window, "Label1")->text().endsWith(QLatin1String("hablar")));
    QCOMPARE(terms(reread(path("verbs.dtb"))),
             QStringList({"hablar | Verbs | to speak | regular", "ser | Verbs | to be"}));

    // Reopened on the saved database, the editor changes it again.
    p.dialogs.clear();
    // The dialog script was emptied just above, so the answers queued in here stand first in line.
    // The description is still missing, which makes closing ask the same two questions again.
    edit(p, [&] {
        QCOMPARE(editor().windowTitle(), QStringLiteral("Editor -- verbs.dtb"));
        QCOMPARE(termBox(editor())->currentText(), QStringLiteral("hablar"));
        typeInto(factBox(editor(), 2), QStringLiteral("-ar"));
        p.dialogs.answer(MessageAnswer::No);
        p.dialogs.answer(MessageAnswer::Yes);
        close();
    });
    // The third row was typed into while two facts existed, so the new text becomes the third
    // fact.
    QCOMPARE(terms(reread(path("verbs.dtb"))).first(), QStringLiteral("hablar | Verbs | to speak | regular | -ar"));
}

void tst_EditorWindow::enterInTheLastRowMovesTheRowsDown()
{
    loadFruit();
    session().CurrentTerm = 2;
    edit(program(), [&] {
        // apple: five facts in seven rows.
        typeInto(factBox(editor(), 5), QStringLiteral("six"));
        pressEnter(factBox(editor(), 5));
        // Row 6 is still free, so Enter only moves the focus down. Scrolling starts when Enter is
        // pressed in the last row.
        QCOMPARE(focusedRow(editor()), 6);
        QVERIFY(!factScroll(editor())->isEnabled());
        typeInto(factBox(editor(), 6), QStringLiteral("seven"));
        pressEnter(factBox(editor(), 6));

        // The rows move one fact down onto an empty slot; the focus stays in the last row.
        QVERIFY(factScroll(editor())->isEnabled());
        // Seven facts and the empty slot after them make eight places for seven rows, so the
        // scroll bar runs from 0 to 1. At value 1, row 0 shows fact 2 and row 6 shows fact 8, the
        // empty slot.
        QCOMPARE(factScroll(editor())->maximum(), 1);
        QCOMPARE(factScroll(editor())->value(), 1);
        QCOMPARE(focusedRow(editor()), 6);
        QCOMPARE(factLabels(editor()).first(), QStringLiteral("Fact 2:"));
        QCOMPARE(factLabels(editor()).last(), QStringLiteral("Fact 8:"));
        QCOMPARE(shownFacts(editor()), QStringList({"round", "sweet", "crisp", "pie", "six", "seven", ""}));
        typeInto(factBox(editor(), 6), QStringLiteral("eight"));
        pressEnter(factBox(editor(), 6));
        // The eighth fact needs a ninth place for the next entry: nine places less seven rows give
        // 2.
        QCOMPARE(factScroll(editor())->value(), 2);

        // Back at the top through the scroll bar, the rows show what was typed below.
        factScroll(editor())->setValue(0);
        // At value 0 the rows hold facts 1 to 7. The eighth is out of view but stays in the term,
        // as the saved line below shows.
        QCOMPARE(shownFacts(editor()), QStringList({"red", "round", "sweet", "crisp", "pie", "six", "seven"}));
        editorItem(editor(), "mnu_Save")->trigger();
        close();
    });
    // The list from terms() counts from 0 in file order, so apple, the second term of the file, is
    // at index 1.
    QCOMPARE(terms(reread(path("fruit.dtb"))).at(1),
             QStringLiteral("apple | Fruit | red | round | sweet | crisp | pie | six | seven | eight"));
}

// A hand-written fact tagged with two subcategories: the list shows only the first, but storing
// the term, unchanged, must write back every byte of the file.
void tst_EditorWindow::untouchedFactsKeepEveryCode()
{
    TermDatabase cells;
    cells.DatabaseDescription = QStringLiteral("Cells");
    // Pairs each name with the one-letter code that stands between the semicolons at the head of a
    // fact, so a fact beginning ;F; shows as Function.
    cells.SubcategoryTable = {{QStringLiteral("Origin"), QLatin1Char('O')}, {QStringLiteral("Function"), QLatin1Char('F')}};
    cells.HasSubcategories = true;
    // The facts differ on purpose: two codes, one code, no code, and in the next term the codes
    // reversed with no blank after the semicolon. Storing them from what the boxes show would lose
    // the second code or change the spacing.
    addTerm(cells, "mitochondrion", "Organelles", {";OF; Has its own DNA", ";F; Makes ATP", "Double membrane"});
    addTerm(cells, "ribosome", "Organelles", {";FO;Builds proteins"});
    loadDatabase(cells, QStringLiteral("cells.dtb"));
    QFile file(path("cells.dtb"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read before the editor opens, as the bytes to compare with. The file is closed again so that
    // the later open starts afresh on whatever Save has written.
    const QByteArray written = file.readAll();
    file.close();

    edit(program(), [&] {
        // Entry 0 is [none], so a higher index means that the code in the fact was recognised.
        QVERIFY(subcategoryBox(editor(), 0)->currentIndex() > 0);
        // Over to the other term and back: each switch stores the term it leaves.
        termScroll(editor())->setValue(1);
        termScroll(editor())->setValue(0);
        // Saves although nothing was edited, because the comparison needs the file to have been
        // written again from the stored terms.
        editorItem(editor(), "mnu_Save")->trigger();
        close();
    });
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
}

namespace {

// `size` characters of one letter, with a blank after every seven when `blanks`; its end
// differs from its start, so a cut view cannot pass for the whole.
QString longFact(qsizetype size, bool blanks)
{
    QString fact(size, QLatin1Char('x'));
    if (blanks) {
        // Blanks fall on 7, 15, 23 and so on. For a million characters the last one would be at
        // 999,999, but the ending written below covers it, so the text does not finish in a blank.
        for (qsizetype i = 7; i < size; i += 8)
            fact[i] = QLatin1Char(' ');
    }
    // Replaces three characters and adds none, so the length stays exactly size. That requires a
    // size of at least 3, and the rows at the limit depend on the exact length.
    fact.replace(size - 3, 3, QStringLiteral("end"));
    return fact;
}

// Reads raw bytes, with no conversion of line ends or text, so that a comparison sees every
// difference. A file that will not open gives an empty array, just as an empty file does.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

void tst_EditorWindow::overLongFactShowsItsStartAndIsKeptWhole_data()
{
    QTest::addColumn<QString>("fact");
    QTest::addColumn<bool>("withSubcategories");
    QTest::addColumn<bool>("cut");
    // Taken from the widget, so the last two rows follow the limit if it changes: most + 1
    // characters must be cut, while exactly most must remain editable.
    const qsizetype most = FactTextBox::MostEditableCharacters;
    QTest::newRow("a million characters without blanks") << longFact(1'000'000, false) << false << true;
    QTest::newRow("a million characters with blanks") << longFact(1'000'000, true) << false << true;
    QTest::newRow("ten million characters") << longFact(10'000'000, false) << false << true;
    QTest::newRow("tagged, with subcategories") << longFact(1'000'000, false) << true << true;
    QTest::newRow("one character too many") << longFact(most + 1, false) << false << true;
    QTest::newRow("as many as a box edits") << longFact(most, false) << false << false;
}

// A fact too long to lay out shows its start, read-only, and goes back to the file byte for
// byte; the term's other facts stay editable.
void tst_EditorWindow::overLongFactShowsItsStartAndIsKeptWhole()
{
    QFETCH(QString, fact);
    QFETCH(bool, withSubcategories);
    QFETCH(bool, cut);
    TermDatabase content;
    content.DatabaseDescription = QStringLiteral("Long facts");
    // fact is what the box has to report, while stored is what the file has to hold. The two
    // differ only when a subcategory code stands in front, here ;O; and a blank.
    QString stored = fact;
    if (withSubcategories) {
        content.SubcategoryTable = {{QStringLiteral("Origin"), QLatin1Char('O')}};
        content.HasSubcategories = true;
        stored.prepend(QStringLiteral(";O; "));
    }
    // alpha comes first, so beta is term 2 of the table but position 1 of the term scroll bar. The
    // steps below use both numbers.
    addTerm(content, "alpha", "Class", {"short", "tiny"});
    addTerm(content, "beta", "Class", {stored, "ordinary fact"});
    loadDatabase(content, QStringLiteral("long.dtb"));
    const QByteArray written = fileBytes(path("long.dtb"));
    session().CurrentTerm = 2;

    edit(program(), [&] {
        FactTextBox *box = factBox(editor(), 0);
        QCOMPARE(termBox(editor())->currentText(), QStringLiteral("beta"));
        // text() answers with the whole fact and toPlainText() with what is laid out on screen.
        // Storing must use the first, or a cut fact would be written back shortened.
        QCOMPARE(box->text(), fact);
        QCOMPARE(box->showsCutFact(), cut);
        QCOMPARE(box->isReadOnly(), cut);
        if (cut) {
            QCOMPARE(box->toPlainText(), ScreenText::cut(fact, FactTextBox::MostEditableCharacters));
            // The tool tip names the full length in the format of the user's locale. The expected
            // number is built with QLocale too, so the test holds whatever the grouping character
            // is.
            QVERIFY(box->toolTip().contains(QLocale().toString(qlonglong(fact.size()))));
        } else {
            QCOMPARE(box->toPlainText(), fact);
            QVERIFY(box->toolTip().isEmpty());
        }
        if (withSubcategories)
            QCOMPARE(subcategoryBox(editor(), 0)->currentText(), QStringLiteral("Origin"));
        QCOMPARE(factBox(editor(), 1)->text(), QStringLiteral("ordinary fact"));

        // Keys in the cut box change nothing; the box keeps the focus and the rows still work.
        if (cut) {
            // Typing and both deleting keys are tried because each changes text in its own way.
            // Any of them getting through would leave the box with a shortened fact to store.
            typeInto(box, QStringLiteral("typed"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Delete);
            QVERIFY(box->hasFocus());
            QCOMPARE(box->text(), fact);
        }
        // Over to the other term and back: each switch stores the term it leaves.
        termScroll(editor())->setValue(0);
        QCOMPARE(shownFacts(editor()).first(), QStringLiteral("short"));
        // The same box widget now shows a different term. It has to drop the cut and read-only
        // state of the long fact, or the short one could not be edited.
        QVERIFY(!factBox(editor(), 0)->showsCutFact());
        QVERIFY(!factBox(editor(), 0)->isReadOnly());
        termScroll(editor())->setValue(1);
        QCOMPARE(factBox(editor(), 0)->text(), fact);
        editorItem(editor(), "mnu_Save")->trigger();
        // Saved after the box was left, typed at and shown again: the file must still match its
        // first bytes.
        QCOMPARE(fileBytes(path("long.dtb")), written);

        // Now the term really changes. The long first fact has to survive a save caused by its
        // neighbour, not only one in which the term was untouched.
        typeInto(factBox(editor(), 1), QStringLiteral("edited fact"));
        QCOMPARE(factBox(editor(), 1)->text(), QStringLiteral("edited fact"));
        editorItem(editor(), "mnu_Save")->trigger();
        close();
    });
    const TermDatabase back = reread(path("long.dtb"));
    // Compared with stored rather than fact, so the subcategory code has to come back along with
    // the text.
    QCOMPARE(back.TermTable[2].Fact1, stored);
    QCOMPARE(back.TermTable[2].Fact2, QStringLiteral("edited fact"));
}

// Copy, a new subcategory, a paste from the clipboard and Delete Fact take the whole of a fact
// the box shows cut.
void tst_EditorWindow::overLongFactsMoveWhole()
{
    // The two texts differ in length and in blanks, so a comparison cannot succeed by finding one
    // fact in the place of the other.
    const QString first = longFact(1'000'000, false);
    const QString pasted = longFact(2'000'000, true);
    TermDatabase content;
    content.DatabaseDescription = QStringLiteral("Long facts");
    content.SubcategoryTable = {{QStringLiteral("Origin"), QLatin1Char('O')}, {QStringLiteral("Function"), QLatin1Char('F')}};
    content.HasSubcategories = true;
    addTerm(content, "beta", "Class", {QStringLiteral(";O; ") + first, "ordinary fact"});
    loadDatabase(content, QStringLiteral("long.dtb"));

    edit(program(), [&] {
        FactTextBox *box = factBox(editor(), 0);
        // The menu item says nothing about which fact it means, so the box gets the focus before
        // the command is triggered.
        box->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_CopyFact")->trigger();
        // The buffer keeps the text and the code apart: the text comes without the ;O; in front,
        // and the letter stands alone.
        QCOMPARE(program().buffer.entry(0).Text, first);
        QCOMPARE(program().buffer.entry(0).Code, QStringLiteral("O"));
        // Items in order of name: "[none]", Function, Origin.
        subcategoryBox(editor(), 0)->setCurrentIndex(1);

        // Too long to lay out, the paste is taken whole and shown cut.
        FactTextBox *second = factBox(editor(), 1);
        second->setFocus(Qt::MouseFocusReason);
        // Selecting everything first makes the paste replace the ordinary fact instead of adding
        // to it, so the result must equal the pasted text exactly.
        second->selectAll();
        QApplication::clipboard()->setText(pasted);
        second->paste();
        QVERIFY(second->showsCutFact());
        QCOMPARE(second->text(), pasted);
        // ... or refused whole: the file has no room for a line break.
        factBox(editor(), 2)->setFocus(Qt::MouseFocusReason);
        QApplication::clipboard()->setText(pasted + QStringLiteral("\nmore"));
        // The notice is announced before the paste, because the refusal box appears and has to be
        // answered within paste().
        expectNotice(program());
        factBox(editor(), 2)->paste();
        QCOMPARE(program().dialogs.boxes().last().text, EditorMessages::lineBreakRefused(QStringLiteral("fact")).text);
        // A refused paste leaves nothing behind: none of the two million characters before the
        // line break were kept.
        QCOMPARE(factBox(editor(), 2)->text(), QString());
        editorItem(editor(), "mnu_Save")->trigger();
        // Choosing Function in the list changed the code from O to F, and the million characters
        // behind it came through although the box showed only their start.
        QCOMPARE(db().TermTable[1].Fact1, QStringLiteral(";F; ") + first);
        QCOMPARE(db().TermTable[1].Fact2, pasted);

        // Deleting the first fact moves the pasted one up, still cut; deleting that leaves an
        // empty box that edits again.
        box->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_DeleteFact")->trigger();
        // The widget is still row 0; the fact has moved. It must take over the long text and the
        // cut state together with it.
        QCOMPARE(box->text(), pasted);
        QVERIFY(box->showsCutFact());
        box->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_DeleteFact")->trigger();
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->showsCutFact());
        QVERIFY(!box->isReadOnly());
        typeInto(box, QStringLiteral("short again"));
        QCOMPARE(box->text(), QStringLiteral("short again"));
        editorItem(editor(), "mnu_Save")->trigger();
        close();
    });
    const TermDatabase back = reread(path("long.dtb"));
    // Both long facts were deleted, so a single fact is left in the file. A leftover empty or cut
    // fact would lengthen this list.
    QCOMPARE(factsOf(back.TermTable[1]), QStringList({"short again"}));
}

namespace {

// How a step on the term and class boxes comes in from the user.
enum class TermStep {
    EnterInTheTermBox,
    LeavingTheTermBox,
    // Kept apart from the step above because leaving the box has the opposite effect here: a new
    // term takes the typed name, while an existing one drops it.
    LeavingTheTermBoxOfANewTerm,
    EnterInTheClassBox,
    TermScrollBar,
    DownKeyInTheTermBox,
};

}

void tst_EditorWindow::termStepsComeIn_data()
{
    QTest::addColumn<TermStep>("step");
    QTest::addColumn<QString>("termShown");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("table");

    // zebra is on screen, the last of apple, Mango, zebra.
    const QStringList listed{"apple", "Mango", "zebra"};
    // In file order, unlike the sorted list before it. Each row of the test checks both, so a step
    // that sorted the table along with the list would show up.
    const QStringList table{"zebra | Animals | stripes", "apple | Fruit | red | round | sweet | crisp | pie",
                            "Mango | Fruit | yellow | tropical"};
    QStringList renamed = table;
    // The new name moves the term to the middle of the sorted list, but it keeps its first place
    // in the file.
    renamed[0] = "banana | Animals | stripes";
    QStringList reclassed = table;
    // fruit in lower case is a class of its own next to Fruit. The class list therefore grows from
    // two entries to three, which the step checks.
    reclassed[0] = "zebra | fruit | stripes";
    QTest::addRow("Enter in the term box commits the name")
        << TermStep::EnterInTheTermBox << "banana" << QStringList({"apple", "banana", "Mango"}) << "Combo2" << renamed;
    // The last names are object names: Combo1 is the term box, Combo2 the class box and Text1(0)
    // the first fact row. They tell where the focus ends up, which is not always where the step
    // sent it.
    QTest::addRow("leaving the term box discards the name") << TermStep::LeavingTheTermBox << "zebra" << listed
                                                            << "Text1(0)" << table;
    // The step puts the focus in the first fact box, yet it has to end in the class box. kiwi has
    // neither class nor facts, so its line in the saved file holds the name alone.
    QTest::addRow("leaving the term box names a new term")
        << TermStep::LeavingTheTermBoxOfANewTerm << "kiwi" << QStringList({"apple", "kiwi", "Mango", "zebra"})
        << "Combo2" << table + QStringList{"kiwi | "};
    // A class not in the list is stored when the focus leaves the box.
    QTest::addRow("Enter in the class box") << TermStep::EnterInTheClassBox << "zebra" << listed << "Text1(0)"
                                            << reclassed;
    QTest::addRow("the term scroll bar") << TermStep::TermScrollBar << "Mango" << listed << "Combo1" << table;
    QTest::addRow("the Down key in the term box chooses from the list")
        << TermStep::DownKeyInTheTermBox << "apple" << listed << "Combo1" << table;
}

// One row per way a step on the terms comes in; what each step does is the session's.
void tst_EditorWindow::termStepsComeIn()
{
    QFETCH(TermStep, step);
    QFETCH(QString, termShown);
    QFETCH(QStringList, listed);
    QFETCH(QString, focused);
    QFETCH(QStringList, table);

    loadFruit();
    edit(program(), [&] {
        switch (step) {
        case TermStep::EnterInTheTermBox:
            retype(termBox(editor()), QStringLiteral("banana"));
            pressEnter(termBox(editor()));
            break;
        case TermStep::LeavingTheTermBox:
            retype(termBox(editor()), QStringLiteral("typed over"));
            factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
            break;
        case TermStep::LeavingTheTermBoxOfANewTerm:
            editorItem(editor(), "mnu_NewTerm")->trigger();
            typeInto(termBox(editor()), QStringLiteral("kiwi"));
            factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
            break;
        case TermStep::EnterInTheClassBox:
            retype(classBox(editor()), QStringLiteral("fruit"));
            pressEnter(classBox(editor()));
            QCOMPARE(classBox(editor())->count(), 3);
            break;
        case TermStep::TermScrollBar:
            // Position 1 of the sorted list is Mango, although Mango is term 3 of the table.
            termScroll(editor())->setValue(1);
            break;
        case TermStep::DownKeyInTheTermBox:
            // With no entry chosen, the Down key lands on the first one. Starting from zebra, the
            // last entry, it would have nowhere to go.
            termBox(editor())->setCurrentIndex(-1);
            QTest::keyClick(termBox(editor()), Qt::Key_Down);
            break;
        }
        QCOMPARE(termBox(editor())->currentText(), termShown);
        QCOMPARE(termListItems(editor()), listed);
        QCOMPARE(editor().focusWidget()->objectName(), focused);
        // EditorTermIndex counts from 1 in the table and not in the sorted list. The checks below
        // tie the three views together: the name in the box, the row of the table and the first
        // fact shown.
        const int shown = editor().state().EditorTermIndex;
        QCOMPARE(db().TermTable[shown].Term, termShown);
        // value(0) gives an empty string for a term without facts, which is what the empty first
        // row shows for kiwi.
        QCOMPARE(shownFacts(editor()).first(), factsOf(db().TermTable[shown]).value(0));
        if (step == TermStep::LeavingTheTermBoxOfANewTerm)
            QVERIFY(termScroll(editor())->isEnabled());
        // Saving before closing lets the steps that changed something and those that did not end
        // alike, with no answer queued for a save question.
        editorItem(editor(), "mnu_Save")->trigger();
        close();
    });
    QCOMPARE(terms(reread(path("fruit.dtb"))), table);
}

void tst_EditorWindow::newTermAndCopyRefusals_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("emptyName");
    QTest::addColumn<QString>("text");

    const QString name = QStringLiteral("You must first name the current term.");
    const QString cls = QStringLiteral("You must first supply a class\nfor the current term.");
    // What each refusal says is the session's; here the focus and the class box left unstored.
    QTest::addRow("new term, no class") << false << false << cls;
    QTest::addRow("copy, no name") << true << true << name;
}

void tst_EditorWindow::newTermAndCopyRefusals()
{
    QFETCH(bool, copy);
    QFETCH(bool, emptyName);
    QFETCH(QString, text);

    loadFruit();
    edit(program(), [&] {
        // Only the box is emptied. Enter is not pressed, so the missing value has to be noticed
        // when the menu command runs.
        retype(emptyName ? termBox(editor()) : classBox(editor()), QString());
        expectNotice(program());
        (copy ? editorItem(editor(), "mnu_CopyTerm") : editorItem(editor(), "mnu_NewTerm"))->trigger();
        const ScriptedDialogs::Box box = program().dialogs.boxes().last();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, MessageIcon::None);
        // Still three terms: the refusal has to come before a new term is added, not after.
        QCOMPARE(db().TermCount, 3);
        QVERIFY(!editor().state().NewTermPending);
        // Whatever was missing, the term box gets the focus, and the emptied class box is left
        // as it is, unstored.
        QCOMPARE(editor().focusWidget(), termBox(editor()));
        QCOMPARE(program().dialogs.boxes().size(), 1);
        if (!emptyName) {
            QCOMPARE(classBox(editor())->currentText(), QString());
            QVERIFY(!db().TermTable[editor().state().EditorTermIndex].Class.isEmpty());
        }
        QCOMPARE(termListItems(editor()).size(), 3);
        // Put back, so the term box losing the focus discards nothing that matters.
        retype(classBox(editor()), QStringLiteral("Animals"));
    });
}

void tst_EditorWindow::deleteTerm_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("newTerm");
    // An empty optional means that no question may be asked at all, which is different from a
    // question answered with Cancel.
    QTest::addColumn<std::optional<MessageAnswer>>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("shown");

    const QStringList all{"zebra", "apple", "Mango"};
    const QStringList withoutApple{"zebra", "Mango"};
    // With apple gone from the second place of the table, Mango moves up into it and is the term
    // shown.
    QTest::addRow("confirmed") << true << false << std::optional(MessageAnswer::Ok) << withoutApple << "Mango";
    QTest::addRow("cancelled") << true << false << std::optional(MessageAnswer::Cancel) << all << "apple";
    QTest::addRow("without confirmation") << false << false << std::optional<MessageAnswer>() << withoutApple << "Mango";
    // Confirmation is switched on here, yet no question is expected. Only the unnamed term
    // disappears, and the editor goes back to apple, which was on screen before it.
    QTest::addRow("an unnamed new term goes without a question") << true << true << std::optional<MessageAnswer>() << all << "apple";
}

void tst_EditorWindow::deleteTerm()
{
    QFETCH(bool, confirm);
    QFETCH(bool, newTerm);
    QFETCH(std::optional<MessageAnswer>, answer);
    QFETCH(QStringList, left);
    QFETCH(QString, shown);

    loadFruit();
    session().CurrentTerm = 2;
    edit(program(), [&] {
        // Set in both cases, so the result does not depend on how the menu item is set when the
        // editor opens.
        editorItem(editor(), "mnu_ConfirmDelete")->setChecked(confirm);
        if (newTerm)
            editorItem(editor(), "mnu_NewTerm")->trigger();
        if (answer)
            program().dialogs.answer(*answer);
        editorItem(editor(), "mnu_DeleteTerm")->trigger();
        if (answer) {
            const ScriptedDialogs::Box box = program().dialogs.boxes().last();
            QCOMPARE(box.text, QStringLiteral("Are you sure you want\nto delete this term?"));
            QCOMPARE(box.title, QStringLiteral("Warning"));
            QCOMPARE(box.icon, MessageIcon::Question);
            QCOMPARE(box.buttons, MessageButtons::OkCancel);
        } else {
            QVERIFY(program().dialogs.boxes().isEmpty());
        }
        // Which term shows after a delete, and the state it leaves, is the session's.
        QStringList names;
        // Terms are numbered from 1 to TermCount, both included. Entry 0 of the table is not one
        // of them.
        for (int t = 1; t <= db().TermCount; ++t)
            names << db().TermTable[t].Term;
        QCOMPARE(names, left);
        QCOMPARE(termListItems(editor()).size(), left.size());
        // The range follows the count: two terms left give a maximum of 1, three give 2.
        QCOMPARE(termScroll(editor())->maximum(), int(left.size()) - 1);
        QVERIFY(termScroll(editor())->isEnabled());
        QCOMPARE(termBox(editor())->currentText(), shown);
    });
}

void tst_EditorWindow::deletingTheOnlyTermLeavesNoDatabase()
{
    TermDatabase one;
    one.DatabaseDescription = QStringLiteral("One");
    addTerm(one, "alone", "Class", {"fact"});
    loadDatabase(one, QStringLiteral("one.dtb"));

    edit(program(), [&] {
        editorItem(editor(), "mnu_ConfirmDelete")->setChecked(false);
        editorItem(editor(), "mnu_DeleteTerm")->trigger();
        QCOMPARE(termListItems(editor()), QStringList());
        QCOMPARE(termBox(editor())->currentText(), QString());
        // All seven rows are emptied, including the first, which had shown the fact of the deleted
        // term.
        QCOMPARE(shownFacts(editor()), QStringList(7, QString()));
        close();
    });
    // A database without terms counts as not loaded. The main window then has to return to its
    // starting state, where loading a file is possible but editing, drilling and saving are not.
    QCOMPARE(db().TermCount, 0);
    QVERIFY(!db().isLoaded());
    QCOMPARE(program().window.windowTitle(), QStringLiteral("Vocabrix:  No Database Loaded"));
    QVERIFY(!control<QAction>(program().window, "mnu_EditDatabase")->isEnabled());
    QVERIFY(!control<QAction>(program().window, "mnu_Drill")->isEnabled());
    QVERIFY(!control<QAction>(program().window, "mnu_FileSave")->isEnabled());
    QVERIFY(control<QAction>(program().window, "mnu_FileLoad")->isEnabled());
    QVERIFY(!control<QLabel>(program().window, "Label1")->isVisibleTo(&program().window));
}

void tst_EditorWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("titled");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("caption");

    // The window's close box asks as "&Close Edit Window" does.
    QTest::addColumn<bool>("closeBox");

    const QString named = QStringLiteral("Vocabrix:  Fruit (fruit.dtb--3 terms)");
    const QString untitled = QStringLiteral("Vocabrix:  Untitled -- 3 facts");
    for (const bool closeBox : {false, true}) {
        // Goes into the name of each row through the printf format of addRow, which keeps the
        // names of the two rounds apart in the test report.
        const char *how = closeBox ? "close box" : "menu";
        QTest::addRow("%s: named, Yes saves", how) << true << MessageAnswer::Yes << true << true << named << closeBox;
        QTest::addRow("%s: named, No closes without saving", how)
            << true << MessageAnswer::No << true << false << named << closeBox;
        QTest::addRow("%s: named, Cancel stays", how)
            << true << MessageAnswer::Cancel << false << false << QString() << closeBox;
        QTest::addRow("%s: untitled, No closes", how) << false << MessageAnswer::No << true << false << untitled << closeBox;
        // Escape or the close box on the Yes/No question answers Cancel.
        QTest::addRow("%s: untitled, dismissed stays", how)
            << false << MessageAnswer::Cancel << false << false << QString() << closeBox;
    }
}

void tst_EditorWindow::closeQuestion()
{
    QFETCH(bool, titled);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    QFETCH(QString, caption);
    QFETCH(bool, closeBox);

    loadFruit();
    // Clearing the path and the name makes the loaded database untitled without touching its
    // terms. The file stays in the directory, so the check for two facts or one works for these
    // rows as well.
    if (!titled) {
        db().DatabasePath.clear();
        db().DatabaseFileName.clear();
    }
    // Noted before the editor opens, because a close that is called off must leave the caption of
    // the main window as it was.
    const QString reviewCaption = program().window.windowTitle();
    edit(program(), [&] {
        // zebra has a single fact in the file, so this second one serves as the marker: two facts
        // on disk mean that the close saved, one that it did not.
        typeInto(factBox(editor(), 1), QStringLiteral("black"));
        program().dialogs.answer(answer);
        if (closeBox)
            editor().close();
        else
            close();
        // Checked before last(), which must not be called on an empty list. The message says what
        // is wrong if the editor closed without asking.
        QVERIFY2(!program().dialogs.boxes().isEmpty(), "no save question");
        const ScriptedDialogs::Box box = program().dialogs.boxes().last();
        QCOMPARE(box.title, QStringLiteral("Close Editor..."));
        QCOMPARE(box.icon, MessageIcon::Exclamation);
        if (titled) {
            QCOMPARE(box.text, QStringLiteral("Do you wish to save changes to\n'%1'?").arg(path("fruit.dtb")));
            QCOMPARE(box.buttons, MessageButtons::YesNoCancel);
        } else {
            QCOMPARE(box.text, QStringLiteral("Do you wish to save changes?"));
            QCOMPARE(box.buttons, MessageButtons::YesNo);
        }
        QCOMPARE(editor().isVisible(), !closed);
        QCOMPARE(editor().state().EditorActive, !closed);
        if (!closed) {
            // Nothing changed: the term on screen and its typed fact are still there.
            QCOMPARE(termBox(editor())->currentText(), QStringLiteral("zebra"));
            QCOMPARE(factBox(editor(), 1)->text(), QStringLiteral("black"));
            QCOMPARE(program().window.windowTitle(), reviewCaption);
        }
    });
    // The lambda may have ended early on a failed check, and the file and the main window would
    // then be judged in a state that the row does not describe.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(factsOf(reread(path("fruit.dtb")).TermTable[1]).size(), written ? 2 : 1);
    if (closed) {
        QCOMPARE(program().window.windowTitle(), caption);
        QVERIFY(db().isLoaded());
        // Closing brings the main window back to the first term, in review and not in a quiz:
        // drilling can be started and there is no quiz to end.
        QCOMPARE(session().CurrentTerm, 1);
        QVERIFY(control<QRadioButton>(program().window, "Option3")->isChecked());
        QVERIFY(control<QAction>(program().window, "mnu_Drill")->isEnabled());
        QVERIFY(!control<QAction>(program().window, "mnu_EndQuiz")->isEnabled());
        QVERIFY(control<QLabel>(program().window, "Label1")->isVisibleTo(&program().window));
        QVERIFY(control<QLabel>(program().window, "Label1")->text().endsWith(QLatin1String("zebra")));
    }
}

void tst_EditorWindow::cancelledCloseLeavesTheNewTermState()
{
    loadFruit();
    // Starts from Mango, term 3, so that the return after the cancelled close can be told from
    // simply falling back to the first term.
    session().CurrentTerm = 3;
    edit(program(), [&] {
        editorItem(editor(), "mnu_NewTerm")->trigger();
        QCOMPARE(db().TermCount, 4);
        // Queued after New Term and before close(), which raises the question. The count goes from
        // 3 to 4 and back to 3: the unnamed term is dropped although the close itself is called
        // off.
        program().dialogs.answer(MessageAnswer::Cancel);
        close();
        QVERIFY(editor().isVisible());
        // The unnamed term is gone and the editor shows a term of the list again.
        QCOMPARE(db().TermCount, 3);
        QVERIFY(!editor().state().NewTermPending);
        QCOMPARE(termBox(editor())->currentText(), QStringLiteral("Mango"));
        QCOMPARE(shownFacts(editor()).first(), QStringLiteral("yellow"));
        QVERIFY(termScroll(editor())->isEnabled());
        QCOMPARE(termScroll(editor())->maximum(), 2);
    });
}

void tst_EditorWindow::closeAsksForADescription_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    // An empty optional stands for cancelling the input box, which must leave the description as
    // it was.
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("description");

    QTest::addRow("Yes and a description") << MessageAnswer::Yes << std::optional<QString>("Animals") << "Animals";
    QTest::addRow("Yes, then cancelled") << MessageAnswer::Yes << std::optional<QString>() << "No Description";
    QTest::addRow("No") << MessageAnswer::No << std::optional<QString>() << "No Description";
}

void tst_EditorWindow::closeAsksForADescription()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, description);

    TermDatabase content;
    // The editor takes this text to mean that there is no description, so a file that contains it
    // is asked about just like a new one.
    content.DatabaseDescription = QStringLiteral("No Description");
    addTerm(content, "cat", "Animals", {"purrs"});
    loadDatabase(content, QStringLiteral("cat.dtb"));

    // Decides how many questions follow: a new description leaves the database unsaved and brings
    // up the save question, while an unchanged one closes at once.
    const bool changed = description != content.DatabaseDescription;
    edit(program(), [&] {
        program().dialogs.answer(answer);
        // The input box opens only after Yes. Queuing an input for No would leave it unused.
        if (answer == MessageAnswer::Yes)
            program().dialogs.answerInput(typed);
        // A new description is unsaved: the save question follows.
        if (changed)
            program().dialogs.answer(MessageAnswer::Yes);
        close();
    });
    const ScriptedDialogs::Box box = program().dialogs.boxes().first();
    QCOMPARE(box.text, QStringLiteral("You have not entered a description for your data file.\n\nWould you like to enter one now?"));
    QCOMPARE(box.title, QStringLiteral("No Data Description..."));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    // The input box is not counted among the message boxes, so Yes with a new description gives
    // two, not three.
    QCOMPARE(program().dialogs.boxes().size(), changed ? 2 : 1);
    QCOMPARE(db().DatabaseDescription, description);
    // Memory and file have to agree in all three rows: either the new description was saved, or
    // neither of them changed.
    QCOMPARE(reread(path("cat.dtb")).DatabaseDescription, description);
    QCOMPARE(program().window.windowTitle(), QStringLiteral("Vocabrix:  %1 (cat.dtb--1 terms)").arg(description));
}

void tst_EditorWindow::fileDescription_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("description");

    QTest::addRow("a new description") << std::optional<QString>("Fruit and animals") << "Fruit and animals";
    QTest::addRow("cancel keeps the old one") << std::optional<QString>() << "Fruit";
}

void tst_EditorWindow::fileDescription()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, description);

    loadFruit();
    edit(program(), [&] {
        program().dialogs.answerInput(typed);
        editorItem(editor(), "mnu_Description")->trigger();
        QCOMPARE(program().dialogs.inputPrompts().last(), QStringLiteral("Current Description: \n\n'Fruit'"));
        QCOMPARE(db().DatabaseDescription, description);
        // Cancelling must not mark the database as changed, or closing would ask about a change
        // nobody made.
        QCOMPARE(db().isSaved(), description == QLatin1String("Fruit"));
        // The answer is queued only when closing will ask for it. No is enough, as the test is
        // about the description in memory.
        if (!db().isSaved())
            program().dialogs.answer(MessageAnswer::No);
        close();
    });
}

namespace {

// How a test enters a value the file could not carry.
enum class Entry {
    TermTyped,
    ClassTyped,
    FactTyped,
    FactPastedFromTheClipboard,
    FactWithoutAClass,
    ClassEmptiedUnderFacts,
};

}

void tst_EditorWindow::guardsKeepTheFileReadable_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<EditorMessage>("refusal");
    // The complete message expected, with text, title and icon. The saved column next to it gives
    // the line that the new term leaves in the file after the refusal.
    QTest::addColumn<QString>("saved");

    using namespace EditorMessages;
    const QString term("term"), cls("class"), fact("fact");
    // While typing, just the offending key is refused and the others go in, so 'tis becomes tis.
    QTest::addRow("term beginning with an apostrophe") << Entry::TermTyped << "'tis" << apostropheRefused(term) << "tis | Class | one";
    // Here the closing bracket is the key refused, as it would complete the section header. What
    // was typed up to it stays. The class and fact rows vary the capitals, which make no
    // difference.
    QTest::addRow("term reading [Subcategories]") << Entry::TermTyped << "[Subcategories]" << sectionHeaderRefused(term) << "[Subcategories | Class | one";
    QTest::addRow("class beginning with an apostrophe") << Entry::ClassTyped << "'80s" << apostropheRefused(cls) << "new | 80s | one";
    QTest::addRow("class reading [subcategories]") << Entry::ClassTyped << "[subcategories]" << sectionHeaderRefused(cls) << "new | [subcategories | one";
    // Only an apostrophe at the beginning is refused. The one at the end is kept, so 'quoted'
    // becomes quoted' in the file.
    QTest::addRow("fact beginning with an apostrophe") << Entry::FactTyped << "'quoted'" << apostropheRefused(fact) << "new | Class | quoted'";
    QTest::addRow("fact reading [SUBCATEGORIES]") << Entry::FactTyped << "[SUBCATEGORIES]" << sectionHeaderRefused(fact) << "new | Class | [SUBCATEGORIES";
    QTest::addRow("backslash typed into a fact") << Entry::FactTyped << "either\\or" << backslashRefused() << "new | Class | eitheror";
    // A paste is refused as a whole, unlike typing. The box keeps the word one that stood there
    // before, where typing the same text leaves eitheror.
    QTest::addRow("backslash pasted into a fact") << Entry::FactPastedFromTheClipboard << "either\\or" << backslashRefused() << "new | Class | one";
    QTest::addRow("line break pasted into a fact") << Entry::FactPastedFromTheClipboard << "two\nlines" << lineBreakRefused(fact) << "new | Class | one";
    // The fact is refused because the term has no class yet, so the saved line holds nothing but
    // the name.
    QTest::addRow("fact for a term without a class") << Entry::FactWithoutAClass << "g" << classMissing() << "new | ";
    // An empty class is not accepted while the term has facts. The previous class returns to the
    // box when the focus leaves it.
    QTest::addRow("class emptied under facts") << Entry::ClassEmptiedUnderFacts << "" << classMissing() << "new | Class | one";
}

// Each guard refuses the value as it is entered, with its box; what the editor keeps is saved
// and comes back from the file unchanged, the terms around it whole.
void tst_EditorWindow::guardsKeepTheFileReadable()
{
    QFETCH(Entry, entry);
    QFETCH(QString, typed);
    QFETCH(EditorMessage, refusal);
    QFETCH(QString, saved);

    loadFruit();
    edit(program(), [&] {
        editorItem(editor(), "mnu_NewTerm")->trigger();
        // One notice for the whole row. The count of boxes below makes sure that a refusal is
        // reported once and that the steps around it raise nothing.
        expectNotice(program());
        switch (entry) {
        case Entry::TermTyped:
            typeInto(termBox(editor()), typed);
            pressEnter(termBox(editor()));
            typeInto(classBox(editor()), QStringLiteral("Class"));
            pressEnter(classBox(editor()));
            typeInto(factBox(editor(), 0), QStringLiteral("one"));
            break;
        case Entry::ClassTyped:
            typeInto(termBox(editor()), QStringLiteral("new"));
            pressEnter(termBox(editor()));
            typeInto(classBox(editor()), typed);
            pressEnter(classBox(editor()));
            typeInto(factBox(editor(), 0), QStringLiteral("one"));
            break;
        case Entry::FactTyped:
        case Entry::FactPastedFromTheClipboard:
            typeInto(termBox(editor()), QStringLiteral("new"));
            pressEnter(termBox(editor()));
            typeInto(classBox(editor()), QStringLiteral("Class"));
            pressEnter(classBox(editor()));
            if (entry == Entry::FactTyped) {
                typeInto(factBox(editor(), 0), typed);
            } else {
                typeInto(factBox(editor(), 0), QStringLiteral("one"));
                // The clipboard is filled after the box already holds a word, so a refused paste
                // can be told from one that replaced the text.
                QApplication::clipboard()->setText(typed);
                factBox(editor(), 0)->paste();
            }
            break;
        case Entry::FactWithoutAClass:
            typeInto(termBox(editor()), QStringLiteral("new"));
            pressEnter(termBox(editor()));
            typeInto(factBox(editor(), 0), typed);
            break;
        case Entry::ClassEmptiedUnderFacts:
            typeInto(termBox(editor()), QStringLiteral("new"));
            pressEnter(termBox(editor()));
            typeInto(classBox(editor()), QStringLiteral("Class"));
            pressEnter(classBox(editor()));
            typeInto(factBox(editor(), 0), QStringLiteral("one"));
            retype(classBox(editor()), typed);
            // Moving the focus away is what makes the emptied class box store its value, and so
            // what brings up the refusal.
            factBox(editor(), 1)->setFocus(Qt::MouseFocusReason);
            QCOMPARE(classBox(editor())->currentText(), QStringLiteral("Class"));
            break;
        }
        const QList<ScriptedDialogs::Box> boxes = program().dialogs.boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, refusal.text);
        QCOMPARE(boxes.first().title, refusal.title);
        QCOMPARE(boxes.first().icon, refusal.icon);
        editorItem(editor(), "mnu_Save")->trigger();
        close();
    });
    if (QTest::currentTestFailed())
        return;
    // Read anew from disk and compared with memory in full: a value that the reader took for
    // something else would change the number of terms or the texts of those after it.
    const TermDatabase back = reread(path("fruit.dtb"));
    QCOMPARE(terms(back), terms(db()));
    QCOMPARE(back.TermCount, 4);
    // The new term is the fourth and last, at index 3 of a list that counts from 0.
    QCOMPARE(terms(back).at(3), saved);
}

void tst_EditorWindow::saveLeavesAnUnnamedNewTermOut()
{
    loadFruit();
    edit(program(), [&] {
        // An unnamed copy holds a class and facts: written with its empty name, they would read
        // back as a term of their own.
        editorItem(editor(), "mnu_CopyTerm")->trigger();
        editorItem(editor(), "mnu_Save")->trigger();
        // Saving leaves the term out of the file but not out of the editor, where the user may
        // still name it: four terms in memory, three on disk, and the database still counts as
        // saved.
        QCOMPARE(db().TermCount, 4);
        QVERIFY(db().isSaved());
        QCOMPARE(reread(path("fruit.dtb")).TermCount, 3);
        QCOMPARE(terms(reread(path("fruit.dtb"))), terms(db()).mid(0, 3));
        close();
    });
    // Closing is what removes the unnamed term from memory, so the count falls from 4 to 3 only
    // now.
    QCOMPARE(db().TermCount, 3);
}

// The editor's Save and its close question write through the same question as the review
// window's Save: a file the read stopped in at the term limit is written over only on request.
void tst_EditorWindow::saveOverAFileReadToTheLimitAsks_data()
{
    QTest::addColumn<bool>("fromCloseQuestion");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("termsInFile");

    // The number of terms tells the outcome: 1500 means the file was left alone, and 1000 that it
    // was replaced by the terms that had been read.
    QTest::addRow("Save, Cancel") << false << MessageAnswer::Cancel << 1500;
    QTest::addRow("Save, Overwrite") << false << MessageAnswer::Overwrite << 1000;
    QTest::addRow("close question Yes, Cancel") << true << MessageAnswer::Cancel << 1500;
    QTest::addRow("close question Yes, Overwrite") << true << MessageAnswer::Overwrite << 1000;
}

void tst_EditorWindow::saveOverAFileReadToTheLimitAsks()
{
    QFETCH(bool, fromCloseQuestion);
    QFETCH(MessageAnswer, answer);
    QFETCH(int, termsInFile);

    // Builds the text of the file directly: a description line, then for each term its name, an
    // indented class and a blank line. With 1500 terms it holds 500 more than are read.
    QByteArray bytes = "Big\r\n";
    for (int i = 1; i <= 1500; ++i)
        bytes += "term " + QByteArray::number(i) + "\r\n\tclass\r\n\r\n";
    QFile file(path("big.dtb"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    program().dialogs.answer(MessageAnswer::Ok); // the limit message
    load(program(), path("big.dtb"));
    // Removes the box of the limit message, so that the positions used after edit() count from the
    // first question the editor asks.
    program().dialogs.clear();

    edit(program(), [&] {
        // Makes the database unsaved. Without a change the close question would not come up.
        typeInto(factBox(editor(), 0), QStringLiteral("a fact"));
        if (fromCloseQuestion)
            program().dialogs.answer(MessageAnswer::Yes);
        // Second in the queue when closing asks first, and first when Save is triggered directly.
        // The order must match that of the boxes.
        program().dialogs.answer(answer);
        if (fromCloseQuestion) {
            close();
        } else {
            editorItem(editor(), "mnu_Save")->trigger();
            // After Cancel the change is still unsaved, so closing asks about it once more and
            // needs a No. After Overwrite nothing is left to ask.
            if (!db().isSaved())
                program().dialogs.answer(MessageAnswer::No);
            close();
        }
    });
    const QList<ScriptedDialogs::Box> boxes = program().dialogs.boxes();
    // Box 0 is the save question if the test came through closing, which puts the overwrite
    // question at 1.
    const int questionIndex = fromCloseQuestion ? 1 : 0;
    QVERIFY(boxes.size() > questionIndex);
    QVERIFY2(boxes[questionIndex].text.contains(u"holds 500 terms more than the 1000 terms that were read"_qs),
             qPrintable(boxes[questionIndex].text));
    QCOMPARE(boxes[questionIndex].buttons, MessageButtons::SaveAsOverwriteCancel);
    const DatabaseFile::LoadOutcome back = DatabaseFile::load(path("big.dtb"));
    // Adding the terms left unread gives the real size of the file: 1000 + 500 if it was kept,
    // 1000 + 0 if it was written over.
    QCOMPARE(back.database.TermCount + back.termsLeftUnread, termsInFile);
    QCOMPARE(db().isSaved(), answer == MessageAnswer::Overwrite);
}

void tst_EditorWindow::resizeShowsTheRowsThatFit_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rows");

    // The heights are those of the area below the menu. From the fourth row on, each row needs 74
    // pixels more: 441, 515, 589 and 663. The rows just under a limit check that a row which fits
    // only in part is not shown.
    QTest::addRow("row 3 needs 441") << 440 << 3;
    QTest::addRow("441 shows row 3") << 441 << 4;
    QTest::addRow("514 still four rows") << 514 << 4;
    QTest::addRow("515 shows row 4") << 515 << 5;
    QTest::addRow("589 shows row 5") << 589 << 6;
    QTest::addRow("663 shows all seven") << 663 << 7;
}

void tst_EditorWindow::resizeShowsTheRowsThatFit()
{
    QFETCH(int, height);
    QFETCH(int, rows);

    loadFruit();
    session().CurrentTerm = 2;
    edit(program(), [&] {
        // The menu takes its share of the window height, which depends on the platform's style and
        // fonts. Measuring it and adding it to the new size gives the boxes exactly the height of
        // the data row.
        const int menuHeight = editor().height() - factBox(editor(), 0)->parentWidget()->height();
        editor().resize(700, height + menuHeight);
        QCOMPARE(factBox(editor(), 0)->parentWidget()->height(), height);
        QCOMPARE(editor().state().VisibleFactRows, rows);
        // Rows are numbered from 0, so with three rows the numbers 0 to 2 are visible. The text
        // box, the subcategory box and the label of a row must appear and vanish together.
        for (int k = 0; k < EditorWindow::FactRowCount; ++k) {
            QCOMPARE(factBox(editor(), k)->isVisible(), k < rows);
            QCOMPARE(subcategoryBox(editor(), k)->isVisible(), k < rows);
            QCOMPARE(factLabel(editor(), k)->isVisible(), k < rows);
        }
        // apple has five facts: the fact scroll bar runs over those the rows do not show.
        QCOMPARE(factScroll(editor())->isEnabled(), rows < 5);
        // Three rows leave two facts below them and a maximum of 2, four rows leave 1. From five
        // rows on everything fits and the bar is off.
        if (rows < 5)
            QCOMPARE(factScroll(editor())->maximum(), 5 - rows);
        // The boxes follow the width: fact boxes end 36 pixels left of the right line.
        QCOMPARE(factBox(editor(), 0)->geometry().right() + 1, 700 - 30 - 36);
        QCOMPARE(subcategoryBox(editor(), 0)->geometry().right(), factBox(editor(), 0)->geometry().right());
        // QRect::right() is the last pixel inside the rectangle, hence the + 1 for the outer edge:
        // 700 - 30 - 20 = 650.
        QCOMPARE(termBox(editor())->geometry().right() + 1, 700 - 30 - 20);
        QCOMPARE(factScroll(editor())->geometry().bottom() + 1, height - 20);
    });
}

void tst_EditorWindow::resizeKeepsWhatWasTyped()
{
    loadFruit();
    session().CurrentTerm = 2;
    edit(program(), [&] {
        // Shrinking below the minimum snaps back to it: only rows 0 to 2 show.
        editor().resize(100, 100);
        // MinimumOuterWidth includes the window frame, whereas width() does not. The frame is
        // measured and subtracted, since its size depends on the platform.
        QCOMPARE(editor().width(), EditorWindow::MinimumOuterWidth - (editor().frameGeometry().width() - editor().width()));
        QCOMPARE(editor().state().VisibleFactRows, 3);
        QCOMPARE(factScroll(editor())->maximum(), 2);
        factScroll(editor())->setValue(2);
        // Five facts in three rows allow a maximum of 2, and at 2 the rows show facts 3 to 5.
        QCOMPARE(shownFacts(editor()), QStringList({"sweet", "crisp", "pie"}));
        // Row 1 at scroll position 2 is fact 4, so this replaces crisp. Taking the row for the
        // fact number would overwrite round instead.
        typeInto(factBox(editor(), 1), QStringLiteral("juicy"));

        // Stored first, then shown again from the first fact.
        editor().resize(700, 800);
        // The resize has to store the typed text under the old scroll position before it starts
        // again at the first fact. In the other order juicy would be lost or end up in the wrong
        // fact.
        QCOMPARE(editor().state().VisibleFactRows, 7);
        QCOMPARE(shownFacts(editor()), QStringList({"red", "round", "sweet", "juicy", "pie", "", ""}));
        QVERIFY(!factScroll(editor())->isEnabled());
    });
}

void tst_EditorWindow::factFontSize()
{
    loadFruit();
    edit(program(), [&] {
        QVERIFY(editorItem(editor(), "mnu_FactFont10")->isChecked());
        QCOMPARE(factBox(editor(), 0)->font().pointSize(), 10);
        // Noted before the change: a smaller font must leave the number of rows and the place of
        // the boxes alone, since the layout goes by the window size.
        const int rows = editor().state().VisibleFactRows;
        const QRect geometry = factBox(editor(), 0)->geometry();
        editorItem(editor(), "mnu_FactFont8")->trigger();
        for (int k = 0; k < EditorWindow::FactRowCount; ++k) {
            QCOMPARE(factBox(editor(), k)->font().pointSize(), 8);
            QCOMPARE(factLabel(editor(), k)->font().pointSize(), 8);
        }
        QVERIFY(editorItem(editor(), "mnu_FactFont8")->isChecked());
        // The two menu items exclude each other, so choosing one has to take the mark off the
        // other, in both directions.
        QVERIFY(!editorItem(editor(), "mnu_FactFont10")->isChecked());
        QCOMPARE(editor().state().VisibleFactRows, rows);
        QCOMPARE(factBox(editor(), 0)->geometry(), geometry);
        QCOMPARE(factBox(editor(), 0)->text(), QStringLiteral("stripes"));
        editorItem(editor(), "mnu_FactFont10")->trigger();
        QCOMPARE(factBox(editor(), 3)->font().pointSize(), 10);
        QVERIFY(!editorItem(editor(), "mnu_FactFont8")->isChecked());
        close();
    });
}

void tst_EditorWindow::doubleClickOnTheDefinitionBox_data()
{
    QTest::addColumn<QuizMode>("quizMode");
    QTest::addRow("in review the editor opens") << QuizMode::Review;
    QTest::addRow("during a fill-in quiz") << QuizMode::FillIn;
    QTest::addRow("during a multiple-choice quiz") << QuizMode::SelectDefinition;
}

void tst_EditorWindow::doubleClickOnTheDefinitionBox()
{
    QFETCH(QuizMode, quizMode);

    loadFruit();
    program().window.show();
    session().setQuizMode(quizMode);
    // One action has two outcomes: in review the editor opens, and during either kind of quiz a
    // notice appears instead, as the editor would reveal the answers.
    const bool opens = quizMode == QuizMode::Review;
    if (opens)
        program().dialogs.onModal(QStringLiteral("frm_edit2"), [this](QDialog &dialog) {
            close();
            return dialog.result();
        });
    else
        expectNotice(program());
    // The click goes to the viewport, the inner widget of a QPlainTextEdit that receives the mouse
    // events. Sent to the box itself it would miss the code under test.
    QTest::mouseDClick(control<QPlainTextEdit>(program().window, "Text2")->viewport(), Qt::LeftButton);
    // Lists the dialogs that were really shown, so a quiz row also fails if the editor opens in
    // addition to the notice.
    QCOMPARE(program().dialogs.modalsShown(), opens ? QStringList{"frm_edit2"} : QStringList());
    if (!opens) {
        const ScriptedDialogs::Box box = program().dialogs.boxes().last();
        QCOMPARE(box.text, QStringLiteral("You cannot edit information during a quiz."));
        QCOMPARE(box.title, QStringLiteral("Quiz..."));
        QCOMPARE(box.icon, MessageIcon::Information);
    }
    program().window.hide();
}

void tst_EditorWindow::backgroundFollowsTheReviewWindow()
{
    // The editor is not opened here: the colour has to reach its window even while it is hidden,
    // ready for the next time it is shown.
    QCOMPARE(editor().palette().color(QPalette::Window), QColor(224, 224, 224));
    control<QAction>(program().window, "mnu_ColorDkBlue")->trigger();
    QCOMPARE(editor().palette().color(QPalette::Window), QColor(0, 128, 128));
}

namespace {

// Takes the place of the help viewer and writes down the calls in one list, in the order they
// come. Opening the index and quitting are noted as -1 and -2, which cannot be mistaken for the
// topic numbers expected here.
class RecordingHelp : public HelpEngine
{
public:
    void showContext(int contextNumber) override { requests << contextNumber; }
    void showIndex() override { requests << -1; }
    void quit() override { requests << -2; }
    QList<int> requests;
};

}

void tst_EditorWindow::helpOpensTheEditorTopics()
{
    RecordingHelp help;
    editor().setHelpEngine(&help);
    loadFruit();
    edit(program(), [&] {
        // The help key acts from where the focus is, so the box gets it first. F1 in a fact row
        // must ask for topic 410.
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(factBox(editor(), 0), Qt::Key_F1);
        QCOMPARE(help.requests, QList<int>{410});
        // Registered before the menu item is triggered, since the manager holds up the trigger
        // until it closes. closeManager() inside the handler is what lets the test go on.
        onSubcategoryManager(program(), [&](QDialog &dialog) {
            QVERIFY(activate(dialog));
            QTest::keyClick(&dialog, Qt::Key_F1);
            static_cast<SubcategoryManagerDialog &>(dialog).closeManager();
        });
        editorItem(editor(), "mnu_Subcategories")->trigger();
        // The first request is still in the list, so the manager must have added exactly one, for
        // 450. The parentheses keep the preprocessor from taking the comma in the braces for one
        // between macro arguments.
        QCOMPARE(help.requests, (QList<int>{410, 450}));
        // Entering a fact box counts as a change.
        program().dialogs.answer(MessageAnswer::No);
        close();
    });
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT in a .cpp file has to be complete before its generated code.
QTEST_MAIN(tst_EditorWindow)
#include "tst_editorwindow.moc"
