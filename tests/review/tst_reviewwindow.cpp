/*
 * Checks the review window as its user meets it: menus, controls, printed text, arrow keys,
 * closing and layout. A typical test builds a ReviewWindowFixture on an empty database, calls
 * startUp(), adds terms and lets EnterDrillMode() or a menu item change the window, then reads
 * controls and items back by object name. The tables of names and menu items in the anonymous
 * namespace serve several tests, so a control or item added to the window belongs in them too.
 * Answers to dialogs are scripted in m_dialogs before the dialog opens, and cleanup() checks the
 * script after each test. Where size, focus or exposure depends on the window system, the tests
 * wait for it.
 */
#include "reviewfixture.h"

#include "ui/review/quizview.h"
#include "ui/review/reviewmenubar.h"
#include "ui/review/reviewwindow.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/platform/helpengine.h"
#include "support/newrun.h"
#include "support/controls.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"
#include "support/termfixtures.h"
#include "support/testends.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Takes the window's calls in place of a real help system and counts them, so that the closing
// tests can compare how often quit() was called.
class RecordingHelpEngine : public HelpEngine
{
public:
    void showContext(int contextNumber) override { contexts.append(contextNumber); }
    void showIndex() override { ++indexCount; }
    void quit() override { ++quitCount; }

    QList<int> contexts;
    int indexCount = 0;
    int quitCount = 0;
};

// Counts the presses of one key that reach the widget it watches.
class KeyCounter : public QObject
{
public:
    // Filters on one widget run in the reverse order of their installation, so this one sees a key
    // before any filter put on the same widget earlier. A count of 0 therefore means that the key
    // was taken before it was delivered to the widget at all.
    explicit KeyCounter(QWidget *watched) { watched->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The ShortcutOverride and KeyRelease events of the same key have other types, so one key
        // click counts as one press.
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // False lets the event go on to the widget, so counting does not change what the key does.
        return false;
    }
};

// Each term gets the class "Noun" and one fact without a subcategory. Tests rely on it: the class
// lists hold one class, and the Subcategories menu has nothing to filter.
void addTerms(TermDatabase &database, int count)
{
    for (int i = 1; i <= count; ++i)
        TermFixtures::addTerm(database, u"Term %1"_s.arg(i), u"Noun"_s, {u"Fact of term %1"_s.arg(i)});
}

// Every control of the window, in the order of its control table.
const QStringList &controlNames()
{
    // Built on the first call and handed out by reference after that. The names are looked up in
    // the window, so they have to match its object names exactly. Frames stand in the list beside
    // the controls they hold.
    static const QStringList names = {
        u"Label1"_s, u"Text2"_s, u"Command1"_s, u"Command2"_s, u"HScroll1"_s, u"Label12"_s,
        u"Label13"_s, u"Label14"_s, u"Frame1"_s, u"Option1"_s, u"Option2"_s, u"Option3"_s,
        u"Label22"_s, u"Combo1"_s, u"Command3"_s, u"Command5"_s, u"Line1"_s, u"Text1"_s,
        u"Command4"_s, u"Label2"_s, u"Label5"_s, u"Label6"_s, u"Frame2"_s, u"Option4"_s,
        u"Option5"_s, u"Option6"_s, u"Option7"_s, u"Option8"_s, u"Label7"_s, u"Label8"_s,
        u"Label9"_s, u"Label10"_s, u"Label11"_s, u"Label3"_s, u"Label4"_s, u"Label15"_s,
        u"Label16"_s, u"Label17"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label21"_s,
        u"Shape1"_s, u"Shape2"_s,
    };
    return names;
}

// A menu item, or the item in the menu bar or a parent menu that opens a menu.
QAction *menuItem(const ReviewWindow &window, const QString &name)
{
    // Menus are looked for first, because the state of a menu as an entry, enabled or visible, is
    // that of the action that opens it. Any other name is taken as a plain item.
    if (auto *menu = window.findChild<QMenu *>(name))
        return menu->menuAction();
    return control<QAction>(window, name);
}

// Enabled, visible and checked state of every named menu item, and visibility of every control.
QStringList windowState(const ReviewWindow &window)
{
    QStringList state;
    for (QAction *item : window.findChildren<QAction *>()) {
        // Unnamed actions, such as plain separators, could not be told apart in the snapshot.
        if (item->objectName().isEmpty())
            continue;
        state << u"%1 enabled=%2 visible=%3 checked=%4"_s.arg(item->objectName())
                     .arg(item->isEnabled()).arg(item->isVisible()).arg(item->isChecked());
    }
    for (QMenu *menu : window.findChildren<QMenu *>())
        state << u"%1 menu enabled=%2"_s.arg(menu->objectName()).arg(menu->menuAction()->isEnabled());
    // isHidden() gives the control's own state even while the window is not shown; isVisible()
    // would be false for every control then, and the snapshot would notice nothing.
    for (const QString &name : controlNames())
        state << u"%1 hidden=%2"_s.arg(name).arg(control<QWidget>(window, name)->isHidden());
    // Sorted, so that two snapshots compare equal whatever the order in which the children are
    // found.
    state.sort();
    return state;
}

// The names of the checked items of a menu.
QStringList checkedItems(const QMenu *menu)
{
    // All checked items are gathered, not just the first, so a comparison with one name also fails
    // when a second mark is left behind.
    QStringList names;
    for (const QAction *item : menu->actions()) {
        if (item->isChecked())
            names << item->objectName();
    }
    return names;
}

// Every item the menus hold, menu by menu in the order shown: the menu ("" for the menu bar),
// the item, its caption and shortcut, and the separator before it ("-" for an unnamed one).
struct MenuItem
{
    QString menu;
    QString item;
    // Empty for the recent files and the subcategories, whose captions come at run time; a window
    // that has just been built must show no text for them.
    QString caption;
    QString shortcut;
    QString separatorBefore;
};

