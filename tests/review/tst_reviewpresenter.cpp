/*
 * Drives ReviewPresenter through a fake screen and checks what it leaves behind: the session's
 * current term, the scroll bar, the captions, the mode label and the enabled commands. init()
 * builds every object anew; a test then loads either the seven biology terms or twelve numbered
 * ones and acts by calling the presenter, by moving the fake scroll bar or by announcing a
 * database event. The database, the events, the session and the class lists are shared with the
 * presenter, so a test can change them directly and watch how it reacts. The expected terms follow
 * from the class each term has and from which terms carry quiz mark 2.
 */
#include "biologyterms.h"
#include "fakereviewscreen.h"

#include "core/database/databaseevents.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/review/classlistmodel.h"
#include "core/review/reviewpresenter.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The caption the review shows for term `term` of `database`.
QString captionOf(const TermDatabase &database, int term)
{
    // Two spaces follow the full stop, as in "1.  Osmosis" for term 1. The table is indexed by the
    // term number itself, so Session::CurrentTerm can be passed unchanged.
    return QString::number(term) + u".  "_s + database.TermTable[term].Term;
}

// Biology's classes in the class lists: 2 "Biology" (1, 4, 6), 3 "Cell parts" (2, 3, 7),
// 4 "cell parts" (5).
int classPosition(const QString &entry)
{
    // The search minds case: "Cell parts" gives 3 and "cell parts" gives 4. A text in none of the
    // rows gives -1, so a misspelt entry would reach the presenter as position -1.
    const QStringList rows = {u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s, u"Biology"_s,
                              u"Cell parts"_s, u"cell parts"_s};
    return int(rows.indexOf(entry));
}

} // namespace

// Qt Test calls init() before each test function and, where there is a _data partner, before each
// of its rows, so no row sees the terms or filters of the one before.
class tst_ReviewPresenter : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void drillShowsTheFirstTerm();
    void steps_data();
    void steps();
    void choosingAClass_data();
    void choosingAClass();
    void scrollBarWithoutAFilter();
    void scrollBarReturnsUnderAFilter();
    void draggingTheThumb_data();
    void draggingTheThumb();
    void repeatedStepsStayInTheClass();
    void combination_data();
    void combination();
    void combinationOfTwoStepsThroughBoth();

    void enteringTheMissedTermsReview();
    void movesGoToMissedTerms_data();
    void movesGoToMissedTerms();
    void leavingTheMissedTermsReview_data();
    void leavingTheMissedTermsReview();
    void repeatedStepsStayOnMissedTerms();

    void returnFromQuiz_data();
    void returnFromQuiz();
    void returnFromTestFile();
    void searchStartsFromEveryTerm();

    void replacedDatabaseStartsOver();
    void newDatabaseKeepsTheCaptionUntilEdited();
    void editedTermsAreDrilled();
    void closedDatabaseShowsNothing();
    void savedDatabaseShowsItsCaption();
    void backInReviewRedrawsAMovedFilter_data();
    void backInReviewRedrawsAMovedFilter();

private:
    // The biology terms, loaded and drilled.
    void openBiology();
    // Terms 1 to 12, `missed` marked missed by the last quiz of two wrong answers; the review
    // starts at the first of them.
    void openTwelve(const QList<int> &missed);
    void chooseClass(const QString &entry);

    // Members are destroyed in the reverse of this order: the screen first, then the presenter it
    // was built on, then the lists, session and events the presenter was given, and the database
    // last. Keep to that when adding one.
    TermDatabase m_database;
    std::unique_ptr<DatabaseEvents> m_events;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ClassListModel> m_classLists;
    std::unique_ptr<ReviewPresenter> m_review;
    std::unique_ptr<FakeReviewScreen> m_screen;
};

void tst_ReviewPresenter::init()
{
    // The old screen and presenter go before the objects they were built on. Without this,
    // replacing m_events below would destroy the old events while the old presenter still existed.
    // startUp() comes at the very end, when the new screen is attached.
    m_screen.reset();
    m_review.reset();
    // Assigned in place rather than replaced, so the events and the presenter made below work on
    // this one member, and a test can edit it directly.
    m_database = TermDatabase();
    m_events = std::make_unique<DatabaseEvents>(m_database);
    m_session = std::make_unique<Session>();
    m_classLists = std::make_unique<ClassListModel>();
    m_review = std::make_unique<ReviewPresenter>(m_database, *m_events, *m_session, *m_classLists);
    m_screen = std::make_unique<FakeReviewScreen>(*m_review);
    m_review->startUp();
}

// The table is filled first, because the class lists and the subcategory menu are built from the
// terms in it. DrillTerms() comes last and shows term 1 under all classes.
void tst_ReviewPresenter::openBiology()
{
    fillBiology(m_database);
    m_events->setLoaded(true);
    m_review->BuildClassLists();
    m_review->BuildSubcategoryMenu();
    m_review->DrillTerms();
}

