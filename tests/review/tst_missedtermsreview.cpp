/*
 * Drives the review window through its menu, buttons, keys and scroll bar while review is limited
 * to the terms missed in the last quiz. A test fills twelve terms with openTwelve, enters through
 * the menu item, makes its moves, and then compares the session's current term with what the
 * widgets show. Database, session, clock and dialogs belong to the test class and are shared with
 * the window, so a change made on one side is seen on the other. Setup and teardown build and
 * destroy the window around each test.
 */
#include "reviewfixture.h"

#include "ui/review/reviewwindow.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "support/newrun.h"
#include "support/controls.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"
#include "support/testends.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The window is reached by the object names of its controls, so renaming a control breaks these
// tests at run time, not when compiling.
class tst_MissedTermsReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enteringFromTheMenu();
    void movesGoToMissedTerms_data();
    void movesGoToMissedTerms();
    void leavingByTheExitButton();

private:
    // Terms 1 to 12, `missed` marked 2; the last quiz counted two wrong answers and review
    // starts at the first of them.
    void openTwelve(const QList<int> &missed);
    void enterFromTheMenu();

    // Declared before m_fixture and so destroyed after it: the window uses the dialogs, clock,
    // database and session for as long as it lives.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    ScriptedClock m_clock;
    TermDatabase m_database;
    Session m_session;
    std::unique_ptr<ReviewWindowFixture> m_fixture;
    // Both pointers lead into *m_fixture and own nothing. They are valid from init() until
    // cleanup() resets the fixture.
    ReviewWindow *m_window = nullptr;
    ReviewPresenter *m_review = nullptr;
};

void tst_MissedTermsReview::initTestCase()
{
    // Sends standard paths to Qt's test locations, so that a run does not touch the user's own
    // settings. It must come before the first window is built.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MissedTermsReview::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    // Database and session are reset before the fixture is built, so nothing carries over from the
    // test before.
    m_database = TermDatabase();
    startNewRun(m_session);
    m_fixture = std::make_unique<ReviewWindowFixture>(m_database, m_session, *m_dialogs, m_clock);
    m_window = &m_fixture->window;
    m_review = &m_fixture->review;
    m_window->startUp();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_MissedTermsReview::cleanup()
{
    // The order matters: the script is checked first, and the check for open windows comes after
    // the fixture is gone, or this test's own window could still be counted.
    verifyScriptPlayed(*m_dialogs);
    m_window->close();
    m_fixture.reset();
    verifyNoWindowLeftOpen();
}

void tst_MissedTermsReview::openTwelve(const QList<int> &missed)
{
    m_database.clearTables();
    for (int i = 1; i <= 12; ++i) {
        TermRecord term;
        term.Term = u"Term %1"_s.arg(i);
        term.Class = i % 2 ? u"Odd"_s : u"Even"_s;
        term.Fact1 = u"Fact of term %1"_s.arg(i);
        term.LineCount = 2;
        // Mark 2 stands for a missed term, 1 for the others. With {4, 9} just those two terms
        // carry a 2.
        term.QuizMark = missed.contains(i) ? 2 : 1;
        m_database.appendTerm(term);
    }
    m_fixture->events.setLoaded(true);
    m_review->BuildClassLists();
    m_review->setLastQuizWrongCount(2);
    // first() must not be called on an empty list, so that case falls back to term 1.
    m_review->setFirstMissedTerm(missed.isEmpty() ? 1 : missed.first());
    m_review->DrillTerms();
}

// Needs openTwelve first. The item's state is checked before the trigger because triggering a
// disabled action does nothing.
void tst_MissedTermsReview::enterFromTheMenu()
{
    QVERIFY(control<QAction>(*m_window, "mnu_TermsMissed")->isEnabled());
    QVERIFY(!control<QAction>(*m_window, "mnu_TermsMissed")->isChecked());
    control<QAction>(*m_window, "mnu_TermsMissed")->trigger();
    QVERIFY(m_review->missedTermsReview());
}

void tst_MissedTermsReview::enteringFromTheMenu()
{
    openTwelve({4, 9});
    // Moves off the starting term, so that entry has to bring review from an ordinary term to 4,
    // the first missed one.
    m_review->stepNext();
    enterFromTheMenu();
    QCOMPARE(m_session.CurrentTerm, 4);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"4.  Term 4"_s);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->value(), 4);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->pageStep(), 50);
    QVERIFY(!control<QPushButton>(*m_window, "Command3")->isHidden());
    QVERIFY(!control<QComboBox>(*m_window, "Combo1")->isEnabled());
    QVERIFY(!control<QLabel>(*m_window, "Label22")->isEnabled());
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), u"Drill Mode (Missed Terms)--"_s);
}

