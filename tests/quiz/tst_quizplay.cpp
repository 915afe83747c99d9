/*
 * Plays whole quizzes through the real review window and checks what the user sees. A test opens a
 * term list, queues the random draws, registers a handler for the set-up dialog and then triggers
 * a menu item, which brings up that dialog and starts the quiz. Answers then go in by keys, clicks
 * or typed text, and labels, choices and menu items are read back. The draws are used in the order
 * they were queued, so they must match what the quiz asks for. A handler for the score dialog has
 * to be registered before the step that ends the quiz.
 */
#include "quizwindowfixture.h"

#include "core/quiz/quizmessages.h"
#include "support/controls.h"
#include "support/testends.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <QStandardPaths>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// floor(value * n) is k.
double pick(int k, int n)
{
    // The half puts the value in the middle of its slice, so rounding cannot push it into a
    // neighbour. pick(2, 5) is 0.5, and 0.5 * 5 is 2.5, which floors to 2.
    return (k + 0.5) / n;
}

// Six elements, each in a class of its own; no name occurs in another term's facts.
const QList<QuizWindow::Term> &elements()
{
    // Built once and returned by reference, so it has to be static. The tests rely on the order:
    // Argon is term 1, Boron 2, Carbon 3, Neon 4, Sodium 5 and Zinc 6.
    static const QList<QuizWindow::Term> terms = {
        {u"Argon"_s, u"Gases"_s, {u"Noble gas"_s, u"Fills light bulbs"_s}},
        {u"Boron"_s, u"Metalloids"_s, {u"Element five"_s}},
        {u"Carbon"_s, u"Nonmetals"_s, {u"Basis of life"_s, u"Forms diamond"_s}},
        {u"Neon"_s, u"Noble"_s, {u"Glows red in signs"_s}},
        {u"Sodium"_s, u"Metals"_s, {u"Reacts with water"_s}},
        {u"Zinc"_s, u"Coatings"_s, {u"Galvanises steel"_s}},
    };
    return terms;
}

// BuildQuizOrder leaves the order as the table has it: each entry swaps with itself.
void queueTableOrder(QuizWindow &quiz, int poolSize)
{
    // poolSize is the number of terms in the pool, not the quiz size, because the whole pool is
    // ordered before the quiz is cut to its size. These draws come before those for the first
    // question's choices, so queue them first.
    for (int i = 0; i < poolSize; ++i)
        quiz.random.push(pick(i, poolSize));
}

// One select-term question without same-class answers: the right choice, then the term each
// of the four wrong choices' draws starts at.
void queueChoices(QuizWindow &quiz, int correctChoice, const QList<int> &wrongStarts)
{
    // correctChoice and the starts count from 1, the draws from 0. With Argon asked, choice 3 and
    // starts 2, 3, 4, 5 the captions are Boron, Carbon, Argon, Neon, Sodium: the wrong terms fill
    // the places around the right one in the order drawn. TermCount is read here, so the database
    // must be open already.
    quiz.random.push(pick(correctChoice - 1, 5));
    for (int start : wrongStarts)
        quiz.random.push(pick(start - 1, quiz.database.TermCount));
}

auto noSameClass()
{
    // queueChoices scripts the draws of questions without same-class answers, so a quiz that uses
    // it has to be set up with this box off.
    return [](QuizSetupDialog &dialog) { dialog.Check6->setChecked(false); };
}

auto withCorrection(bool correct)
{
    // The value is captured by copy because the dialog handler runs long after this function has
    // returned.
    return [correct](QuizSetupDialog &dialog) { dialog.Check1->setChecked(correct); };
}

bool anyChoiceChecked(const QuizWindow &quiz)
{
    for (const QRadioButton *choice : quiz.choices()) {
        if (choice->isChecked())
            return true;
    }
    return false;
}

}

// The quizzes in the review window: the set-up dialogs, keys, clicks and labels wired to the
// quiz session, whose flow tst_quizsession covers.
class tst_QuizPlay : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before everything else, while init and cleanup run around each test
    // and around each row of a test with data.
    void initTestCase();
    void init();
    void cleanup();

    void fillInQuizWithCorrection();
    void fillInQuizWithoutCorrection();
    void quizSizeIsClamped_data();
    void quizSizeIsClamped();
    void selectTermQuizByKeyAndDoubleClick();
    void partialDefinitionWithMoreInfo();
    void statementQuizWithExhaustivePool();
    void menusDuringAQuiz_data();
    void menusDuringAQuiz();
    void setUpChangedDuringAQuizChangesNothing();

