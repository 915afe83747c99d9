/*
 * Checks when the program builds its secondary windows and what state they hold once built. One
 * test opens each window twice through its menu item or the class filter and expects a single
 * instance, reused. The other two fetch windows after or before a database is opened and compare
 * their lists and counts with the terms then present. The helper open() fills the database
 * directly, without a file, and calling it again stands for loading another database.
 */
#include "app/program.h"

#include "ui/editor/editorwindow.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/quiz/quizsetupdialog.h"
#include "ui/review/classcombinationchooser.h"
#include "ui/review/classcombinationdialog.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/termfixtures.h"
#include "support/testends.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The windows the program builds when they are first needed, by objectName.
const QStringList HiddenWindows = {u"frm_edit2"_s,  u"frm_FileBrowser"_s, u"frm_StudyFile"_s, u"frm_Size1"_s,
                                   u"frm_Multi2"_s, u"frm_Score"_s,       u"frm_comb"_s,      u"frm_find"_s,
                                   u"helpWindow"_s};

// Looks through all widgets, shown or not. A window built twice would be listed twice, so
// comparing with a one-name list also catches duplicates.
QStringList windowsBuilt()
{
    QStringList built;
    for (const QWidget *widget : QApplication::allWidgets()) {
        if (HiddenWindows.contains(widget->objectName()))
            built << widget->objectName();
    }
    return built;
}

// Terms of the classes given, reviewed as after a load.
void open(ScriptedProgram &p, const QStringList &classes)
{
    // Emptying the tables first makes a second call replace the earlier terms instead of adding to
    // them.
    p.database.clearTables();
    // One term per entry, so repeating a class adds a term but no class: Fruit, Trees, Fruit gives
    // three terms in two classes, with "fruit term" occurring twice.
    for (const QString &className : classes)
        TermFixtures::addTerm(p.database, className.toLower() + u" term"_s, className, {u"a fact"_s});
    p.events.setLoaded(true);
    p.events.setSaved(true);
    // The class lists are built from the tables, so this follows the filling; the review then
    // starts on the finished lists.
    p.review.BuildClassLists();
    p.review.DrillTerms();
}

// The user picks "[ Combination of Classes... ]" in the class filter.
void chooseCombination(ReviewWindow &window)
{
    auto *classes = control<QComboBox>(window, "Combo1");
    classes->setCurrentIndex(ClassListModel::CombinationPosition);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user, so it is emitted by hand.
    emit classes->activated(ClassListModel::CombinationPosition);
}

// Keeps the list's order, so comparisons check the order of entries as well as their texts.
QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

}

class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hiddenWindowsWaitForTheirFirstUse_data();
    void hiddenWindowsWaitForTheirFirstUse();
    void windowsBuiltLateTakeTheStateOfTheRun();
    void windowsBuiltEarlyFollowLaterDatabases();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedProgram> m_program;
};

void tst_Program::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Program::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = std::make_unique<ScriptedProgram>(m_dir->path());
}

