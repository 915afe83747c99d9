/*
 * Drives the review window through its widgets and checks that the current term, scroll bar,
 * captions and class filter agree afterwards. Qt Test runs init before a test row and cleanup
 * after it, so a row begins on term 1 with a new window and a refilled database. Time moves by
 * hand through a scripted clock, and a modal dialog is answered by a handler registered before the
 * action that opens it. Apart from the long presses, expected numbers rest on seven terms: Biology
 * has 1, 4 and 6, "Cell parts" has 2, 3 and 7, "cell parts" has 5.
 */
#include "reviewfixture.h"

#include "ui/review/classcombinationdialog.h"
#include "ui/review/classcombinationchooser.h"
#include "ui/review/reviewwindow.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "support/newrun.h"
#include "support/controls.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"
#include "support/testends.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The dialog's run: each class named is selected in "Classes Available:" and added, then the
// button is pressed ("Command3" OK, "Command4" Cancel).
ScriptedDialogs::ModalHandler combine(const QStringList &classes, const QString &button,
                                      QStringList *shownToUse = nullptr)
{
    // The handler runs after combine has returned, so the names are captured by value. shownToUse
    // is a bare pointer: the caller's list must live until the dialog has been played.
    return [classes, button, shownToUse](QDialog &dialog) {
        auto *available = dialog.findChild<QListWidget *>(u"List1"_s);
        auto *toUse = dialog.findChild<QListWidget *>(u"List2"_s);
        // Read before anything is added, so the caller sees what the dialog kept from an earlier
        // opening, not what this run puts in.
        if (shownToUse) {
            for (int row = 0; row < toUse->count(); ++row)
                shownToUse->append(toUse->item(row)->text());
        }
        for (const QString &name : classes) {
            // The match has to respect case, because "Cell parts" and "cell parts" are two classes
            // and the first hit is the one taken.
            const QList<QListWidgetItem *> found = available->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // An unknown class ends the handler with no button pressed. The -1 differs from both
            // QDialog::Accepted (1) and QDialog::Rejected (0).
            if (found.isEmpty())
                return -1;
            available->setCurrentItem(found.first());
            found.first()->setSelected(true);
            dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        }
        // The click comes first because the result holds the outcome of the button only once its
        // slot has run.
        dialog.findChild<QPushButton *>(button)->click();
        return dialog.result();
    };
}

} // namespace

class tst_ReviewNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildClassLists();
    void stepsWithoutAClassFilter_data();
    void stepsWithoutAClassFilter();
    void choosingAClass_data();
    void choosingAClass();
    void arrowKeysStepInTheFilter();
    void scrollBarChangesTheTermWithoutAFilter();
    void scrollBarReturnsUnderAFilter();
    void draggingTheThumb_data();
    void draggingTheThumb();
    void shortPressMovesOneTerm_data();
    void shortPressMovesOneTerm();
    void longPressRepeats_data();
    void longPressRepeats();
    void repeatEndsWhenTheButtonGoes();
    void combination_data();
    void combination();
    void cancelKeepsTheListsForTheNextOpening();
    void rebuildingEmptiesTheCombination();

private:
    // Presses an arrow button, lets the clock run `heldFor` milliseconds with the window
    // polling it every 50, and releases it.
    void holdArrow(QPushButton *button, Qt::MouseButton mouseButton, qint64 heldFor);

    // Declaration order matters: members are destroyed in reverse, so the fixture goes before the
    // dialogs, clock, database and session it was built from.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Not reset between tests. It simply runs on, so a test may rely on time passed since its own
    // press but not on an absolute reading.
    ScriptedClock m_clock;
    TermDatabase m_database;
    Session m_session;
    std::unique_ptr<ReviewWindowFixture> m_fixture;
    // Both pointers borrow from m_fixture. They are set in init and dangle once cleanup has reset
    // the fixture, until the next init.
    ReviewWindow *m_window = nullptr;
    ReviewPresenter *m_review = nullptr;
};

