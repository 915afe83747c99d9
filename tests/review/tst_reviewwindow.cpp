#include "review/reviewwindow.h"

#include "database/termdatabase.h"
#include "platform/helpengine.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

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
    explicit KeyCounter(QWidget *watched) { watched->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

void addTerms(TermDatabase &database, int count)
{
    for (int i = 1; i <= count; ++i)
        TermFixtures::addTerm(database, u"Term %1"_s.arg(i), u"Noun"_s, {u"Fact of term %1"_s.arg(i)});
}

// Every control of the window, in the order of its control table.
const QStringList &controlNames()
{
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

QWidget *control(const ReviewWindow &window, const QString &name)
{
    return window.findChild<QWidget *>(name);
}

// A menu item, or the item in the menu bar or a parent menu that opens a menu.
QAction *menuItem(const ReviewWindow &window, const QString &name)
{
    if (auto *menu = window.findChild<QMenu *>(name))
        return menu->menuAction();
    return window.findChild<QAction *>(name);
}

// Enabled, visible and checked state of every named menu item, and visibility of every control.
QStringList windowState(const ReviewWindow &window)
{
    QStringList state;
    for (QAction *item : window.findChildren<QAction *>()) {
        if (item->objectName().isEmpty())
            continue;
        state << u"%1 enabled=%2 visible=%3 checked=%4"_s.arg(item->objectName())
                     .arg(item->isEnabled()).arg(item->isVisible()).arg(item->isChecked());
    }
    for (QMenu *menu : window.findChildren<QMenu *>())
        state << u"%1 menu enabled=%2"_s.arg(menu->objectName()).arg(menu->menuAction()->isEnabled());
    for (const QString &name : controlNames())
        state << u"%1 hidden=%2"_s.arg(name).arg(control(window, name)->isHidden());
    state.sort();
    return state;
}

// The names of the checked items of a menu.
QStringList checkedItems(const QMenu *menu)
{
    QStringList names;
    for (const QAction *item : menu->actions()) {
        if (item->isChecked())
            names << item->objectName();
    }
    return names;
}

} // namespace

class tst_ReviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusHoldTheirItemsInOrder_data();
    void menusHoldTheirItemsInOrder();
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
    void printedTextSurvivesRepaint();
    void recentFileItems_data();
    void recentFileItems();
    void aboutBox();
    void closing_data();
    void closing();
    void endProgramDoesNotAsk();
    void layoutRules_data();
    void layoutRules();
    void layoutKeepsTheMinimumSize_data();
    void layoutKeepsTheMinimumSize();

private:
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    ScriptedClock m_clock;
};

void tst_ReviewWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ReviewWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void tst_ReviewWindow::cleanup()
{
    verifyScriptPlayed(*m_dialogs);
    verifyNoWindowLeftOpen();
}