const QList<MenuItem> &menuTable()
{
    // The lambda fills the table once, on the first call. The order of the rows counts:
    // menusHoldOnlyTheirItemsInOrder() collects each menu's items in table order, so a row in the
    // wrong place fails there.
    static const QList<MenuItem> table = [] {
        QList<MenuItem> items = {
            {QString(), u"mnu_File"_s, u"&File"_s, {}, {}},
            {QString(), u"mnu_Edit"_s, u"&Edit"_s, {}, {}},
            {QString(), u"mnu_Learn"_s, u"&Learn"_s, {}, {}},
            {QString(), u"mnu_Subs"_s, u"&Subcategories"_s, {}, {}},
            {QString(), u"mnu_Options"_s, u"&Options"_s, {}, {}},
            {QString(), u"mnu_Help"_s, u"&Help"_s, {}, {}},

            {u"mnu_File"_s, u"mnu_FileLoad"_s, u"&Load Database..."_s, u"Ctrl+L"_s, {}},
            {u"mnu_File"_s, u"mnu_FileNew"_s, u"&Create New Database"_s, {}, {}},
            {u"mnu_File"_s, u"mnu_FileSave"_s, u"&Save Database"_s, u"Ctrl+S"_s, u"-"_s},
            {u"mnu_File"_s, u"mnu_FileSaveAs"_s, u"Save Database &As..."_s, u"Ctrl+A"_s, {}},
            {u"mnu_File"_s, u"mnu_FileImport"_s, u"&Import..."_s, {}, {}},
            {u"mnu_File"_s, u"mnu_FileExport"_s, u"Ex&port..."_s, {}, {}},
            {u"mnu_File"_s, u"mnu_FileStudy"_s, u"&Generate Study File..."_s, u"Ctrl+G"_s, u"-"_s},
            {u"mnu_File"_s, u"mnu_FileTest"_s, u"Generate &Test File..."_s, u"Ctrl+T"_s, {}},
            {u"mnu_File"_s, u"mnu_FileRecent1"_s, {}, {}, u"-"_s},
            {u"mnu_File"_s, u"mnu_FileRecent2"_s, {}, {}, {}},
            {u"mnu_File"_s, u"mnu_FileRecent3"_s, {}, {}, {}},
            {u"mnu_File"_s, u"mnu_FileRecent4"_s, {}, {}, {}},
            {u"mnu_File"_s, u"mnu_FileExit"_s, u"E&xit"_s, u"Ctrl+Q"_s, u"mnu_FileRecentBar"_s},

            {u"mnu_Edit"_s, u"mnu_EditDatabase"_s, u"&Edit Database"_s, u"Ctrl+E"_s, {}},
            {u"mnu_Edit"_s, u"mnu_EditFind"_s, u"&Find..."_s, u"Ctrl+F"_s, {}},
            {u"mnu_Edit"_s, u"mnu_EditFindNext"_s, u"Find &Next"_s, u"F3"_s, {}},

            {u"mnu_Learn"_s, u"mnu_Drill"_s, u"&Drill Terms"_s, {}, {}},
            {u"mnu_Learn"_s, u"mnu_TermsMissed"_s, u"Show Only Recently &Missed Terms"_s, u"Ctrl+M"_s, {}},
            {u"mnu_Learn"_s, u"mnu_FillIn"_s, u"&Fill in the Blank Quiz..."_s, u"Ctrl+B"_s, u"-"_s},
            {u"mnu_Learn"_s, u"mnu_SelectTerm"_s, u"Multiple Choice Quiz:  Select &Term..."_s, u"F5"_s, {}},
            {u"mnu_Learn"_s, u"mnu_SelectDefinition"_s, u"Multiple Choice Quiz:  Select &Definition..."_s,
             u"F6"_s, {}},
            {u"mnu_Learn"_s, u"mnu_EndQuiz"_s, u"&End Quiz"_s, u"Ctrl+D"_s, {}},
            {u"mnu_Learn"_s, u"mnu_DueReview"_s, u"Review &Due Terms"_s, {}, u"mnu_LearnBar2"_s},
            {u"mnu_Learn"_s, u"mnu_Statistics"_s, u"&Statistics..."_s, {}, {}},
            {u"mnu_Learn"_s, u"mnu_StudyHistory"_s, u"Study &History..."_s, {}, {}},

            {u"mnu_Subs"_s, u"mnu_SubAll"_s, u"&All Categories"_s, {}, {}},
            {u"mnu_Subs"_s, u"mnu_SubClass"_s, u"&Class"_s, {}, u"mnu_subbar1"_s},
        };
        // The ten subcategory items are captioned with the subcategories' names.
        for (int k = 1; k <= 10; ++k)
            items.append({u"mnu_Subs"_s, u"mnu_sub%1"_s.arg(k), {}, {}, {}});
        // Joined on after the loop, because "Other" follows the ten subcategory items in its menu
        // and the table has to keep that order.
        items += QList<MenuItem>{
            {u"mnu_Subs"_s, u"mnu_subother"_s, u"&Other"_s, {}, {}},

            {u"mnu_Options"_s, u"mnu_ShowClass"_s, u"Show Term &Class"_s, {}, {}},
            {u"mnu_Options"_s, u"mnu_Space"_s, u"&Space Between Definitions"_s, {}, {}},
            {u"mnu_Options"_s, u"mnu_SubLabel"_s, u"&Label Subcategories"_s, {}, {}},
            {u"mnu_Options"_s, u"mnu_SubUpper"_s, u"&Upper Case Subcategory Labels"_s, {}, {}},
            {u"mnu_Options"_s, u"mnu_Color"_s, u"&Background Color"_s, {}, u"-"_s},
            {u"mnu_Options"_s, u"mnu_FontSize"_s, u"Display &Font Size"_s, {}, {}},

            {u"mnu_Color"_s, u"mnu_ColorWhite"_s, u"&White"_s, {}, {}},
            {u"mnu_Color"_s, u"mnu_ColorLtGray"_s, u"&Lt Gray"_s, {}, {}},
            {u"mnu_Color"_s, u"mnu_ColorDkGray"_s, u"&Dk Gray"_s, {}, {}},
            {u"mnu_Color"_s, u"mnu_ColorDkBlue"_s, u"Dk &Blue"_s, {}, {}},
            {u"mnu_Color"_s, u"mnu_ColorSystem"_s, u"&System"_s, {}, {}},

            {u"mnu_FontSize"_s, u"mnu_Font8"_s, u"&8 point"_s, {}, {}},
            {u"mnu_FontSize"_s, u"mnu_Font10"_s, u"&10 point"_s, {}, {}},
            {u"mnu_FontSize"_s, u"mnu_Font12"_s, u"1&2 point"_s, {}, {}},

            {u"mnu_Help"_s, u"mnu_HelpContents"_s, u"Vocabrix &Help...  (F1)"_s, {}, {}},
            {u"mnu_Help"_s, u"mnu_About"_s, u"&About..."_s, {}, {}},
        };
        return items;
    }();
    return table;
}

// The items of a menu, or of the menu bar for an empty name.
QList<QAction *> menuActions(const ReviewWindow &window, const QString &menu)
{
    // Separators are part of the result, since menuItems() looks at the entry directly before an
    // item.
    if (menu.isEmpty())
        return window.menuBar()->actions();
    return control<QMenu>(window, menu)->actions();
}

// The window shown in review over three terms.
bool showInReview(ReviewWindowFixture &fixture, TermDatabase &database)
{
    // The result of the wait is returned and not verified here: QVERIFY leaves its function by a
    // plain return, which a function with a bool result does not allow. Callers put QVERIFY around
    // the call.
    fixture.window.startUp();
    addTerms(database, 3);
    fixture.review.EnterDrillMode();
    fixture.window.show();
    return QTest::qWaitForWindowExposed(&fixture.window);
}

// What breaks the layout at the window's present size: a shown control outside the window's
// client area or outside the frame it sits in, two shown controls of one parent over each
// other, a definition box too low for two lines. The progress bar's filled part is the one
// control drawn over another: it lies inside its trough.
QStringList layoutFaults(const ReviewWindow &window)
{
    const QWidget *surface = window.centralWidget();
    QList<const QWidget *> shown;
    for (const QString &name : controlNames()) {
        const QWidget *widget = control<QWidget>(window, name);
        // Hidden controls are left out, as they take no room on the screen. This needs a window
        // that is shown; otherwise the list stays empty and no fault of place is found.
        if (widget->isVisible())
            shown << widget;
    }
    QStringList faults;
    for (const QWidget *widget : std::as_const(shown)) {
        // A control's geometry is relative to its parent, so one inside a frame has to be mapped
        // to the surface before it is compared with the client area.
        const QRect onSurface(widget->mapTo(surface, QPoint(0, 0)), widget->size());
        if (!surface->rect().contains(onSurface))
            faults << widget->objectName() + u" outside the client area"_s;
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << widget->objectName() + u" outside its frame"_s;
    }
    const QWidget *bar = control<QWidget>(window, "Shape2");
    const QWidget *filled = control<QWidget>(window, "Shape1");
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // j starts after i, so each pair is looked at once and no control is held against itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget *a = shown[i];
            const QWidget *b = shown[j];
            // Positions can be compared only under one parent. Controls of different frames need
            // no check of their own: each must lie inside its frame, and the frames, being
            // siblings, must not overlap. A frame and its contents are not taken for a fault
            // either.
            if (a->parentWidget() != b->parentWidget())
                continue;
            // The filled part is meant to cover its trough, so for this pair the fault is sticking
            // out of it. The pair may come in either order.
            if ((a == filled && b == bar) || (a == bar && b == filled)) {
                if (!bar->geometry().contains(filled->geometry()))
                    faults << u"Shape1 outside Shape2"_s;
            } else if (a->geometry().intersects(b->geometry())) {
                // Rectangles that only touch share no pixel and do not intersect, so controls may
                // stand edge to edge.
                faults << a->objectName() + u" over "_s + b->objectName();
            }
        }
    }
    const auto *box = control<QPlainTextEdit>(window, "Text2");
    // Measured in the box's own font, so the limit grows with the display size: at a line spacing
    // of 16 pixels a height of 31 is a fault and 32 is not.
    if (box->isVisible() && box->height() < 2 * box->fontMetrics().lineSpacing())
        faults << u"Text2 lower than two lines"_s;
    return faults;
}

} // namespace