// A missed term gets mark 2, any other mark 1, and the class tells odd from even numbers. The
// wrong count is 2 even for an empty list: that gives the state in which the missed-terms review
// can be entered although no term is marked, with 1 as the first missed term.
void tst_ReviewPresenter::openTwelve(const QList<int> &missed)
{
    for (int i = 1; i <= 12; ++i) {
        TermRecord term = TermFixtures::record(u"Term %1"_s.arg(i), i % 2 ? u"Odd"_s : u"Even"_s,
                                               {u"Fact of term %1"_s.arg(i)});
        term.QuizMark = missed.contains(i) ? 2 : 1;
        m_database.appendTerm(term);
    }
    m_events->setLoaded(true);
    m_review->BuildClassLists();
    m_review->setLastQuizWrongCount(2);
    m_review->setFirstMissedTerm(missed.isEmpty() ? 1 : missed.first());
    m_review->DrillTerms();
}

void tst_ReviewPresenter::chooseClass(const QString &entry)
{
    m_review->classFilterChosen(classPosition(entry));
}

void tst_ReviewPresenter::drillShowsTheFirstTerm()
{
    // A term other than 1, so that the check below shows the drill going back to the first term.
    m_session->CurrentTerm = 4;
    openBiology();

    QCOMPARE(m_session->CurrentTerm, 1);
    QCOMPARE(m_screen->caption, u"1.  Osmosis"_s);
    QCOMPARE(m_screen->definition,
             u" - class:  Biology\n - Water moves across a membrane\n - Function:   Balances cells\n"_s);
    QVERIFY(m_screen->reviewControlsShown);
    // The scroll bar runs in term numbers, so its maximum is the number of terms.
    QCOMPARE(m_screen->scrollMaximum, 7);
    QCOMPARE(m_screen->scrollValue, 1);
    QCOMPARE(m_screen->modeLabel, u"Drill Mode (All Classes)--"_s);
    QCOMPARE(m_screen->subcategoryItems, (QStringList{u"Function"_s, u"Origin"_s, u"Usage"_s}));
    QCOMPARE(m_screen->commands.state(), ProgramState::Review);
}

// `start` is the term the scroll bar is put on first. 0 leaves the term that choosing the class
// gave, since a move of the bar would be undone under a class filter. Back through "Cell parts"
// (2, 3, 7) begins at 2, so its first step wraps to 7, and 3, 2 and 7 follow.
void tst_ReviewPresenter::steps_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QList<int>>("visited");

    const QString all = u"[ All Classes ]"_s;
    QTest::addRow("Next") << all << 3 << true << QList<int>{4, 5};
    QTest::addRow("Next on the last term shows term 1") << all << 7 << true << QList<int>{1};
    QTest::addRow("Back") << all << 3 << false << QList<int>{2, 1};
    QTest::addRow("Back on term 1 shows the last term") << all << 1 << false << QList<int>{7};
    // Choosing the class moves from term 1 to its first term.
    QTest::addRow("Next through the class, wrapping") << u"Biology"_s << 0 << true << QList<int>{4, 6, 1, 4};
    QTest::addRow("Back through the class, wrapping") << u"Cell parts"_s << 0 << false << QList<int>{7, 3, 2, 7};
    // Choosing the class goes from term 1 to 5; each step then finds no other term of the class
    // and ends on 5 again.
    QTest::addRow("a class of one term stays on it") << u"cell parts"_s << 0 << true << QList<int>{5, 5};
}

void tst_ReviewPresenter::steps()
{
    QFETCH(QString, entry);
    QFETCH(int, start);
    QFETCH(bool, next);
    QFETCH(QList<int>, visited);

    openBiology();
    chooseClass(entry);
    if (start > 0) {
        m_screen->userMovesScrollBar(start);
        QCOMPARE(m_session->CurrentTerm, start);
    }
    QList<int> actual;
    for (int i = 0; i < visited.size(); ++i) {
        // The bar and the caption are compared after each step, so a step that changes only the
        // session's term fails at once; the whole route is compared after the loop.
        next ? m_review->stepNext() : m_review->stepBack();
        actual << m_session->CurrentTerm;
        QCOMPARE(m_screen->scrollValue, m_session->CurrentTerm);
        QCOMPARE(m_screen->caption, captionOf(m_database, m_session->CurrentTerm));
    }
    QCOMPARE(actual, visited);
}