void tst_ReviewNavigation::initTestCase()
{
    // Qt's test mode redirects the writable standard locations to separate test folders, which
    // keeps a run away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ReviewNavigation::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    // Assigned in place, so the database keeps its address for the whole run while its content
    // starts empty again for the new fixture.
    m_database = TermDatabase();
    startNewRun(m_session);
    m_fixture = std::make_unique<ReviewWindowFixture>(m_database, m_session, *m_dialogs, m_clock);
    m_window = &m_fixture->window;
    m_review = &m_fixture->review;
    m_window->startUp();
    fillBiology(m_database);
    openInReview(*m_review, m_fixture->events, m_database, m_session);
    m_window->show();
    // The later tests send mouse and key events to the window's controls, so the window has to be
    // on screen before a test body starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_ReviewNavigation::cleanup()
{
    // Checked while the window still exists. A handler that was registered but whose dialog never
    // opened belongs to the test just run, not to the next.
    verifyScriptPlayed(*m_dialogs);
    m_window->close();
    m_fixture.reset();
    verifyNoWindowLeftOpen();
}

void tst_ReviewNavigation::holdArrow(QPushButton *button, Qt::MouseButton mouseButton, qint64 heldFor)
{
    QTest::mousePress(button, mouseButton);
    // The last round advances by the remainder, so the total is exact: 399 gives seven rounds of
    // 50 and one of 49. With 0 the loop is skipped and the press is followed directly by the
    // release.
    for (qint64 passed = 0; passed < heldFor; passed += 50) {
        m_clock.advance(qMin<qint64>(50, heldFor - passed));
        pollArrowRepeat(*m_window);
    }
    QTest::mouseRelease(button, mouseButton);
}

void tst_ReviewNavigation::buildClassLists()
{
    QStringList entries;
    QList<int> counts;
    for (int i = 0; i < control<QComboBox>(*m_window, "Combo1")->count(); ++i) {
        entries << control<QComboBox>(*m_window, "Combo1")->itemText(i);
        counts << control<QComboBox>(*m_window, "Combo1")->itemData(i).toInt();
    }
    QCOMPARE(entries, (QStringList{u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s,
                                   u"Biology"_s, u"Cell parts"_s, u"cell parts"_s}));
    // The first two entries are fixed choices, so mid(2) leaves them out. The three counts add up
    // to the seven terms: 3 + 3 + 1.
    QCOMPARE(counts.mid(2), (QList<int>{3, 3, 1}));
    QCOMPARE(m_review->classLists().DistinctClassCount(), 3);
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), 0);

    // A filter is set first so that the rebuild has something to undo: it must return to all
    // classes, and the count of 5 shows that the entries were replaced, not appended a second
    // time.
    chooseClassEntry(*m_window, u"Cell parts"_s);
    m_review->BuildClassLists();
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), 0);
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), u"Drill Mode (All Classes)--"_s);
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->count(), 5);
}

void tst_ReviewNavigation::stepsWithoutAClassFilter_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");

    // The rules of a step are the review's (tst_reviewpresenter); here the buttons.
    QTest::addRow("Next") << 3 << u"Command2"_s << 4;
    // Stepping wraps around: there is no term 0, so Back from 1 lands on 7.
    QTest::addRow("Back on term 1 shows the last term") << 1 << u"Command1"_s << 7;
}

void tst_ReviewNavigation::stepsWithoutAClassFilter()
{
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, expected);

    // Moving the bar is how the start term is set. For a start of 1 the value does not change and
    // no signal is sent, which is fine because the review is already there.
    control<QScrollBar>(*m_window, "HScroll1")->setValue(start);
    QCOMPARE(m_session.CurrentTerm, start);

    control<QPushButton>(*m_window, button)->click();

    QCOMPARE(m_session.CurrentTerm, expected);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), expected);
    // The term table is indexed by the number shown in the caption, so the first term sits at
    // index 1.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(),
             QString::number(expected) + u".  "_s + m_database.TermTable[expected].Term);
}

void tst_ReviewNavigation::choosingAClass_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("modeLabel");

    // Term 4 is in Biology. The search runs forward from there, past 5 and 6, to 7, and does not
    // return to the class's first term, 2.
    QTest::addRow("another class moves to its next term") << 4 << u"Cell parts"_s << 7
                                                          << u"Drill Mode (Class:  Cell parts)--"_s;
    // Term 3 is in "Cell parts". If case were ignored it would already fit the filter and the
    // review would stay on 3 instead of moving to 5.
    QTest::addRow("case tells the classes apart") << 3 << u"cell parts"_s << 5
                                                  << u"Drill Mode (Class:  cell parts)--"_s;
}

void tst_ReviewNavigation::choosingAClass()
{
    QFETCH(int, start);
    QFETCH(QString, entry);
    QFETCH(int, expected);
    QFETCH(QString, modeLabel);

    control<QScrollBar>(*m_window, "HScroll1")->setValue(start);
    chooseClassEntry(*m_window, entry);

    QCOMPARE(m_session.CurrentTerm, expected);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), expected);
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), modeLabel);
    QVERIFY(control<QLabel>(*m_window, "Label1")->text().startsWith(QString::number(expected) + u".  "_s));
}