void tst_ReviewWindow::menusHoldTheirItemsInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");

    // Each item as name, caption and shortcut; "-" is a separator.
    QTest::addRow("File") << u"mnu_File"_s << u"&File"_s
                          << QStringList{u"mnu_FileLoad|&Load Database...|Ctrl+L"_s,
                                         u"mnu_FileNew|&Create New Database|"_s,
                                         u"-"_s,
                                         u"mnu_FileSave|&Save Database|Ctrl+S"_s,
                                         u"mnu_FileSaveAs|Save Database &As...|Ctrl+A"_s,
                                         u"-"_s,
                                         u"mnu_FileStudy|&Generate Study File...|Ctrl+G"_s,
                                         u"mnu_FileTest|Generate &Test File...|Ctrl+T"_s,
                                         u"-"_s,
                                         u"mnu_FileRecent1||"_s,
                                         u"mnu_FileRecent2||"_s,
                                         u"mnu_FileRecent3||"_s,
                                         u"mnu_FileRecent4||"_s,
                                         u"mnu_FileRecentBar"_s,
                                         u"mnu_FileExit|E&xit|Ctrl+Q"_s};
    QTest::addRow("Edit") << u"mnu_Edit"_s << u"&Edit"_s
                          << QStringList{u"mnu_EditDatabase|&Edit Database|Ctrl+E"_s,
                                         u"mnu_EditFind|&Find...|Ctrl+F"_s,
                                         u"mnu_EditFindNext|Find &Next|F3"_s};
    QTest::addRow("Learn") << u"mnu_Learn"_s << u"&Learn"_s
                           << QStringList{u"mnu_Drill|&Drill Terms|"_s,
                                          u"mnu_TermsMissed|Show Only Recently &Missed Terms|Ctrl+M"_s,
                                          u"-"_s,
                                          u"mnu_FillIn|&Fill in the Blank Quiz...|Ctrl+B"_s,
                                          u"mnu_SelectTerm|Multiple Choice Quiz:  Select &Term...|F5"_s,
                                          u"mnu_SelectDefinition|Multiple Choice Quiz:  Select &Definition...|F6"_s,
                                          u"mnu_EndQuiz|&End Quiz|Ctrl+D"_s};
    QStringList subcategories = {u"mnu_SubAll|&All Categories|"_s, u"mnu_subbar1"_s,
                                 u"mnu_SubClass|&Class|"_s};
    for (int k = 1; k <= 10; ++k)
        subcategories << u"mnu_sub%1||"_s.arg(k);
    subcategories << u"mnu_subother|&Other|"_s;
    QTest::addRow("Subcategories") << u"mnu_Subs"_s << u"&Subcategories"_s << subcategories;
    QTest::addRow("Options") << u"mnu_Options"_s << u"&Options"_s
                             << QStringList{u"mnu_ShowClass|Show Term &Class|"_s,
                                            u"mnu_Space|&Space Between Definitions|"_s,
                                            u"mnu_SubLabel|&Label Subcategories|"_s,
                                            u"mnu_SubUpper|&Upper Case Subcategory Labels|"_s,
                                            u"-"_s,
                                            u"mnu_Color|&Background Color|"_s,
                                            u"mnu_FontSize|Display &Font Size|"_s};
    QTest::addRow("Background Color") << u"mnu_Color"_s << u"&Background Color"_s
                                      << QStringList{u"mnu_ColorWhite|&White|"_s,
                                                     u"mnu_ColorLtGray|&Lt Gray|"_s,
                                                     u"mnu_ColorDkGray|&Dk Gray|"_s,
                                                     u"mnu_ColorDkBlue|Dk &Blue|"_s,
                                                     u"mnu_ColorSystem|&System|"_s};
    QTest::addRow("Display Font Size") << u"mnu_FontSize"_s << u"Display &Font Size"_s
                                       << QStringList{u"mnu_Font8|&8 point|"_s,
                                                      u"mnu_Font10|&10 point|"_s,
                                                      u"mnu_Font12|1&2 point|"_s};
    QTest::addRow("Help") << u"mnu_Help"_s << u"&Help"_s
                          << QStringList{u"mnu_HelpContents|Vocabrix &Help...  (F1)|"_s,
                                         u"mnu_About|&About...|"_s};
}

void tst_ReviewWindow::menusHoldTheirItemsInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);

    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    auto *shown = window.findChild<QMenu *>(menu);
    QVERIFY(shown);
    QCOMPARE(shown->title(), caption);
    QStringList actual;
    for (const QAction *item : shown->actions()) {
        if (item->isSeparator())
            actual << (item->objectName().isEmpty() ? u"-"_s : item->objectName());
        else
            actual << u"%1|%2|%3"_s.arg(item->objectName(), item->text(),
                                        item->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(actual, items);
}

void tst_ReviewWindow::startUpPrintsWelcomeAndCaption()
{
    TermDatabase database;
    database.QuizMode = QuizModes::QuizModeFillIn;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();

    QCOMPARE(window.objectName(), u"frm_drill1"_s);
    QCOMPARE(window.windowTitle(), u"Vocabrix:  no database loaded"_s);
    QCOMPARE(database.QuizMode, QuizModes::QuizModeReview);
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
    row(u"mnu_FileStudy"_s, false, true);
    row(u"mnu_FileTest"_s, false, true);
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    // A window that was in review before shows the same state afterwards.
    addTerms(database, 2);
    window.EnterDrillMode();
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    addTerms(database, 2);
    window.EnterDrillMode();
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QString &name : controlNames()) {
        QWidget *shown = control(window, name);
        QVERIFY2(shown, qPrintable(name));
        QVERIFY2(!shown->isVisible(), qPrintable(name));
    }
    window.close();
}

void tst_ReviewWindow::enterDrillModeWithoutTermsChangesNothing()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    window.setLastQuizWrongCount(3);
    window.mnu_TermsMissed->setChecked(true);
    window.Label14->setText(u"before"_s);
    const QStringList before = windowState(window);

    window.EnterDrillMode();

    QCOMPARE(windowState(window), before);
    QCOMPARE(window.Label14->text(), u"before"_s);
}