void tst_Program::cleanup()
{
    verifyScriptPlayed(m_program->dialogs);
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_Program::hiddenWindowsWaitForTheirFirstUse_data()
{
    // The objectName of the window expected, then the name of the control that opens it.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opening");
    QTest::addRow("editor") << u"frm_edit2"_s << u"mnu_EditDatabase"_s;
    QTest::addRow("file browser") << u"frm_FileBrowser"_s << u"mnu_FileLoad"_s;
    QTest::addRow("study file dialog") << u"frm_StudyFile"_s << u"mnu_FileStudy"_s;
    QTest::addRow("fill-in set-up") << u"frm_Size1"_s << u"mnu_FillIn"_s;
    QTest::addRow("statement set-up") << u"frm_Multi2"_s << u"mnu_SelectDefinition"_s;
    // The one row whose opener is a combo box and not a menu action; the test branches on this
    // name.
    QTest::addRow("class combination") << u"frm_comb"_s << u"Combo1"_s;
    QTest::addRow("find dialog, asking for a text") << u"frm_find"_s << u"mnu_EditFindNext"_s;
}

// Nothing but the main window is built at start-up; a window waiting for its first use is
// built then and kept for the next.
void tst_Program::hiddenWindowsWaitForTheirFirstUse()
{
    QFETCH(QString, window);
    QFETCH(QString, opening);
    ScriptedProgram &p = *m_program;
    // Checked before any terms are opened, so it covers start-up alone.
    QCOMPARE(windowsBuilt(), QStringList());
    open(p, {u"Fruit"_s, u"Trees"_s});

    // Addresses are kept to tell whether the second use shows the same dialog object or a new one.
    QList<QDialog *> shown;
    for (int use = 0; use < 2; ++use) {
        // Set before the trigger, because the dialog is run inside it. Answering Rejected closes
        // the dialog as if cancelled, so no load or quiz follows.
        p.dialogs.onModal(window, [&shown](QDialog &dialog) {
            shown << &dialog;
            return int(QDialog::Rejected);
        });
        if (opening == u"Combo1"_s)
            chooseCombination(p.window);
        else
            control<QAction>(p.window, opening)->trigger();
    }

    // The count comes first: if a dialog never opened, the test ends here instead of indexing past
    // the end of the list.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], shown[1]);
    // Also shows that opening this window did not build any of the others.
    QCOMPARE(windowsBuilt(), QStringList{window});
}

// A window built in the middle of a run starts from what the run has set by then, as it would
// had it been there from the start.
void tst_Program::windowsBuiltLateTakeTheStateOfTheRun()
{
    ScriptedProgram &p = *m_program;
    // The colour and the terms are set before a window is first asked for below; fetching one
    // earlier would test updating instead of late building.
    control<QAction>(p.window, "mnu_ColorDkBlue")->trigger();
    open(p, {u"Fruit"_s, u"Trees"_s, u"Fruit"_s});

    QCOMPARE(p.browser().currentFolder(), QDir(m_dir->path()).absolutePath());
    QCOMPARE(p.editor().palette().color(QPalette::Window), QColor(0, 128, 128));

    QuizSetupDialog &setUp = p.program.quizzes().quizSetupDialog();
    // Fruit was given twice but is listed once, after the two fixed entries.
    QCOMPARE(itemsOf(setUp.Combo1),
             (QStringList{u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s, u"Fruit"_s, u"Trees"_s}));
    QCOMPARE(setUp.Combo1->currentIndex(), ClassListModel::AllClassesPosition);
    QCOMPARE(control<QLabel>(setUp, "Label6")->text(), u"Quiz by Class (2 total):"_s);
    // This counts terms, three here, whereas the label above counts the two classes.
    QCOMPARE(setUp.Label2->text(), u"3"_s);

    const ClassCombinationDialog &combination = p.window.classCombination().dialog();
    const auto *available = control<QListWidget>(combination, "List1");
    // Only real classes appear here, without the two bracketed entries of the combo box.
    QCOMPARE(available->count(), 2);
    QCOMPARE(available->item(0)->text(), u"Fruit"_s);
    QCOMPARE(control<QLabel>(combination, "Label4")->text(), u"3"_s);
}

void tst_Program::windowsBuiltEarlyFollowLaterDatabases()
{
    ScriptedProgram &p = *m_program;
    open(p, {u"Fruit"_s});
    // Fetched while Fruit is the only class. Both references are used again after the next open(),
    // so the dialogs have to be kept and refilled, not rebuilt.
    QuizSetupDialog &setUp = p.program.quizzes().quizSetupDialog();
    const ClassCombinationDialog &combination = p.window.classCombination().dialog();

    open(p, {u"Birds"_s, u"Fish"_s});

    // Fruit must be gone: a list filled only at construction would still show it, and one merely
    // added to would show three classes.
    QCOMPARE(itemsOf(setUp.Combo1),
             (QStringList{u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s, u"Birds"_s, u"Fish"_s}));
    QCOMPARE(control<QLabel>(setUp, "Label6")->text(), u"Quiz by Class (2 total):"_s);
    QCOMPARE(setUp.Label2->text(), u"2"_s);
    QCOMPARE(control<QListWidget>(combination, "List1")->count(), 2);
}

// The test class is declared in this source file, so its moc output has to be included here for
// the signal and slot code to be compiled.
QTEST_MAIN(tst_Program)
#include "tst_program.moc"