void tst_ReviewNavigation::arrowKeysStepInTheFilter()
{
    chooseClassEntry(*m_window, u"Cell parts"_s);
    QCOMPARE(m_session.CurrentTerm, 2);

    // The keys go to three different controls in turn, since the arrows must step the review
    // whichever of them has the focus.
    QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_Right);
    QCOMPARE(m_session.CurrentTerm, 3);
    QTest::keyClick(control<QComboBox>(*m_window, "Combo1"), Qt::Key_Right);
    QCOMPARE(m_session.CurrentTerm, 7);
    // A scroll bar's own reaction to Left would be one value down, to 6. Reaching 3 shows that the
    // key was taken as a step within the class.
    QTest::keyClick(control<QScrollBar>(*m_window, "HScroll1"), Qt::Key_Left);
    QCOMPARE(m_session.CurrentTerm, 3);
    // The filter did not change on the way.
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentText(), u"Cell parts"_s);
}

void tst_ReviewNavigation::scrollBarChangesTheTermWithoutAFilter()
{
    control<QRadioButton>(*m_window, "Option2")->click();
    // A page is five terms here, so the bar goes from 1 to 6.
    control<QScrollBar>(*m_window, "HScroll1")->triggerAction(QAbstractSlider::SliderPageStepAdd);

    QCOMPARE(m_session.CurrentTerm, 6);
    QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->toPlainText(),
             u" - class:  Biology\n - Speeds reactions\n"_s);
    // The caption stays empty while only the definition is shown.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), QString());

    control<QScrollBar>(*m_window, "HScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(m_session.CurrentTerm, 5);
}

void tst_ReviewNavigation::scrollBarReturnsUnderAFilter()
{
    chooseClassEntry(*m_window, u"Cell parts"_s);
    QCOMPARE(m_session.CurrentTerm, 2);

    // The page step would reach 7, which is itself in "Cell parts", yet the review goes back to 2.
    // Under a filter the bar is refused outright, not checked for whether its target fits.
    control<QScrollBar>(*m_window, "HScroll1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(m_session.CurrentTerm, 2);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), 2);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"2.  Mitochondrion"_s);

    control<QScrollBar>(*m_window, "HScroll1")->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(m_session.CurrentTerm, 2);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), 2);
}

void tst_ReviewNavigation::draggingTheThumb_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("captionWhileDragging");
    QTest::addColumn<int>("termAfterRelease");

    QTest::addRow("all classes: the term follows the thumb")
        << u"[ All Classes ]"_s << u"5.  Ribosome"_s << 5;
    // Term 1 is in Biology, so choosing the filter does not move the review and 1 is also where
    // the thumb must return.
    QTest::addRow("under a class filter nothing moves") << u"Biology"_s << QString() << 1;
}

void tst_ReviewNavigation::draggingTheThumb()
{
    QFETCH(QString, entry);
    QFETCH(QString, captionWhileDragging);
    QFETCH(int, termAfterRelease);

    chooseClassEntry(*m_window, entry);
    // The "Definition" view keeps the caption empty at rest, so text appearing in it can only come
    // from the drag.
    control<QRadioButton>(*m_window, "Option2")->click();
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), QString());
    const QString boxBefore = control<QPlainTextEdit>(*m_window, "Text2")->toPlainText();

    QScrollBar *bar = control<QScrollBar>(*m_window, "HScroll1");
    // With the slider marked as down, Qt treats the new position as a drag in progress. Clearing
    // the mark below acts as the release.
    bar->setSliderDown(true);
    bar->setSliderPosition(5);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), captionWhileDragging);
    if (captionWhileDragging.isEmpty())
        QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->toPlainText(), boxBefore);
    else
        QCOMPARE(control<QPlainTextEdit>(*m_window, "Text2")->toPlainText(),
                 u" - class:  cell parts\n - Builds proteins\n"_s);

    bar->setSliderDown(false);
    QCOMPARE(m_session.CurrentTerm, termAfterRelease);
    QCOMPARE(bar->value(), termAfterRelease);
    // Released, the caption is emptied again for the "Definition" view.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), QString());
}