private:
    std::unique_ptr<QuizWindow> m_quiz;
};

void tst_QuizPlay::initTestCase()
{
    // Sends the standard writable locations to test directories, so that running the tests does
    // not touch the user's own files. It must happen before the first window is made.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_QuizPlay::init()
{
    // Every test and every data row gets a new window, so marks, queued draws and dialog handlers
    // cannot carry over.
    m_quiz = std::make_unique<QuizWindow>();
}

void tst_QuizPlay::cleanup()
{
    // The dialogs belong to the window fixture, so their script has to be checked before the
    // reset; the reference is dangling afterwards. The search for windows left open comes after
    // it, when the fixture's own window is gone.
    const ScriptedDialogs &dialogs = m_quiz->dialogs;
    verifyScriptPlayed(dialogs);
    m_quiz.reset();
    verifyNoWindowLeftOpen();
}

void tst_QuizPlay::fillInQuizWithCorrection()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    quiz.open(elements());
    // Six draws for six terms, although the quiz asks three questions. The questions are then
    // Argon, Boron and Carbon.
    queueTableOrder(quiz, 6);
    ScoreSeen score;
    // The handler must be in place before the menu item is triggered, because the dialog is modal
    // and trigger() does not return until it has closed.
    quiz.dialogs.onModal(u"frm_Size1"_s, setUpAndPress<QuizSetupDialog>(withCorrection(true), u"3"_s));

    control<QAction>(w, "mnu_FillIn")->trigger();
    QCOMPARE(quiz.random.reseeds(), 1);
    QCOMPARE(control<QLabel>(w, "Label14")->text(), u"Fill in the Blank Quiz--"_s);
    QCOMPARE(control<QLabel>(w, "Label1")->text(), u"Enter the best match for the following:"_s);
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"1."_s);
    QCOMPARE(quiz.boxLines(), (QStringList{u" - Class:  Gases"_s, u" - Noble gas"_s, u" - Fills light bulbs"_s}));
    QCOMPARE(control<QLabel>(w, "Label16")->text(), u"Done:  0"_s);
    QCOMPARE(control<QLabel>(w, "Label17")->text(), u"To Go:  3"_s);
    QVERIFY(!control<QLineEdit>(w, "Text1")->isHidden());
    QVERIFY(!control<QLabel>(w, "Label18")->isHidden());
    QVERIFY(control<QGroupBox>(w, "Frame2")->isHidden());
    QVERIFY(control<QPushButton>(w, "Command4")->isHidden());

    // Case and the blanks around the answer do not count.
    quiz.typeAnswer(u"  argon "_s);
    QCOMPARE(control<QLabel>(w, "Label18")->text(), u"1"_s);
    QCOMPARE(control<QLabel>(w, "Label20")->text(), u"100%"_s);
    QCOMPARE(control<QLabel>(w, "Label16")->text(), u"Done:  1"_s);
    QCOMPARE(control<QLabel>(w, "Label17")->text(), u"To Go:  2"_s);
    // One of three questions is done, so the bar is a third of its frame, in whole pixels.
    QCOMPARE(control<QFrame>(w, "Shape1")->width(), control<QFrame>(w, "Shape2")->width() / 3);
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"2."_s);
    QVERIFY(control<QLineEdit>(w, "Text1")->text().isEmpty());
    QCOMPARE(control<QLabel>(w, "Label1")->text(), u"Enter the best match for the following:"_s);

    // The beginning of a name is not a match. With correction on, the wrong answer is judged at
    // once, but the question number stays at 2 and the typed text stays in place until the user
    // presses Enter.
    quiz.typeAnswer(u"Bor"_s);
    QCOMPARE(control<QLabel>(w, "Label2")->text(), u"Incorrect!!  Boron"_s);
    QCOMPARE(control<QLabel>(w, "Label5")->text(), u"Press Enter to Continue..."_s);
    QCOMPARE(control<QLabel>(w, "Label19")->text(), u"1"_s);
    QCOMPARE(control<QLabel>(w, "Label20")->text(), u"50%"_s);
    QCOMPARE(control<QLineEdit>(w, "Text1")->text(), u"Bor"_s);
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"2."_s);
    QVERIFY(quiz.controller.session().FillInWaiting());

    // The next Enter only moves on.
    QTest::keyClick(control<QLineEdit>(w, "Text1"), Qt::Key_Return);
    QVERIFY(control<QLabel>(w, "Label2")->text().isEmpty());
    QVERIFY(control<QLabel>(w, "Label5")->text().isEmpty());
    QVERIFY(control<QLineEdit>(w, "Text1")->text().isEmpty());
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"3."_s);
    // Enter was pressed with the wrong text still in the field. The sum of 2 shows that it was not
    // judged a second time.
    QCOMPARE(quiz.state().RightCount + quiz.state().WrongCount, 2);

    // The last answer ends the quiz and brings up the score inside typeAnswer, so the handler has
    // to be registered first.
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    quiz.typeAnswer(u"Carbon"_s);
    QVERIFY(score.shown);
    QCOMPARE(score.total, u"3 questions"_s);
    QCOMPARE(score.right, u"2"_s);
    QCOMPARE(score.wrong, u"1"_s);
    // 2 of 3 is 66.7 percent, rounded to 67.
    QCOMPARE(score.score, u"67%"_s);
    QCOMPARE(score.grade, u"D"_s);
    QCOMPARE(score.missed, QStringList{u"Boron"_s});

    // Back in review, on the missed term only.
    QCOMPARE(quiz.session.quizMode(), QuizMode::Review);
    QVERIFY(!quiz.controller.session().FillInWaiting());
    QVERIFY(control<QAction>(w, "mnu_TermsMissed")->isEnabled());
    QVERIFY(control<QAction>(w, "mnu_TermsMissed")->isChecked());
    QVERIFY(!control<QPushButton>(w, "Command3")->isHidden());
    QVERIFY(!control<QComboBox>(w, "Combo1")->isEnabled());
    QCOMPARE(control<QScrollBar>(w, "HScroll1")->pageStep(), 50);
    QCOMPARE(quiz.session.CurrentTerm, 2);
    QCOMPARE(control<QLabel>(w, "Label1")->text(), u"2.  Boron"_s);
    QCOMPARE(control<QLabel>(w, "Label14")->text(), u"Drill Mode (Missed Terms)--"_s);
    QVERIFY(control<QLineEdit>(w, "Text1")->isHidden());
    QVERIFY(control<QRadioButton>(w, "Option3")->isChecked());
    QVERIFY(control<QAction>(w, "mnu_FillIn")->isEnabled());
    QVERIFY(!control<QAction>(w, "mnu_EndQuiz")->isEnabled());
    // Boron is the one missed term, so stepping forward comes back to it.
    quiz.review.stepNext();
    QCOMPARE(quiz.session.CurrentTerm, 2);
    QVERIFY(!quiz.random.exhausted());
}

