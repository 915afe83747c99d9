/*
 * Checks what the review window shows for a term: caption, definition box, class list, and the
 * menu items that change the view. The tests open a small biology table in review, act through the
 * window's own controls or the presenter, and compare the lines in the box with the expected ones.
 * Database and session are shared with the window, so a test can alter them directly and then have
 * the term drawn again. The fixture is rebuilt for each test, which puts options and filters back
 * to their starting state.
 */
#include "reviewfixture.h"

#include "ui/review/reviewwindow.h"

#include "core/database/databasefile.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/files/filecommands.h"
#include "support/newrun.h"
#include "support/controls.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"
#include "support/testends.h"
#include "support/scriptedrandom.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "All", or the names of the checked filter items of the Subcategories menu.
QString checkedFilterItems(const ReviewWindow &window)
{
    QStringList checked;
    for (QAction *item : control<QMenu>(window, "mnu_Subs")->actions()) {
        // With everything shown the result is "mnu_SubAll"; otherwise the names follow menu order,
        // as in "mnu_sub2+mnu_subother", whatever order they were chosen in.
        if (item->isChecked())
            checked << item->objectName();
    }
    return checked.join(u'+');
}

} // namespace

// The window stays hidden unless a test shows it. Buttons and actions can be triggered all the
// same; tests that need focus or key presses show it first and close it at their end.
class tst_ReviewDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drillTermsShowsTheFirstTerm();
    void currentTermOutsideTheTableIsBroughtBack_data();
    void currentTermOutsideTheTableIsBroughtBack();
    void showOptions_data();
    void showOptions();
    void optionsItems_data();
    void optionsItems();
    void optionsItemsDuringQuizzes_data();
    void optionsItemsDuringQuizzes();
    void namesAndClassesArePlainText();
    void definitionBoxIsReadOnlyButSelectable();
    void subcategoryMenuFollowsTheTable_data();
    void subcategoryMenuFollowsTheTable();
    void subcategoryFilterChoices_data();
    void subcategoryFilterChoices();
    void subcategoryCheckMarksKeepTheirInvariant();
    void loadingResetsANarrowedFilter_data();
    void loadingResetsANarrowedFilter();
    void moreInfoRevealsTheRest();

private:
    // The fixture is declared after the objects it works on, and so is destroyed before them.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    ScriptedClock m_clock;
    TermDatabase m_database;
    Session m_session;
    std::unique_ptr<ReviewWindowFixture> m_fixture;
    // Pointers into *m_fixture, set again by init() and not to be used once cleanup() has run.
    ReviewWindow *m_window = nullptr;
    ReviewPresenter *m_review = nullptr;
};

void tst_ReviewDisplay::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ReviewDisplay::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_database = TermDatabase();
    startNewRun(m_session);
    m_fixture = std::make_unique<ReviewWindowFixture>(m_database, m_session, *m_dialogs, m_clock);
    m_window = &m_fixture->window;
    m_review = &m_fixture->review;
    m_window->startUp();
    // The table is filled after the window has started, but the window knows nothing of it until a
    // test calls openInReview. Tests can therefore still change the terms or subcategories first.
    fillBiology(m_database);
}

void tst_ReviewDisplay::cleanup()
{
    verifyScriptPlayed(*m_dialogs);
    // Destroys the window before the check for windows left open.
    m_fixture.reset();
    verifyNoWindowLeftOpen();
}