void tst_ReviewWindow::enterDrillModeMenuState_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");

    const QStringList enabledItems = {
        u"mnu_FileLoad"_s, u"mnu_FileNew"_s, u"mnu_FileSave"_s, u"mnu_FileSaveAs"_s,
        u"mnu_FileStudy"_s, u"mnu_FileTest"_s, u"mnu_FileRecent1"_s, u"mnu_FileRecent2"_s,
        u"mnu_FileRecent3"_s, u"mnu_FileRecent4"_s, u"mnu_FileExit"_s, u"mnu_EditDatabase"_s,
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    // As a quiz leaves the menus: File, Edit and Learn off but "Exit" and "End Quiz".
    for (QMenu *menu : {window.mnu_File, window.mnu_Edit, window.mnu_Learn}) {
        for (QAction *action : menu->actions())
            action->setEnabled(action == window.mnu_FileExit);
    }
    window.mnu_EndQuiz->setEnabled(true);
    window.setRecentFileItems({u"&1:  A.DTB"_s, u"&2:  B.DTB"_s, u"&3:  C.DTB"_s, u"&4:  D.DTB"_s});
    addTerms(database, 3);

    window.EnterDrillMode();

    QAction *action = menuItem(window, item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(!window.mnu_SubLabel->isVisible());
    QVERIFY(!window.mnu_SubUpper->isVisible());
}

void tst_ReviewWindow::enterDrillModeOffersMissedTermsOnlyAfterAMiss()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    addTerms(database, 3);

    window.setLastQuizWrongCount(0);
    window.EnterDrillMode();
    QVERIFY(!window.mnu_TermsMissed->isEnabled());

    window.setLastQuizWrongCount(1);
    window.EnterDrillMode();
    QVERIFY(window.mnu_TermsMissed->isEnabled());

    // Without a miss the item keeps the state it had.
    window.setLastQuizWrongCount(0);
    window.EnterDrillMode();
    QVERIFY(window.mnu_TermsMissed->isEnabled());
}

void tst_ReviewWindow::enterDrillModeShowsReviewControls()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    addTerms(database, 3);
    window.HScroll1->setMaximum(10);
    window.HScroll1->setValue(7);

    window.EnterDrillMode();

    const QStringList shown = {u"Label1"_s, u"Text2"_s, u"Command1"_s, u"Command2"_s,
                               u"Frame1"_s, u"Line1"_s, u"HScroll1"_s, u"Label12"_s,
                               u"Label13"_s, u"Label14"_s};
    for (const QString &name : controlNames()) {
        const bool inFrame1 = control(window, name)->parentWidget() == window.Frame1;
        QCOMPARE(control(window, name)->isVisible(), shown.contains(name) || inFrame1);
    }
    QCOMPARE(window.HScroll1->minimum(), 1);
    QCOMPARE(window.HScroll1->maximum(), 3);
    QCOMPARE(window.HScroll1->value(), 1);
    QTRY_VERIFY(window.Command2->hasFocus());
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    addTerms(database, 2);
    window.mnu_TermsMissed->setChecked(missedTermsChecked);

    window.EnterDrillMode();

    QCOMPARE(window.Label14->text(), label);
}

void tst_ReviewWindow::updateModeLabel_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("label");

    const QStringList classList = {u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s,
                                   u"Noun"_s, u"Verb"_s};
    QTest::addRow("empty class list counts as all classes") << QStringList() << -1
                                                            << u"Drill Mode (All Classes)--"_s;
    QTest::addRow("all classes") << classList << 0 << u"Drill Mode (All Classes)--"_s;
    QTest::addRow("combination") << classList << 1 << u"Drill Mode (Combination of Classes)--"_s;
    QTest::addRow("a class") << classList << 3 << u"Drill Mode (Class:  Verb)--"_s;
}

void tst_ReviewWindow::updateModeLabel()
{
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    QFETCH(QString, label);

    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.Combo1->addItems(entries);
    window.Combo1->setCurrentIndex(selected);

    window.UpdateModeLabel();

    QCOMPARE(window.Label14->text(), label);
}

