/*
 * Drives the whole editor program through its widgets and menu actions, and checks what copying,
 * cutting, pasting, inserting and deleting facts do to the rows on screen, to the fact buffer and
 * to the database. Each test writes a database into a temporary directory, loads it and passes its
 * steps to edit() as a lambda. Message boxes are scripted before the step that raises them, and
 * cleanup() checks the script afterwards. Results are read at up to three levels: the boxes on
 * screen, the records in memory, and the file read back after a save.
 */
#include "support/testends.h"
#include "editorprogram.h"

#include <QClipboard>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace EditorDriving;
using namespace EditorTestDatabase;

class tst_FactOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyTakesTheFactAndItsCode();
    void bufferItemsFollowTheBuffer();
    void clearBuffer();
    void cutAndPasteAcrossTermsAndDatabases();
    void factCommandsComeIn_data();
    void factCommandsComeIn();
    void fullTermRefusesInsertAndPaste_data();
    void fullTermRefusesInsertAndPaste();
    void factMenuOpens_data();
    void factMenuOpens();
    void clipboardKeysActOnWholeFacts();
    void semicolonsInAFact_data();
    void semicolonsInAFact();

private:
    // Usable only between init() and cleanup(), while m_dir holds a directory.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // ser (tagged facts), hablar (two facts), comer (nine facts), with the subcategories
    // Irregular (I) and Origin (O), in verbs.dtb.
    void loadVerbs();
    void loadDatabase(const TermDatabase &content, const QString &name);
    void showTerm(const QString &name);
    // A reference into the running program, so a test sees the records as they stand after each
    // command, before any save.
    TermDatabase &db() { return m_program->database; }
    EditorWindow &editor() { return m_program->editor(); }
    EditorProgram &program() { return *m_program; }
    QStringList shownTags() const;
    QStringList bufferCaptions() const;

    // Declared before m_program, so that even without cleanup() the program is destroyed first and
    // the directory after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EditorProgram> m_program;
};

void tst_FactOperations::initTestCase()
{
    // Points QStandardPaths at separate test locations, so that whatever is looked up through it
    // does not touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before every test and every data row, so each starts with its own directory, program and
// fact buffer, and nothing copied in one row can show up in the next.
void tst_FactOperations::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = std::make_unique<EditorProgram>(m_dir->path());
}