// The current term is kept if it has the chosen class, otherwise the search goes forward. From 4,
// "Cell parts" (2, 3, 7) therefore gives 7 and not the nearer 3. From 3 it takes "cell parts" to
// reach 5, as term 3 has the class with the capital.
void tst_ReviewPresenter::choosingAClass_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("modeLabel");

    QTest::addRow("a class the term has keeps the term") << 2 << u"Cell parts"_s << 2
                                                         << u"Drill Mode (Class:  Cell parts)--"_s;
    QTest::addRow("another class moves to its next term") << 4 << u"Cell parts"_s << 7
                                                          << u"Drill Mode (Class:  Cell parts)--"_s;
    QTest::addRow("wrapping to the first of the class") << 5 << u"Biology"_s << 6 << u"Drill Mode (Class:  Biology)--"_s;
    QTest::addRow("case tells the classes apart") << 3 << u"cell parts"_s << 5
                                                  << u"Drill Mode (Class:  cell parts)--"_s;
    QTest::addRow("all classes keeps the term") << 5 << u"[ All Classes ]"_s << 5 << u"Drill Mode (All Classes)--"_s;
}

void tst_ReviewPresenter::choosingAClass()
{
    QFETCH(int, start);
    QFETCH(QString, entry);
    QFETCH(int, expected);
    QFETCH(QString, modeLabel);

    openBiology();
    // The start is set while all classes are shown. Once a class is chosen the bar would be sent
    // back to the current term.
    m_screen->userMovesScrollBar(start);
    chooseClass(entry);

    QCOMPARE(m_session->CurrentTerm, expected);
    QCOMPARE(m_screen->scrollValue, expected);
    QCOMPARE(m_screen->modeLabel, modeLabel);
    QCOMPARE(m_screen->caption, captionOf(m_database, expected));
}

void tst_ReviewPresenter::scrollBarWithoutAFilter()
{
    openBiology();
    m_review->showChoiceChosen(ShowChoice::Definition);
    QCOMPARE(m_screen->caption, QString());

    // A page is 5 terms here, so one page right from term 1 gives 1 + 5 = 6.
    m_screen->userPagesScrollBar(true);

    QCOMPARE(m_session->CurrentTerm, 6);
    QCOMPARE(m_screen->definition, u" - class:  Biology\n - Speeds reactions\n"_s);
    // The caption stays empty while only the definition is shown.
    QCOMPARE(m_screen->caption, QString());
    m_screen->userMovesScrollBar(5);
    QCOMPARE(m_session->CurrentTerm, 5);
}

void tst_ReviewPresenter::scrollBarReturnsUnderAFilter()
{
    openBiology();
    chooseClass(u"Cell parts"_s);
    QCOMPARE(m_session->CurrentTerm, 2);

    // Terms 7 and 3 both have the chosen class, so it is not the class of the target that sends
    // the bar back: under a filter the bar does not move the term at all.
    for (int value : {7, 3}) {
        m_screen->userMovesScrollBar(value);
        QCOMPARE(m_session->CurrentTerm, 2);
        // The fake bar had already gone to `value`, so 2 means that the presenter wrote the old
        // position back.
        QCOMPARE(m_screen->scrollValue, 2);
        QCOMPARE(m_screen->caption, u"2.  Mitochondrion"_s);
    }
}

// An empty caption stands for a drag that draws nothing; the test then expects the definition box
// to keep its text as well.
void tst_ReviewPresenter::draggingTheThumb_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("captionWhileDragging");
    QTest::addColumn<int>("termAfterRelease");

    QTest::addRow("all classes: the term follows the thumb") << u"[ All Classes ]"_s << u"5.  Ribosome"_s << 5;
    QTest::addRow("under a class filter nothing moves") << u"Biology"_s << QString() << 1;
}

void tst_ReviewPresenter::draggingTheThumb()
{
    QFETCH(QString, entry);
    QFETCH(QString, captionWhileDragging);
    QFETCH(int, termAfterRelease);

    openBiology();
    chooseClass(entry);
    // In this view the caption is empty at rest, so a caption seen during the drag can only come
    // from the drag.
    m_review->showChoiceChosen(ShowChoice::Definition);
    const QString boxBefore = m_screen->definition;

    m_review->scrollBarDragged(5);
    QCOMPARE(m_screen->caption, captionWhileDragging);
    QCOMPARE(m_screen->definition,
             captionWhileDragging.isEmpty() ? boxBefore : u" - class:  cell parts\n - Builds proteins\n"_s);

    // The release arrives as an ordinary move of the bar. Under all classes it makes 5 the current
    // term; under "Biology" the bar returns to 1.
    m_screen->userMovesScrollBar(5);
    QCOMPARE(m_session->CurrentTerm, termAfterRelease);
    QCOMPARE(m_screen->scrollValue, termAfterRelease);
    // Released, the caption is emptied again for the "Definition" view.
    QCOMPARE(m_screen->caption, QString());
}

// Starting from term 1, six steps go twice round the class 1, 4, 6. The term and the bar are
// compared after each step, the caption after the last one.
void tst_ReviewPresenter::repeatedStepsStayInTheClass()
{
    openBiology();
    chooseClass(u"Biology"_s);
    QList<int> visited;
    for (int i = 0; i < 6; ++i) {
        m_review->repeatStep(ReviewPresenter::Direction::Next);
        visited << m_session->CurrentTerm;
        QCOMPARE(m_screen->scrollValue, m_session->CurrentTerm);
    }
    QCOMPARE(visited, (QList<int>{4, 6, 1, 4, 6, 1}));
    QCOMPARE(m_screen->caption, captionOf(m_database, 1));
}