void tst_ReviewWindow::drillTermsFromTheMenu()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    addTerms(database, 4);
    database.DatabaseLoaded = true;
    database.CurrentTerm = 3;
    window.EnterDrillMode();
    window.Text1->show();
    window.Frame2->show();
    window.Option1->setChecked(true);
    window.mnu_TermsMissed->setChecked(true);
    window.Command3->show();
    window.Combo1->setEnabled(false);
    window.HScroll1->setPageStep(50);

    window.mnu_Drill->trigger();

    QCOMPARE(window.Label14->text(), u"Drill Mode (All Classes)--"_s);
    QCOMPARE(database.QuizMode, QuizModes::QuizModeReview);
    QCOMPARE(database.CurrentTerm, 1);
    QVERIFY(window.Text1->isHidden());
    QVERIFY(window.Frame2->isHidden());
    QVERIFY(!window.Text2->isHidden());
    QVERIFY(!window.Command2->isHidden());
    QVERIFY(!window.mnu_TermsMissed->isChecked());
    QVERIFY(window.Command3->isHidden());
    QVERIFY(window.Combo1->isEnabled());
    QVERIFY(window.Option3->isChecked());
    QCOMPARE(window.HScroll1->pageStep(), 5);
}

void tst_ReviewWindow::arrowKeys_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("quizMode");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("backClicks");
    QTest::addColumn<int>("nextClicks");

    QTest::addRow("Left in review is Back") << true << 0 << u"Text2"_s << int(Qt::Key_Left) << 1 << 0;
    QTest::addRow("Right in review is Next") << true << 0 << u"Text2"_s << int(Qt::Key_Right) << 0 << 1;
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    addTerms(database, 5);
    window.EnterDrillMode();
    database.DatabaseLoaded = loaded;
    database.QuizMode = qint16(quizMode);
    QLineEdit otherWindow;

    QWidget *receiver = target == u"other window"_s ? &otherWindow : control(window, target);
    QVERIFY(receiver);
    KeyCounter reached(receiver);
    QSignalSpy back(window.Command1, &QPushButton::clicked);
    QSignalSpy next(window.Command2, &QPushButton::clicked);

    QTest::keyClick(receiver, Qt::Key(key));

    QCOMPARE(back.count(), backClicks);
    QCOMPARE(next.count(), nextClicks);
    const bool consumed = backClicks + nextClicks > 0;
    QCOMPARE(reached.presses, consumed ? 0 : 1);
}

void tst_ReviewWindow::backgroundColourItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QColor>("colour");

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
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    addTerms(database, 2);
    window.EnterDrillMode();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Another colour first, so that the mark has to move.
    const QString other = item == u"mnu_ColorDkGray"_s ? u"mnu_ColorWhite"_s : u"mnu_ColorDkGray"_s;
    menuItem(window, other)->trigger();
    QSignalSpy changed(&window, &ReviewWindow::backgroundColourChanged);

    menuItem(window, item)->trigger();

    QCOMPARE(checkedItems(window.mnu_Color), QStringList{item});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QColor>(), colour);
    QCOMPARE(window.backgroundColour(), colour);
    const QList<QWidget *> painted = {&window, window.Frame1, window.Frame2,
                                      window.Option1, window.Option2, window.Option3,
                                      window.Option4, window.Option5, window.Option6,
                                      window.Option7, window.Option8};
    for (QWidget *widget : painted) {
        QCOMPARE(widget->palette().color(widget->backgroundRole()), colour);
        QVERIFY2(widget->autoFillBackground() || widget->isWindow(), qPrintable(widget->objectName()));
    }
    // What is on the screen: the window's surface, the inside of the "Show" frame, a label.
    const QImage image = window.grab().toImage();
    const auto pixelAt = [&](QWidget *widget, QPoint point) {
        return image.pixelColor(widget->mapTo(&window, point));
    };
    QCOMPARE(pixelAt(window.centralWidget(), QPoint(2, window.centralWidget()->height() - 2)), colour);
    QCOMPARE(pixelAt(window.Frame1, QPoint(window.Frame1->width() - 2, 1)), colour);
    QCOMPARE(pixelAt(window.Label12, QPoint(0, 0)), colour);
    QCOMPARE(pixelAt(window.Option2, QPoint(window.Option2->width() - 1, 1)), colour);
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    QCOMPARE(window.Text2->font().pointSizeF(), 9.75);
    QCOMPARE(checkedItems(window.mnu_FontSize), QStringList{u"mnu_Font10"_s});
    const QString other = item == u"mnu_Font12"_s ? u"mnu_Font8"_s : u"mnu_Font12"_s;
    menuItem(window, other)->trigger();

    menuItem(window, item)->trigger();

    QCOMPARE(window.Text2->font().pointSizeF(), pointSize);
    QCOMPARE(checkedItems(window.mnu_FontSize), QStringList{item});
    // Only the definition box follows the display size.
    QCOMPARE(window.Label1->font().pointSizeF(), 12.0);
    QCOMPARE(window.font().pointSizeF(), 8.25);
}