void tst_QuizPlay::fillInQuizWithoutCorrection()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    quiz.open(elements());
    queueTableOrder(quiz, 6);
    quiz.dialogs.onModal(u"frm_Size1"_s, setUpAndPress<QuizSetupDialog>(withCorrection(false), u"2"_s));

    control<QAction>(w, "mnu_FillIn")->trigger();
    // Three of these, Label18 to Label20, carry the right count, the wrong count and the
    // percentage in the quiz with correction. Without correction they stay hidden, so the result
    // is not given away before the score dialog.
    for (QWidget *hidden :
         {control<QLabel>(w, "Label3"), control<QLabel>(w, "Label4"), control<QLabel>(w, "Label15"),
          control<QLabel>(w, "Label18"), control<QLabel>(w, "Label19"), control<QLabel>(w, "Label20")})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));

    // A wrong answer goes straight on to the next question.
    quiz.typeAnswer(u"Photo synthesis"_s);
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"2."_s);
    QVERIFY(control<QLabel>(w, "Label2")->text().isEmpty());
    QVERIFY(!quiz.controller.session().FillInWaiting());
    QCOMPARE(control<QLabel>(w, "Label16")->text(), u"Done:  1"_s);
    // Mark 2 stands for a missed term. Further down a right answer leaves 1, and Carbon keeps 0
    // because a quiz of two questions never reaches it.
    QCOMPARE(quiz.database.TermTable[1].QuizMark, qint16(2));

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    quiz.typeAnswer(u"boron"_s);
    QCOMPARE(score.total, u"2 questions"_s);
    QCOMPARE(score.right, u"1"_s);
    QCOMPARE(score.wrong, u"1"_s);
    QCOMPARE(score.score, u"50%"_s);
    QCOMPARE(score.grade, u"F"_s);
    QCOMPARE(score.missed, QStringList{u"Argon"_s});
    QCOMPARE(quiz.database.TermTable[2].QuizMark, qint16(1));
    QCOMPARE(quiz.database.TermTable[3].QuizMark, qint16(0));
}

