/*
 * Drives the Find dialog and Find Next through a shown review window, from the menu actions to the
 * term reached, the caption colour and the selected text. Before a test, init builds the window
 * fixture and a FindCommands object and connects the menu bar to it; the test then loads its terms
 * and works the controls by their object names. Message boxes and modal dialogs go through
 * ScriptedDialogs, so an answer or handler has to be in place before the step that needs it.
 * Afterwards cleanup checks that script and takes everything down.
 */
#include "ui/review/findcommands.h"
#include "ui/review/finddialog.h"
#include "ui/review/reviewmenubar.h"
#include "ui/review/reviewwindow.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "review/reviewfixture.h"
#include "support/newrun.h"
#include "support/controls.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"
#include "support/testends.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_FindDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogControls();
    void nameHitThenDefinitionHitsThenRoundAgain();
    void enterInTheBoxSearches();
    void caseCheckAndTheFailureBox();
    void okWithAnEmptyBoxKeepsTheDialog();
    void findNextWithoutTextAsksFirst();
    void cancelHidesTheDialog();
    void classLineShownDifferently_data();
    void classLineShownDifferently();
    void searchShowsEverything();

private:
    // Three terms of a database without a subcategories section, shown in review.
    void openPlain();
    void findFromTheDialog(const QString &text);
    QColor captionColour() const;
    FindDialog &dialog() { return m_find->findDialog(); }

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    ScriptedClock m_clock;
    TermDatabase m_database;
    Session m_session;
    // m_window and m_review are taken from this object in init and must not be used once cleanup
    // has reset it.
    std::unique_ptr<ReviewWindowFixture> m_fixture;
    ReviewWindow *m_window = nullptr;
    ReviewPresenter *m_review = nullptr;
    // Built on the presenter and the window, so it has to go before the fixture does. Being
    // declared last, it is also the first member destroyed.
    std::unique_ptr<FindCommands> m_find;
};