void tst_ReviewWindow::printedTextSurvivesRepaint()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

    window.centralWidget()->repaint();
    QVERIFY(inkOnLine(4));

    window.clearPrintedText();
    QVERIFY(window.printedLines().isEmpty());
    QVERIFY(!inkOnLine(4));
    window.printLines({u"Loading..."_s});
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
    QTest::addRow("separator follows the first item only")
        << QStringList() << QStringList{QString(), u"&2:  B.DTB"_s, QString(), QString()}
        << QList<bool>{false, true, false, false} << false;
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    // Left disabled by a quiz before: the no-database state offers every item that is shown.
    for (QAction *item : window.recentFileItems())
        item->setEnabled(false);
    window.startUp();
    if (!before.isEmpty())
        window.setRecentFileItems(before);

    window.setRecentFileItems(captions);

    for (int i = 0; i < 4; ++i) {
        QAction *item = menuItem(window, u"mnu_FileRecent%1"_s.arg(i + 1));
        QCOMPARE(item->isVisible(), visible.at(i));
        if (visible.at(i)) {
            QCOMPARE(item->text(), captions.at(i));
            QVERIFY(item->isEnabled());
        }
    }
    QCOMPARE(window.mnu_FileRecentBar->isVisible(), barVisible);
}

void tst_ReviewWindow::aboutBox()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    m_dialogs->answer(MessageAnswer::Ok);

    window.mnu_About->trigger();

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
    QTest::addRow("guard agrees") << true << true << true << true << 2;
    QTest::addRow("no guard") << false << false << true << true << 2;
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    RecordingHelpEngine help;
    int asked = 0;
    if (guardSet)
        window.setCloseGuard([&] { ++asked; return guardAnswer; });
    if (helpSet)
        window.setHelpEngine(&help);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.close(), closes);

    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(asked, guardSet ? 1 : 0);
    QCOMPARE(help.quitCount, helpQuits);
    window.setCloseGuard({});
    window.close();
}

void tst_ReviewWindow::endProgramDoesNotAsk()
{
    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    RecordingHelpEngine help;
    int asked = 0;
    window.setCloseGuard([&] { ++asked; return false; });
    window.setHelpEngine(&help);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.endProgram();

    QVERIFY(!window.isVisible());
    QCOMPARE(asked, 0);
    QCOMPARE(help.quitCount, 0);
}

void tst_ReviewWindow::layoutRules_data()
{
    QTest::addColumn<QSize>("size");

    QTest::addRow("near the minimum") << QSize(640, 360);
    QTest::addRow("large") << QSize(1024, 700);
}