void tst_QuizPlay::quizSizeIsClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");

    QTest::addRow("more than available") << u"25"_s << 6;
    QTest::addRow("zero") << u"0"_s << 1;
    QTest::addRow("empty") << QString(u""_s) << 1;
    QTest::addRow("within") << u"4"_s << 4;
}

void tst_QuizPlay::quizSizeIsClamped()
{
    QFETCH(QString, typed);
    QFETCH(int, size);

    QuizWindow &quiz = *m_quiz;
    quiz.open(elements());
    queueTableOrder(quiz, 6);
    quiz.dialogs.onModal(u"frm_Size1"_s, setUpAndPress<QuizSetupDialog>({}, typed));
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();

    QCOMPARE(quiz.state().QuizSize, size);
    // The clamped size is also written back to the dialog's field, so typing 25 with six terms
    // leaves 6 there.
    QCOMPARE(quiz.quizSetup().Text1->text(), QString::number(size));
    QCOMPARE(control<QLabel>(quiz.window, "Label17")->text(), u"To Go:  %1"_s.arg(size));

    ScoreSeen score;
    // Ending a quiz shows the score even when nothing has been answered, so this dialog needs a
    // handler too.
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(quiz.window, "mnu_EndQuiz")->trigger();
}

void tst_QuizPlay::selectTermQuizByKeyAndDoubleClick()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    quiz.open(elements());
    queueTableOrder(quiz, 6);
    // Queued after the order draws, as the first question is built straight after the order when
    // the quiz starts.
    queueChoices(quiz, 3, {2, 3, 4, 5});
    quiz.dialogs.onModal(u"frm_Size1"_s, setUpAndPress<QuizSetupDialog>(noSameClass(), u"3"_s));

    control<QAction>(w, "mnu_SelectTerm")->trigger();
    QCOMPARE(control<QLabel>(w, "Label14")->text(), u"Multiple Choice Quiz (Simple)--"_s);
    QCOMPARE(control<QLabel>(w, "Label1")->text(), u"Select the best match for the following:"_s);
    QCOMPARE(control<QGroupBox>(w, "Frame2")->title(), u"Select the best answer..."_s);
    QVERIFY(!control<QGroupBox>(w, "Frame2")->isHidden());
    QVERIFY(control<QLineEdit>(w, "Text1")->isHidden());
    QVERIFY(control<QPushButton>(w, "Command5")->isHidden());
    QCOMPARE(quiz.choiceCaptions(), (QStringList{u"Boron"_s, u"Carbon"_s, u"Argon"_s, u"Neon"_s, u"Sodium"_s}));
    QVERIFY(quiz.boxLines().contains(u" - Noble gas"_s));

    // The key 3 selects the third choice; Enter judges it.
    QTest::keyClick(control<QPushButton>(w, "Command4"), Qt::Key_3);
    // The buttons for the five choices start at Option4, so choice n is Option(n + 3) and the
    // third is Option6.
    QVERIFY(control<QRadioButton>(w, "Option6")->isChecked());
    QCOMPARE(quiz.controller.session().SelectedChoice(), 3);
    // Other typed characters are dropped.
    QTest::keyClick(control<QPushButton>(w, "Command4"), Qt::Key_7);
    QCOMPARE(quiz.controller.session().SelectedChoice(), 3);
    // A right answer moves straight on, and the second question is built inside pressEnterButton.
    // Its draws must therefore be queued before the press. Boron is right at choice 1 and the
    // others start at Zinc, Argon, Carbon and Neon.
    queueChoices(quiz, 1, {6, 1, 3, 4});
    quiz.pressEnterButton();
    QCOMPARE(control<QLabel>(w, "Label18")->text(), u"1"_s);
    QCOMPARE(control<QLabel>(w, "Label20")->text(), u"100%"_s);
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"2."_s);
    QCOMPARE(quiz.choiceCaptions(), (QStringList{u"Boron"_s, u"Zinc"_s, u"Argon"_s, u"Carbon"_s, u"Neon"_s}));
    QVERIFY(!anyChoiceChecked(quiz));

    // A double-click on a wrong choice answers it and shows the correction.
    quiz.doubleClickChoice(2);
    QCOMPARE(control<QGroupBox>(w, "Frame2")->title(), u"INCORRECT Answer!"_s);
    QCOMPARE(control<QPushButton>(w, "Command4")->text(), u"Continue..."_s);
    QVERIFY(!control<QRadioButton>(w, "Option5")->isEnabled());
    QVERIFY(!control<QLabel>(w, "Label8")->isEnabled());
    // Greyed: the choices' own text colour was set back for enabled choices only.
    QVERIFY(control<QRadioButton>(w, "Option5")->palette().color(QPalette::Disabled, QPalette::WindowText)
            != control<QRadioButton>(w, "Option5")->palette().color(QPalette::Active, QPalette::WindowText));
    // Zinc was clicked, but the check mark moves to the right choice, which is also marked with
    // arrows and red text.
    QVERIFY(control<QRadioButton>(w, "Option4")->isChecked());
    QCOMPARE(control<QRadioButton>(w, "Option4")->text(), u" ---> Boron <---"_s);
    QCOMPARE(control<QRadioButton>(w, "Option4")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(control<QLabel>(w, "Label19")->text(), u"1"_s);
    QCOMPARE(control<QLabel>(w, "Label20")->text(), u"50%"_s);
    // The question counts as done as soon as it is judged, while the window still waits on
    // question 2 for Continue.
    QCOMPARE(control<QLabel>(w, "Label16")->text(), u"Done:  2"_s);
    QVERIFY(quiz.controller.session().ChoiceWaiting());

    // After a wrong answer the third question is not built until Continue is pressed, so queueing
    // its draws here is early enough.
    queueChoices(quiz, 5, {1, 2, 4, 5});
    quiz.pressEnterButton();
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"3."_s);
    QCOMPARE(control<QGroupBox>(w, "Frame2")->title(), u"Select the best answer..."_s);
    QCOMPARE(control<QPushButton>(w, "Command4")->text(), u"Enter"_s);
    // The correction changed the enabled state and the text colour of the choices. All five must
    // be back to normal, or the next question would start with traces of the last one.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(quiz.choices()[i]->isEnabled());
        QVERIFY(quiz.choiceNumbers()[i]->isEnabled());
        QCOMPARE(quiz.choices()[i]->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }
    QVERIFY(!anyChoiceChecked(quiz));
    QCOMPARE(quiz.choiceCaptions(), (QStringList{u"Argon"_s, u"Boron"_s, u"Neon"_s, u"Sodium"_s, u"Carbon"_s}));

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    // Carbon is choice 5 and the last answer, so the quiz ends and returns to review in the middle
    // of the double-click.
    quiz.doubleClickChoice(5);
    QVERIFY(score.shown);
    QCOMPARE(score.total, u"3 questions"_s);
    QCOMPARE(score.right, u"2"_s);
    QCOMPARE(score.wrong, u"1"_s);
    QCOMPARE(score.missed, QStringList{u"Boron"_s});
    QCOMPARE(quiz.session.quizMode(), QuizMode::Review);
    // The release after the double-click selected nothing in review.
    QVERIFY(!anyChoiceChecked(quiz));
    QVERIFY(!quiz.random.exhausted());
}