// init() and cleanup() run around each test function and each data row, so every row has its own
// dialog script. The window is a local of the test through its fixture and is destroyed before
// cleanup() runs.
class tst_ReviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItems_data();
    void menuItems();
    void menusHoldOnlyTheirItemsInOrder();
    void shortcutsAreUnique();
    void commandItemsSignalTheirCommand_data();
    void commandItemsSignalTheirCommand();
    void startUpPrintsWelcomeAndCaption();
    void startUpMenuState_data();
    void startUpMenuState();
    void startUpHidesEveryControl();
    void enterDrillModeWithoutTermsChangesNothing();
    void enterDrillModeMenuState_data();
    void enterDrillModeMenuState();
    void enterDrillModeOffersMissedTermsOnlyAfterAMiss();
    void enterDrillModeShowsReviewControls();
    void enterDrillModeModeLabel_data();
    void enterDrillModeModeLabel();
    void updateModeLabel_data();
    void updateModeLabel();
    void drillTermsFromTheMenu();
    void arrowKeys_data();
    void arrowKeys();
    void backgroundColourItems_data();
    void backgroundColourItems();
    void fontSizeItems_data();
    void fontSizeItems();
    void colourAndSizeItemsCarryCheckMarks_data();
    void colourAndSizeItemsCarryCheckMarks();
    void printedTextSurvivesRepaint();
    void recentFileItems_data();
    void recentFileItems();
    void aboutBox();
    void closing_data();
    void closing();
    void endProgramDoesNotAsk();
    void layoutKeepsControlsApartAndInside_data();
    void layoutKeepsControlsApartAndInside();
    void layoutFollowsTheWindowSize();
    void layoutKeepsTheMinimumSize_data();
    void layoutKeepsTheMinimumSize();

private:
    // Made anew in init(), so an answer left over from one test cannot be given in the next.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    ScriptedClock m_clock;
    // One object for all tests, so a quiz mode or a current term set in one of them would last
    // into the next; init() therefore passes it to startNewRun().
    Session m_session;
};

void tst_ReviewWindow::initTestCase()
{
    // Sends QStandardPaths to its test locations, so that files stored through it do not land
    // among the user's own. It is done once, before any window is built.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ReviewWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    startNewRun(m_session);
}

// Qt Test calls this after a failed test as well, so the early return of a QVERIFY does not skip
// these checks.
void tst_ReviewWindow::cleanup()
{
    verifyScriptPlayed(*m_dialogs);
    verifyNoWindowLeftOpen();
}

void tst_ReviewWindow::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("separatorBefore");

    // One row for each table entry, tagged with menu and item so that a failure names the place.
    // "menu bar" appears in the tag only; the test itself receives the empty name, which
    // menuActions() reads as the menu bar.
    for (const MenuItem &entry : menuTable()) {
        const QString menu = entry.menu.isEmpty() ? u"menu bar"_s : entry.menu;
        QTest::addRow("%s %s", qPrintable(menu), qPrintable(entry.item))
            << entry.menu << entry.item << entry.caption << entry.shortcut << entry.separatorBefore;
    }
}

void tst_ReviewWindow::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, separatorBefore);

    TermDatabase database;
    // startUp() is not called, so captions, shortcuts and separators are those the window is built
    // with.
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    const QList<QAction *> items = menuActions(window, menu);
    QAction *action = menuItem(window, item);
    // -1 means that the item exists in the window but hangs in another menu.
    const auto position = items.indexOf(action);
    QVERIFY2(position >= 0, "not in its menu");
    QCOMPARE(action->text(), caption);
    // Portable text is the same on every platform and in every language, so it can be compared
    // with "Ctrl+L" as the table writes it.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    // Null for the first item of a menu. That satisfies a row without a separator and fails one
    // that asks for a separator.
    const QAction *before = position > 0 ? items.at(position - 1) : nullptr;
    if (separatorBefore.isEmpty()) {
        QVERIFY2(!before || !before->isSeparator(), "a separator before the item");
    } else {
        QVERIFY2(before && before->isSeparator(), "no separator before the item");
        // "-" asks for a separator without a name, any other text for the separator of that name:
        // "Exit" has to follow mnu_FileRecentBar, "Save Database" an unnamed one.
        QCOMPARE(before->objectName(), separatorBefore == u"-"_s ? QString() : separatorBefore);
    }
}

void tst_ReviewWindow::menusHoldOnlyTheirItemsInOrder()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    // menuItems() goes from the table to the window and would not notice an item the table does
    // not have. Here the table is grouped by menu and compared with everything each menu holds.
    QMap<QString, QStringList> expected;
    for (const MenuItem &entry : menuTable())
        expected[entry.menu] << entry.item;
    for (auto menu = expected.cbegin(); menu != expected.cend(); ++menu) {
        QStringList actual;
        for (const QAction *item : menuActions(window, menu.key())) {
            // Separators are skipped because the table gives them as part of the item that
            // follows.
            if (!item->isSeparator())
                actual << item->objectName();
        }
        QCOMPARE(actual, menu.value());
    }
}

void tst_ReviewWindow::shortcutsAreUnique()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    // From the key to the name of the item that has it. In Qt a shortcut that two enabled items
    // share is ambiguous and triggers neither, so a second owner is a fault.
    QMap<QString, QString> owners;
    for (const QAction *item : window.findChildren<QAction *>()) {
        const QString keys = item->shortcut().toString(QKeySequence::PortableText);
        if (keys.isEmpty())
            continue;
        QVERIFY2(!owners.contains(keys),
                 qPrintable(u"%1 on %2 and %3"_s.arg(keys, owners.value(keys), item->objectName())));
        owners.insert(keys, item->objectName());
    }
    // And the window holds no shortcut beyond those of its menu items.
    QStringList expected;
    for (const MenuItem &entry : menuTable()) {
        if (!entry.shortcut.isEmpty())
            expected << entry.shortcut;
    }
    // The table stands in menu order and the map in the order of its keys, so both lists are
    // sorted before they are compared.
    expected.sort();
    QStringList actual = owners.keys();
    actual.sort();
    QCOMPARE(actual, expected);
}

void tst_ReviewWindow::commandItemsSignalTheirCommand_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("signal");

    // The signatures are written as QMetaMethod::methodSignature() returns them, with parameter
    // types but without names or spaces, since the test looks them up as keys. The first and the
    // last recent file stand for all four, which share one signal with an index.
    const std::pair<const char *, const char *> commands[] = {
        {"mnu_FileLoad", "loadDatabaseChosen()"},
        {"mnu_FileNew", "newDatabaseChosen()"},
        {"mnu_FileSave", "saveDatabaseChosen()"},
        {"mnu_FileSaveAs", "saveDatabaseAsChosen()"},
        {"mnu_FileImport", "importChosen()"},
        {"mnu_FileExport", "exportChosen()"},
        {"mnu_FileStudy", "studyFileChosen()"},
        {"mnu_FileTest", "testFileChosen()"},
        {"mnu_FileRecent1", "recentFileChosen(int)"},
        {"mnu_FileRecent4", "recentFileChosen(int)"},
        {"mnu_FileExit", "exitChosen()"},
        {"mnu_EditDatabase", "editDatabaseChosen()"},
        {"mnu_EditFind", "findChosen()"},
        {"mnu_EditFindNext", "findNextChosen()"},
        {"mnu_FillIn", "fillInQuizChosen()"},
        {"mnu_SelectTerm", "selectTermQuizChosen()"},
        {"mnu_SelectDefinition", "selectDefinitionQuizChosen()"},
        {"mnu_EndQuiz", "endQuizChosen()"},
    };
    for (const auto &[item, signal] : commands)
        QTest::addRow("%s", item) << QString::fromLatin1(item) << QByteArray(signal);
}

void tst_ReviewWindow::commandItemsSignalTheirCommand()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, signal);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    // Every command signal of the menu bar, so that a wrong one firing shows.
    ReviewMenuBar &bar = window.reviewMenuBar();
    // Held by shared pointers because a QSignalSpy cannot be copied, which the map's values need.
    QMap<QByteArray, std::shared_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = bar.metaObject();
    // methodOffset() skips what the menu bar inherits, so only signals it declares itself are
    // considered, and of these the ones whose names end in "Chosen".
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Chosen"))
            spies.insert(method.methodSignature(), std::make_shared<QSignalSpy>(&bar, method));
    }
    // Without this a misspelt signature would match no spy, and the loop below would expect 0 from
    // each of them and pass as long as nothing fired.
    QVERIFY(spies.contains(signal));

    menuItem(window, item)->trigger();

    for (auto spy = spies.cbegin(); spy != spies.cend(); ++spy)
        QCOMPARE(spy.value()->count(), spy.key() == signal ? 1 : 0);
    // Items are numbered from 1 and the signal counts from 0, so mnu_FileRecent4 has to send 3.
    if (signal == "recentFileChosen(int)")
        QCOMPARE(spies.value(signal)->first().first().toInt(), item.right(1).toInt() - 1);
}