void tst_ReviewNavigation::shortPressMovesOneTerm_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<qint64>("heldFor");
    QTest::addColumn<int>("expected");

    QTest::addRow("Next released at once") << u"Command2"_s << qint64(0) << 2;
    // One millisecond short of the repeat delay. Polling during the hold must add nothing, so the
    // single step is the click on release.
    QTest::addRow("Next released just before 0.4 s") << u"Command2"_s << qint64(399) << 2;
    QTest::addRow("Back released just before 0.4 s") << u"Command1"_s << qint64(399) << 7;
}

void tst_ReviewNavigation::shortPressMovesOneTerm()
{
    QFETCH(QString, button);
    QFETCH(qint64, heldFor);
    QFETCH(int, expected);

    // Counting value changes catches what the final term cannot: a step too many, or a wrap from 1
    // to 7 that passes through other values.
    QSignalSpy steps(control<QScrollBar>(*m_window, "HScroll1"), &QScrollBar::valueChanged);
    holdArrow(control<QPushButton>(*m_window, button), Qt::LeftButton, heldFor);

    QCOMPARE(steps.count(), 1);
    QCOMPARE(m_session.CurrentTerm, expected);
    QVERIFY(!m_window->arrowHeld());
    QVERIFY(!arrowRepeatPolling(*m_window));
}

void tst_ReviewNavigation::longPressRepeats_data()
{
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<int>("stepsOnRelease");

    QTest::addRow("left button: repeats, then the click's own step") << int(Qt::LeftButton) << 1;
    // A push button reports a click for the left button only, so releasing the right one adds no
    // step of its own.
    QTest::addRow("right button: repeats without a final step") << int(Qt::RightButton) << 0;
}

void tst_ReviewNavigation::longPressRepeats()
{
    QFETCH(int, mouseButton);
    QFETCH(int, stepsOnRelease);

    // Enough terms that the repeated steps can be told apart.
    while (m_database.TermCount < 400) {
        // Each copy is named after its own position, so "Copy 21" is term 21 and the caption can
        // be checked against the number at the end.
        TermRecord copy = m_database.TermTable[1];
        copy.Term = u"Copy %1"_s.arg(m_database.TermCount + 1);
        m_database.appendTerm(copy);
    }
    // Runs after the table has grown and before the spy exists, so changes it makes to the bar are
    // not counted as steps.
    m_review->DrillTerms();
    QSignalSpy steps(control<QScrollBar>(*m_window, "HScroll1"), &QScrollBar::valueChanged);
    const auto button = Qt::MouseButton(mouseButton);

    QTest::mousePress(control<QPushButton>(*m_window, "Command2"), button);
    m_clock.advance(399);
    pollArrowRepeat(*m_window, 5);
    QCOMPARE(steps.count(), 0);
    // From the delay on, a step at every poll.
    m_clock.advance(1);
    // The clock stands still during these 20 polls. Once the delay is over, steps follow the polls
    // and not the time elapsed.
    pollArrowRepeat(*m_window, 20);
    QCOMPARE(steps.count(), 20);
    QVERIFY(m_window->arrowHeld());

    QTest::mouseRelease(control<QPushButton>(*m_window, "Command2"), button);
    QCOMPARE(steps.count(), 20 + stepsOnRelease);
    QVERIFY(!m_window->arrowHeld());
    QVERIFY(!arrowRepeatPolling(*m_window));
    // Every step went one term on and the view shows where it stopped.
    QCOMPARE(m_session.CurrentTerm, 1 + steps.count());
    // From term 1, the right button ends on 21 after 20 steps, and the left button on 22 because
    // its click adds one.
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), m_session.CurrentTerm);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(),
             u"%1.  Copy %1"_s.arg(m_session.CurrentTerm));
}

void tst_ReviewNavigation::repeatEndsWhenTheButtonGoes()
{
    QTest::mousePress(control<QPushButton>(*m_window, "Command2"), Qt::LeftButton);
    m_clock.advance(500);
    pollArrowRepeat(*m_window, 2);
    // Two polls past the delay give two steps, 1 to 3, which proves the repeat was running before
    // the controls go.
    QCOMPARE(m_session.CurrentTerm, 3);
    // A quiz starting hides the review controls while the button is still down.
    m_review->HideQuizControls();
    // This poll has to notice that the button is gone and end the repeat without stepping, so the
    // term is still 3 afterwards.
    pollArrowRepeat(*m_window);
    QVERIFY(!m_window->arrowHeld());
    QVERIFY(!arrowRepeatPolling(*m_window));
    QCOMPARE(m_session.CurrentTerm, 3);
    // Pairs with the press at the top, so that no mouse button counts as held when the next test
    // begins.
    QTest::mouseRelease(control<QPushButton>(*m_window, "Command2"), Qt::LeftButton);
}