void tst_QuizPlay::partialDefinitionWithMoreInfo()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    // The order of two terms drawn in the middle asks the second first.
    quiz.open({{u"Neon"_s, u"Noble"_s, {u"Glows red in signs"_s}},
               {u"Carbon"_s, u"Nonmetals"_s,
                {u"Basis of life"_s, u"Forms diamond"_s, u"Found in coal"_s, u"Has four bonds"_s, u"Element six"_s}}});
    // With two terms 0.5 * 2 floors to 1. Entry 0 trades with entry 1, then entry 1 with itself,
    // so the order is 2, 1 and Carbon comes first. The 200 draws are simply plenty for the whole
    // test.
    quiz.queueDraws(0.5, 200);
    // The QVERIFY inside the lambda leaves just the lambda when it fails. The failure is recorded,
    // but the rest of the test still runs.
    quiz.dialogs.onModal(u"frm_Size1"_s, setUpAndPress<QuizSetupDialog>(
                                             [](QuizSetupDialog &dialog) {
                                                 dialog.Command3->click();
                                                 dialog.Check2->click();
                                                 QVERIFY(dialog.Frame1->isEnabled());
                                             },
                                             u"1"_s));
    control<QAction>(w, "mnu_SelectTerm")->trigger();

    // The class line and two of the five facts; "More Info" shows one more at each press.
    QStringList lines = quiz.boxLines();
    QCOMPARE(lines.size(), 3);
    // "&Label Subcategories" is on: the class line carries its label.
    QCOMPARE(lines.first(), u" - class:  Nonmetals"_s);
    QVERIFY(!control<QPushButton>(w, "Command5")->isHidden());
    QVERIFY(control<QPushButton>(w, "Command5")->isEnabled());
    control<QPushButton>(w, "Command5")->click();
    QCOMPARE(quiz.boxLines().size(), 4);
    control<QPushButton>(w, "Command5")->click();
    control<QPushButton>(w, "Command5")->click();
    lines = quiz.boxLines();
    QCOMPARE(lines.size(), 6);
    // A set drops duplicates, so six lines in it mean that no press showed a fact already on view.
    QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()).size(), 6);
    // The class was shown first, so nothing is left to reveal.
    QVERIFY(!control<QPushButton>(w, "Command5")->isEnabled());
    // The Options items and the subcategory items are off while parts are shown.
    QVERIFY(!control<QAction>(w, "mnu_ShowClass")->isEnabled());
    QVERIFY(!control<QAction>(w, "mnu_Space")->isEnabled());

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(w, "mnu_EndQuiz")->trigger();
    QVERIFY(control<QAction>(w, "mnu_ShowClass")->isEnabled());
    QVERIFY(control<QAction>(w, "mnu_Space")->isEnabled());
}