void tst_ReviewWindow::startUpPrintsWelcomeAndCaption()
{
    TermDatabase database;
    // A mode other than review, so that the check below shows startUp() setting it back.
    m_session.setQuizMode(QuizMode::FillIn);
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    window.startUp();

    QCOMPARE(window.objectName(), u"frm_drill1"_s);
    QCOMPARE(window.windowTitle(), u"Vocabrix:  no database loaded"_s);
    QCOMPARE(m_session.quizMode(), QuizMode::Review);
    const QStringList welcome = {
        QString(), QString(), QString(), QString(),
        u"  Vocabrix Version 1.01 (1/97)"_s,
        QString(),
        u"  For Windows '95 (32-bit)"_s,
        QString(), QString(), QString(), QString(), QString(),
        u"  Press 'F1' for help on getting started"_s,
    };
    QCOMPARE(window.printedLines(), welcome);
    QCOMPARE(window.backgroundColour(), QColor(224, 224, 224));
}

void tst_ReviewWindow::startUpMenuState_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    const auto row = [](const QString &item, bool enabled, bool visible) {
        QTest::addRow("%s", qPrintable(item)) << item << enabled << visible;
    };
    row(u"mnu_FileLoad"_s, true, true);
    row(u"mnu_FileNew"_s, true, true);
    row(u"mnu_FileSave"_s, false, true);
    row(u"mnu_FileSaveAs"_s, false, true);
    row(u"mnu_FileImport"_s, true, true);
    row(u"mnu_FileExport"_s, false, true);
    row(u"mnu_FileStudy"_s, false, true);
    row(u"mnu_FileTest"_s, false, true);
    // The enabled value of a row that is not visible is not compared by the test, so the true
    // given here and in the other hidden rows checks nothing.
    for (int i = 1; i <= 4; ++i)
        row(u"mnu_FileRecent%1"_s.arg(i), true, false);
    row(u"mnu_FileRecentBar"_s, true, false);
    row(u"mnu_FileExit"_s, true, true);
    row(u"mnu_EditDatabase"_s, false, true);
    row(u"mnu_EditFind"_s, false, true);
    row(u"mnu_EditFindNext"_s, false, true);
    row(u"mnu_Drill"_s, false, true);
    row(u"mnu_TermsMissed"_s, false, true);
    row(u"mnu_FillIn"_s, false, true);
    row(u"mnu_SelectTerm"_s, false, true);
    row(u"mnu_SelectDefinition"_s, false, true);
    row(u"mnu_EndQuiz"_s, false, true);
    // Without terms there are no subcategories: the entry in the menu bar stays visible but
    // disabled, and the items inside it are hidden.
    row(u"mnu_Subs"_s, false, true);
    row(u"mnu_SubAll"_s, true, false);
    for (int k = 1; k <= 10; ++k)
        row(u"mnu_sub%1"_s.arg(k), true, false);
    row(u"mnu_subother"_s, true, false);
    row(u"mnu_ShowClass"_s, false, true);
    row(u"mnu_Space"_s, false, true);
    row(u"mnu_SubLabel"_s, true, false);
    row(u"mnu_SubUpper"_s, true, false);
    row(u"mnu_Color"_s, true, true);
    row(u"mnu_FontSize"_s, true, true);
    row(u"mnu_Help"_s, true, true);
    row(u"mnu_HelpContents"_s, true, true);
    row(u"mnu_About"_s, true, true);
}

void tst_ReviewWindow::startUpMenuState()
{
    QFETCH(QString, item);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    // A window that was in review before shows the same state afterwards.
    addTerms(database, 2);
    review.EnterDrillMode();
    // Emptied before startUp(), so that it meets what it meets when the program starts: a database
    // without terms.
    database.clearTables();
    window.startUp();

    QAction *action = menuItem(window, item);
    QVERIFY(action);
    QCOMPARE(action->isVisible(), visible);
    // A hidden item cannot be chosen, so Qt reports it disabled whatever it was set to.
    if (visible)
        QCOMPARE(action->isEnabled(), enabled);
}

void tst_ReviewWindow::startUpHidesEveryControl()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    addTerms(database, 2);
    // Shows the review's controls first. Without it the test would only see the controls as the
    // window was built, not that startUp() hides them again.
    review.EnterDrillMode();
    window.startUp();
    // isVisible() says something about a control only while its window is shown; before that it is
    // false for each of them and the loop would prove nothing.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QString &name : controlNames()) {
        QWidget *shown = control<QWidget>(window, name);
        QVERIFY2(shown, qPrintable(name));
        QVERIFY2(!shown->isVisible(), qPrintable(name));
    }
    window.close();
}

void tst_ReviewWindow::enterDrillModeWithoutTermsChangesNothing()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    // Set up so that going ahead would leave traces: a wrong count of 3 would enable the
    // missed-terms item, and the mode would be written over the text "before".
    review.setLastQuizWrongCount(3);
    control<QAction>(window, "mnu_TermsMissed")->setChecked(true);
    control<QLabel>(window, "Label14")->setText(u"before"_s);
    // The snapshot holds the state of items and controls but no label texts, which is why Label14
    // is compared separately.
    const QStringList before = windowState(window);

    review.EnterDrillMode();

    QCOMPARE(windowState(window), before);
    QCOMPARE(control<QLabel>(window, "Label14")->text(), u"before"_s);
}

void tst_ReviewWindow::enterDrillModeMenuState_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");

    const QStringList enabledItems = {
        u"mnu_FileLoad"_s, u"mnu_FileNew"_s, u"mnu_FileSave"_s, u"mnu_FileSaveAs"_s,
        u"mnu_FileImport"_s, u"mnu_FileExport"_s, u"mnu_FileStudy"_s, u"mnu_FileTest"_s,
        u"mnu_FileRecent1"_s, u"mnu_FileRecent2"_s, u"mnu_FileRecent3"_s, u"mnu_FileRecent4"_s,
        u"mnu_FileExit"_s, u"mnu_EditDatabase"_s,
        u"mnu_EditFind"_s, u"mnu_EditFindNext"_s, u"mnu_Drill"_s, u"mnu_FillIn"_s,
        u"mnu_SelectTerm"_s, u"mnu_SelectDefinition"_s, u"mnu_ShowClass"_s, u"mnu_Space"_s,
        u"mnu_Color"_s, u"mnu_FontSize"_s, u"mnu_About"_s,
    };
    for (const QString &item : enabledItems)
        QTest::addRow("%s", qPrintable(item)) << item << true;
    // No quiz has missed a term, and a database without subcategories has no filter.
    for (const QString &item : {u"mnu_TermsMissed"_s, u"mnu_EndQuiz"_s, u"mnu_Subs"_s})
        QTest::addRow("%s", qPrintable(item)) << item << false;
}