void tst_FactOperations::cleanup()
{
    // m_program is still null when init() gave up at its directory check, and cleanup() runs even
    // then.
    if (m_program) {
        verifyScriptPlayed(m_program->dialogs);
    }
    // The order matters: the program goes while its directory still exists, and the windows are
    // counted only after the program that opened them is gone.
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_FactOperations::loadDatabase(const TermDatabase &content, const QString &name)
{
    // The program loads from disk, so the file has to be there first. Tests that save later read
    // the same path again to see what was written.
    writeDatabaseFile(path(name), content);
    load(program(), path(name));
}

void tst_FactOperations::loadVerbs()
{
    TermDatabase verbs;
    verbs.DatabaseDescription = QStringLiteral("Verbs");
    verbs.SubcategoryTable = {{"Irregular", 'I'}, {"Origin", 'O'}};
    verbs.HasSubcategories = true;
    // A stored fact carries its subcategory as a prefix: semicolon, code, semicolon, blank. So
    // ";I; to be" shows as "to be" with the tag Irregular, and "very common" shows with "[none]".
    // Terms count from 1, which makes ser TermTable[1] and hablar TermTable[2].
    addTerm(verbs, "ser", "Verbs", {";I; to be", "very common", ";O; from Latin esse"});
    addTerm(verbs, "hablar", "Verbs", {"to speak", "regular"});
    QStringList nine;
    for (int n = 1; n <= 9; ++n)
        nine << QStringLiteral("c%1").arg(n);
    addTerm(verbs, "comer", "Verbs", nine);
    loadDatabase(verbs, QStringLiteral("verbs.dtb"));
}

void tst_FactOperations::showTerm(const QString &name)
{
    const int item = termBox(editor())->findText(name);
    QVERIFY(item >= 0);
    // The index found in the term box also serves as the scroll bar's value, so both must list the
    // terms in the same order; the comparison after it proves that the right term came up.
    termScroll(editor())->setValue(item);
    QCOMPARE(termBox(editor())->currentText(), name);
}

QStringList tst_FactOperations::shownTags() const
{
    QStringList tags;
    // The length follows the number of rows visible in the window, so callers compare just the
    // leading part with mid().
    for (int k = 0; k < m_program->editor().state().VisibleFactRows; ++k)
        tags << subcategoryBox(m_program->editor(), k)->currentText();
    return tags;
}

QStringList tst_FactOperations::bufferCaptions() const
{
    QStringList captions;
    for (int n = 0; n < FactBuffer::EntryCount; ++n) {
        const QAction *item = bufferItem(m_program->editor(), n);
        // The menu has an action for each of the EntryCount places, filled or not. Skipping the
        // hidden ones makes the list's size the number of entries offered.
        if (item->isVisible())
            captions << item->text();
    }
    return captions;
}

void tst_FactOperations::copyTakesTheFactAndItsCode()
{
    loadVerbs();
    edit(program(), [&] {
        showTerm(QStringLiteral("ser"));
        QCOMPARE(shownFacts(editor()).mid(0, 3), QStringList({"to be", "very common", "from Latin esse"}));
        QCOMPARE(shownTags().mid(0, 3), QStringList({"Irregular", "[none]", "Origin"}));
        // With an empty buffer there is nothing to clear and no entry to separate from the
        // commands, so the item is disabled and the bar hidden.
        QVERIFY(!editorItem(editor(), "mnu_ClearBuffer")->isEnabled());
        QVERIFY(!editorItem(editor(), "mnu_PopBar")->isVisible());

        // Fact commands act on the row that has the focus, which is why a focus call comes before
        // each of them.
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(factBox(editor(), 0), Qt::Key_C, Qt::ControlModifier);
        // The entry keeps the code "I"; the name Irregular appears only in the caption, looked up
        // from the database's subcategories.
        QCOMPARE(program().buffer.entry(0), (FactBufferEntry{"to be", "I"}));
        QCOMPARE(bufferCaptions(), QStringList({"&1  Irregular:  to be"}));
        QVERIFY(editorItem(editor(), "mnu_PopBar")->isVisible());
        QVERIFY(editorItem(editor(), "mnu_ClearBuffer")->isEnabled());

        // The same text again moves to the front and takes the code chosen now.
        factBox(editor(), 2)->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_CopyFact")->trigger();
        // Index 0 is "[none]". At this point the buffer holds "from Latin esse" (O), then "to be"
        // (I). The next copy is matched by text alone, so "to be" moves up with an empty code and
        // there are still two entries, not three.
        subcategoryBox(editor(), 0)->setCurrentIndex(0);
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_PopCopy")->trigger();
        QCOMPARE(bufferCaptions(), QStringList({"&1  to be", "&2  Origin:  from Latin esse"}));
        QCOMPARE(program().buffer.entry(0), (FactBufferEntry{"to be", ""}));

        // An empty box copies nothing.
        factBox(editor(), 4)->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_CopyFact")->trigger();
        QCOMPARE(bufferCaptions().size(), 2);
    });
}

void tst_FactOperations::bufferItemsFollowTheBuffer()
{
    loadVerbs();
    edit(program(), [&] {
        showTerm(QStringLiteral("comer"));
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        // Selecting everything first makes the first typed character replace the old text, so the
        // row holds exactly the given string when it is copied.
        const auto replaceFact = [&](const QString &text) {
            factBox(editor(), 0)->selectAll();
            QTest::keyClicks(factBox(editor(), 0), text);
        };
        for (int n = 1; n <= 11; ++n) {
            replaceFact(QStringLiteral("copy %1").arg(n));
            editorItem(editor(), "mnu_CopyFact")->trigger();
        }
        // The eleventh copy dropped the first; the tenth item is reached with the key 0.
        const QStringList captions = bufferCaptions();
        // The newest copy comes first, so "copy n" stands at index 11 - n: copy 11 at 0, copy 3 at
        // 8, copy 2 at 9. Copy 1 would need index 10, one past the last entry.
        QCOMPARE(captions.size(), 10);
        QCOMPARE(captions.first(), QStringLiteral("&1  copy 11"));
        QCOMPARE(captions.at(8), QStringLiteral("&9  copy 3"));
        QCOMPARE(captions.last(), QStringLiteral("1&0  copy 2"));

        // A long fact is cut to 60 characters of caption and marked with "...".
        replaceFact(QString(70, QLatin1Char('x')));
        editorItem(editor(), "mnu_CopyFact")->trigger();
        // The lead "&1  " uses four of the 60 characters, which leaves room for 56 of the 70
        // typed. The dots are added after the cut, so the whole caption has 63.
        QCOMPARE(bufferItem(editor(), 0)->text(), QStringLiteral("&1  ") + QString(56, QLatin1Char('x')) + QStringLiteral("..."));
    });
}

void tst_FactOperations::clearBuffer()
{
    loadVerbs();
    edit(program(), [&] {
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_CopyFact")->trigger();
        QVERIFY(editorItem(editor(), "mnu_ClearBuffer")->isEnabled());
        // The answer has to be queued before the trigger, because the question comes up while the
        // editor is closing.
        program().dialogs.answer(MessageAnswer::No);
        editorItem(editor(), "mnu_Close")->trigger();
    });
    // The buffer and its menu item outlive the editor.
    edit(program(), [&] {
        QCOMPARE(bufferCaptions().size(), 1);
        QVERIFY(editorItem(editor(), "mnu_ClearBuffer")->isEnabled());
        // Clearing has to reach the buffer and the menu alike: the entries disappear, the bar
        // above them goes, and the item disables itself.
        editorItem(editor(), "mnu_ClearBuffer")->trigger();
        QVERIFY(bufferCaptions().isEmpty());
        QVERIFY(!editorItem(editor(), "mnu_PopBar")->isVisible());
        QVERIFY(!editorItem(editor(), "mnu_ClearBuffer")->isEnabled());
        QVERIFY(program().buffer.isEmpty());
    });
}

void tst_FactOperations::cutAndPasteAcrossTermsAndDatabases()
{
    loadVerbs();
    edit(program(), [&] {
        showTerm(QStringLiteral("ser"));
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        // Cutting closes the gap at once: the rows below move up together with their tags, so
        // "from Latin esse" keeps Origin on its way from row 2 to row 1.
        QTest::keyClick(factBox(editor(), 0), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(shownFacts(editor()).mid(0, 3), QStringList({"very common", "from Latin esse", ""}));
        QCOMPARE(shownTags().mid(0, 2), QStringList({"[none]", "Origin"}));
        // The record in memory already lacks the fact although nothing has been saved, and the
        // remaining tag is written back as its prefix.
        QCOMPARE(factsOf(db().TermTable[1]), QStringList({"very common", ";O; from Latin esse"}));
        QCOMPARE(bufferCaptions(), QStringList({"&1  Irregular:  to be"}));

        showTerm(QStringLiteral("hablar"));
        // hablar has two facts in rows 0 and 1, so row 2 is the first empty one and the paste adds
        // a third fact instead of pushing others down.
        factBox(editor(), 2)->setFocus(Qt::MouseFocusReason);
        // Buffer item 1 of the fact menu is entry 0.
        bufferItem(editor(), 0)->trigger();
        QCOMPARE(subcategoryBox(editor(), 2)->currentText(), QStringLiteral("Irregular"));
        // Saving first means that Close has no question to ask, so no answer is queued here.
        editorItem(editor(), "mnu_Save")->trigger();
        editorItem(editor(), "mnu_Close")->trigger();
    });
    QCOMPARE(factsOf(reread(path("verbs.dtb")).TermTable[2]), QStringList({"to speak", "regular", ";I; to be"}));

    // Another database, whose subcategories carry no code I.
    TermDatabase other;
    other.DatabaseDescription = QStringLiteral("Other");
    other.SubcategoryTable = {{"Origin", 'O'}};
    addTerm(other, "gato", "Animals", {"cat"});
    loadDatabase(other, QStringLiteral("other.dtb"));
    edit(program(), [&] {
        QCOMPARE(bufferCaptions(), QStringList({"&1  to be"}));
        factBox(editor(), 1)->setFocus(Qt::MouseFocusReason);
        editorItem(editor(), "mnu_PasteFact")->trigger();
        QCOMPARE(factBox(editor(), 1)->text(), QStringLiteral("to be"));
        QCOMPARE(subcategoryBox(editor(), 1)->currentText(), QStringLiteral("[none]"));
        editorItem(editor(), "mnu_Save")->trigger();
        editorItem(editor(), "mnu_Close")->trigger();
    });
    // No ";I; " prefix reaches this file, so a code foreign to the database does not travel with
    // the text.
    QCOMPARE(factsOf(reread(path("other.dtb")).TermTable[1]), QStringList({"cat", "to be"}));
}

void tst_FactOperations::factCommandsComeIn_data()
{
    // An empty item means that the row sends its key instead of triggering an action. An empty
    // told means that no message box may appear.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("inAFactBox");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QString>("buffered");
    QTest::addColumn<QString>("told");

    // ser: "to be", "very common", "from Latin esse"; the second row has the focus and the
    // buffer holds "pasted".
    const QStringList deleted{"to be", "from Latin esse", "", ""};
    // Inserting leaves an empty row on screen for typing. It is not a stored fact, so it is gone
    // from the file that the test reads back.
    const QStringList inserted{"to be", "", "very common", "from Latin esse"};
    const QStringList pasted{"to be", "pasted", "very common", "from Latin esse"};
    const QStringList unchanged{"to be", "very common", "from Latin esse", ""};
    const QKeySequence none;
    QTest::addRow("Shift+Delete") << QString() << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << true << deleted << "pasted" << "";
    QTest::addRow("Delete Fact") << "mnu_DeleteFact" << none << true << deleted << "pasted" << "";
    QTest::addRow("the fact menu's Delete Fact") << "mnu_PopDelete" << none << true << deleted << "pasted" << "";
    // Cut leaves the same rows as Delete; the difference is in the buffer, where "very common" now
    // comes before "pasted". Deleting does not touch the buffer.
    QTest::addRow("Ctrl+X") << QString() << QKeySequence(Qt::CTRL | Qt::Key_X) << true << deleted << "very common" << "";
    QTest::addRow("Cut Fact") << "mnu_CutFact" << none << true << deleted << "very common" << "";
    QTest::addRow("the fact menu's Cut Fact") << "mnu_PopCut" << none << true << deleted << "very common" << "";
    QTest::addRow("Ctrl+I") << QString() << QKeySequence(Qt::CTRL | Qt::Key_I) << true << inserted << "pasted" << "";
    QTest::addRow("Insert New Fact") << "mnu_InsertFact" << none << true << inserted << "pasted" << "";
    QTest::addRow("Ctrl+V") << QString() << QKeySequence(Qt::CTRL | Qt::Key_V) << true << pasted << "pasted" << "";
    QTest::addRow("Paste Fact") << "mnu_PasteFact" << none << true << pasted << "pasted" << "";
    QTest::addRow("buffer item 1") << "mnu_bfact1(0)" << none << true << pasted << "pasted" << "";
    QTest::addRow("Ctrl+C") << QString() << QKeySequence(Qt::CTRL | Qt::Key_C) << true << unchanged << "very common" << "";
    QTest::addRow("Copy Fact") << "mnu_CopyFact" << none << true << unchanged << "very common" << "";
    QTest::addRow("the fact menu's Copy Fact") << "mnu_PopCopy" << none << true << unchanged << "very common" << "";
    QTest::addRow("Delete Fact outside a fact box says why")
        << "mnu_DeleteFact" << none << false << unchanged << "pasted" << "You must first select a fact to Delete.";
}

// One row per way a fact command comes in; what each does is the session's.
void tst_FactOperations::factCommandsComeIn()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    QFETCH(bool, inAFactBox);
    QFETCH(QStringList, facts);
    QFETCH(QString, buffered);
    QFETCH(QString, told);

    loadVerbs();
    // A known first entry makes it visible whether a command used the buffer, replaced its front
    // or left it alone.
    program().buffer.add(QStringLiteral("pasted"), QString());
    edit(program(), [&] {
        // The two branches have different pointer types, so one is cast to QWidget * to give the
        // conditional a common type.
        QWidget *focused = inAFactBox ? static_cast<QWidget *>(factBox(editor(), 1)) : classBox(editor());
        focused->setFocus(Qt::MouseFocusReason);
        if (!told.isEmpty())
            expectNotice(program());
        if (item.isEmpty())
            QTest::keySequence(focused, key);
        else
            editorItem(editor(), qPrintable(item))->trigger();
        QCOMPARE(shownFacts(editor()).mid(0, 4), facts);
        QCOMPARE(program().buffer.entry(0).Text, buffered);
        // Ties the two together: a row that expects no message fails if a box appears, and a row
        // that expects one fails if none does.
        QCOMPARE(program().dialogs.boxes().isEmpty(), told.isEmpty());
        if (!told.isEmpty())
            QCOMPARE(program().dialogs.boxes().last().text, told);
        // The focus stays on row 1 whether its fact was removed, pushed down or only copied, so a
        // command can be repeated without choosing the row again.
        if (inAFactBox)
            QCOMPARE(focusedRow(editor()), 1);
        editorItem(editor(), "mnu_Save")->trigger();
        // An answer is queued only if the database still counts as unsaved; otherwise Close asks
        // nothing and the answer would be left over in the script that cleanup() checks.
        if (!db().isSaved())
            program().dialogs.answer(MessageAnswer::No);
        editorItem(editor(), "mnu_Close")->trigger();
    });
    // What the rows show reaches the file, the gaps closed and the tags kept.
    QStringList stored = facts;
    // Derives the stored facts from the shown ones. For the insert rows, "to be", "", "very
    // common", "from Latin esse" becomes ";I; to be", "very common", ";O; from Latin esse": blanks
    // dropped, prefixes put back on the first and last.
    stored.removeAll(QString());
    stored[0] = QStringLiteral(";I; to be");
    if (stored.last() == QLatin1String("from Latin esse"))
        stored.last() = QStringLiteral(";O; from Latin esse");
    QCOMPARE(factsOf(reread(path("verbs.dtb")).TermTable[1]), stored);
}

void tst_FactOperations::fullTermRefusesInsertAndPaste_data()
{
    QTest::addColumn<QString>("item");
    QTest::addRow("insert") << "mnu_InsertFact";
    QTest::addRow("paste") << "mnu_PasteFact";
}

void tst_FactOperations::fullTermRefusesInsertAndPaste()
{
    QFETCH(QString, item);

    TermDatabase full;
    full.DatabaseDescription = QStringLiteral("Full");
    QStringList fifty;
    for (int n = 1; n <= 50; ++n)
        fifty << QStringLiteral("f%1").arg(n);
    addTerm(full, "full", "Class", fifty);
    loadDatabase(full, QStringLiteral("full.dtb"));
    // Paste needs something in the buffer, so that its refusal comes from the full term and not
    // from an empty buffer.
    program().buffer.add(QStringLiteral("one more"), QString());

    // The first showing stores the term on screen: with 50 facts, that store warns.
    expectNotice(program());
    edit(program(), [&] {
        QCOMPARE(program().dialogs.boxes().last().text, QStringLiteral("WARNING--50 fact limit exceeded.\n\nSome facts may be lost."));
        // The term's own line counts too: 1 + 50 facts = 51. Despite the warning, no fact has been
        // lost.
        QCOMPARE(db().TermTable[1].LineCount, 51);
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        expectNotice(program());
        control<QAction>(editor(), item)->trigger();
        const ScriptedDialogs::Box box = program().dialogs.boxes().last();
        QCOMPARE(box.text, QStringLiteral("Maximum number of facts reached."));
        QCOMPARE(box.title, QStringLiteral("Limit reached..."));
        // A refused command must leave the term as it was. Had a row been opened at row 0, "f1"
        // would now be in row 1.
        QCOMPARE(db().TermTable[1].LineCount, 51);
        QCOMPARE(factBox(editor(), 0)->text(), QStringLiteral("f1"));
    });
}

void tst_FactOperations::factMenuOpens_data()
{
    QTest::addColumn<int>("how");
    QTest::addRow("double-click") << 0;
    QTest::addRow("Shift and left release") << 1;
    QTest::addRow("Ctrl+/") << 2;
}

void tst_FactOperations::factMenuOpens()
{
    QFETCH(int, how);

    loadVerbs();
    // One tagged entry is enough to bring up the separator and a numbered item, so the test can
    // check the whole menu.
    program().buffer.add(QStringLiteral("to be"), QStringLiteral("I"));
    edit(program(), [&] {
        FactTextBox *box = factBox(editor(), 1);
        box->setFocus(Qt::MouseFocusReason);
        const QPoint inside(10, 10);
        switch (how) {
        case 0:
            // A scrolling text widget receives its mouse events on the viewport, so clicks are
            // sent there; the key press below goes to the box itself.
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
            break;
        case 1:
            QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, inside);
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, inside);
            break;
        default:
            QTest::keyClick(box, Qt::Key_Slash, Qt::ControlModifier);
            break;
        }
        // Waits for the menu, since it need not be open by the time the simulated event returns.
        QTRY_VERIFY(factMenu(editor())->isVisible());
        // The mouse opens the menu at the pointer. The keyboard has no such point, so the menu
        // hangs from the box's lower left corner.
        const QPoint expected = how == 2 ? box->mapToGlobal(box->rect().bottomLeft()) : box->viewport()->mapToGlobal(inside);
        QCOMPARE(factMenu(editor())->pos(), expected);
        QStringList items;
        for (QAction *action : factMenu(editor())->actions()) {
            if (action->isVisible())
                items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        QCOMPARE(items, QStringList({"&Copy Fact", "Cu&t Fact", "&Delete Fact", "-", "&1  Irregular:  to be"}));
        // Its items act on the box that had the focus.
        bufferItem(editor(), 0)->trigger();
        // Triggering an action from code does not close the menu, and cleanup() checks that no
        // window is left open.
        factMenu(editor())->hide();
        QCOMPARE(factBox(editor(), 1)->text(), QStringLiteral("to be"));
        // The paste opened a row at the focus instead of overwriting it, so "very common" moved
        // from row 1 to row 2.
        QCOMPARE(factBox(editor(), 2)->text(), QStringLiteral("very common"));
    });
}