void tst_QuizPlay::statementQuizWithExhaustivePool()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    // Two of the five terms are in the class the quiz is set up for, which is why QuizSize is
    // expected to be 2. The other three can serve as sources of false statements. Both quizzed
    // terms have more than one fact, so the first can be asked again.
    const QList<QuizWindow::Term> terms = {
        {u"Argon"_s, u"Quizzed"_s, {u"Noble gas"_s, u"Atomic number 18"_s, u"Used in bulbs"_s}},
        {u"Boron"_s, u"Quizzed"_s, {u"Metalloid"_s, u"Atomic number 5"_s}},
        {u"Carbon"_s, u"Other"_s, {u"Basis of life"_s, u"Forms diamond"_s, u"Found in coal"_s}},
        {u"Neon"_s, u"Other"_s, {u"Glows red"_s, u"Used in signs"_s, u"Found in air"_s}},
        {u"Sodium"_s, u"Other"_s, {u"Reacts with water"_s, u"Soft metal"_s}},
    };
    quiz.open(terms);
    // Every draw in the middle: five-statement questions with one true statement.
    quiz.queueDraws(0.5, 2000);
    // The handler receives a plain QDialog, and the cast relies on frm_Multi2 being the name of
    // the multiple choice set-up.
    quiz.dialogs.onModal(u"frm_Multi2"_s, [](QDialog &dialog) {
        auto &setUp = static_cast<MultipleChoiceSetupDialog &>(dialog);
        const int position = setUp.Combo1->findText(u"Quizzed"_s);
        setUp.Combo1->setCurrentIndex(position);
        // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test
        // has to emit it for the dialog to react.
        emit setUp.Combo1->activated(position);
        setUp.Command3->click();
        setUp.Check3->setChecked(true);
        setUp.Check1->setChecked(true);
        setUp.Command1->click();
        return setUp.result();
    });
    control<QAction>(w, "mnu_SelectDefinition")->trigger();
    QCOMPARE(control<QLabel>(w, "Label14")->text(), u"Multiple Choice Quiz (Advanced)--"_s);
    QVERIFY(control<QPushButton>(w, "Command5")->isHidden());
    QVERIFY(!control<QAction>(w, "mnu_ShowClass")->isEnabled());
    QVERIFY(!control<QAction>(w, "mnu_SubLabel")->isEnabled());
    QCOMPARE(quiz.state().QuizSize, 2);
    QCOMPARE(control<QLabel>(w, "Label16")->text(), u"Done:  0"_s);
    QCOMPARE(control<QLabel>(w, "Label17")->text(), u"To Go:  2"_s);

    // The set-up's class and "Exhaustively Quiz DataBase" reach the quiz: the first term of
    // the class is asked until its facts run out.
    QVERIFY(control<QLabel>(w, "Label1")->text().startsWith(u"Which is/are DEFINITELY TRUE concerning "_s));
    const QString asked = quiz.database.TermTable[quiz.state().QuizTerm].Term;
    // Either term of the class is accepted, so this check does not depend on how the order was
    // drawn.
    QVERIFY2(asked == u"Argon"_s || asked == u"Boron"_s, qPrintable(asked));
    QCOMPARE(quiz.boxLines().size(), 5);
    // The place of the right answer is read from the session instead of being worked out from the
    // draws. The answer is then right and the quiz moves on without waiting for Continue.
    quiz.clickChoice(quiz.controller.session().CorrectChoice());
    quiz.pressEnterButton();
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"2."_s);
    // An ordinary quiz would take the next term here. In an exhaustive one the second question is
    // about the same term, because it still has facts left.
    QCOMPARE(quiz.database.TermTable[quiz.state().QuizTerm].Term, asked);

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(w, "mnu_EndQuiz")->trigger();
    // The total counts answered questions. The second was on screen but unanswered when the quiz
    // ended, and the size of 2 plays no part.
    QCOMPARE(score.total, u"1 questions"_s);
    QVERIFY(control<QAction>(w, "mnu_ShowClass")->isEnabled());
}