void tst_FindDialog::initTestCase()
{
    // Test mode points the standard paths at separate locations, so a run does not touch the
    // user's own settings. It is set once, before a window exists.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_FindDialog::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    // The database and the session are members that last from test to test, so both are reset
    // here, before the fixture is built on them.
    m_database = TermDatabase();
    startNewRun(m_session);
    m_fixture = std::make_unique<ReviewWindowFixture>(m_database, m_session, *m_dialogs, m_clock);
    m_window = &m_fixture->window;
    m_review = &m_fixture->review;
    m_find = std::make_unique<FindCommands>(m_database, m_session, *m_review, *m_window, *m_dialogs);
    // These two connections carry the menu choices to FindCommands; the tests depend on them
    // whenever they trigger mnu_EditFind or mnu_EditFindNext.
    connect(&m_window->reviewMenuBar(), &ReviewMenuBar::findChosen, m_find.get(), &FindCommands::Find);
    connect(&m_window->reviewMenuBar(), &ReviewMenuBar::findNextChosen, m_find.get(), &FindCommands::FindNext);
    m_window->startUp();
    m_window->show();
    // The tests look at focus and visibility, so they wait until the window system has really
    // exposed the window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_FindDialog::cleanup()
{
    verifyScriptPlayed(*m_dialogs);
    // FindCommands goes first because it was built on the window and the presenter, and the window
    // is closed while m_window still points to it. The check for open windows comes last, when
    // none should remain.
    m_find.reset();
    m_window->close();
    m_fixture.reset();
    verifyNoWindowLeftOpen();
}

void tst_FindDialog::openPlain()
{
    struct Row
    {
        QString term;
        QString className;
        QString fact1;
        QString fact2;
    };
    // The words are chosen for the searches: "osmosis" is in the first term's name and in its
    // first fact, and "enzyme" is the second term's name and part of the third term's fact.
    const QList<Row> rows = {
        {u"Osmosis"_s, u"Biology"_s, u"Osmosis moves water"_s, u"Across a membrane"_s},
        {u"Enzyme"_s, u"Chemistry"_s, u"Speeds reactions"_s, QString()},
        {u"Catalyst"_s, u"Chemistry"_s, u"Like an enzyme"_s, QString()},
    };
    m_database.clearTables();
    for (const Row &row : rows) {
        TermRecord term;
        term.Term = row.term;
        term.Class = row.className;
        term.Fact1 = row.fact1;
        term.Fact2 = row.fact2;
        // The count covers the class line and the facts: 2 with one fact, 3 with two. It is set by
        // hand because the fields are filled in directly here.
        term.LineCount = row.fact2.isEmpty() ? 2 : 3;
        m_database.appendTerm(term);
    }
    openInReview(*m_review, m_fixture->events, m_database, m_session);
}

// Searches as a user would: menu, text, OK. A failed QVERIFY in here leaves only this helper, and
// the calling test runs on.
void tst_FindDialog::findFromTheDialog(const QString &text)
{
    control<QAction>(*m_window, "mnu_EditFind")->trigger();
    QVERIFY(dialog().isVisible());
    control<QLineEdit>(dialog(), "Text1")->setText(text);
    control<QPushButton>(dialog(), "Command1")->click();
}

// The caption's colour tells how a term was found: NameHitColour after a hit in the name, black
// otherwise.
QColor tst_FindDialog::captionColour() const
{
    return control<QLabel>(*m_window, "Label1")->palette().color(QPalette::WindowText);
}

void tst_FindDialog::dialogControls()
{
    openPlain();
    control<QAction>(*m_window, "mnu_EditFind")->trigger();

    QCOMPARE(dialog().objectName(), u"frm_find"_s);
    QCOMPARE(dialog().windowTitle(), u"Find..."_s);
    // Must not be modal, or the step in the review window below would be blocked.
    QVERIFY(!dialog().isModal());
    QCOMPARE(dialog().findChild<QLabel *>(u"Label1"_s)->text(), u"Enter Text To Find:"_s);
    QCOMPARE(dialog().findChild<QCheckBox *>(u"Check1"_s)->text(), u"Make Search Case Sensitive"_s);
    QVERIFY(!control<QCheckBox>(dialog(), "Check1")->isChecked());
    QCOMPARE(dialog().findChild<QPushButton *>(u"Command1"_s)->text(), u"OK"_s);
    QCOMPARE(dialog().findChild<QPushButton *>(u"Command2"_s)->text(), u"Cancel"_s);
    // Not blocking: the review window still steps while the dialog is up.
    control<QPushButton>(*m_window, "Command2")->click();
    // Command2 of the review window steps forward, here from term 1 to 2. The dialog has a
    // Command2 of its own, which is Cancel.
    QCOMPARE(m_session.CurrentTerm, 2);
    dialog().hide();
}

void tst_FindDialog::nameHitThenDefinitionHitsThenRoundAgain()
{
    openPlain();
    // One answer for the one message box of this test, which the search for "zebra" opens at the
    // end. The searches before it find something and show no box.
    m_dialogs->answer(MessageAnswer::Ok);

    findFromTheDialog(u"osmosis"_s);

    QVERIFY(!dialog().isVisible());
    // The current term's name is searched first, and case is ignored, so "osmosis" finds "Osmosis"
    // without leaving term 1.
    QCOMPARE(m_session.CurrentTerm, 1);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"1.  Osmosis"_s);
    QCOMPARE(captionColour(), FindCommands::NameHitColour);
    QCOMPARE(m_window->focusWidget(), control<QPushButton>(*m_window, "Command2"));
    QVERIFY(!control<QPlainTextEdit>(*m_window, "Text2")->textCursor().hasSelection());

    // The same term's definition next: the box's own occurrence is selected.
    control<QAction>(*m_window, "mnu_EditFindNext")->trigger();
    QCOMPARE(m_session.CurrentTerm, 1);
    QCOMPARE(captionColour(), QColor(Qt::black));
    const QTextCursor cursor = control<QPlainTextEdit>(*m_window, "Text2")->textCursor();
    QCOMPARE(cursor.selectedText(), u"Osmosis"_s);
    // The 3 skips the bullet " - ". The selection is counted in the text of the box, where the
    // fact starts after its bullet, and not in the stored fact.
    QCOMPARE(cursor.selectionStart(),
             control<QPlainTextEdit>(*m_window, "Text2")->toPlainText().indexOf(u" - Osmosis moves"_s) + 3);
    // A hit in the definition gives the focus to the text box, while a hit in the name gives it to
    // Command2.
    QCOMPARE(m_window->focusWidget(), control<QPlainTextEdit>(*m_window, "Text2"));

    // Nothing more in the other terms: round to the first term's name again.
    control<QAction>(*m_window, "mnu_EditFindNext")->trigger();
    // Neither Enzyme nor Catalyst contains "osmosis", so the search wraps round to where it began.
    // That counts as a hit, not as a failure.
    QCOMPARE(m_session.CurrentTerm, 1);
    QCOMPARE(captionColour(), FindCommands::NameHitColour);
    QCOMPARE(m_find->state().FindPhase, FindState::FoundInName);

    // A hit in a later term moves the review and the scroll bar there.
    control<QLineEdit>(dialog(), "Text1")->setText(u"enzyme"_s);
    control<QAction>(*m_window, "mnu_EditFind")->trigger();
    control<QPushButton>(dialog(), "Command1")->click();
    // The text was typed before the dialog was opened again, so opening must leave it in the box.
    // The nearest match is the name of term 2.
    QCOMPARE(m_session.CurrentTerm, 2);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), 2);
    control<QAction>(*m_window, "mnu_EditFindNext")->trigger();
    // Term 2's definition has no "enzyme" and neither has the name Catalyst, so the next hit is
    // the fact "Like an enzyme".
    QCOMPARE(m_session.CurrentTerm, 3);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().selectedText(), u"enzyme"_s);

    // A redraw by any other means takes the colour back.
    control<QAction>(*m_window, "mnu_EditFindNext")->trigger();
    // From term 3 the search wraps past term 1, which has no match, to the name of term 2.
    QCOMPARE(m_session.CurrentTerm, 2);
    QCOMPARE(captionColour(), FindCommands::NameHitColour);
    control<QPushButton>(*m_window, "Command2")->click();
    QCOMPARE(captionColour(), QColor(Qt::black));

    // An unmatched text leaves the term where it is.
    control<QLineEdit>(dialog(), "Text1")->setText(u"zebra"_s);
    control<QAction>(*m_window, "mnu_EditFind")->trigger();
    control<QPushButton>(dialog(), "Command1")->click();
    // Command2 had stepped from term 2 to 3, and the failed search must leave it there.
    QCOMPARE(m_session.CurrentTerm, 3);
    QCOMPARE(m_dialogs->boxes().size(), 1);
    // A failed search brings the dialog back, so it is hidden by hand here.
    dialog().hide();
}