void tst_ReviewWindow::enterDrillModeMenuState()
{
    QFETCH(QString, item);
    QFETCH(bool, enabled);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    // As a quiz leaves the menus: File, Edit and Learn off but "Exit" and "End Quiz".
    for (QMenu *menu : {control<QMenu>(window, "mnu_File"), control<QMenu>(window, "mnu_Edit"),
                        control<QMenu>(window, "mnu_Learn")}) {
        // Separators and "End Quiz" are switched off along with the rest. "End Quiz" is switched
        // on again after the loop, as it is during a quiz, so review mode has to take it away.
        for (QAction *action : menu->actions())
            action->setEnabled(action == control<QAction>(window, "mnu_FileExit"));
    }
    control<QAction>(window, "mnu_EndQuiz")->setEnabled(true);
    // A recent-file item without a caption is hidden, and a hidden item reports itself disabled.
    // With captions the rows for the four items test what EnterDrillMode() does.
    window.reviewMenuBar().setRecentFileItems({u"&1:  A.DTB"_s, u"&2:  B.DTB"_s, u"&3:  C.DTB"_s, u"&4:  D.DTB"_s});
    addTerms(database, 3);

    review.EnterDrillMode();

    QAction *action = menuItem(window, item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    // The terms have no subcategories, so the two options for subcategory labels have nothing to
    // act on and stay hidden.
    QVERIFY(!control<QAction>(window, "mnu_SubLabel")->isVisible());
    QVERIFY(!control<QAction>(window, "mnu_SubUpper")->isVisible());
}

void tst_ReviewWindow::enterDrillModeOffersMissedTermsOnlyAfterAMiss()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    addTerms(database, 3);

    // EnterDrillMode() only switches this item on: a count above 0 enables it and 0 leaves it
    // alone. So the first call finds it still disabled from startUp(), and the third finds it
    // still enabled from the second.
    review.setLastQuizWrongCount(0);
    review.EnterDrillMode();
    QVERIFY(!control<QAction>(window, "mnu_TermsMissed")->isEnabled());

    review.setLastQuizWrongCount(1);
    review.EnterDrillMode();
    QVERIFY(control<QAction>(window, "mnu_TermsMissed")->isEnabled());

    // Without a miss the item keeps the state it had.
    review.setLastQuizWrongCount(0);
    review.EnterDrillMode();
    QVERIFY(control<QAction>(window, "mnu_TermsMissed")->isEnabled());
}

void tst_ReviewWindow::enterDrillModeShowsReviewControls()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    window.show();
    window.activateWindow();
    // A control can have the keyboard focus only in the active window, so the check of the focus
    // at the end needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    addTerms(database, 3);
    // A range and a position as a larger database would leave them. The maximum comes first,
    // because setValue() keeps the value within the range. Entering review has to bring the bar to
    // 1 to 3, standing on 1.
    control<QScrollBar>(window, "HScroll1")->setMaximum(10);
    control<QScrollBar>(window, "HScroll1")->setValue(7);

    review.EnterDrillMode();

    const QStringList shown = {u"Label1"_s, u"Text2"_s, u"Command1"_s, u"Command2"_s,
                               u"Frame1"_s, u"Line1"_s, u"HScroll1"_s, u"Label12"_s,
                               u"Label13"_s, u"Label14"_s};
    for (const QString &name : controlNames()) {
        // What sits in the "Show" frame becomes visible with the frame, so these controls are
        // recognised by their parent and not listed by name.
        const bool inFrame1 =
            control<QWidget>(window, name)->parentWidget() == control<QGroupBox>(window, "Frame1");
        QCOMPARE(control<QWidget>(window, name)->isVisible(), shown.contains(name) || inFrame1);
    }
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->minimum(), 1);
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->maximum(), 3);
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->value(), 1);
    // The focus may arrive with a later event, so the check is repeated until it holds or the time
    // runs out.
    QTRY_VERIFY(control<QPushButton>(window, "Command2")->hasFocus());
    window.close();
}

void tst_ReviewWindow::enterDrillModeModeLabel_data()
{
    QTest::addColumn<bool>("missedTermsChecked");
    QTest::addColumn<QString>("label");

    QTest::addRow("all terms") << false << u"Drill Mode (All Terms)--"_s;
    QTest::addRow("missed terms") << true << u"Drill Mode (Missed Terms)--"_s;
}

void tst_ReviewWindow::enterDrillModeModeLabel()
{
    QFETCH(bool, missedTermsChecked);
    QFETCH(QString, label);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    addTerms(database, 2);
    // One miss enables the menu item in EnterDrillMode(). A disabled item would ignore trigger(),
    // and the check mark would not be set.
    review.setLastQuizWrongCount(1);
    review.EnterDrillMode();
    if (missedTermsChecked)
        control<QAction>(window, "mnu_TermsMissed")->trigger();
    // Emptied, so that the text compared was written by the second entry, which has to keep the
    // check mark and choose the label by it.
    control<QLabel>(window, "Label14")->clear();

    review.EnterDrillMode();

    QCOMPARE(control<QAction>(window, "mnu_TermsMissed")->isChecked(), missedTermsChecked);
    QCOMPARE(control<QLabel>(window, "Label14")->text(), label);
}

void tst_ReviewWindow::updateModeLabel_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("label");

    // Positions count the two fixed rows first: 0 is all classes, 1 the combination, 2 "Noun" and
    // 3 "Verb".
    const QStringList classes = {u"Noun"_s, u"Verb"_s};
    // -1 only fills the column: without classes the test does not build the lists and does not
    // pass the position on.
    QTest::addRow("class lists not built count as all classes") << QStringList() << -1
                                                                << u"Drill Mode (All Classes)--"_s;
    QTest::addRow("all classes") << classes << 0 << u"Drill Mode (All Classes)--"_s;
    QTest::addRow("combination") << classes << 1 << u"Drill Mode (Combination of Classes)--"_s;
    QTest::addRow("a class") << classes << 3 << u"Drill Mode (Class:  Verb)--"_s;
}

void tst_ReviewWindow::updateModeLabel()
{
    QFETCH(QStringList, classes);
    QFETCH(int, selected);
    QFETCH(QString, label);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    // One term for each class, "Noun term" and "Verb term", so that the lists built from them hold
    // just these two classes in the order the positions assume.
    for (const QString &className : classes)
        TermFixtures::addTerm(database, className + u" term"_s, className, {u"A fact"_s});
    if (!classes.isEmpty()) {
        review.BuildClassLists();
        review.classLists().chooseFilterPosition(selected);
    }

    review.UpdateModeLabel();

    QCOMPARE(control<QLabel>(window, "Label14")->text(), label);
}

void tst_ReviewWindow::drillTermsFromTheMenu()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    addTerms(database, 4);
    fixture.events.setLoaded(true);
    m_session.CurrentTerm = 3;
    review.EnterDrillMode();
    // From here on the window is brought by hand into a state that a quiz or the missed-terms
    // review could leave: quiz controls shown, another "Show" choice, the class list disabled, a
    // page of 50. "Drill Terms" has to undo each of these.
    control<QLineEdit>(window, "Text1")->show();
    control<QGroupBox>(window, "Frame2")->show();
    control<QRadioButton>(window, "Option1")->setChecked(true);
    control<QAction>(window, "mnu_TermsMissed")->setChecked(true);
    control<QPushButton>(window, "Command3")->show();
    control<QComboBox>(window, "Combo1")->setEnabled(false);
    control<QScrollBar>(window, "HScroll1")->setPageStep(50);

    control<QAction>(window, "mnu_Drill")->trigger();

    QCOMPARE(control<QLabel>(window, "Label14")->text(), u"Drill Mode (All Classes)--"_s);
    QCOMPARE(m_session.quizMode(), QuizMode::Review);
    QCOMPARE(m_session.CurrentTerm, 1);
    // The window is not shown in this test, so isHidden() is asked, which gives the control's own
    // state.
    QVERIFY(control<QLineEdit>(window, "Text1")->isHidden());
    QVERIFY(control<QGroupBox>(window, "Frame2")->isHidden());
    QVERIFY(!control<QPlainTextEdit>(window, "Text2")->isHidden());
    QVERIFY(!control<QPushButton>(window, "Command2")->isHidden());
    QVERIFY(!control<QAction>(window, "mnu_TermsMissed")->isChecked());
    QVERIFY(control<QPushButton>(window, "Command3")->isHidden());
    QVERIFY(control<QComboBox>(window, "Combo1")->isEnabled());
    QVERIFY(control<QRadioButton>(window, "Option3")->isChecked());
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->pageStep(), 5);
}