void tst_QuizPlay::menusDuringAQuiz_data()
{
    QTest::addColumn<QString>("quizItem");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("entireDefinition");
    QTest::addColumn<bool>("displayItemsOn");

    // The last column is true just where a quiz shows the whole definition. A change to the
    // display during a quiz that shows parts or statements is not allowed, whatever its set-up
    // says.
    QTest::addRow("fill in, whole definition") << u"mnu_FillIn"_s << u"frm_Size1"_s << true << true;
    QTest::addRow("fill in, part of it") << u"mnu_FillIn"_s << u"frm_Size1"_s << false << false;
    QTest::addRow("select term, whole definition") << u"mnu_SelectTerm"_s << u"frm_Size1"_s << true << true;
    QTest::addRow("select term, part of it") << u"mnu_SelectTerm"_s << u"frm_Size1"_s << false << false;
    QTest::addRow("select definition") << u"mnu_SelectDefinition"_s << u"frm_Multi2"_s << true << false;
}

void tst_QuizPlay::menusDuringAQuiz()
{
    QFETCH(QString, quizItem);
    QFETCH(QString, setUp);
    QFETCH(bool, entireDefinition);
    QFETCH(bool, displayItemsOn);

    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    quiz.open(elements());
    // The subcategory is put straight into the database, so the menu has to be rebuilt by hand
    // afterwards. That and the recent file below provide the items mnu_sub1 and mnu_FileRecent1,
    // which the lists further down look up.
    quiz.database.SubcategoryTable = {{u"Origin"_s, u'O'}};
    quiz.database.HasSubcategories = true;
    quiz.review.BuildSubcategoryMenu();
    w.reviewMenuBar().setRecentFileItems({u"&1:  a.dtb"_s});
    quiz.queueDraws(0.5, 500);
    quiz.dialogs.onModal(setUp, [entireDefinition](QDialog &dialog) {
        // One handler serves both set-up dialogs. The box is looked up by name and skipped if the
        // dialog has none.
        if (auto *entire = dialog.findChild<QCheckBox *>(u"Check2"_s))
            entire->setChecked(entireDefinition);
        dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        return dialog.result();
    });
    w.findChild<QAction *>(quizItem)->trigger();

    const QList<QAction *> quizOff = {
        control<QAction>(w, "mnu_FileLoad"),        control<QAction>(w, "mnu_FileNew"),
        control<QAction>(w, "mnu_FileSave"),        control<QAction>(w, "mnu_FileSaveAs"),
        control<QAction>(w, "mnu_FileImport"),      control<QAction>(w, "mnu_FileExport"),
        control<QAction>(w, "mnu_FileStudy"),       control<QAction>(w, "mnu_FileTest"),
        control<QAction>(w, "mnu_FileRecent1"),     control<QAction>(w, "mnu_EditDatabase"),
        control<QAction>(w, "mnu_EditFind"),        control<QAction>(w, "mnu_EditFindNext"),
        control<QAction>(w, "mnu_Drill"),           control<QAction>(w, "mnu_TermsMissed"),
        control<QAction>(w, "mnu_FillIn"),          control<QAction>(w, "mnu_SelectTerm"),
        control<QAction>(w, "mnu_SelectDefinition")};
    for (QAction *item : quizOff)
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(control<QAction>(w, "mnu_EndQuiz")->isEnabled());
    // Exit stays available, so the user can leave the program in the middle of a quiz.
    QVERIFY(control<QAction>(w, "mnu_FileExit")->isEnabled());
    const QList<QAction *> displayItems = {
        control<QAction>(w, "mnu_ShowClass"), control<QAction>(w, "mnu_Space"),
        control<QAction>(w, "mnu_SubLabel"),  control<QAction>(w, "mnu_SubUpper"),
        control<QAction>(w, "mnu_SubAll"),    control<QAction>(w, "mnu_SubClass"),
        control<QAction>(w, "mnu_sub1"),      control<QAction>(w, "mnu_subother")};
    for (QAction *item : displayItems)
        QCOMPARE(item->isEnabled(), displayItemsOn);

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(w, "mnu_EndQuiz")->trigger();
    for (QAction *item : quizOff) {
        // No question was answered, so there is no missed term to review and the state of this
        // item is left unchecked.
        if (item != control<QAction>(w, "mnu_TermsMissed"))
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
    }
    QVERIFY(!control<QAction>(w, "mnu_EndQuiz")->isEnabled());
    for (QAction *item : displayItems)
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
}