void tst_ReviewDisplay::drillTermsShowsTheFirstTerm()
{
    // A leftover value from earlier use: opening the database must start at term 1 and not resume
    // at 4.
    m_session.CurrentTerm = 4;
    openInReview(*m_review, m_fixture->events, m_database, m_session);

    QCOMPARE(m_session.CurrentTerm, 1);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"1.  Osmosis"_s);
    QCOMPARE(boxLines(*m_window), (QStringList{u" - class:  Biology"_s,
                                               u" - Water moves across a membrane"_s,
                                               u" - Function:   Balances cells"_s}));
    QCOMPARE(control<QLabel>(*m_window, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The table has seven terms. Numbers below 1 lead to the last and numbers above 7 to the first,
// without counting on: -3 gives 7, not 4.
void tst_ReviewDisplay::currentTermOutsideTheTableIsBroughtBack_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shown");

    QTest::addRow("0 shows the last term") << 0 << 7;
    QTest::addRow("below 0 shows the last term") << -3 << 7;
    QTest::addRow("TermCount + 1 shows term 1") << 8 << 1;
}

void tst_ReviewDisplay::currentTermOutsideTheTableIsBroughtBack()
{
    QFETCH(int, current);
    QFETCH(int, shown);

    openInReview(*m_review, m_fixture->events, m_database, m_session);
    // Set behind the window's back, after opening, because opening itself puts the current term to
    // 1.
    m_session.CurrentTerm = current;
    m_review->ShowCurrentTerm();

    QCOMPARE(m_session.CurrentTerm, shown);
    QVERIFY(control<QLabel>(*m_window, "Label1")->text().startsWith(QString::number(shown) + u".  "_s));
}

// The caption column is for term 2, the term reached by the Next button. An empty caption stands
// for the option that hides the name.
void tst_ReviewDisplay::showOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("definitionShown");

    QTest::addRow("Term: caption only") << u"Option1"_s << u"2.  Mitochondrion"_s << false;
    QTest::addRow("Definition: box only") << u"Option2"_s << QString() << true;
    QTest::addRow("Both") << u"Option3"_s << u"2.  Mitochondrion"_s << true;
}

void tst_ReviewDisplay::showOptions()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(bool, definitionShown);

    openInReview(*m_review, m_fixture->events, m_database, m_session);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // From another option, so that the chosen one is clicked into place.
    auto *chosen = control<QRadioButton>(*m_window, option);
    (chosen == control<QRadioButton>(*m_window, "Option1") ? control<QRadioButton>(*m_window, "Option2")
                                                           : control<QRadioButton>(*m_window, "Option1"))
        ->click();

    // A click on a radio button that is already checked changes nothing, which is why another one
    // was clicked just before.
    chosen->click();
    // Still on term 1 here, so the expected caption is that of Osmosis, or none where the name is
    // hidden.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), caption.isEmpty() ? QString() : u"1.  Osmosis"_s);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->toPlainText().isEmpty(), !definitionShown);

    // The choice holds for the next term too.
    control<QPushButton>(*m_window, "Command2")->click();
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), caption);
    const QStringList mitochondrion = {u" - class:  Cell parts"_s, u" - Produces energy"_s,
                                       u" - Function:   Has its own DNA"_s,
                                       u" - Origin:   Once a bacterium"_s};
    QCOMPARE(boxLines(*m_window), definitionShown ? mitochondrion : QStringList());
    // cleanup() does not close the window, so a test that shows it closes it.
    m_window->close();
}

// The rows toggle one item each and give the lines for term 1 afterwards. With subcategories the
// class label is written "class", in a plain database "Class".
void tst_ReviewDisplay::optionsItems_data()
{
    QTest::addColumn<bool>("hasSubcategories");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("shown");

    QTest::addRow("Show Term Class off: bare bullet")
        << true << u"mnu_ShowClass"_s
        << QStringList{u" - "_s, u" - Water moves across a membrane"_s, u" - Function:   Balances cells"_s};
    // Spacing puts an empty line before every line, the first included, so three lines become six.
    QTest::addRow("Space Between Definitions")
        << true << u"mnu_Space"_s
        << QStringList{QString(), u" - class:  Biology"_s, QString(), u" - Water moves across a membrane"_s,
                       QString(), u" - Function:   Balances cells"_s};
    // This item governs the class label as well as the subcategory labels, so " - class:  Biology"
    // turns into " - Biology".
    QTest::addRow("Label Subcategories off")
        << true << u"mnu_SubLabel"_s
        << QStringList{u" - Biology"_s, u" - Water moves across a membrane"_s, u" - Balances cells"_s};
    QTest::addRow("Upper Case Subcategory Labels")
        << true << u"mnu_SubUpper"_s
        << QStringList{u" - CLASS:  Biology"_s, u" - Water moves across a membrane"_s,
                       u" - FUNCTION:   Balances cells"_s};
    QTest::addRow("plain database, Show Term Class off")
        << false << u"mnu_ShowClass"_s
        << QStringList{u" - "_s, u" - Water moves across a membrane"_s, u" - Balances cells"_s};
    // Without subcategories the fact's prefix is still removed, but no label replaces it: " -
    // Balances cells".
    QTest::addRow("plain database, spacing")
        << false << u"mnu_Space"_s
        << QStringList{QString(), u" - Class:  Biology"_s, QString(), u" - Water moves across a membrane"_s,
                       QString(), u" - Balances cells"_s};
}