void tst_ReviewWindow::arrowKeys_data()
{
    QTest::addColumn<bool>("loaded");
    // A plain number that the test turns into a QuizMode: 0 is review, 1 the fill-in quiz and 3 a
    // multiple-choice quiz.
    QTest::addColumn<int>("quizMode");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("backClicks");
    QTest::addColumn<int>("nextClicks");

    QTest::addRow("Left in review is Back") << true << 0 << u"Text2"_s << int(Qt::Key_Left) << 1 << 0;
    QTest::addRow("Right in review is Next") << true << 0 << u"Text2"_s << int(Qt::Key_Right) << 0 << 1;
    // Scroll bars and lists act on arrow keys themselves, so this row and the next show that the
    // window takes the key before the control does.
    QTest::addRow("Right on the scroll bar is Next") << true << 0 << u"HScroll1"_s << int(Qt::Key_Right) << 0 << 1;
    QTest::addRow("Right on the class list is Next") << true << 0 << u"Combo1"_s << int(Qt::Key_Right) << 0 << 1;
    QTest::addRow("other keys pass on") << true << 0 << u"Text2"_s << int(Qt::Key_Down) << 0 << 0;
    QTest::addRow("before a load") << false << 0 << u"Text2"_s << int(Qt::Key_Right) << 0 << 0;
    QTest::addRow("during a fill-in quiz") << true << 1 << u"Text1"_s << int(Qt::Key_Left) << 0 << 0;
    QTest::addRow("during a multiple-choice quiz") << true << 3 << u"Text2"_s << int(Qt::Key_Right) << 0 << 0;
    QTest::addRow("another window's control") << true << 0 << u"other window"_s << int(Qt::Key_Right) << 0 << 0;
}

void tst_ReviewWindow::arrowKeys()
{
    QFETCH(bool, loaded);
    QFETCH(int, quizMode);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, backClicks);
    QFETCH(int, nextClicks);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    addTerms(database, 5);
    review.EnterDrillMode();
    // Set after review mode is entered, so that the flag and the quiz mode alone can switch the
    // arrow keys off in a window that otherwise looks ready for them.
    fixture.events.setLoaded(loaded);
    m_session.setQuizMode(QuizMode(quizMode));
    // It has no parent, so it is a window of its own, and arrow keys pressed there must not step
    // through the terms.
    QLineEdit otherWindow;

    QWidget *receiver = target == u"other window"_s ? &otherWindow : control<QWidget>(window, target);
    QVERIFY(receiver);
    KeyCounter reached(receiver);
    // An arrow key steps by clicking the Back or Next button, so the steps are counted as clicks.
    QSignalSpy back(control<QPushButton>(window, "Command1"), &QPushButton::clicked);
    QSignalSpy next(control<QPushButton>(window, "Command2"), &QPushButton::clicked);

    QTest::keyClick(receiver, Qt::Key(key));

    QCOMPARE(back.count(), backClicks);
    QCOMPARE(next.count(), nextClicks);
    // A key that stepped must not reach the control as well, or Right would show the next term and
    // also move the cursor or the scroll bar. A key that did not step has to arrive exactly once.
    const bool consumed = backClicks + nextClicks > 0;
    QCOMPARE(reached.presses, consumed ? 0 : 1);
}

void tst_ReviewWindow::backgroundColourItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QColor>("colour");

    // "White" and "System" follow the palette of the machine the test runs on, so their colours
    // are read from it; the other three are fixed.
    QTest::addRow("White") << u"mnu_ColorWhite"_s << QApplication::palette().color(QPalette::Base);
    QTest::addRow("Lt Gray") << u"mnu_ColorLtGray"_s << QColor(224, 224, 224);
    QTest::addRow("Dk Gray") << u"mnu_ColorDkGray"_s << QColor(192, 192, 192);
    QTest::addRow("Dk Blue") << u"mnu_ColorDkBlue"_s << QColor(0, 128, 128);
    QTest::addRow("System") << u"mnu_ColorSystem"_s << QApplication::palette().color(QPalette::Button);
}

void tst_ReviewWindow::backgroundColourItems()
{
    QFETCH(QString, item);
    QFETCH(QColor, colour);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    addTerms(database, 2);
    review.EnterDrillMode();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Another colour first, so that the mark has to move.
    const QString other = item == u"mnu_ColorDkGray"_s ? u"mnu_ColorWhite"_s : u"mnu_ColorDkGray"_s;
    menuItem(window, other)->trigger();
    // Created after the first choice, so that only the signal of the choice under test is counted.
    QSignalSpy changed(&window, &ReviewWindow::backgroundColourChanged);

    menuItem(window, item)->trigger();

    QCOMPARE(checkedItems(control<QMenu>(window, "mnu_Color")), QStringList{item});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QColor>(), colour);
    QCOMPARE(window.backgroundColour(), colour);
    // These widgets have to carry the colour in their own palettes. Frame2 is hidden in review, so
    // nothing on the screen would tell if it kept the old colour; it is checked here through its
    // palette.
    const QList<QWidget *> painted = {&window,
                                      control<QGroupBox>(window, "Frame1"),
                                      control<QGroupBox>(window, "Frame2"),
                                      control<QRadioButton>(window, "Option1"),
                                      control<QRadioButton>(window, "Option2"),
                                      control<QRadioButton>(window, "Option3"),
                                      control<QRadioButton>(window, "Option4"),
                                      control<QRadioButton>(window, "Option5"),
                                      control<QRadioButton>(window, "Option6"),
                                      control<QRadioButton>(window, "Option7"),
                                      control<QRadioButton>(window, "Option8")};
    for (QWidget *widget : painted) {
        // The role that paints the background can differ from one kind of widget to another, so
        // the widget is asked for it.
        QCOMPARE(widget->palette().color(widget->backgroundRole()), colour);
        // A child paints its background only if autoFillBackground is set; without that a correct
        // palette would not show. A window fills its background in any case and is exempt.
        QVERIFY2(widget->autoFillBackground() || widget->isWindow(), qPrintable(widget->objectName()));
    }
    // What is on the screen: the window's surface, the inside of the "Show" frame, a label.
    const QImage image = window.grab().toImage();
    // Turns a point inside a widget into its place in the picture of the whole window.
    const auto pixelAt = [&](QWidget *widget, QPoint point) {
        return image.pixelColor(widget->mapTo(&window, point));
    };
    // The points lie close to edges and corners, so that they meet bare background and not text,
    // marks or frame lines.
    QCOMPARE(pixelAt(window.centralWidget(), QPoint(2, window.centralWidget()->height() - 2)), colour);
    QCOMPARE(pixelAt(control<QGroupBox>(window, "Frame1"),
                     QPoint(control<QGroupBox>(window, "Frame1")->width() - 2, 1)),
             colour);
    QCOMPARE(pixelAt(control<QLabel>(window, "Label12"), QPoint(0, 0)), colour);
    QCOMPARE(pixelAt(control<QRadioButton>(window, "Option2"),
                     QPoint(control<QRadioButton>(window, "Option2")->width() - 1, 1)),
             colour);
    window.close();
}

void tst_ReviewWindow::fontSizeItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<qreal>("pointSize");

    QTest::addRow("8 point") << u"mnu_Font8"_s << qreal(8);
    QTest::addRow("10 point") << u"mnu_Font10"_s << qreal(10);
    QTest::addRow("12 point") << u"mnu_Font12"_s << qreal(12);
}

void tst_ReviewWindow::fontSizeItems()
{
    QFETCH(QString, item);
    QFETCH(qreal, pointSize);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    // The box starts at 9.75 points with "10 point" checked, whereas choosing that item sets
    // exactly 10.
    QCOMPARE(control<QPlainTextEdit>(window, "Text2")->font().pointSizeF(), 9.75);
    QCOMPARE(checkedItems(control<QMenu>(window, "mnu_FontSize")), QStringList{u"mnu_Font10"_s});
    // Another size comes first, so that in the row for 10 points the mark and the size have to
    // change as well.
    const QString other = item == u"mnu_Font12"_s ? u"mnu_Font8"_s : u"mnu_Font12"_s;
    menuItem(window, other)->trigger();

    menuItem(window, item)->trigger();

    QCOMPARE(control<QPlainTextEdit>(window, "Text2")->font().pointSizeF(), pointSize);
    QCOMPARE(checkedItems(control<QMenu>(window, "mnu_FontSize")), QStringList{item});
    // Only the definition box follows the display size.
    QCOMPARE(control<QLabel>(window, "Label1")->font().pointSizeF(), 12.0);
    QCOMPARE(window.font().pointSizeF(), 8.25);
}

void tst_ReviewWindow::colourAndSizeItemsCarryCheckMarks_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("checkedAtStart");

    QTest::addRow("Background Color") << u"mnu_Color"_s << u"mnu_ColorLtGray"_s;
    QTest::addRow("Display Font Size") << u"mnu_FontSize"_s << u"mnu_Font10"_s;
}