// `filter` is the expected position in the class list: 0 for all classes, 1 for the combination, 3
// for "Cell parts". A single class becomes that class's own position, so the mode label can name
// it. "Biology" with "cell parts" covers terms 1, 4, 5 and 6: from 5 the term stays, from 2 it
// goes on to 4.
void tst_ReviewPresenter::combination_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("modeLabel");
    QTest::addColumn<int>("expected");

    QTest::addRow("OK with no class: all classes") << 4 << QStringList() << true << 0
                                                   << u"Drill Mode (All Classes)--"_s << 4;
    QTest::addRow("OK with one class: that class, not the combination")
        << 4 << QStringList{u"Cell parts"_s} << true << 3 << u"Drill Mode (Class:  Cell parts)--"_s << 7;
    QTest::addRow("OK with one class the term has: the term stays")
        << 3 << QStringList{u"Cell parts"_s} << true << 3 << u"Drill Mode (Class:  Cell parts)--"_s << 3;
    QTest::addRow("OK with two classes: the current term is tested first")
        << 5 << QStringList{u"Biology"_s, u"cell parts"_s} << true << 1
        << u"Drill Mode (Combination of Classes)--"_s << 5;
    QTest::addRow("OK with two classes the term lacks: on to the next of them")
        << 2 << QStringList{u"Biology"_s, u"cell parts"_s} << true << 1
        << u"Drill Mode (Combination of Classes)--"_s << 4;
    // The two classes are handed over on Cancel too, and this row expects them to be ignored.
    QTest::addRow("Cancel: all classes") << 2 << QStringList{u"Biology"_s, u"cell parts"_s} << false << 0
                                         << u"Drill Mode (All Classes)--"_s << 2;
}

void tst_ReviewPresenter::combination()
{
    QFETCH(int, start);
    QFETCH(QStringList, classes);
    QFETCH(bool, ok);
    QFETCH(int, filter);
    QFETCH(QString, modeLabel);
    QFETCH(int, expected);

    openBiology();
    m_screen->userMovesScrollBar(start);
    int opened = 0;
    // Plays the part of the combination dialog. It runs within classFilterChosen(), counts its
    // calls and gives the answer to the class lists. It refers to locals of this test, so it must
    // not be called once the test has returned; the next init() replaces the screen that holds it.
    m_screen->onClassCombination = [&] {
        ++opened;
        QList<ClassEntry> combination;
        for (const ClassEntry &entry : m_classLists->classes()) {
            // Compared with case, so "cell parts" does not bring in "Cell parts".
            if (classes.contains(entry.Class))
                combination.append(entry);
        }
        m_classLists->applyCombination(ok, combination, ClassListModel::ChosenFrom::ClassFilter);
    };

    // The list shows the user's choice itself.
    m_screen->classFilterPosition = ClassListModel::CombinationPosition;
    // By now the list stands on the combination row, 1. In the rows that expect 0 or 3 the
    // presenter has to move it, or the list would show a combination that is not in force.
    m_review->classFilterChosen(ClassListModel::CombinationPosition);

    QCOMPARE(opened, 1);
    QCOMPARE(m_classLists->filterPosition(), filter);
    QCOMPARE(m_screen->classFilterPosition, filter);
    QCOMPARE(m_screen->modeLabel, modeLabel);
    QCOMPARE(m_session->CurrentTerm, expected);
    QCOMPARE(m_screen->scrollValue, expected);
    QCOMPARE(m_screen->caption, captionOf(m_database, expected));
}

void tst_ReviewPresenter::combinationOfTwoStepsThroughBoth()
{
    openBiology();
    m_screen->onClassCombination = [&] {
        const QList<ClassEntry> classes = m_classLists->classes();
        // classes() leaves out the two fixed rows of the list, so index 0 is "Biology" and index 2
        // is "cell parts".
        m_classLists->applyCombination(true, {classes[0], classes[2]}, ClassListModel::ChosenFrom::ClassFilter);
    };
    m_review->classFilterChosen(ClassListModel::CombinationPosition);
    QCOMPARE(m_session->CurrentTerm, 1);

    QList<int> visited;
    for (int i = 0; i < 5; ++i) {
        m_review->stepNext();
        visited << m_session->CurrentTerm;
    }
    // The steps follow the term numbers and not one class after the other, so 5 comes between 4
    // and 6. After 6 they wrap to 1, and the step back from the last 4 gives 1 again.
    QCOMPARE(visited, (QList<int>{4, 5, 6, 1, 4}));
    m_review->stepBack();
    QCOMPARE(m_session->CurrentTerm, 1);
}