void tst_ReviewDisplay::optionsItems()
{
    QFETCH(bool, hasSubcategories);
    QFETCH(QString, item);
    QFETCH(QStringList, shown);

    if (!hasSubcategories) {
        // Flag and table are changed together, before opening, so that the window is set up for a
        // plain database from the start. The prefixes in the facts stay.
        m_database.HasSubcategories = false;
        m_database.SubcategoryTable.clear();
    }
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    QAction *action = control<QAction>(*m_window, item);
    const bool before = action->isChecked();
    // Taken before the toggle, as the view to come back to after the second one.
    const QStringList original = boxLines(*m_window);

    action->trigger();
    QCOMPARE(action->isChecked(), !before);
    QCOMPARE(boxLines(*m_window), shown);

    // Choosing it again gives the first view back.
    action->trigger();
    QCOMPARE(boxLines(*m_window), original);
}

// Three outcomes are told apart: review redraws the box itself, it asks the quiz to redraw through
// a signal, or nothing happens. The modes are given as the numbers that QuizMode is cast from.
void tst_ReviewDisplay::optionsItemsDuringQuizzes_data()
{
    QTest::addColumn<int>("quizMode");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("redrawn");
    QTest::addColumn<int>("quizRedraws");

    QTest::addRow("fill-in: class item through the quiz's redraw") << 1 << u"mnu_ShowClass"_s << false << 1;
    QTest::addRow("select-term: spacing through the quiz's redraw") << 2 << u"mnu_Space"_s << false << 1;
    // Labels are handled by review itself even in this quiz: the box is rewritten and no signal is
    // sent, unlike spacing in the row above.
    QTest::addRow("select-term: labels redraw the term") << 2 << u"mnu_SubLabel"_s << true << 0;
    QTest::addRow("select-definition: class item changes nothing") << 3 << u"mnu_ShowClass"_s << false << 0;
    QTest::addRow("select-definition: labels change nothing") << 3 << u"mnu_SubUpper"_s << false << 0;
    QTest::addRow("test file: spacing changes nothing") << 4 << u"mnu_Space"_s << false << 0;
}

void tst_ReviewDisplay::optionsItemsDuringQuizzes()
{
    QFETCH(int, quizMode);
    QFETCH(QString, item);
    QFETCH(bool, redrawn);
    QFETCH(int, quizRedraws);

    openInReview(*m_review, m_fixture->events, m_database, m_session);
    int redraws = 0;
    // Sender and receiver share a thread, so the slot runs at once and a request made during
    // trigger() is counted before the checks below.
    connect(m_review, &ReviewPresenter::quizRedrawWanted, this, [&] { ++redraws; });
    m_session.setQuizMode(QuizMode(quizMode));
    // Marker texts, set after the mode: if anything rewrites the box or the caption, they are gone
    // and the comparison shows it.
    control<QLabel>(*m_window, "Label1")->setText(u"Question text"_s);
    control<QPlainTextEdit>(*m_window, "Text2")->setPlainText(u"quiz lines"_s);

    control<QAction>(*m_window, item)->trigger();

    QCOMPARE(redraws, quizRedraws);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->toPlainText() != u"quiz lines"_s, redrawn);
    // A quiz's caption is its question; a redraw leaves it alone.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"Question text"_s);
}

// An ampersand could be taken for a shortcut mark and a tag for formatting. The texts are put into
// term 1 before opening, so that caption, box and class list are all built from them.
void tst_ReviewDisplay::namesAndClassesArePlainText()
{
    QVERIFY(m_database.setTermName(1, u"R&D <b>bold</b>"_s));
    QVERIFY(m_database.setTermClass(1, u"Q&A <i>x</i>"_s));
    openInReview(*m_review, m_fixture->events, m_database, m_session);

    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"1.  R&D <b>bold</b>"_s);
    // text() returns the same characters however the label draws them, so the format has to be
    // checked separately.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->textFormat(), Qt::PlainText);
    QCOMPARE(boxLines(*m_window).first(), u" - class:  Q&A <i>x</i>"_s);
    chooseClassEntry(*m_window, u"Q&A <i>x</i>"_s);
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), u"Drill Mode (Class:  Q&A <i>x</i>)--"_s);
    QCOMPARE(control<QLabel>(*m_window, "Label14")->textFormat(), Qt::PlainText);
}