void tst_FindDialog::enterInTheBoxSearches()
{
    openPlain();
    control<QAction>(*m_window, "mnu_EditFind")->trigger();
    control<QLineEdit>(dialog(), "Text1")->setText(u"catalyst"_s);

    // Return in the text box has to work like a click on OK. "Catalyst" occurs in the third term's
    // name and nowhere else, so reaching term 3 shows that the search ran.
    QTest::keyClick(control<QLineEdit>(dialog(), "Text1"), Qt::Key_Return);

    QVERIFY(!dialog().isVisible());
    QCOMPARE(m_session.CurrentTerm, 3);
    QCOMPARE(captionColour(), FindCommands::NameHitColour);
}

void tst_FindDialog::caseCheckAndTheFailureBox()
{
    openPlain();
    // Starts from term 2 so that a wrong match would show: ignoring case, "osmosis" would lead to
    // term 1.
    control<QPushButton>(*m_window, "Command2")->click();
    QCOMPARE(m_session.CurrentTerm, 2);
    m_dialogs->answer(MessageAnswer::Ok);
    control<QAction>(*m_window, "mnu_EditFind")->trigger();
    // The check is set before the helper triggers Find again on the open dialog, so it also has to
    // survive that.
    control<QCheckBox>(dialog(), "Check1")->setChecked(true);

    findFromTheDialog(u"osmosis"_s);

    QCOMPARE(m_dialogs->boxes().size(), 1);
    const ScriptedDialogs::Box box = m_dialogs->boxes().first();
    QCOMPARE(box.text, u"Search String Not Found!"_s);
    QCOMPARE(box.title, u"Results..."_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(m_session.CurrentTerm, 2);
    QVERIFY(!control<QPlainTextEdit>(*m_window, "Text2")->textCursor().hasSelection());
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().position(), 0);
    // Shown again, without blocking, for another try.
    QVERIFY(dialog().isVisible());
    QCOMPARE(control<QLineEdit>(dialog(), "Text1")->text(), u"osmosis"_s);

    // Check1 is still on, and with the right capital the search goes from term 2 round to the name
    // of term 1.
    control<QLineEdit>(dialog(), "Text1")->setText(u"Osmosis"_s);
    control<QPushButton>(dialog(), "Command1")->click();
    QCOMPARE(m_session.CurrentTerm, 1);
    QVERIFY(!dialog().isVisible());
}