void tst_ReviewWindow::layoutRules()
{
    QFETCH(QSize, size);

    TermDatabase database;
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    addTerms(database, 3);
    window.EnterDrillMode();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(size);
    QTRY_COMPARE(window.size(), size);

    const int W = window.centralWidget()->width();
    const int H = window.centralWidget()->height();
    const auto left = [](const QWidget *w) { return w->x(); };
    const auto top = [](const QWidget *w) { return w->y(); };
    const auto right = [](const QWidget *w) { return w->x() + w->width(); };
    const auto bottom = [](const QWidget *w) { return w->y() + w->height(); };
    QStringList broken;
    const auto rule = [&](const char *name, int actual, int expected) {
        if (actual != expected)
            broken << u"%1: %2, wanted %3"_s.arg(QLatin1StringView(name)).arg(actual).arg(expected);
    };

    rule("Label1 left", left(window.Label1), 20);
    rule("Label1 right", right(window.Label1), W - 40);
    rule("Text2 left", left(window.Text2), 40);
    rule("Text2 width", window.Text2->width(), W - 80);
    rule("Line1 left", left(window.Line1), 40);
    rule("Line1 width", window.Line1->width(), window.Text2->width());
    rule("Command4 left", left(window.Command4), 40);
    rule("Command5 left", left(window.Command5), 40);
    rule("Frame2 left", left(window.Frame2), right(window.Command4) + 15);
    for (const QWidget *w : {static_cast<QWidget *>(window.Label14), static_cast<QWidget *>(window.Label20),
                             static_cast<QWidget *>(window.Label17), static_cast<QWidget *>(window.Label18),
                             static_cast<QWidget *>(window.Label19)})
        rule(qPrintable(w->objectName() + u" right"_s), right(w), W - 40);
    rule("Label15 right", right(window.Label15), left(window.Label20) - 4);
    for (const QWidget *w : {static_cast<QWidget *>(window.Label3), static_cast<QWidget *>(window.Label4),
                             static_cast<QWidget *>(window.Label21), static_cast<QWidget *>(window.Shape1),
                             static_cast<QWidget *>(window.Shape2), static_cast<QWidget *>(window.Label16)})
        rule(qPrintable(w->objectName() + u" left"_s), left(w), left(window.Label15));
    rule("Shape2 width", window.Shape2->width(), W - 40 - left(window.Shape2));

    rule("Frame1 bottom", bottom(window.Frame1), H - 20);
    rule("HScroll1 top", top(window.HScroll1), top(window.Frame1) + 4 + window.Label12->height());
    rule("Command1 top", top(window.Command1), top(window.HScroll1));
    rule("Command2 top", top(window.Command2), top(window.HScroll1));
    rule("Command3 top", top(window.Command3), bottom(window.Command2) + 20);
    rule("Label12 bottom", bottom(window.Label12), top(window.Command1) - 4);
    rule("Label13 bottom", bottom(window.Label13), top(window.Command2) - 4);
    rule("Text1 top", top(window.Text1), top(window.HScroll1));
    rule("Label2 top", top(window.Label2), bottom(window.Text1) + 4);
    rule("Label5 top", top(window.Label5), bottom(window.Label2) + 4);
    rule("Frame2 bottom", bottom(window.Frame2), H - 20);
    rule("Line1 top", top(window.Line1), top(window.Frame2) - 15);
    rule("Text2 top", top(window.Text2), 76);
    rule("Text2 bottom", bottom(window.Text2), top(window.Frame2) - 19);
    rule("Command4 top", top(window.Command4), top(window.Frame2) + 4);
    rule("Command5 top", top(window.Command5), bottom(window.Command4) + 15);
    rule("Label16 bottom", bottom(window.Label16), H - 20);
    rule("Label17 bottom", bottom(window.Label17), H - 20);
    rule("Shape1 bottom", bottom(window.Shape1), top(window.Label16) - 4);
    rule("Shape2 bottom", bottom(window.Shape2), top(window.Label16) - 4);
    rule("Label21 bottom", bottom(window.Label21), top(window.Shape1) - 4);
    rule("Label15 bottom", bottom(window.Label15), top(window.Label21) - 4);
    rule("Label20 bottom", bottom(window.Label20), top(window.Label21) - 4);
    rule("Label4 bottom", bottom(window.Label4), top(window.Label15) - 4);
    rule("Label19 bottom", bottom(window.Label19), top(window.Label15) - 4);
    rule("Label3 bottom", bottom(window.Label3), top(window.Label4) - 4);
    rule("Label18 bottom", bottom(window.Label18), top(window.Label4) - 4);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u"; "_s)));
    window.close();
}

void tst_ReviewWindow::layoutKeepsTheMinimumSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("widthSnaps");
    QTest::addColumn<bool>("heightSnaps");

    QTest::addRow("smaller both ways") << QSize(300, 200) << true << true;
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
    ReviewWindow window(database, *m_dialogs, m_clock);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(requested);

    // The minimum is the outer size, 9465 x 5000 twips, frame included.
    const QSize outer = requested + frame;
    const QSize expected(widthSnaps ? 631 : outer.width(), heightSnaps ? 333 : outer.height());
    QTRY_COMPARE(window.frameGeometry().size(), expected);
    // Laid out for the size it kept: the definition box still ends above the answer area.
    QCOMPARE(window.Text2->y() + window.Text2->height(), window.Frame2->y() - 19);
    QCOMPARE(window.Frame1->y() + window.Frame1->height(), window.centralWidget()->height() - 20);
    window.close();
}

QTEST_MAIN(tst_ReviewWindow)
#include "tst_reviewwindow.moc"