void tst_ReviewPresenter::enteringTheMissedTermsReview()
{
    openTwelve({4, 9});
    QVERIFY(m_screen->commands.isEnabled(Command::MissedTerms));
    // Goes to term 2, which is not missed, so that entering has to jump to term 4.
    m_review->stepNext();

    m_review->missedTermsItemChosen();

    QVERIFY(m_review->missedTermsReview());
    QVERIFY(m_screen->missedTermsMark);
    QCOMPARE(m_session->CurrentTerm, 4);
    QCOMPARE(m_screen->caption, u"4.  Term 4"_s);
    QCOMPARE(m_screen->scrollValue, 4);
    // A page of 50 is larger than the twelve terms, so paging overshoots in either direction and
    // the search for a missed term decides where it ends.
    QCOMPARE(m_screen->scrollPageStep, 50);
    QVERIFY(m_screen->missedTermsControls);
    QCOMPARE(m_screen->modeLabel, u"Drill Mode (Missed Terms)--"_s);
}

void tst_ReviewPresenter::movesGoToMissedTerms_data()
{
    QTest::addColumn<QList<int>>("missed");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QList<int>>("terms");

    // Moves: N Next, B Back, + and - the scroll bar's arrows, P and p its trough (a page of
    // 50), d a drag of the thumb to 7 and its release.
    const QList<int> example = {4, 9};
    // The example starts on 4. An arrow or a drag asks for a term that need not be missed, and the
    // search goes on in the direction of the move: the right arrow asks for 5 and gets 9, "N-"
    // asks for 8 and gets 4, the drag asks for 7 and gets 9. If nothing missed lies that way it
    // turns round: the left arrow on 4 asks for 3 and comes back to 4.
    QTest::addRow("next, next") << example << u"NN"_s << QList<int>{9, 4};
    QTest::addRow("back from the first wraps") << example << u"B"_s << QList<int>{9};
    QTest::addRow("scroll bar right arrow") << example << u"+"_s << QList<int>{9};
    QTest::addRow("scroll bar left arrow on the first stays") << example << u"-"_s << QList<int>{4};
    QTest::addRow("scroll bar left arrow from the second") << example << u"N-"_s << QList<int>{9, 4};
    // From 4 a page right runs past 9 too, so the search turns back and meets 9; from 9 a page
    // left ends before 4 and turns forward to it.
    QTest::addRow("page right turns back at the end") << example << u"P"_s << QList<int>{9};
    QTest::addRow("page left turns forward at the start") << example << u"Np"_s << QList<int>{9, 4};
    QTest::addRow("drag and release") << example << u"d"_s << QList<int>{9};
    QTest::addRow("one missed term") << QList<int>{6} << u"NB+-"_s << QList<int>{6, 6, 6, 6};
    // After a test file cleared the marks the item may still be offered: nothing moves.
    QTest::addRow("no missed term") << QList<int>{} << u"NB+P"_s << QList<int>{1, 1, 1, 1};
}

void tst_ReviewPresenter::movesGoToMissedTerms()
{
    QFETCH(QList<int>, missed);
    QFETCH(QString, moves);
    QFETCH(QList<int>, terms);

    openTwelve(missed);
    m_review->missedTermsItemChosen();
    QList<int> visited;
    // One letter is one action of the user and gives one entry of `visited`, so `moves` and
    // `terms` need the same length.
    for (QChar move : moves) {
        switch (move.unicode()) {
        case u'N':
            m_review->stepNext();
            break;
        case u'B':
            m_review->stepBack();
            break;
        case u'+':
            // The bar goes to the neighbouring value first, and the presenter then has to put it
            // on the missed term it found. The comparisons after the switch show that bar, term
            // and caption agree again.
            m_screen->userMovesScrollBar(m_screen->scrollValue + 1);
            break;
        case u'-':
            m_screen->userMovesScrollBar(m_screen->scrollValue - 1);
            break;
        case u'P':
            m_screen->userPagesScrollBar(true);
            break;
        case u'p':
            m_screen->userPagesScrollBar(false);
            break;
        case u'd': {
            const int before = m_session->CurrentTerm;
            m_review->scrollBarDragged(7);
            // Dragging moves nothing until the thumb is let go.
            QCOMPARE(m_session->CurrentTerm, before);
            m_screen->userMovesScrollBar(7);
            break;
        }
        }
        visited.append(m_session->CurrentTerm);
        QCOMPARE(m_screen->scrollValue, m_session->CurrentTerm);
        QCOMPARE(m_screen->caption, u"%1.  Term %1"_s.arg(m_session->CurrentTerm));
    }
    QCOMPARE(visited, terms);
}

// Each way leaves from term 9. The plain step that follows gives 2 or 10, neither of them missed,
// which shows that steps no longer look for missed terms.
void tst_ReviewPresenter::leavingTheMissedTermsReview_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("nextTerm");

    // The menu item goes back to term 1; the exit button keeps the term and the page step.
    QTest::addRow("the menu item") << u"menu"_s << 1 << 5 << 2;
    QTest::addRow("the exit button") << u"exit"_s << 9 << 50 << 10;
    QTest::addRow("Drill Terms") << u"drill"_s << 1 << 5 << 2;
}