void tst_MissedTermsReview::movesGoToMissedTerms_data()
{
    QTest::addColumn<QList<int>>("missed");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QList<int>>("terms");

    // Moves: N Next, B Back, > and < the Right and Left arrow keys, + and - the scroll bar's
    // arrows, P its trough (a page of 50), d a drag of the thumb to 7 and its release. Where
    // each move leads is tst_reviewpresenter's; here every way a move comes in.
    const QList<int> example = {4, 9};
    // From 4, Next leads to 9, Next again wraps round to 4, and Back wraps the other way to 9.
    QTest::addRow("buttons") << example << u"NNB"_s << QList<int>{9, 4, 9};
    QTest::addRow("arrow keys") << example << u">><"_s << QList<int>{9, 4, 9};
    QTest::addRow("scroll bar arrows") << example << u"+-"_s << QList<int>{9, 4};
    // A page of 50 from term 4 overshoots the twelve terms; review ends on 9, the last missed one.
    QTest::addRow("page right turns back at the end") << example << u"P"_s << QList<int>{9};
    QTest::addRow("drag and release") << example << u"d"_s << QList<int>{9};
}

void tst_MissedTermsReview::movesGoToMissedTerms()
{
    QFETCH(QList<int>, missed);
    QFETCH(QString, moves);
    QFETCH(QList<int>, terms);

    openTwelve(missed);
    enterFromTheMenu();
    QScrollBar *scrollBar = control<QScrollBar>(*m_window, "HScroll1");
    QList<int> visited;
    for (QChar move : moves) {
        switch (move.unicode()) {
        case u'N':
            control<QPushButton>(*m_window, "Command2")->click();
            break;
        case u'B':
            control<QPushButton>(*m_window, "Command1")->click();
            break;
        case u'>':
            QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_Right);
            break;
        case u'<':
            QTest::keyClick(control<QPlainTextEdit>(*m_window, "Text2"), Qt::Key_Left);
            break;
        case u'+':
            // triggerAction goes the way of a user's click on the bar, which setValue would
            // bypass.
            scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case u'-':
            scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case u'P':
            scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case u'p':
            scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case u'd': {
            const int before = m_session.CurrentTerm;
            scrollBar->setSliderDown(true);
            scrollBar->setSliderPosition(7);
            // Dragging moves nothing until the thumb is let go.
            QCOMPARE(m_session.CurrentTerm, before);
            // The thumb is let go at 7, which was not missed, so review goes on in the direction
            // of the drag and stops at 9.
            scrollBar->setSliderDown(false);
            break;
        }
        }
        visited.append(m_session.CurrentTerm);
        // After every move the scroll bar and caption must agree with the session, including where
        // the bar itself first pointed at a term that was not missed.
        QCOMPARE(scrollBar->value(), m_session.CurrentTerm);
        // One arg() fills both places marked %1, giving "9.  Term 9" for term 9.
        QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"%1.  Term %1"_s.arg(m_session.CurrentTerm));
    }
    QCOMPARE(visited, terms);
}

// Steps to 9 before leaving, to show that the exit button keeps the current term. The next step
// then has to reach 10; going to 4 would mean that review still kept to the missed terms.
void tst_MissedTermsReview::leavingByTheExitButton()
{
    openTwelve({4, 9});
    enterFromTheMenu();
    m_review->stepNext();
    control<QPushButton>(*m_window, "Command3")->click();
    QVERIFY(!m_review->missedTermsReview());
    QCOMPARE(m_session.CurrentTerm, 9);
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(), u"9.  Term 9"_s);
    QCOMPARE(control<QScrollBar>(*m_window, "HScroll1")->pageStep(), 50);
    QVERIFY(control<QPushButton>(*m_window, "Command3")->isHidden());
    QVERIFY(control<QComboBox>(*m_window, "Combo1")->isEnabled());
    QCOMPARE(control<QLabel>(*m_window, "Label14")->text(), u"Drill Mode (All Classes)--"_s);
    m_review->stepNext();
    QCOMPARE(m_session.CurrentTerm, 10);
}

// Creates the full application object that widgets need.
QTEST_MAIN(tst_MissedTermsReview)
#include "tst_missedtermsreview.moc"