// The quiz runs with what the set-up held at OK: the dialog, changed afterwards (it lives on,
// hidden), reaches neither the correction of a wrong answer nor the definition shown.
void tst_QuizPlay::setUpChangedDuringAQuizChangesNothing()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    quiz.open(elements());
    queueTableOrder(quiz, 6);
    quiz.dialogs.onModal(u"frm_Size1"_s, setUpAndPress<QuizSetupDialog>(withCorrection(true), u"3"_s));
    control<QAction>(w, "mnu_FillIn")->trigger();
    // Both boxes are switched off after the quiz has begun. Had the quiz read them live, the wrong
    // answer below would go straight on without a correction, as in the quiz set up without it.
    quiz.quizSetup().Check1->setChecked(false);
    quiz.quizSetup().Check2->setChecked(false);

    quiz.typeAnswer(u"Neon"_s);
    QCOMPARE(control<QLabel>(w, "Label2")->text(), u"Incorrect!!  Argon"_s);
    // Enter leaves the correction and shows Boron, whose class and fact must both appear although
    // the box for the entire definition is now off.
    QTest::keyClick(control<QLineEdit>(w, "Text1"), Qt::Key_Return);
    QCOMPARE(quiz.boxLines(), (QStringList{u" - Class:  Metalloids"_s, u" - Element five"_s}));

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(w, "mnu_EndQuiz")->trigger();
    QVERIFY(!quiz.random.exhausted());
}

// The window and its dialogs are widgets, so this needs a full QApplication, unlike the tests of
// the plain functions.
QTEST_MAIN(tst_QuizPlay)
#include "tst_quizplay.moc"