void tst_ReviewPresenter::leavingTheMissedTermsReview()
{
    QFETCH(QString, way);
    QFETCH(int, term);
    QFETCH(int, pageStep);
    QFETCH(int, nextTerm);

    openTwelve({4, 9});
    m_review->missedTermsItemChosen();
    m_review->stepNext();

    if (way == u"menu"_s)
        m_review->missedTermsItemChosen();
    else if (way == u"exit"_s)
        m_review->exitMissedTermsReview();
    else
        m_review->DrillTerms();

    QVERIFY(!m_review->missedTermsReview());
    QVERIFY(!m_screen->missedTermsMark);
    QVERIFY(!m_screen->missedTermsControls);
    QCOMPARE(m_session->CurrentTerm, term);
    QCOMPARE(m_screen->caption, u"%1.  Term %1"_s.arg(term));
    QCOMPARE(m_screen->scrollPageStep, pageStep);
    QCOMPARE(m_screen->modeLabel, u"Drill Mode (All Classes)--"_s);
    // The marks stay, so the review can be entered again.
    QVERIFY(m_screen->commands.isEnabled(Command::MissedTerms));
    // Plain steps again.
    m_review->stepNext();
    QCOMPARE(m_session->CurrentTerm, nextTerm);
    // Entering again starts on the first missed term, wherever the plain step had led.
    m_review->missedTermsItemChosen();
    QCOMPARE(m_session->CurrentTerm, 4);
}

// With 4 and 9 as the only missed terms, repeated steps from 4 swing between the two.
void tst_ReviewPresenter::repeatedStepsStayOnMissedTerms()
{
    openTwelve({4, 9});
    m_review->missedTermsItemChosen();
    QList<int> shown;
    for (int i = 0; i < 4; ++i) {
        m_review->repeatStep(ReviewPresenter::Direction::Next);
        shown << m_session->CurrentTerm;
        QCOMPARE(m_screen->caption, u"%1.  Term %1"_s.arg(m_session->CurrentTerm));
    }
    QCOMPARE(shown, (QList<int>{9, 4, 9, 4}));
}

void tst_ReviewPresenter::returnFromQuiz_data()
{
    QTest::addColumn<int>("wrongCount");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("modeLabel");

    QTest::addRow("after a miss: the missed terms from the first") << 2 << 4 << u"Drill Mode (Missed Terms)--"_s;
    QTest::addRow("without a miss: every term from term 1") << 0 << 1 << u"Drill Mode (All Terms)--"_s;
}

void tst_ReviewPresenter::returnFromQuiz()
{
    QFETCH(int, wrongCount);
    QFETCH(int, term);
    QFETCH(QString, modeLabel);

    openTwelve(wrongCount > 0 ? QList<int>{4, 9} : QList<int>{});
    m_review->showChoiceChosen(ShowChoice::Term);
    // openTwelve() leaves a wrong count of 2, so the command is on offer. It is withdrawn here
    // before the quiz, and its state after the return is then the work of returnFromQuiz().
    m_review->withdrawMissedTermsReview();
    m_session->setQuizMode(QuizMode::FillIn);
    m_review->setQuizMenuState();
    QVERIFY(!m_screen->commands.isEnabled(Command::MissedTerms));
    m_review->HideQuizControls();
    // The quiz ends on the first missed term.
    m_session->CurrentTerm = wrongCount > 0 ? 4 : 7;

    // The wrong count decides the rest. With 2 the missed-terms review opens on term 4 with a page
    // of 50; with 0 the term goes from 7 to 1 and the page is 5. In both cases the mode returns to
    // review and the "Show" choice made above returns to both.
    m_review->returnFromQuiz(wrongCount);

    const bool missed = wrongCount > 0;
    QCOMPARE(m_session->quizMode(), QuizMode::Review);
    QCOMPARE(m_review->missedTermsReview(), missed);
    QCOMPARE(m_screen->missedTermsControls, missed);
    QCOMPARE(m_screen->commands.state(), ProgramState::Review);
    QCOMPARE(m_screen->commands.isEnabled(Command::MissedTerms), missed);
    QCOMPARE(m_screen->scrollPageStep, missed ? 50 : 5);
    QCOMPARE(m_session->CurrentTerm, term);
    QCOMPARE(m_review->FirstMissedTerm(), term);
    QCOMPARE(m_screen->scrollValue, term);
    QCOMPARE(m_screen->showChoice, ShowChoice::Both);
    QCOMPARE(m_screen->caption, u"%1.  Term %1"_s.arg(term));
    QVERIFY(m_screen->reviewControlsShown);
    QCOMPARE(m_screen->modeLabel, modeLabel);
}