void tst_ReviewNavigation::combination_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("modeLabel");
    QTest::addColumn<int>("expected");

    // The dialog's buttons; how each outcome moves the review is tst_reviewpresenter's.
    QTest::addRow("OK with one class: that class, not the combination")
        << 4 << QStringList{u"Cell parts"_s} << u"Command3"_s << u"Cell parts"_s
        << u"Drill Mode (Class:  Cell parts)--"_s << 7;
    // Term 2 is in "Cell parts", and so is 3. The first later term in either chosen class is 4,
    // from Biology.
    QTest::addRow("OK with two classes the term lacks: on to the next of them")
        << 2 << QStringList{u"Biology"_s, u"cell parts"_s} << u"Command3"_s
        << u"[ Combination of Classes... ]"_s << u"Drill Mode (Combination of Classes)--"_s << 4;
    // The same classes are added as in the row above, but Cancel must drop the filter and leave
    // the review on term 2.
    QTest::addRow("Cancel: all classes")
        << 2 << QStringList{u"Biology"_s, u"cell parts"_s} << u"Command4"_s
        << u"[ All Classes ]"_s << u"Drill Mode (All Classes)--"_s << 2;
}

void tst_ReviewNavigation::combination()
{
    QFETCH(int, start);
    QFETCH(QStringList, classes);
    QFETCH(QString, button);
    QFETCH(QString, selected);
    QFETCH(QString, modeLabel);
    QFETCH(int, expected);

    control<QScrollBar>(*m_window, "HScroll1")->setValue(start);
    // The handler must be in place before the entry is chosen, because choosing it opens the
    // dialog.
    m_dialogs->onModal(u"frm_comb"_s, combine(classes, button));

    chooseClassEntry(*m_window, u"[ Combination of Classes... ]"_s);

    // Exactly one opening: when OK with one class switches the box to that class, the dialog must
    // not come up again.
    QCOMPARE(m_dialogs->modalsShown(), QStringList{u"frm_comb"_s});
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentText(), selected);
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), modeLabel);
    QCOMPARE(m_session.CurrentTerm, expected);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), expected);
    QVERIFY(control<QLabel>(*m_window, "Label1")->text().startsWith(QString::number(expected) + u".  "_s));
}

void tst_ReviewNavigation::cancelKeepsTheListsForTheNextOpening()
{
    m_dialogs->onModal(u"frm_comb"_s, combine({u"Cell parts"_s, u"Biology"_s}, u"Command4"_s));
    chooseClassEntry(*m_window, u"[ Combination of Classes... ]"_s);
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), 0);

    QStringList toUse;
    // Nothing is added this time, so OK acts purely on the lists left behind by the cancelled
    // opening.
    m_dialogs->onModal(u"frm_comb"_s, combine({}, u"Command3"_s, &toUse));
    chooseClassEntry(*m_window, u"[ Combination of Classes... ]"_s);

    // The classes were added with "Cell parts" first but are listed with Biology first, so the
    // list does not follow the order of adding.
    QCOMPARE(toUse, (QStringList{u"Biology"_s, u"Cell parts"_s}));
    // Two classes kept by OK: the combination filter is on.
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), 1);
    // Three terms in each of the two classes make six.
    QCOMPARE(m_window->classCombination().dialog().CombinationTermCount(), 6);
}

void tst_ReviewNavigation::rebuildingEmptiesTheCombination()
{
    m_dialogs->onModal(u"frm_comb"_s, combine({u"Cell parts"_s, u"Biology"_s}, u"Command3"_s));
    chooseClassEntry(*m_window, u"[ Combination of Classes... ]"_s);
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), 1);

    m_review->BuildClassLists();

    // The window holds on to its dialog between openings, so the lists can be inspected here
    // without showing it again.
    ClassCombinationDialog &dialog = m_window->classCombination().dialog();
    QVERIFY(dialog.ClassCombination().isEmpty());
    QCOMPARE(dialog.CombinationTermCount(), 0);
    // All three classes are on offer again, including the two that had been moved into the
    // combination.
    QCOMPARE(dialog.findChild<QListWidget *>(u"List1"_s)->count(), 3);
    QCOMPARE(dialog.findChild<QLabel *>(u"Label4"_s)->text(), u"7"_s);
    QCOMPARE(control<QComboBox>(*m_window, "Combo1")->currentIndex(), 0);
}

// Supplies main with the application object the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_ReviewNavigation)
#include "tst_reviewnavigation.moc"