void tst_ReviewDisplay::definitionBoxIsReadOnlyButSelectable()
{
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Keys are sent to the box itself, and the window has to be on screen for it to take the
    // focus.
    control<QPlainTextEdit>(*m_window, "Text2")->setFocus();
    const QString before = control<QPlainTextEdit>(*m_window, "Text2")->toPlainText();

    // Letters, Backspace and Delete cover both ways of changing the text, adding and removing.
    QTest::keyClicks(control<QPlainTextEdit>(*m_window, "Text2"), u"typed"_s);
    QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_Backspace);
    QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_Delete);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->toPlainText(), before);

    // Selecting by keyboard still works: the first line, from its start.
    QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_Home, Qt::ControlModifier);
    // Shift+End extends the selection to the end of the line the cursor is on, so exactly the
    // first line is expected.
    QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->textCursor().selectedText(), u" - class:  Biology"_s);
    m_window->close();
}

void tst_ReviewDisplay::subcategoryMenuFollowsTheTable_data()
{
    QTest::addColumn<int>("subcategoryCount");

    QTest::addRow("none") << 0;
    QTest::addRow("three") << 3;
    // Ten is the number of subcategory items the loop below looks up, so this row fills every one.
    QTest::addRow("ten") << 10;
}

// Table entry k belongs to menu item k + 1: with three entries mnu_sub1 to mnu_sub3 are visible
// and mnu_sub4 to mnu_sub10 are not.
void tst_ReviewDisplay::subcategoryMenuFollowsTheTable()
{
    QFETCH(int, subcategoryCount);

    m_database.SubcategoryTable.clear();
    for (int k = 0; k < subcategoryCount; ++k)
        m_database.SubcategoryTable.append({u"Name &%1"_s.arg(k), QChar(u'a' + k)});
    // The table is replaced before opening, since the menu is checked right after that with no
    // further call.
    m_database.HasSubcategories = subcategoryCount > 0;
    openInReview(*m_review, m_fixture->events, m_database, m_session);

    const bool used = subcategoryCount > 0;
    QCOMPARE(control<QMenu>(*m_window, "mnu_Subs")->menuAction()->isEnabled(), used);
    QCOMPARE(control<QAction>(*m_window, "mnu_SubLabel")->isVisible(), used);
    QCOMPARE(control<QAction>(*m_window, "mnu_SubUpper")->isVisible(), used);
    // With the whole menu disabled, the state of its items is not checked.
    if (!used)
        return;
    // A freshly opened database begins unfiltered.
    QCOMPARE(checkedFilterItems(*m_window), u"mnu_SubAll"_s);
    for (QAction *item :
         {control<QAction>(*m_window, "mnu_SubAll"), control<QAction>(*m_window, "mnu_SubClass"),
          control<QAction>(*m_window, "mnu_subother")})
        QVERIFY2(item->isVisible() && item->isEnabled(), qPrintable(item->objectName()));
    for (int k = 0; k < 10; ++k) {
        const QAction *item = control<QAction>(*m_window, u"mnu_sub%1"_s.arg(k + 1));
        QCOMPARE(item->isVisible(), k < subcategoryCount);
        if (k < subcategoryCount)
            QCOMPARE(item->text(), u"Name &%1"_s.arg(k));
    }
}