// Check marks, not round radio marks, and still one item checked however they are chosen.
void tst_ReviewWindow::colourAndSizeItemsCarryCheckMarks()
{
    QFETCH(QString, menu);
    QFETCH(QString, checkedAtStart);

    // initStyleOption is how a menu decides which mark it draws.
    struct MenuProbe : QMenu
    {
        using QMenu::initStyleOption;
    };
    // initStyleOption() is protected in QMenu. The using declaration makes its name accessible
    // through the probe, but the function remains a member of QMenu, so the pointer can be called
    // on the window's own menus, which are not probes.
    void (QMenu::*styleOption)(QStyleOptionMenuItem *, const QAction *) const = &MenuProbe::initStyleOption;

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    auto *items = window.findChild<QMenu *>(menu);
    QVERIFY(items);
    for (QAction *item : items->actions()) {
        QStyleOptionMenuItem option;
        (items->*styleOption)(&option, item);
        // Items of an exclusive action group normally get the type Exclusive, which is drawn as a
        // radio mark. NonExclusive stands for the check mark.
        QCOMPARE(option.checkType, QStyleOptionMenuItem::NonExclusive);
    }
    QCOMPARE(checkedItems(items), QStringList{checkedAtStart});

    // A checkable item on its own would lose its mark when it is chosen a second time. Here the
    // mark has to stay, so that one item is checked at any time.
    menuItem(window, checkedAtStart)->trigger();
    QCOMPARE(checkedItems(items), QStringList{checkedAtStart});
    QAction *last = items->actions().last();
    last->trigger();
    QCOMPARE(checkedItems(items), QStringList{last->objectName()});
}

void tst_ReviewWindow::printedTextSurvivesRepaint()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The colour the window has after startUp(); a pixel of any other colour counts as ink.
    const QColor background(224, 224, 224);
    const auto inkOnLine = [&](int line) {
        const QImage image = window.centralWidget()->grab().toImage();
        const int lineHeight = QFontMetrics(window.font()).lineSpacing();
        for (int y = line * lineHeight; y < (line + 1) * lineHeight; ++y) {
            for (int x = 0; x < image.width() / 2; ++x) {
                if (image.pixelColor(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!inkOnLine(0));
    QVERIFY(inkOnLine(4));
    QVERIFY(inkOnLine(12));

    // repaint() draws the surface again at once, so the text can survive only if the window draws
    // it from lines it has kept.
    window.centralWidget()->repaint();
    QVERIFY(inkOnLine(4));

    review.clearPrintedText();
    QVERIFY(window.printedLines().isEmpty());
    QVERIFY(!inkOnLine(4));
    review.printLines({u"Loading..."_s});
    QVERIFY(inkOnLine(0));
    window.close();
}

void tst_ReviewWindow::recentFileItems_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("visible");
    QTest::addColumn<bool>("barVisible");

    QTest::addRow("no recent files") << QStringList() << QStringList{QString(), QString(), QString(), QString()}
                                     << QList<bool>{false, false, false, false} << false;
    QTest::addRow("one recent file")
        << QStringList() << QStringList{u"&1:  SPANISH.DTB"_s, QString(), QString(), QString()}
        << QList<bool>{true, false, false, false} << true;
    QTest::addRow("four recent files")
        << QStringList()
        << QStringList{u"&1:  A.DTB"_s, u"&2:  B.DTB"_s, u"&3:  C.DTB"_s, u"&4:  D.DTB"_s}
        << QList<bool>{true, true, true, true} << true;
    // The separator goes by the first caption alone: with only the second item shown it stays
    // hidden.
    QTest::addRow("separator follows the first item only")
        << QStringList() << QStringList{QString(), u"&2:  B.DTB"_s, QString(), QString()}
        << QList<bool>{false, true, false, false} << false;
    // The list may be shorter than the four items; those it does not reach have to lose the
    // captions shown before.
    QTest::addRow("a shorter list hides the rest")
        << QStringList{u"&1:  A.DTB"_s, u"&2:  B.DTB"_s, u"&3:  C.DTB"_s, u"&4:  D.DTB"_s}
        << QStringList{u"&1:  E.DTB"_s}
        << QList<bool>{true, false, false, false} << true;
    QTest::addRow("emptied list hides every item")
        << QStringList{u"&1:  A.DTB"_s, u"&2:  B.DTB"_s, QString(), QString()}
        << QStringList{QString(), QString(), QString(), QString()}
        << QList<bool>{false, false, false, false} << false;
}

void tst_ReviewWindow::recentFileItems()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, visible);
    QFETCH(bool, barVisible);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    // Left disabled by a quiz before: the no-database state offers every item that is shown.
    for (int i = 1; i <= 4; ++i)
        menuItem(window, u"mnu_FileRecent%1"_s.arg(i))->setEnabled(false);
    window.startUp();
    if (!before.isEmpty())
        window.reviewMenuBar().setRecentFileItems(before);

    // Comes after the `before` list, so that in the last two rows there are shown items which this
    // call has to hide.
    window.reviewMenuBar().setRecentFileItems(captions);

    for (int i = 0; i < 4; ++i) {
        QAction *item = menuItem(window, u"mnu_FileRecent%1"_s.arg(i + 1));
        QCOMPARE(item->isVisible(), visible.at(i));
        // Only shown items are compared further. A hidden one reports itself disabled, and a list
        // shorter than four has no caption to read at its position.
        if (visible.at(i)) {
            QCOMPARE(item->text(), captions.at(i));
            QVERIFY(item->isEnabled());
        }
    }
    QCOMPARE(control<QAction>(window, "mnu_FileRecentBar")->isVisible(), barVisible);
}

void tst_ReviewWindow::aboutBox()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    window.startUp();
    // Scripted before the item is chosen, because the box opens and takes its answer while
    // trigger() is still running.
    m_dialogs->answer(MessageAnswer::Ok);

    control<QAction>(window, "mnu_About")->trigger();

    QCOMPARE(m_dialogs->boxes().size(), 1);
    const ScriptedDialogs::Box box = m_dialogs->boxes().first();
    QCOMPARE(box.text, u"The Vocabrix Program:\n\nVersion 1.01 (32-bit)"_s);
    QCOMPARE(box.title, u"About Vocabrix..."_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
}

void tst_ReviewWindow::closing_data()
{
    QTest::addColumn<bool>("guardSet");
    QTest::addColumn<bool>("guardAnswer");
    QTest::addColumn<bool>("helpSet");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("helpQuits");

    QTest::addRow("guard refuses") << true << false << true << false << 0;
    // The engine is told to quit twice in the course of a close that goes through, so 2 is
    // expected there, while a refused close must leave help alone.
    QTest::addRow("guard agrees") << true << true << true << true << 2;
    QTest::addRow("no guard") << false << false << true << true << 2;
    // Without an engine the window still has to close. The count stays 0 because the recording
    // engine was not handed to the window.
    QTest::addRow("no help engine") << true << true << false << true << 0;
}

void tst_ReviewWindow::closing()
{
    QFETCH(bool, guardSet);
    QFETCH(bool, guardAnswer);
    QFETCH(bool, helpSet);
    QFETCH(bool, closes);
    QFETCH(int, helpQuits);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    RecordingHelpEngine help;
    int asked = 0;
    if (guardSet)
        window.setCloseGuard([&] { ++asked; return guardAnswer; });
    if (helpSet)
        window.setHelpEngine(&help);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // close() handles the close event before it returns and gives back whether the event was
    // accepted: the guard's answer, or true if no guard is set.
    QCOMPARE(window.close(), closes);

    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(asked, guardSet ? 1 : 0);
    QCOMPARE(help.quitCount, helpQuits);
    // The refused row leaves the window open. It is closed here without a guard, while `help` and
    // `asked` still exist: both are declared after the fixture and so are destroyed before its
    // window.
    window.setCloseGuard({});
    window.close();
}

void tst_ReviewWindow::endProgramDoesNotAsk()
{
    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    RecordingHelpEngine help;
    int asked = 0;
    // This guard would refuse, so a closed window together with a count of 0 shows that it was not
    // consulted.
    window.setCloseGuard([&] { ++asked; return false; });
    window.setHelpEngine(&help);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.endProgram();

    QVERIFY(!window.isVisible());
    QCOMPARE(asked, 0);
    // Unlike a close by the user, this way out does not tell the help engine to quit.
    QCOMPARE(help.quitCount, 0);
}