void tst_FactOperations::clipboardKeysActOnWholeFacts()
{
    loadVerbs();
    edit(program(), [&] {
        // A marker text that no fact contains: it would show up in the row if Ctrl+V read the
        // system clipboard, and would be gone if Ctrl+C in a fact box wrote to it.
        QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
        showTerm(QStringLiteral("hablar"));
        factBox(editor(), 0)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(factBox(editor(), 0), Qt::Key_C, Qt::ControlModifier);
        factBox(editor(), 1)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(factBox(editor(), 1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(shownFacts(editor()).mid(0, 3), QStringList({"to speak", "to speak", "regular"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("from the clipboard"));
        // In the term box they keep their usual meaning.
        termBox(editor())->setFocus(Qt::MouseFocusReason);
        termBox(editor())->lineEdit()->selectAll();
        QTest::keyClick(termBox(editor()), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hablar"));
    });
}

void tst_FactOperations::semicolonsInAFact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tag");

    // A prefix must start with the fact's first character and be closed by a second semicolon.
    // ";I" lacks the second and "x;O;y" does not start with one, so both are plain text; ";I;
    // typed" has both and is split.
    QTest::addRow("no second semicolon: shown whole") << ";abc" << ";abc" << "[none]";
    QTest::addRow("a semicolon alone") << ";" << ";" << "[none]";
    QTest::addRow("a semicolon and one character") << ";I" << ";I" << "[none]";
    QTest::addRow("a typed prefix tags the fact") << ";I; typed" << "typed" << "Irregular";
    QTest::addRow("semicolons later in the fact stay") << "x;O;y" << "x;O;y" << "[none]";
}

// What is typed with "[none]" chosen is stored as typed, comes back from the file the same,
// and is shown again by the prefix rules.
void tst_FactOperations::semicolonsInAFact()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, tag);

    loadVerbs();
    edit(program(), [&] {
        showTerm(QStringLiteral("hablar"));
        typeInto(factBox(editor(), 2), typed);
        editorItem(editor(), "mnu_Save")->trigger();
        // Going to another term and back fills the row again from the record. Without this the box
        // would still hold the typed characters and the prefix rules would not be exercised.
        showTerm(QStringLiteral("ser"));
        showTerm(QStringLiteral("hablar"));
        QCOMPARE(factBox(editor(), 2)->text(), shown);
        QCOMPARE(subcategoryBox(editor(), 2)->currentText(), tag);
        editorItem(editor(), "mnu_Close")->trigger();
    });
    // The file holds the typed text unchanged even where the screen splits it: ";I; typed" is
    // shown as "typed" with Irregular, yet stored in full.
    QCOMPARE(factsOf(reread(path("verbs.dtb")).TermTable[2]), QStringList({"to speak", "regular", typed}));
}

// Widgets, menus and the clipboard need a QApplication, which this macro creates before running
// the tests.
QTEST_MAIN(tst_FactOperations)
#include "tst_factoperations.moc"