// Choices are triggered in the order given. The first one made while All is checked replaces it;
// later ones add to or take from the selection.
void tst_ReviewDisplay::subcategoryFilterChoices_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("shown");

    // Term 2: class "Cell parts", "Produces energy", Function "Has its own DNA", Origin "Once a bacterium".
    QTest::addRow("Class while All is checked: the class line only")
        << QStringList{u"mnu_SubClass"_s} << u"mnu_SubClass"_s
        << QStringList{u" - class:  Cell parts"_s};
    // The Origin fact comes first, then what Other covers: the class, here without its label, and
    // the fact that has no subcategory.
    QTest::addRow("a subcategory and Other")
        << QStringList{u"mnu_sub2"_s, u"mnu_subother"_s} << u"mnu_sub2+mnu_subother"_s
        << QStringList{u" - Origin:   Once a bacterium"_s, u" - Cell parts"_s, u" - Produces energy"_s};
    // The second choice would uncheck the last filter and leave nothing to show, so the mark has
    // to stay. Term 2 has no Usage fact, and the box says so instead of being empty.
    QTest::addRow("the last checked item stays")
        << QStringList{u"mnu_sub3"_s, u"mnu_sub3"_s} << u"mnu_sub3"_s
        << QStringList{u" - [No Usage listed]"_s};
    QTest::addRow("All Categories brings everything back")
        << QStringList{u"mnu_sub1"_s, u"mnu_SubAll"_s} << u"mnu_SubAll"_s
        << QStringList{u" - class:  Cell parts"_s, u" - Produces energy"_s,
                       u" - Function:   Has its own DNA"_s, u" - Origin:   Once a bacterium"_s};
    QTest::addRow("All Categories chosen again stays checked")
        << QStringList{u"mnu_SubAll"_s} << u"mnu_SubAll"_s
        << QStringList{u" - class:  Cell parts"_s, u" - Produces energy"_s,
                       u" - Function:   Has its own DNA"_s, u" - Origin:   Once a bacterium"_s};
}

void tst_ReviewDisplay::subcategoryFilterChoices()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, checked);
    QFETCH(QStringList, shown);

    openInReview(*m_review, m_fixture->events, m_database, m_session);
    // Goes on to term 2, whose facts include two subcategories and one without any.
    control<QPushButton>(*m_window, "Command2")->click();

    // Triggering a checkable action flips its mark before the window reacts, so keeping an item
    // checked means that the window has to set the mark again.
    for (const QString &choice : choices)
        control<QAction>(*m_window, choice)->trigger();

    QCOMPARE(checkedFilterItems(*m_window), checked);
    QCOMPARE(boxLines(*m_window), shown);
}

// Checks the rule behind the rows above over a long sequence: All is checked exactly when no other
// filter is.
void tst_ReviewDisplay::subcategoryCheckMarksKeepTheirInvariant()
{
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    QList<QAction *> items = {
        control<QAction>(*m_window, "mnu_SubAll"), control<QAction>(*m_window, "mnu_SubClass"),
        control<QAction>(*m_window, "mnu_sub1"),   control<QAction>(*m_window, "mnu_sub2"),
        control<QAction>(*m_window, "mnu_sub3"),   control<QAction>(*m_window, "mnu_subother")};
    // A fixed walk through the items that visits every transition several times.
    quint32 state = 12345;
    for (int choice = 0; choice < 400; ++choice) {
        // Unsigned arithmetic simply wraps at 32 bits. The index is taken from the upper half
        // because the low bits of such a sequence repeat after a few steps. The first round gives
        // 54236, and 54236 % 6 = 2 picks mnu_sub1.
        state = state * 1103515245u + 12345u;
        QAction *item = items[(state >> 16) % items.size()];
        item->trigger();

        int checkedFilters = 0;
        // All is left out of the count, so that the count can be set against it.
        for (QAction *action : control<QMenu>(*m_window, "mnu_Subs")->actions())
            checkedFilters += (action != control<QAction>(*m_window, "mnu_SubAll") && action->isChecked()) ? 1 : 0;
        const QString context = u"after choice %1 (%2): %3"_s.arg(choice).arg(item->objectName(),
                                                                               checkedFilterItems(*m_window));
        QVERIFY2(control<QAction>(*m_window, "mnu_SubAll")->isChecked() ? checkedFilters == 0 : checkedFilters > 0,
                 qPrintable(context));
        // Choosing a single filter must never fall back to All, even if it was the last one
        // checked.
        if (item != control<QAction>(*m_window, "mnu_SubAll"))
            QVERIFY2(item->isChecked() || checkedFilters > 0, qPrintable(context));
    }
}