void tst_FindDialog::okWithAnEmptyBoxKeepsTheDialog()
{
    openPlain();
    control<QAction>(*m_window, "mnu_EditFind")->trigger();

    control<QPushButton>(dialog(), "Command1")->click();

    QVERIFY(dialog().isVisible());
    // OK without a text starts no search and shows no message box; the focus goes to the box that
    // needs the text.
    QCOMPARE(dialog().focusWidget(), control<QLineEdit>(dialog(), "Text1"));
    QCOMPARE(m_session.CurrentTerm, 1);
    dialog().hide();
}

void tst_FindDialog::findNextWithoutTextAsksFirst()
{
    openPlain();
    // With nothing to search for, Find Next shows the dialog modally, so the handler has to be set
    // before the action is triggered. It plays the user while the dialog is up, and its return
    // value stands for the dialog's result.
    m_dialogs->onModal(u"frm_find"_s, [](QDialog &shown) {
        auto &find = static_cast<FindDialog &>(shown);
        control<QPushButton>(find, "Command1")->click();
        // Still asking: OK without a text does nothing.
        if (!find.isVisible())
            return int(QDialog::Rejected);
        control<QLineEdit>(find, "Text1")->setText(u"speeds"_s);
        control<QPushButton>(find, "Command1")->click();
        return find.result();
    });

    control<QAction>(*m_window, "mnu_EditFindNext")->trigger();

    QCOMPARE(m_dialogs->modalsShown(), QStringList{u"frm_find"_s});
    // After the text is given, the search goes on by itself: "speeds" is found in the first fact
    // of term 2.
    QCOMPARE(m_session.CurrentTerm, 2);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().selectedText(), u"Speeds"_s);
    QVERIFY(!dialog().isVisible());
}

void tst_FindDialog::cancelHidesTheDialog()
{
    openPlain();
    // The focus starts in the text box, so finding it on Command2 afterwards shows that Cancel
    // moved it.
    control<QPlainTextEdit>(*m_window, "Text2")->setFocus();
    control<QAction>(*m_window, "mnu_EditFind")->trigger();
    control<QLineEdit>(dialog(), "Text1")->setText(u"enzyme"_s);

    control<QPushButton>(dialog(), "Command2")->click();

    QVERIFY(!dialog().isVisible());
    QCOMPARE(m_session.CurrentTerm, 1);
    QCOMPARE(m_window->focusWidget(), control<QPushButton>(*m_window, "Command2"));
    // The text stays for the next search.
    control<QAction>(*m_window, "mnu_EditFindNext")->trigger();
    // Cancel discards neither the dialog nor its text: Find Next uses "enzyme" without asking and
    // moves from term 1 to 2.
    QCOMPARE(m_session.CurrentTerm, 2);
}