void tst_ReviewWindow::layoutKeepsControlsApartAndInside_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("screen");

    // Five sizes with four screens each give 20 rows. The first size lies below the minimum, so
    // its rows check the layout at the smallest size the window accepts.
    const std::pair<const char *, QSize> sizes[] = {
        {"below the minimum", QSize(300, 200)}, {"near the minimum", QSize(640, 360)},
        {"large", QSize(1024, 700)},            {"wide and low", QSize(1200, 340)},
        {"narrow and tall", QSize(640, 900)},
    };
    for (const auto &[sizeName, size] : sizes) {
        for (const char *screen : {"review", "missed-terms review", "fill-in quiz", "multiple-choice quiz"})
            QTest::addRow("%s, %s", screen, sizeName) << size << QString::fromLatin1(screen);
    }
}

void tst_ReviewWindow::layoutKeepsControlsApartAndInside()
{
    QFETCH(QSize, size);
    QFETCH(QString, screen);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    ReviewPresenter &review = fixture.review;
    QVERIFY(showInReview(fixture, database));
    QuizView &quiz = window.quizView();
    if (screen == u"missed-terms review"_s) {
        // Mark 2 makes term 2 a missed one, as a quiz with one wrong answer would leave it, and
        // returnFromQuiz(1) then opens the missed-terms review.
        database.TermTable[2].QuizMark = 2;
        m_session.CurrentTerm = 2;
        review.returnFromQuiz(1);
    } else if (screen == u"fill-in quiz"_s) {
        review.HideQuizControls();
        quiz.showFillInLayout(u"Enter the best match for the following:"_s);
    } else if (screen == u"multiple-choice quiz"_s) {
        review.HideQuizControls();
        quiz.showChoiceLayout(u"Select the best match for the following:"_s, true);
    }
    // Both quiz screens end in "quiz" and the missed-terms review does not. The figures fit
    // together: 12 right and 3 wrong are 80% of 15.
    if (screen.endsWith(u"quiz"_s)) {
        quiz.showStatus(true, u"Fill in the Blank Quiz--"_s);
        quiz.showScore(12, 3, u"80%"_s);
    }

    window.resize(size);
    // The window system may apply a new size later, so the test waits for it. expandedTo() raises
    // each side to the minimum on its own, so 300 x 200 becomes the minimum size.
    QTRY_COMPARE(window.size(), size.expandedTo(window.minimumSize()));
    // Done after the resize, because the filled part is computed from the present width of the
    // bar. 15 of 20 questions are three quarters; multiplying before dividing keeps the
    // whole-number result within a pixel.
    if (screen.endsWith(u"quiz"_s))
        quiz.showProgress(u"Done:  15"_s, u"To Go:  5"_s, quiz.progressBarWidth() * 3 / 4);

    QVERIFY(window.frameGeometry().width() >= ReviewWindow::MinimumOuterWidth);
    QVERIFY(window.frameGeometry().height() >= ReviewWindow::MinimumOuterHeight);
    const QStringList faults = layoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    window.close();
}

void tst_ReviewWindow::layoutFollowsTheWindowSize()
{
    // How each control follows a change of size; every other one stays where it is.
    constexpr int Right = 1, Bottom = 2, Width = 4, Height = 8;
    // The values are bits and can be combined: Right and Bottom move a control by the gain in
    // width or height, Width and Height stretch it. Text2 keeps its corner and grows both ways,
    // while Line1 moves down and widens. Controls in a frame have positions relative to it, so
    // they count as staying even when the frame moves.
    const QMap<QString, int> follows = {
        {u"Label14"_s, Right},
        {u"Label1"_s, Width},
        {u"Text2"_s, Width | Height},
        {u"Line1"_s, Bottom | Width},
        {u"Frame1"_s, Bottom},   {u"Command1"_s, Bottom}, {u"Command2"_s, Bottom},
        {u"HScroll1"_s, Bottom}, {u"Label12"_s, Bottom},  {u"Label13"_s, Bottom},
        {u"Command3"_s, Bottom}, {u"Text1"_s, Bottom},    {u"Label2"_s, Bottom},
        {u"Label5"_s, Bottom},   {u"Command4"_s, Bottom}, {u"Command5"_s, Bottom},
        {u"Frame2"_s, Bottom},
        {u"Label3"_s, Right | Bottom},  {u"Label4"_s, Right | Bottom},  {u"Label15"_s, Right | Bottom},
        {u"Label16"_s, Right | Bottom}, {u"Label17"_s, Right | Bottom}, {u"Label18"_s, Right | Bottom},
        {u"Label19"_s, Right | Bottom}, {u"Label20"_s, Right | Bottom}, {u"Label21"_s, Right | Bottom},
        {u"Shape1"_s, Right | Bottom},  {u"Shape2"_s, Right | Bottom},
    };

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    QVERIFY(showInReview(fixture, database));
    window.resize(700, 420);
    QTRY_COMPARE(window.size(), QSize(700, 420));
    // Measured on the central widget and not on the window, since the menu bar takes part of the
    // window's height.
    const QSize before = window.centralWidget()->size();
    QMap<QString, QRect> placed;
    for (const QString &name : controlNames())
        placed.insert(name, control<QWidget>(window, name)->geometry());

    window.resize(1000, 650);
    QTRY_COMPARE(window.size(), QSize(1000, 650));

    // Hidden controls are placed as well, so that they are in place when shown.
    const QSize change = window.centralWidget()->size() - before;
    QStringList faults;
    for (const QString &name : controlNames()) {
        // A name that is not in the map gives 0, which neither moves nor stretches.
        const int how = follows.value(name);
        QRect expected = placed.value(name);
        // The window grows by 300 x 230. If the menu bar keeps its height the surface grows by the
        // same, so Label14 has to stand 300 further right and Frame1 230 lower.
        expected.translate(how & Right ? change.width() : 0, how & Bottom ? change.height() : 0);
        expected.setSize(expected.size()
                         + QSize(how & Width ? change.width() : 0, how & Height ? change.height() : 0));
        const QRect actual = control<QWidget>(window, name)->geometry();
        // Collected and not compared on the spot, so that one run names every control that is out
        // of place.
        if (actual != expected)
            faults << u"%1 at %2,%3 %4x%5"_s.arg(name).arg(actual.x()).arg(actual.y()).arg(actual.width())
                          .arg(actual.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    window.close();
}

void tst_ReviewWindow::layoutKeepsTheMinimumSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("widthSnaps");
    QTest::addColumn<bool>("heightSnaps");

    QTest::addRow("smaller both ways") << QSize(300, 200) << true << true;
    // Each side is raised on its own: at 500 x 600 only the width changes, at 800 x 100 only the
    // height.
    QTest::addRow("too narrow") << QSize(500, 600) << true << false;
    QTest::addRow("too low") << QSize(800, 100) << false << true;
    QTest::addRow("large enough") << QSize(700, 400) << false << false;
}

void tst_ReviewWindow::layoutKeepsTheMinimumSize()
{
    QFETCH(QSize, requested);
    QFETCH(bool, widthSnaps);
    QFETCH(bool, heightSnaps);

    TermDatabase database;
    ReviewWindowFixture fixture(database, m_session, *m_dialogs, m_clock);
    ReviewWindow &window = fixture.window;
    QVERIFY(showInReview(fixture, database));
    // What the window system adds around the window. resize() sets the size without it, while the
    // minimum counts it in, so it is needed to turn one into the other.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(requested);

    // The minimum is the outer size, 9465 x 5000 twips, frame included.
    const QSize outer = requested + frame;
    // At 15 twips to the pixel, 9465 twips are 631 pixels, and 5000 are 333.3, cut to 333. A side
    // that is not raised keeps the requested size plus the frame.
    const QSize expected(widthSnaps ? 631 : outer.width(), heightSnaps ? 333 : outer.height());
    QTRY_COMPARE(window.frameGeometry().size(), expected);
    // Laid out for the size it kept.
    const QStringList faults = layoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    window.close();
}

// Creates the QApplication that widgets and fonts need; backgroundColourItems_data() reads its
// palette as well.
QTEST_MAIN(tst_ReviewWindow)
#include "tst_reviewwindow.moc"