// The three files differ in their subcategories section alone. An empty section still counts as
// having one, as the lower-case "class" shows; without a section it is "Class". The label "Role"
// needs its entry in the section.
void tst_ReviewDisplay::loadingResetsANarrowedFilter_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("shown");

    QTest::addRow("empty subcategories section")
        << QByteArray("Cells\r\n[Subcategories]\r\n[End]\r\nNucleus\r\n\tCell parts\r\n\t;F; Holds the DNA\r\n")
        << QStringList{u" - class:  Cell parts"_s, u" - Holds the DNA"_s};
    QTest::addRow("no subcategories section")
        << QByteArray("Cells\r\nNucleus\r\n\tCell parts\r\n\t;F; Holds the DNA\r\n")
        << QStringList{u" - Class:  Cell parts"_s, u" - Holds the DNA"_s};
    QTest::addRow("a subcategories section")
        << QByteArray("Cells\r\n[Subcategories]\r\nRole, F\r\n[End]\r\nNucleus\r\n\tCell parts\r\n\t;F; Holds the DNA\r\n")
        << QStringList{u" - class:  Cell parts"_s, u" - Role:   Holds the DNA"_s};
}

// Narrows the filter on one database, loads another, and expects the new one to be shown in full.
void tst_ReviewDisplay::loadingResetsANarrowedFilter()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cells.dtb"_s);
    {
        // The inner block closes the file at its end, so the bytes are on disk before ReadDatabase
        // opens it. It is opened without text mode, which keeps the line ends as written.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Declared before commands and so destroyed after it, because the function given to commands
    // returns a reference to this dialog.
    FileBrowserDialog browser(m_database, m_fixture->events, m_session, *m_dialogs, m_window);
    FileCommands commands(m_database, m_fixture->events, m_session, *m_review, [&]() -> FileBrowserDialog & { return browser; },
                          *m_dialogs, dir.filePath(u"vocabrx.ini"_s));
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    // Leaves just the class line visible; if the filter survived the load, the fact would be
    // missing from the box.
    control<QAction>(*m_window, "mnu_SubClass")->trigger();
    QCOMPARE(checkedFilterItems(*m_window), u"mnu_SubClass"_s);

    // Loading alone is not what the checks look at: DrillTerms follows and shows the first term of
    // the new table.
    QVERIFY(commands.ReadDatabase(path));
    m_review->DrillTerms();

    QCOMPARE(checkedFilterItems(*m_window), u"mnu_SubAll"_s);
    QCOMPARE(boxLines(*m_window), shown);
    // The load rebuilt the class filter too.
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->count(), 3);
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->itemText(2), u"Cell parts"_s);
}

// The same walk as in the partial definition tests, but through the real button: term 2 opens with
// one fact, and three presses bring the other two facts and then the class.
void tst_ReviewDisplay::moreInfoRevealsTheRest()
{
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    // Set after opening, and the current term is moved to the one asked about, so that session and
    // question agree when the button is pressed.
    m_session.setQuizMode(QuizMode::SelectTerm);
    m_session.CurrentTerm = 2;
    // Mitochondrion: HintLines 2 to 4 are its three facts; draws keep their order.
    ScriptedRandom random({0.0, 0.34, 0.67});
    control<QPushButton>(*m_window, "Command5")->show();

    // The three calls belong together in this order, and the box is compared only after
    // writeDefinitionText.
    m_review->clearDefinitionText();
    // Arguments are term 2, one fact, and the class not counted as shown first, which is why it
    // comes again at the end.
    m_review->ShowPartialDefinition(2, 1, false, random);
    m_review->writeDefinitionText();
    QVERIFY(control<QPushButton>(*m_window, "Command5")->isEnabled());
    QCOMPARE(boxLines(*m_window), (QStringList{u" - class:  Cell parts"_s, u" - Produces energy"_s}));

    control<QPushButton>(*m_window, "Command5")->click();
    control<QPushButton>(*m_window, "Command5")->click();
    QCOMPARE(boxLines(*m_window).mid(2), (QStringList{u" - Function:   Has its own DNA"_s,
                                                      u" - Origin:   Once a bacterium"_s}));
    // Both facts are out, but the class is still to come, so the button has to stay on for one
    // more press.
    QVERIFY(control<QPushButton>(*m_window, "Command5")->isEnabled());
    control<QPushButton>(*m_window, "Command5")->click();
    QCOMPARE(boxLines(*m_window).last(), u" - Cell parts"_s);
    QVERIFY(!control<QPushButton>(*m_window, "Command5")->isEnabled());
}

// Creates the application object for the widgets; the moc output is included below because the
// test class is declared in a source file and not in a header.
QTEST_MAIN(tst_ReviewDisplay)
#include "tst_reviewdisplay.moc"