void tst_FindDialog::classLineShownDifferently_data()
{
    QTest::addColumn<bool>("showTermClass");
    QTest::addColumn<QString>("selected");

    QTest::addRow("class shown with its label") << true << u"Biology"_s;
    QTest::addRow("class hidden: nothing to select") << false << QString();
}

void tst_FindDialog::classLineShownDifferently()
{
    QFETCH(bool, showTermClass);
    QFETCH(QString, selected);
    openPlain();
    // The class is shown at first, so one trigger hides it. The next check makes sure of the
    // setting before the search.
    if (!showTermClass)
        control<QAction>(*m_window, "mnu_ShowClass")->trigger();
    QCOMPARE(control<QAction>(*m_window, "mnu_ShowClass")->isChecked(), showTermClass);

    findFromTheDialog(u"biology"_s);

    QCOMPARE(m_session.CurrentTerm, 1);
    // The class counts as part of the definition and is found even while it is hidden. The hit is
    // then the same, but there is no shown text to select.
    QCOMPARE(m_find->state().FindPhase, FindState::FoundInDefinition);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().selectedText(), selected);
    // With the class hidden, the box holds less text than was searched, and the cursor still has
    // to lie within it.
    QVERIFY(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().position() <=
            control<QPlainTextEdit>(*m_window, "Text2")->toPlainText().size());
}

void tst_FindDialog::searchShowsEverything()
{
    // Sets things up as after a quiz with one wrong answer, on term 4, so that the missed terms
    // can be chosen below.
    m_review->setLastQuizWrongCount(1);
    fillBiology(m_database);
    m_database.TermTable[4].QuizMark = 2;
    m_review->setFirstMissedTerm(4);
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    // Narrows the view in every way the search has to undo: one class, another display option, a
    // single subcategory and the missed terms. The two checks make sure it really is narrowed, or
    // the test would prove nothing.
    chooseClassEntry(*m_window, u"Cell parts"_s);
    control<QRadioButton>(*m_window, "Option1")->setChecked(true);
    control<QAction>(*m_window, "mnu_sub1")->trigger();
    QVERIFY(!control<QAction>(*m_window, "mnu_SubAll")->isChecked());
    control<QAction>(*m_window, "mnu_TermsMissed")->trigger();
    QVERIFY(!control<QComboBox>(*m_window, "Combo1")->isEnabled());

    findFromTheDialog(u"sugar"_s);

    // The hit is in term 4, and all that was narrowed is back: Option3, all classes in Combo1, no
    // missed terms view and a filter equal to the default one, which shows all categories.
    QCOMPARE(m_session.CurrentTerm, 4);
    QVERIFY(control<QRadioButton>(*m_window, "Option3")->isChecked());
    QVERIFY(!control<QAction>(*m_window, "mnu_TermsMissed")->isChecked());
    QVERIFY(control<QPushButton>(*m_window, "Command3")->isHidden());
    QVERIFY(control<QComboBox>(*m_window, "Combo1")->isEnabled());
    QVERIFY(control<QLabel>(*m_window, "Label22")->isEnabled());
    // Labels are switched off too, which is why the class line below reads " - Biology" with no
    // label.
    QVERIFY(!control<QAction>(*m_window, "mnu_SubLabel")->isChecked());
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), ClassListModel::AllClassesPosition);
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), u"Drill Mode (All Classes)--"_s);
    QCOMPARE(m_review->subcategoryFilter(), SubcategoryFilter());
    // Every line, unlabelled, with the hit selected.
    QCOMPARE(boxLines(*m_window),
             (QStringList{u" - Biology"_s, u" - Makes sugar"_s, u" - Named in 1893"_s}));
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().selectedText(), u"sugar"_s);
}

// This test shows widgets and so needs a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(tst_FindDialog)
#include "tst_finddialog.moc"