void tst_ReviewPresenter::returnFromTestFile()
{
    openTwelve({4, 9});
    m_review->missedTermsItemChosen();
    m_session->setQuizMode(QuizMode::TestFile);
    m_review->setTestFileMenuState();
    QCOMPARE(m_screen->commands.state(), ProgramState::TestFile);
    // Here the mode is set back before the call, whereas returnFromQuiz() is called in quiz mode
    // and sets it back itself.
    m_session->setQuizMode(QuizMode::Review);

    // The test file is made from within the missed-terms review, so the return has to end it: the
    // first missed term goes from 4 to 1 and the page from 50 to 5.
    m_review->returnFromTestFile();

    // A test answers no question: no missed terms to review.
    QVERIFY(!m_review->missedTermsReview());
    QCOMPARE(m_review->lastQuizWrongCount(), 0);
    QVERIFY(!m_screen->commands.isEnabled(Command::MissedTerms));
    QVERIFY(!m_screen->commands.isEnabled(Command::EndQuiz));
    QVERIFY(m_screen->commands.isEnabled(Command::TestFile));
    QCOMPARE(m_review->FirstMissedTerm(), 1);
    QCOMPARE(m_screen->scrollPageStep, 5);
    QVERIFY(!m_screen->missedTermsControls);
    QCOMPARE(m_screen->modeLabel, u"Drill Mode (All Terms)--"_s);
    QCOMPARE(m_screen->caption, u"%1.  Term %1"_s.arg(m_session->CurrentTerm));
}

void tst_ReviewPresenter::searchStartsFromEveryTerm()
{
    openBiology();
    chooseClass(u"Cell parts"_s);
    m_review->filterItemChosen(SubcategoryFilter::subcategoryItem(0));
    m_review->showChoiceChosen(ShowChoice::Term);
    QVERIFY(m_screen->displayOptions.LabelSubcategories);

    // Lifts the class filter, the subcategory filter and the "Show" choice together, as one left
    // over would hold back part of a found term. The term stays 2 and is drawn again, now without
    // "class:" before its class.
    m_review->clearFiltersForSearch();

    QCOMPARE(m_screen->showChoice, ShowChoice::Both);
    QCOMPARE(m_classLists->filterPosition(), ClassListModel::AllClassesPosition);
    QCOMPARE(m_screen->classFilterPosition, ClassListModel::AllClassesPosition);
    QCOMPARE(m_screen->modeLabel, u"Drill Mode (All Classes)--"_s);
    QCOMPARE(m_screen->subcategoryFilter, SubcategoryFilter());
    QVERIFY(!m_screen->displayOptions.LabelSubcategories);
    // Redrawn with every line, unlabelled.
    QCOMPARE(m_screen->definition, u" - Cell parts\n - Produces energy\n - Has its own DNA\n - Once a bacterium\n"_s);
}

void tst_ReviewPresenter::replacedDatabaseStartsOver()
{
    openTwelve({4, 9});
    m_review->missedTermsItemChosen();
    QVERIFY(m_screen->commands.isEnabled(Command::MissedTerms));

    // What a load does: the biology terms from a file.
    m_database.clearTables();
    fillBiology(m_database);
    m_database.DatabaseFileName = u"BIOLOGY.DTB"_s;
    m_database.DatabaseDescription = u"Cells"_s;
    // The tables were refilled directly. This announcement is what makes the presenter drop the
    // misses of the old terms, rebuild the lists and show the new caption.
    m_events->announceReplaced();

    QVERIFY(!m_review->missedTermsReview());
    QVERIFY(!m_screen->missedTermsMark);
    QCOMPARE(m_review->lastQuizWrongCount(), 0);
    QVERIFY(!m_screen->commands.isEnabled(Command::MissedTerms));
    QCOMPARE(m_session->quizMode(), QuizMode::Review);
    // mid(2) skips the two fixed rows that stand before the classes.
    QCOMPARE(m_classLists->rows().mid(2), (QStringList{u"Biology"_s, u"Cell parts"_s, u"cell parts"_s}));
    QCOMPARE(m_screen->subcategoryItems, (QStringList{u"Function"_s, u"Origin"_s, u"Usage"_s}));
    QCOMPARE(m_screen->subcategoryFilter, SubcategoryFilter());
    QCOMPARE(m_screen->windowCaption, u"Vocabrix:  Cells (BIOLOGY.DTB--7 terms)"_s);
}

void tst_ReviewPresenter::newDatabaseKeepsTheCaptionUntilEdited()
{
    openTwelve({});
    m_review->showDatabaseCaption();
    const QString caption = m_screen->windowCaption;
    m_database.resetToNewDatabase();

    // The new database has no terms yet: the window keeps the old caption, and the class lists
    // shrink to their two fixed rows.
    m_events->announceReplaced();

    QCOMPARE(m_screen->windowCaption, caption);
    QCOMPARE(m_classLists->rows().size(), 2);
    TermFixtures::addTerm(m_database, u"Atom"_s, u"Physics"_s, {u"Small"_s});
    m_events->announceTermsEdited();
    // The caption of an untitled database counts facts, where one with a file counts terms. One
    // term with one fact gives 1.
    QCOMPARE(m_screen->windowCaption, u"Vocabrix:  Untitled -- 1 facts"_s);
}

void tst_ReviewPresenter::editedTermsAreDrilled()
{
    openTwelve({4, 9});
    m_review->missedTermsItemChosen();
    m_screen->userMovesScrollBar(9);
    // The editor renamed a term and added one.
    m_database.TermTable[2].Term = u"Second"_s;
    TermFixtures::addTerm(m_database, u"Term 13"_s, u"Prime"_s, {u"Fact of term 13"_s});
    // The flag is taken off so that the check below shows the announcement setting it again.
    m_events->setLoaded(false);

    m_events->announceTermsEdited();

    QVERIFY(m_database.isLoaded());
    QCOMPARE(m_session->CurrentTerm, 1);
    QVERIFY(!m_review->missedTermsReview());
    QCOMPARE(m_screen->caption, u"1.  Term 1"_s);
    // 13 on the bar and "Prime" in the class lists show that both were made again from the edited
    // table.
    QCOMPARE(m_screen->scrollMaximum, 13);
    QCOMPARE(m_classLists->rows().mid(2), (QStringList{u"Even"_s, u"Odd"_s, u"Prime"_s}));
    // The misses of the last quiz can still be reviewed.
    QVERIFY(m_screen->commands.isEnabled(Command::MissedTerms));
    QCOMPARE(m_screen->windowCaption, u"Vocabrix:  Untitled -- 13 facts"_s);
}

void tst_ReviewPresenter::closedDatabaseShowsNothing()
{
    openBiology();
    m_database.clearTables();

    // The tables are already empty at this point; the announcement takes the loaded flag off and
    // brings the screen to the state without a database.
    m_events->announceClosed();

    QVERIFY(!m_database.isLoaded());
    QVERIFY(!m_review->takesArrowKeys());
    QVERIFY(!m_screen->reviewControlsShown);
    QCOMPARE(m_screen->commands.state(), ProgramState::NoDatabase);
    QVERIFY(m_screen->subcategoryItems.isEmpty());
    QCOMPARE(m_screen->windowCaption, u"Vocabrix:  No Database Loaded"_s);
}

void tst_ReviewPresenter::savedDatabaseShowsItsCaption()
{
    openBiology();
    m_database.DatabaseFileName = u"CELLS.DTB"_s;
    m_database.DatabaseDescription = u"Cells"_s;

    m_events->setSaved(false);
    // The caption from startUp() still stands, as loading and drilling did not touch it. An
    // unsaved state leaves it alone too; only the saved state draws a new one.
    QCOMPARE(m_screen->windowCaption, u"Vocabrix:  no database loaded"_s);
    m_events->setSaved(true);

    QCOMPARE(m_screen->windowCaption, u"Vocabrix:  Cells (CELLS.DTB--7 terms)"_s);
}

void tst_ReviewPresenter::backInReviewRedrawsAMovedFilter_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("moved");

    QTest::addRow("fill-in set-up, filter moved") << int(QuizMode::FillIn) << true;
    QTest::addRow("statement set-up, filter moved") << int(QuizMode::SelectDefinition) << true;
    QTest::addRow("test file, filter moved") << int(QuizMode::TestFile) << true;
    QTest::addRow("fill-in set-up, filter kept") << int(QuizMode::FillIn) << false;
}

void tst_ReviewPresenter::backInReviewRedrawsAMovedFilter()
{
    QFETCH(int, mode);
    QFETCH(bool, moved);

    openBiology();
    m_session->setQuizMode(QuizMode(mode));
    // A combination of one class chosen in the set-up's own list moves the filter too; the
    // term is drawn for the quiz meanwhile.
    if (moved) {
        // classes()[1] is "Cell parts", which term 1 does not have, so the current term moves on
        // to 2 while the quiz mode is still set.
        m_classLists->applyCombination(true, {m_classLists->classes()[1]}, ClassListModel::ChosenFrom::OtherList);
        QCOMPARE(m_session->CurrentTerm, 2);
    }
    // Emptied by hand, so text found afterwards was drawn by the change of mode. With the filter
    // kept nothing is redrawn, and both stay empty.
    m_screen->caption.clear();
    m_screen->definition.clear();

    m_session->setQuizMode(QuizMode::Review);

    QCOMPARE(m_screen->caption, moved ? u"2.  Mitochondrion"_s : QString());
    QCOMPARE(m_screen->definition.isEmpty(), !moved);
}

// Runs without an application object, so no event loop turns: the presenter has to finish its work
// within each call, and the tests compare right after it.
QTEST_APPLESS_MAIN(tst_ReviewPresenter)
#include "tst_reviewpresenter.moc"
