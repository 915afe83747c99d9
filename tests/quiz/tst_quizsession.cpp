/*
 * Plays whole quizzes through QuizSession over a real term database and review presenter, with
 * fake screens, recorded message boxes and scripted random draws standing in for windows and
 * chance. A typical test loads terms with open(), queues draws, calls start(), then answers with
 * answer() or choose() and reads what the screens, the session and the term table hold. The order
 * of the questions, the place of the right choice and the wrong choices come from one queue of
 * draws, so draws must be queued before the step that uses them and in the order it takes them.
 */
#include "fakequizscreen.h"
#include "review/fakereviewscreen.h"

#include "core/database/databaseevents.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/quiz/quizsession.h"
#include "core/review/classlistmodel.h"
#include "core/review/reviewpresenter.h"
#include "support/scriptedrandom.h"
#include "support/termfixtures.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A term as the tests write it down. TermFixtures::addTerm() puts it into the database, which
// numbers the terms from 1 in the order they were added.
struct Term
{
    QString name;
    QString className;
    QStringList facts;
};

// Six elements, each in a class of its own; no name occurs in another term's facts.
const QList<Term> &elements()
{
    // The position in this list is the term number the tests count on: Argon is 1, Boron 2, Carbon
    // 3, Neon 4, Sodium 5 and Zinc 6. Reordering the list changes the expected questions, choices
    // and marks in many tests.
    static const QList<Term> terms = {
        {u"Argon"_s, u"Gases"_s, {u"Noble gas"_s, u"Fills light bulbs"_s}},
        {u"Boron"_s, u"Metalloids"_s, {u"Element five"_s}},
        {u"Carbon"_s, u"Nonmetals"_s, {u"Basis of life"_s, u"Forms diamond"_s}},
        {u"Neon"_s, u"Noble"_s, {u"Glows red in signs"_s}},
        {u"Sodium"_s, u"Metals"_s, {u"Reacts with water"_s}},
        {u"Zinc"_s, u"Coatings"_s, {u"Galvanises steel"_s}},
    };
    return terms;
}

// floor(value * n) is k.
double pick(int k, int n)
{
    // The half aims at the middle of the slice, so a rounding error cannot tip the result into the
    // slice below. For k = 2 and n = 6 the value is 2.5 / 6, about 0.417, and multiplied by 6 it
    // is 2.5 again, whose floor is 2. With k from 0 to n - 1 the value stays between 0 and 1.
    return (k + 0.5) / n;
}

// A quiz session over a review without windows, every box and draw scripted.
struct QuizBench
{
    QuizBench()
    {
        // The constructor body runs after all members are built, so the fake review screen has
        // already been given the presenter when it starts up.
        review.startUp();
        // As the quiz controller connects them.
        QObject::connect(&review, &ReviewPresenter::quizRedrawWanted, &quiz, &QuizSession::redrawQuestion);
    }

    // The terms loaded and reviewed, as after a load.
    void open(const QList<Term> &terms)
    {
        // Terms go in one after another, so the first of the list becomes TermTable[1] and the
        // session's term 1.
        for (const Term &term : terms)
            TermFixtures::addTerm(database, term.name, term.className, term.facts);
        events.setLoaded(true);
        events.setSaved(true);
        // The class lists and the subcategory menu are built once the terms are in, and the drill
        // comes last. A quiz therefore starts from an ordinary review of all terms.
        review.BuildClassLists();
        review.BuildSubcategoryMenu();
        review.DrillTerms();
    }

    // The set-up as it first opens, for `size` questions of every class.
    QuizOptions options(QuizMode mode, int size) const
    {
        // The size of the pool is read from the database here, so open() must come first. A test
        // that narrows the classes has to set availableCount itself. Options not set here keep
        // their defaults, and a test changes just the ones it is about.
        QuizOptions options;
        options.mode = mode;
        options.size = size;
        options.availableCount = database.TermCount;
        return options;
    }

    // The set-up's OK: the session is in the quiz's mode while its dialog runs.
    void start(const QuizOptions &options)
    {
        session.setQuizMode(options.mode);
        quiz.start(options);
    }

    // BuildQuizOrder leaves the order as the table has it: each entry swaps with itself.
    void queueTableOrder(int poolSize)
    {
        // One draw goes to each entry of the pool, not to each question: a quiz of three questions
        // over six terms still takes six draws. Entry i gets a value that falls on i, so with six
        // terms the draws land on 0, 1, 2, 3, 4 and 5 and nothing moves.
        for (int i = 0; i < poolSize; ++i)
            random.push(pick(i, poolSize));
    }
    // One select-term question without same-class answers: the right choice, then the term
    // each of the four wrong choices' draws starts at.
    void queueChoices(int correctChoice, const QList<int> &wrongStarts)
    {
        // Choices and terms count from 1 here, while pick() counts from 0. queueChoices(3, {2, 3,
        // 4, 5}) puts the asked term at the third choice and fills choices 1, 2, 4 and 5 with
        // terms 2, 3, 4 and 5, in that order. The starts must name terms that are neither the
        // asked one nor repeated, or the search moves on and the captions differ from the list.
        random.push(pick(correctChoice - 1, 5));
        for (int start : wrongStarts)
            random.push(pick(start - 1, database.TermCount));
    }
    // For tests that do not depend on particular draws, or that want them all in the middle. The
    // count is generous, because how many draws a quiz takes depends on its mode and its terms.
    void queueDraws(double value, int count)
    {
        for (int i = 0; i < count; ++i)
            random.push(value);
    }

    // Types an answer and presses Enter. To leave a shown correction the tests call
    // quiz.answerEntered() directly, so that the text typed before stays in the box and can be
    // seen to be ignored and cleared.
    void answer(const QString &typed)
    {
        screen.typed = typed;
        quiz.answerEntered();
    }
    // Selecting and confirming are two steps in the quiz, and choices count from 1. While a
    // correction is shown, enterPressed() alone moves on.
    void choose(int choice)
    {
        quiz.choiceSelected(choice);
        quiz.enterPressed();
    }

    // The definition box's lines.
    QStringList boxLines() const
    {
        // Splitting text that ends in a line break yields a last empty string, which is dropped so
        // that the size is the number of lines. An empty box also splits into one empty string and
        // so gives an empty list.
        QStringList lines = reviewScreen.definition.split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The screen keeps its captions in an array that starts at 0, so entry 0 of the list is choice
    // 1.
    QStringList choiceCaptions() const { return QStringList(screen.choices.cbegin(), screen.choices.cend()); }
    const QuizState &state() const { return quiz.state(); }
    QString quizTermName() const { return database.TermTable[state().QuizTerm].Term; }
    bool enabled(Command command) const { return reviewScreen.commands.isEnabled(command); }

    // The order of these members matters: C++ builds them from top to bottom, and events, review,
    // reviewScreen and quiz are constructed from members above them. Moving database, session or
    // review below its users would hand out objects that are not built yet.
    TermDatabase database;
    DatabaseEvents events{database};
    Session session;
    ClassListModel classLists;
    ReviewPresenter review{database, events, session, classLists};
    FakeReviewScreen reviewScreen{review};
    FakeQuizScreen screen;
    RecordingDialogs dialogs;
    ScriptedRandom random;
    // One fake screen fills two of the constructor's parameters, so a test finds whatever the
    // session sends to either of them in the same object.
    QuizSession quiz{database, session, review, screen, screen, dialogs, random};
};

// The letter of the statement line that is one of the term's facts ("A" is 1).
int trueStatementChoice(const QStringList &lines, const QStringList &facts)
{
    // Gives 0 when no line matches and -1 when more than one does, so a caller that asks for a
    // result above 0 also checks that exactly one statement is true. The match includes the
    // separator after the letter: "C.  Noble gas" gives 3 for the fact "Noble gas", but a longer
    // statement that merely ends in those words does not count.
    int found = 0;
    for (int k = 0; k < lines.size(); ++k) {
        for (const QString &fact : facts) {
            if (lines[k].endsWith(u".  "_s + fact))
                found = found == 0 ? k + 1 : -1;
        }
    }
    return found;
}

QStringList statementFacts(const QStringList &lines, const QStringList &facts)
{
    // Facts are collected in the order of the lines, and a fact shown twice is listed twice. That
    // lets the exhaustive test notice a fact that is asked again.
    QStringList shown;
    for (const QString &line : lines) {
        for (const QString &fact : facts) {
            if (line.endsWith(u".  "_s + fact))
                shown.append(fact);
        }
    }
    return shown;
}

} // namespace

class tst_QuizSession : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fillInQuizWithCorrection();
    void fillInQuizWithoutCorrection();
    void forgivingAnswers_data();
    void forgivingAnswers();
    void acceptedShownWithoutCorrectingWrongAnswers();
    void selectTermQuiz();
    void enterWithoutSelectionAsks();
    void partialDefinitionWithMoreInfo();
    void statementQuizWithExhaustivePool();
    void endQuizBeforeAnyAnswer_data();
    void endQuizBeforeAnyAnswer();
    void commandsDuringAQuiz_data();
    void commandsDuringAQuiz();
    void smallDatabases_data();
    void smallDatabases();
    void statementQuizOverAWordList();
    void dueTermsOnly_data();
    void dueTermsOnly();
    void noTermToAskGoesToTheResults();
    void answersOutsideAQuizDoNothing_data();
    void answersOutsideAQuizDoNothing();
    void windowPaintedBeforeTheResults();
    void optionsRedrawTheQuestion_data();
    void optionsRedrawTheQuestion();

private:
    std::unique_ptr<QuizBench> m_bench;
};

void tst_QuizSession::init()
{
    // Qt Test calls init() before each test function and again before each of its data rows, so
    // marks, recorded boxes and unused draws do not carry over from one row to the next. Assigning
    // the new bench destroys the former one.
    m_bench = std::make_unique<QuizBench>();
}

void tst_QuizSession::fillInQuizWithCorrection()
{
    QuizBench &b = *m_bench;
    b.open(elements());
    // With the table's order kept, the three questions are Argon, Boron and Carbon. Zinc and the
    // other two are shuffled along but never asked.
    b.queueTableOrder(6);
    b.start(b.options(QuizMode::FillIn, 3));

    QCOMPARE(b.random.reseeds(), 1);
    QCOMPARE(b.quiz.stage(), QuizSession::Stage::Asking);
    QCOMPARE(b.screen.layout, FakeQuizScreen::Layout::FillIn);
    QCOMPARE(b.screen.modeLabel, u"Fill in the Blank Quiz--"_s);
    QCOMPARE(b.screen.prompt, u"Enter the best match for the following:"_s);
    QVERIFY(b.screen.withScore);
    QCOMPARE(b.screen.questionNumber, 1);
    QCOMPARE(b.boxLines(), (QStringList{u" - Class:  Gases"_s, u" - Noble gas"_s, u" - Fills light bulbs"_s}));
    QCOMPARE(b.screen.done, u"Done:  0"_s);
    QCOMPARE(b.screen.toGo, u"To Go:  3"_s);
    QCOMPARE(b.screen.focus, u"answer"_s);

    // Case and the blanks around the answer do not count.
    b.answer(u"  argon "_s);
    QCOMPARE(b.screen.rightCount, 1);
    QCOMPARE(b.screen.runningScore, u"100%"_s);
    QCOMPARE(b.screen.done, u"Done:  1"_s);
    QCOMPARE(b.screen.toGo, u"To Go:  2"_s);
    QCOMPARE(b.screen.filledWidth, 100);
    QCOMPARE(b.screen.questionNumber, 2);
    QVERIFY(b.screen.typed.isEmpty());

    // The beginning of the name is not enough. The answer is counted at once, giving 1 of 2 and
    // 50%, but the question number and the typed text stay so that they can be compared with the
    // correction.
    b.answer(u"Bor"_s);
    QCOMPARE(b.screen.correction, u"Incorrect!!  Boron"_s);
    QCOMPARE(b.screen.continuePrompt, u"Press Enter to Continue..."_s);
    QCOMPARE(b.screen.wrongCount, 1);
    QCOMPARE(b.screen.runningScore, u"50%"_s);
    QCOMPARE(b.screen.typed, u"Bor"_s);
    QCOMPARE(b.screen.questionNumber, 2);
    QCOMPARE(b.quiz.stage(), QuizSession::Stage::ShowingCorrection);
    QVERIFY(b.quiz.FillInWaiting());

    // The next Enter only moves on.
    b.quiz.answerEntered();
    QVERIFY(b.screen.correction.isEmpty());
    QVERIFY(b.screen.continuePrompt.isEmpty());
    QVERIFY(b.screen.typed.isEmpty());
    QCOMPARE(b.screen.questionNumber, 3);
    // "Bor" was still in the box when Enter was pressed. Had the press been graded, the count
    // would be 3 and the last question would be lost.
    QCOMPARE(b.state().RightCount + b.state().WrongCount, 2);

    // Answering the last question right leaves nothing to correct, so the results come at once,
    // without another Enter.
    b.answer(u"Carbon"_s);
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 2);
    QCOMPARE(b.screen.results[0].wrong, 1);
    QCOMPARE(b.screen.results[0].missed, QStringList{u"Boron"_s});

    // Back in review, on the missed term only.
    QCOMPARE(b.quiz.stage(), QuizSession::Stage::Finished);
    QCOMPARE(b.session.quizMode(), QuizMode::Review);
    QVERIFY(!b.quiz.FillInWaiting());
    QVERIFY(b.review.missedTermsReview());
    QVERIFY(b.enabled(Command::MissedTerms));
    QVERIFY(b.reviewScreen.missedTermsControls);
    // The page step tells the two reviews apart: 50 on the missed terms here, 5 in the review of
    // all terms that follows a quiz without mistakes.
    QCOMPARE(b.reviewScreen.scrollPageStep, 50);
    QCOMPARE(b.session.CurrentTerm, 2);
    QCOMPARE(b.reviewScreen.caption, u"2.  Boron"_s);
    QCOMPARE(b.reviewScreen.modeLabel, u"Drill Mode (Missed Terms)--"_s);
    QCOMPARE(b.reviewScreen.showChoice, ShowChoice::Both);
    QVERIFY(b.enabled(Command::FillInQuiz));
    QVERIFY(!b.enabled(Command::EndQuiz));
    // Boron is the only missed term, so stepping on comes back to it and not to Carbon, the next
    // in the table.
    b.review.stepNext();
    QCOMPARE(b.session.CurrentTerm, 2);
    // The six draws queued for the order were enough for the whole quiz: fill-in questions need
    // none of their own.
    QVERIFY(!b.random.exhausted());
}

void tst_QuizSession::fillInQuizWithoutCorrection()
{
    QuizBench &b = *m_bench;
    b.open(elements());
    b.queueTableOrder(6);
    QuizOptions options = b.options(QuizMode::FillIn, 2);
    options.correctWrongAnswers = false;
    b.start(options);
    // With the correction of wrong answers off, the quiz is also laid out without its running
    // score.
    QVERIFY(!b.screen.withScore);

    // A wrong answer goes straight on to the next question.
    b.answer(u"Photo synthesis"_s);
    QCOMPARE(b.screen.questionNumber, 2);
    QVERIFY(b.screen.correction.isEmpty());
    QVERIFY(b.screen.typed.isEmpty());
    QVERIFY(!b.quiz.FillInWaiting());
    QCOMPARE(b.screen.done, u"Done:  1"_s);
    // Without the score the counts are not shown.
    QCOMPARE(b.screen.wrongCount, 0);
    // The marks left in the table are 2 for a term answered wrong, 1 for one answered right and 0
    // for one that was not asked, as Argon, Boron and Carbon show in this test.
    QCOMPARE(b.database.TermTable[1].QuizMark, qint16(2));

    b.answer(u"boron"_s);
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 1);
    QCOMPARE(b.screen.results[0].wrong, 1);
    QCOMPARE(b.screen.results[0].missed, QStringList{u"Argon"_s});
    QCOMPARE(b.database.TermTable[2].QuizMark, qint16(1));
    QCOMPARE(b.database.TermTable[3].QuizMark, qint16(0));
}

void tst_QuizSession::forgivingAnswers_data()
{
    QTest::addColumn<bool>("forgiving");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("line");

    QTest::addRow("accents") << true << u"élève"_s << u"eleve"_s << true << u"Accepted: accents differ.  élève"_s;
    QTest::addRow("a letter left out") << true << u"mitochondria"_s << u"mitocondria"_s << true
                                       << u"Accepted: a small typo.  mitochondria"_s;
    QTest::addRow("optional words left out") << true << u"(the) nucleus"_s << u"nucleus"_s << true
                                             << u"Accepted: the text in parentheses is optional.  (the) nucleus"_s;
    // One letter apart, this could pass for a typo. But "effect" is the name of another loaded
    // term, so the answer is wrong and the correction says which term was typed.
    QTest::addRow("another term") << true << u"affect"_s << u"effect"_s << false
                                  << u"Incorrect!!  affect  You typed the term effect."_s;
    QTest::addRow("without the option, accents are wrong")
        << false << u"élève"_s << u"eleve"_s << false << u"Incorrect!!  élève"_s;
}

// A forgiven or wrong answer is corrected until the next Enter; the option is kept for the
// settings file.
void tst_QuizSession::forgivingAnswers()
{
    QFETCH(bool, forgiving);
    QFETCH(QString, asked);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, line);

    QuizBench &b = *m_bench;
    // The asked term goes in first, so with the table's order kept it is the first question. The
    // loop adds the other four and skips the asked one, so all five names are loaded in each row
    // and none twice. The "another term" row needs this, since "effect" must be in the database.
    QList<Term> terms{{asked, u"Class 0"_s, {u"a fact"_s}}};
    for (const QString &term : {u"élève"_s, u"affect"_s, u"effect"_s, u"(the) nucleus"_s, u"mitochondria"_s}) {
        if (term != asked)
            terms.append({term, u"Class %1"_s.arg(terms.size()), {u"a fact"_s}});
    }
    b.open(terms);
    b.queueTableOrder(int(terms.size()));
    QuizOptions options = b.options(QuizMode::FillIn, 2);
    options.forgivingAnswers = forgiving;
    b.start(options);
    QCOMPARE(b.session.ForgivingAnswers, forgiving);

    b.answer(typed);
    QCOMPARE(b.state().RightCount, right ? 1 : 0);
    QCOMPARE(b.state().WrongCount, right ? 0 : 1);
    QCOMPARE(b.screen.correction, line);
    QCOMPARE(b.screen.continuePrompt, u"Press Enter to Continue..."_s);
    // With the option on, the correction carries spoken text as well, for the accepted answers and
    // for the wrong one. With it off, there is none.
    QCOMPARE(b.screen.markedCorrection.spoken.isEmpty(), !forgiving);
    QVERIFY(b.quiz.FillInWaiting());

    // An accepted answer waits for Enter just as a wrong one does, since otherwise the difference
    // would vanish before it could be read.
    b.quiz.answerEntered();
    QVERIFY(b.screen.correction.isEmpty());
    QCOMPARE(b.screen.questionNumber, 2);
    // A second term typed as written goes straight on to the end.
    b.answer(b.database.TermTable[2].Term);
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, right ? 2 : 1);
}

// A forgiven difference is shown even when wrong answers are not corrected; a wrong answer is not.
void tst_QuizSession::acceptedShownWithoutCorrectingWrongAnswers()
{
    QuizBench &b = *m_bench;
    b.open({{u"élève"_s, u"French"_s, {u"a pupil"_s}}, {u"affect"_s, u"Verbs"_s, {u"to influence"_s}}});
    b.queueTableOrder(2);
    QuizOptions options = b.options(QuizMode::FillIn, 2);
    options.forgivingAnswers = true;
    options.correctWrongAnswers = false;
    b.start(options);

    // The answer differs in case and in accents, but the line names just the accents, because case
    // does not count as a difference.
    b.answer(u"ELEVE"_s);
    QCOMPARE(b.screen.correction, u"Accepted: accents differ.  élève"_s);
    QVERIFY(b.quiz.FillInWaiting());
    b.quiz.answerEntered();

    // This is the last question and its correction is off, so the wrong answer leads straight to
    // the results.
    b.answer(u"cat"_s);
    QVERIFY(b.screen.correction.isEmpty());
    QVERIFY(!b.quiz.FillInWaiting());
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 1);
    QCOMPARE(b.screen.results[0].wrong, 1);
}

void tst_QuizSession::selectTermQuiz()
{
    QuizBench &b = *m_bench;
    b.open(elements());
    b.queueTableOrder(6);
    // Draws for the first question, taken inside start() after the six for the order: Argon third,
    // and Boron, Carbon, Neon and Sodium around it.
    b.queueChoices(3, {2, 3, 4, 5});
    QuizOptions options = b.options(QuizMode::SelectTerm, 3);
    options.sameClassAnswers = false;
    b.start(options);

    QCOMPARE(b.screen.layout, FakeQuizScreen::Layout::Choices);
    QCOMPARE(b.screen.modeLabel, u"Multiple Choice Quiz (Simple)--"_s);
    QCOMPARE(b.screen.prompt, u"Select the best match for the following:"_s);
    QVERIFY(!b.screen.moreInfo);
    QCOMPARE(b.choiceCaptions(), (QStringList{u"Boron"_s, u"Carbon"_s, u"Argon"_s, u"Neon"_s, u"Sodium"_s}));
    QCOMPARE(b.quiz.CorrectChoice(), 3);
    QVERIFY(b.boxLines().contains(u" - Noble gas"_s));

    // Queued before the answer, because a right choice draws the next question within the same
    // press. Boron is asked now, at the first place, and terms 6, 1, 3 and 4 fill the others.
    b.queueChoices(1, {6, 1, 3, 4});
    b.choose(3);
    QCOMPARE(b.screen.rightCount, 1);
    QCOMPARE(b.screen.runningScore, u"100%"_s);
    QCOMPARE(b.screen.questionNumber, 2);
    QCOMPARE(b.screen.focus, u"enter"_s);
    QCOMPARE(b.choiceCaptions(), (QStringList{u"Boron"_s, u"Zinc"_s, u"Argon"_s, u"Carbon"_s, u"Neon"_s}));
    QCOMPARE(b.quiz.SelectedChoice(), 0);

    // A wrong choice is corrected: the right one marked, the wrong one off.
    b.choose(2);
    QCOMPARE(b.screen.frameTitle, u"INCORRECT Answer!"_s);
    QCOMPARE(b.screen.buttonCaption, u"Continue..."_s);
    // Two ways of counting meet here: choiceAvailable and choices start at 0, while checkedChoice
    // and choose() start at 1. Entry 1 is therefore the second choice, Zinc, and checked choice 1
    // is the caption in entry 0.
    QVERIFY(!b.screen.choiceAvailable[1]);
    QCOMPARE(b.screen.checkedChoice, 1);
    QCOMPARE(b.screen.choices[0], u" ---> Boron <---"_s);
    QCOMPARE(b.screen.wrongCount, 1);
    QCOMPARE(b.screen.runningScore, u"50%"_s);
    QCOMPARE(b.screen.done, u"Done:  2"_s);
    QVERIFY(b.quiz.ChoiceWaiting());

    // After a wrong choice the next question is not drawn until Enter leaves the correction, so
    // its draws can still be queued here.
    b.queueChoices(5, {1, 2, 4, 5});
    b.quiz.enterPressed();
    QVERIFY(!b.quiz.ChoiceWaiting());
    QCOMPARE(b.screen.questionNumber, 3);
    QCOMPARE(b.screen.frameTitle, u"Select the best answer..."_s);
    QCOMPARE(b.screen.buttonCaption, u"Enter"_s);
    QCOMPARE(b.screen.choiceAvailable, (std::array<bool, 5>{true, true, true, true, true}));
    QCOMPARE(b.screen.checkedChoice, 0);
    QCOMPARE(b.choiceCaptions(), (QStringList{u"Argon"_s, u"Boron"_s, u"Neon"_s, u"Sodium"_s, u"Carbon"_s}));

    b.choose(5);
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 2);
    QCOMPARE(b.screen.results[0].wrong, 1);
    QCOMPARE(b.screen.results[0].missed, QStringList{u"Boron"_s});
    QCOMPARE(b.session.quizMode(), QuizMode::Review);
    QVERIFY(!b.random.exhausted());
}

void tst_QuizSession::enterWithoutSelectionAsks()
{
    QuizBench &b = *m_bench;
    b.open(elements());
    // Enough for both quizzes of this test, which take their draws from the same queue.
    b.queueDraws(0.5, 200);
    b.start(b.options(QuizMode::SelectTerm, 2));
    // Selected but not confirmed. If this choice survived into the next quiz, Enter would grade it
    // there and no box would appear.
    b.quiz.choiceSelected(1);
    b.quiz.endQuizFromMenu();

    // The next quiz starts with nothing selected, whatever the last one had.
    b.start(b.options(QuizMode::SelectTerm, 2));
    b.quiz.enterPressed();
    QCOMPARE(b.dialogs.boxes.size(), 1);
    const RecordingDialogs::Box box = b.dialogs.boxes.first();
    QCOMPARE(box.text, u"You must first make a selection..."_s);
    QCOMPARE(box.title, u"Multiple-Choice Quiz"_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // The press counted as neither right nor wrong, and the same question is still open.
    QCOMPARE(b.state().RightCount + b.state().WrongCount, 0);
    QCOMPARE(b.screen.questionNumber, 1);
    QCOMPARE(b.quiz.stage(), QuizSession::Stage::Asking);
}

void tst_QuizSession::partialDefinitionWithMoreInfo()
{
    QuizBench &b = *m_bench;
    // The order of two terms drawn in the middle asks the second first.
    b.open({{u"Neon"_s, u"Noble"_s, {u"Glows red in signs"_s}},
            {u"Carbon"_s, u"Nonmetals"_s,
             {u"Basis of life"_s, u"Forms diamond"_s, u"Found in coal"_s, u"Has four bonds"_s, u"Element six"_s}}});
    // Each of the two order draws falls on index 1, as 0.5 * 2 is 1. The first entry swaps with
    // the second and the second then swaps with itself, so Carbon, with its five facts, is the one
    // question.
    b.queueDraws(0.5, 200);
    QuizOptions options = b.options(QuizMode::SelectTerm, 1);
    options.showEntireDefinition = false;
    b.start(options);

    // The class line and two of the five facts; "More Info" shows one more at each press.
    QStringList lines = b.boxLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.first(), u" - class:  Nonmetals"_s);
    QVERIFY(b.screen.moreInfo);
    QVERIFY(b.reviewScreen.moreInfoEnabled);
    // The reveal goes through the review presenter, which also serves the box during a quiz. Three
    // presses take the box from 3 lines to 6: the class and all five facts. The set has the same
    // size, so no fact was shown twice.
    b.review.RevealNextFact();
    QCOMPARE(b.boxLines().size(), 4);
    b.review.RevealNextFact();
    b.review.RevealNextFact();
    lines = b.boxLines();
    QCOMPARE(lines.size(), 6);
    QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()).size(), 6);
    // The class was shown first, so nothing is left to reveal.
    QVERIFY(!b.reviewScreen.moreInfoEnabled);
    QVERIFY(!b.enabled(Command::DefinitionLayout));

    b.quiz.endQuizFromMenu();
    QVERIFY(b.enabled(Command::DefinitionLayout));
}

void tst_QuizSession::statementQuizWithExhaustivePool()
{
    QuizBench &b = *m_bench;
    // The two quizzed terms have 3 + 2 = 5 facts, which is why the quiz has five questions. The
    // terms of the other class are not asked about.
    const QList<Term> terms = {
        {u"Argon"_s, u"Quizzed"_s, {u"Noble gas"_s, u"Atomic number 18"_s, u"Used in bulbs"_s}},
        {u"Boron"_s, u"Quizzed"_s, {u"Metalloid"_s, u"Atomic number 5"_s}},
        {u"Carbon"_s, u"Other"_s, {u"Basis of life"_s, u"Forms diamond"_s, u"Found in coal"_s}},
        {u"Neon"_s, u"Other"_s, {u"Glows red"_s, u"Used in signs"_s, u"Found in air"_s}},
        {u"Sodium"_s, u"Other"_s, {u"Reacts with water"_s, u"Soft metal"_s}},
    };
    b.open(terms);
    // Every draw in the middle: five-statement questions with one true statement.
    b.queueDraws(0.5, 2000);
    QuizOptions options = b.options(QuizMode::SelectDefinition, 2);
    // The class holds Argon and Boron alone, so the available count is lowered to 2 by hand.
    // options() had set it to all five terms.
    options.classChoice = ClassChoice::singleClass(u"Quizzed"_s);
    options.availableCount = 2;
    options.exhaustive = true;
    b.start(options);

    QCOMPARE(b.screen.modeLabel, u"Multiple Choice Quiz (Advanced)--"_s);
    QVERIFY(!b.screen.moreInfo);
    QVERIFY(!b.enabled(Command::DefinitionLayout));
    QVERIFY(!b.enabled(Command::SubcategoryItems));
    QCOMPARE(b.state().QuizSize, 2);
    QCOMPARE(b.screen.done, u"Done:  0"_s);
    QCOMPARE(b.screen.toGo, u"To Go:  2"_s);
    QVERIFY(!b.screen.busyNow);

    // Each term is asked until its facts are used up, every question with another of them.
    QMap<QString, QStringList> asked;
    QStringList order;
    QStringList progress;
    for (int question = 1; question <= 5; ++question) {
        const QString line = b.screen.prompt;
        QVERIFY2(line.startsWith(u"Which is/are DEFINITELY TRUE concerning "_s), qPrintable(line));
        // The prompt's fixed beginning is 40 characters long with its last blank, and one closing
        // character follows the name. A change in the wording has to change this number too.
        const QString name = line.mid(40).chopped(1);
        const auto term = std::find_if(terms.cbegin(), terms.cend(), [&](const Term &t) { return t.name == name; });
        QVERIFY2(term != terms.cend(), qPrintable(name));
        QCOMPARE(b.screen.questionNumber, question);
        const QStringList lines = b.boxLines();
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first().left(4), u"A.  "_s);
        QCOMPARE(lines.last().left(4), u"E.  "_s);
        QCOMPARE(b.choiceCaptions(),
                 (QStringList{u"  A only"_s, u"  B only"_s, u"  C only"_s, u"  D only"_s, u"  E only"_s}));
        const int right = trueStatementChoice(lines, term->facts);
        QVERIFY2(right > 0, qPrintable(lines.join(u" | "_s)));
        QCOMPARE(b.quiz.CorrectChoice(), right);
        // Collected before answering, since the next question replaces the lines in the box.
        asked[name] += statementFacts(lines, term->facts);
        // A name is added just when it differs from the one before. A quiz that left a term and
        // came back to it would add it again, and the check for two entries below would fail.
        if (order.isEmpty() || order.last() != name)
            order.append(name);

        if (question == 2) {
            // Wrong, corrected: the right answer is marked and the next press moves on.
            b.choose(right == 1 ? 2 : 1);
            QCOMPARE(b.screen.frameTitle, u"INCORRECT Answer!"_s);
            QVERIFY(b.screen.choices[std::size_t(right - 1)].startsWith(u" ---> "_s));
            b.quiz.enterPressed();
        } else {
            b.choose(right);
        }
        // Read after the question is settled, with any correction already left, so entry n is the
        // display after question n.
        progress.append(b.screen.done + u" / "_s + b.screen.toGo);
    }
    QCOMPARE(order.size(), 2);
    for (const QString &name : order) {
        const auto term = std::find_if(terms.cbegin(), terms.cend(), [&](const Term &t) { return t.name == name; });
        QStringList used = asked[name];
        // Sorted because the facts may come up in any order. Equal lists mean that each fact was
        // used exactly once, with none left out or repeated.
        used.sort();
        QStringList facts = term->facts;
        facts.sort();
        QCOMPARE(used, facts);
    }
    // The exhaustive quiz counts terms, not questions.
    const int firstFacts = int(asked[order.first()].size());
    QStringList expectedProgress;
    for (int question = 1; question <= 5; ++question) {
        // Done goes up when a term's last fact has been asked. With Argon first the counts run 0,
        // 0, 1, 1, 2, and with Boron first 0, 1, 1, 1, 2.
        const int done = question < firstFacts ? 0 : question < 5 ? 1 : 2;
        expectedProgress.append(u"Done:  %1 / To Go:  %2"_s.arg(done).arg(2 - done));
    }
    QCOMPARE(progress, expectedProgress);

    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 4);
    QCOMPARE(b.screen.results[0].wrong, 1);
    // The wrong answer was to question 2. Both terms have at least two facts, so that question
    // still belongs to the first term, whichever it is.
    QCOMPARE(b.screen.results[0].missed, QStringList{order.first()});
    QVERIFY(b.enabled(Command::DefinitionLayout));
    QVERIFY(!b.random.exhausted());
}

void tst_QuizSession::endQuizBeforeAnyAnswer_data()
{
    QTest::addColumn<QuizMode>("mode");

    QTest::addRow("fill in the blank") << QuizMode::FillIn;
    QTest::addRow("select term") << QuizMode::SelectTerm;
    QTest::addRow("select definition") << QuizMode::SelectDefinition;
}

void tst_QuizSession::endQuizBeforeAnyAnswer()
{
    QFETCH(QuizMode, mode);

    QuizBench &b = *m_bench;
    b.open(elements());
    b.queueDraws(0.5, 500);
    b.start(b.options(mode, 6));
    QVERIFY(b.enabled(Command::EndQuiz));
    QVERIFY(b.quiz.running());

    b.quiz.endQuizFromMenu();
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 0);
    QCOMPARE(b.screen.results[0].wrong, 0);
    QVERIFY(b.screen.results[0].missed.isEmpty());
    // The choices are ready for the next quiz.
    QCOMPARE(b.screen.frameTitle, u"Select the best answer..."_s);

    QCOMPARE(b.session.quizMode(), QuizMode::Review);
    // With no mistakes there are no missed terms to review, so the drill covers all terms again
    // and starts at the first.
    QCOMPARE(b.session.CurrentTerm, 1);
    QCOMPARE(b.reviewScreen.caption, u"1.  Argon"_s);
    QVERIFY(!b.enabled(Command::MissedTerms));
    QVERIFY(!b.review.missedTermsReview());
    QVERIFY(!b.reviewScreen.missedTermsControls);
    QCOMPARE(b.reviewScreen.scrollPageStep, 5);
    QCOMPARE(b.reviewScreen.modeLabel, u"Drill Mode (All Terms)--"_s);
    QVERIFY(b.reviewScreen.reviewControlsShown);
    QVERIFY(b.enabled(Command::DefinitionLayout));

    // Once ended, the menu item ends nothing more.
    b.quiz.endQuizFromMenu();
    QCOMPARE(b.screen.results.size(), 1);
}

void tst_QuizSession::commandsDuringAQuiz_data()
{
    QTest::addColumn<QuizMode>("mode");
    QTest::addColumn<bool>("entireDefinition");
    QTest::addColumn<bool>("displayItemsOn");

    QTest::addRow("fill in, whole definition") << QuizMode::FillIn << true << true;
    QTest::addRow("fill in, part of it") << QuizMode::FillIn << false << false;
    QTest::addRow("select term, whole definition") << QuizMode::SelectTerm << true << true;
    QTest::addRow("select term, part of it") << QuizMode::SelectTerm << false << false;
    // The whole definition is chosen here too, yet the display commands are off, because the box
    // holds statements and not a definition that could be laid out differently.
    QTest::addRow("select definition") << QuizMode::SelectDefinition << true << false;
}

void tst_QuizSession::commandsDuringAQuiz()
{
    QFETCH(QuizMode, mode);
    QFETCH(bool, entireDefinition);
    QFETCH(bool, displayItemsOn);

    QuizBench &b = *m_bench;
    b.open(elements());
    b.queueDraws(0.5, 500);
    QuizOptions options = b.options(mode, 6);
    options.showEntireDefinition = entireDefinition;
    b.start(options);

    // These commands are off in all three modes, while End Quiz and Exit stay on. The two display
    // commands depend on the mode and are checked separately.
    const QList<Command> quizOff = {Command::LoadDatabase, Command::NewDatabase,    Command::SaveDatabase,
                                    Command::SaveDatabaseAs, Command::Import,       Command::Export,
                                    Command::StudyFile,    Command::TestFile,       Command::RecentFiles,
                                    Command::EditDatabase, Command::Find,           Command::FindNext,
                                    Command::DrillTerms,   Command::MissedTerms,    Command::FillInQuiz,
                                    Command::SelectTermQuiz, Command::SelectDefinitionQuiz};
    for (Command command : quizOff)
        QVERIFY2(!b.enabled(command), qPrintable(QString::number(int(command))));
    QVERIFY(b.enabled(Command::EndQuiz));
    QVERIFY(b.enabled(Command::Exit));
    QCOMPARE(b.enabled(Command::DefinitionLayout), displayItemsOn);
    QCOMPARE(b.enabled(Command::SubcategoryItems), displayItemsOn);

    b.quiz.endQuizFromMenu();
    for (Command command : quizOff) {
        // Nothing was answered, so there are no missed terms and this command stays off after the
        // quiz as well.
        if (command != Command::MissedTerms)
            QVERIFY2(b.enabled(command), qPrintable(QString::number(int(command))));
    }
    QVERIFY(!b.enabled(Command::EndQuiz));
    QVERIFY(b.enabled(Command::DefinitionLayout));
    QVERIFY(b.enabled(Command::SubcategoryItems));
}

void tst_QuizSession::smallDatabases_data()
{
    QTest::addColumn<QuizMode>("mode");
    QTest::addColumn<int>("termCount");
    QTest::addColumn<bool>("exhaustive");

    // All three sizes are below five, so a question cannot have a different term for each of its
    // five choices.
    for (int count : {1, 2, 4}) {
        QTest::addRow("fill in the blank, %d terms", count) << QuizMode::FillIn << count << false;
        QTest::addRow("select term, %d terms", count) << QuizMode::SelectTerm << count << false;
        QTest::addRow("select definition, %d terms", count) << QuizMode::SelectDefinition << count << false;
        QTest::addRow("select definition exhaustively, %d terms", count)
            << QuizMode::SelectDefinition << count << true;
    }
}

void tst_QuizSession::smallDatabases()
{
    QFETCH(QuizMode, mode);
    QFETCH(int, termCount);
    QFETCH(bool, exhaustive);

    QuizBench &b = *m_bench;
    // Two facts a term, all in one class.
    QList<Term> terms;
    // The second fact comes from the first two letters, such as "Ar symbol" or "Bo symbol", so no
    // two terms share a fact.
    for (const Term &element : elements().mid(0, termCount))
        terms.append({element.name, u"Elements"_s, {element.facts.value(0), element.name.left(2) + u" symbol"_s}});
    b.open(terms);
    b.queueDraws(0.5, 5000);
    QuizOptions options = b.options(mode, termCount);
    options.exhaustive = exhaustive;
    b.start(options);

    // Every question answered right, until the results; a bound stops a runaway quiz.
    for (int questions = 0; b.screen.results.isEmpty() && questions < 50; ++questions) {
        // Typed in lower case, which must still count as right.
        if (mode == QuizMode::FillIn) {
            b.answer(b.quizTermName().toLower());
            continue;
        }
        if (mode == QuizMode::SelectTerm) {
            // The asked term and one choice for every other term; never two alike.
            QSet<QString> filled;
            for (int i = 0; i < 5; ++i) {
                const QString caption = b.screen.choices[std::size_t(i)];
                // Places without a term have no caption and cannot be selected.
                QCOMPARE(b.screen.choiceAvailable[std::size_t(i)], !caption.isEmpty());
                if (!caption.isEmpty())
                    filled.insert(caption);
            }
            // The set merges equal captions, so a repeated choice would make it too small. Two
            // terms must give exactly 2 different captions, and one term just its own.
            QCOMPARE(int(filled.size()), qMin(5, termCount));
            QCOMPARE(b.screen.choices[std::size_t(b.quiz.CorrectChoice() - 1)], b.quizTermName());
        }
        b.choose(b.quiz.CorrectChoice());
    }
    QCOMPARE(b.screen.results.size(), 1);
    // An exhaustive quiz asks one question for each fact, and each term has two: four terms give 8
    // questions, well under the loop's bound of 50.
    const int expectedQuestions = exhaustive ? 2 * termCount : termCount;
    QCOMPARE(b.screen.results[0].right, expectedQuestions);
    QCOMPARE(b.screen.results[0].wrong, 0);

    // A statement question short of false statements says so; nothing else was asked.
    for (const RecordingDialogs::Box &box : b.dialogs.boxes) {
        // The two texts are the ones a statement question may raise when it runs short. The
        // branches below narrow this: the other modes may raise no box at all.
        QVERIFY2(box.text == u"Not Enough Unique Definitions For This Type of Quizzing!"_s
                     || box.text.startsWith(u"QuesType = "_s),
                 qPrintable(box.text));
    }
    if (mode != QuizMode::SelectDefinition) {
        QVERIFY(b.dialogs.boxes.isEmpty());
    } else if (termCount == 1) {
        // No other term gives a false statement: the error first, then the short question's
        // type under the program's title.
        QVERIFY(b.dialogs.boxes.size() >= 2);
        QCOMPARE(b.dialogs.boxes[0].text, u"Not Enough Unique Definitions For This Type of Quizzing!"_s);
        QCOMPARE(b.dialogs.boxes[0].title, u"Error..."_s);
        QCOMPARE(b.dialogs.boxes[0].icon, MessageIcon::Exclamation);
        QCOMPARE(b.dialogs.boxes[1].text, u"QuesType = 6"_s);
        QVERIFY(b.dialogs.boxes[1].title.isEmpty());
        QCOMPARE(b.dialogs.boxes[1].buttons, MessageButtons::Ok);
    }
    QVERIFY(b.dialogs.unexpected.isEmpty());
    QVERIFY(!b.random.exhausted());
}

// A word list gives one fact a term: every question still gets four or five statements, and no
// box interrupts the quiz.
void tst_QuizSession::statementQuizOverAWordList()
{
    QuizBench &b = *m_bench;
    QList<Term> terms;
    for (int t = 1; t <= 12; ++t) {
        // The loop starts at 1, so the names run from "word b" to "word m". Each fact contains its
        // own term's name and no two are alike.
        const QString name = u"word %1"_s.arg(QChar(u'a' + t));
        terms.append({name, u"Words"_s, {u"what "_s + name + u" means"_s}});
    }
    b.open(terms);
    // A single repeated value would keep falling on the same place. These fifteen vary, and 200
    // rounds of them make 3000 draws for the twelve questions.
    const QList<double> cycle{0.62, 0.17, 0.93, 0.41, 0.78, 0.05, 0.55, 0.29, 0.86, 0.34, 0.71, 0.12, 0.48, 0.99, 0.23};
    for (int round = 0; round < 200; ++round) {
        for (double value : cycle)
            b.random.push(value);
    }
    b.start(b.options(QuizMode::SelectDefinition, 12));
    QCOMPARE(b.state().QuizSize, 12);

    for (int question = 1; b.screen.results.isEmpty() && question <= 12; ++question) {
        const QStringList lines = b.boxLines();
        QVERIFY2(lines.size() >= 4, qPrintable(u"question %1: "_s.arg(question) + lines.join(u" | "_s)));
        b.choose(b.quiz.CorrectChoice());
    }
    QCOMPARE(b.screen.results.size(), 1);
    QCOMPARE(b.screen.results[0].right, 12);
    QVERIFY(b.dialogs.boxes.isEmpty());
    QVERIFY(!b.random.exhausted());
}

void tst_QuizSession::dueTermsOnly_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QList<int>>("due");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("asked");

    // The option is off, so the due list is ignored: Boron alone is due, yet terms 1, 2 and 3 are
    // asked.
    QTest::addRow("off: every term") << false << QList<int>{2} << 3 << QList<int>{1, 2, 3};
    // Three questions are requested but two terms are due, so the quiz shrinks to 2. The due list
    // gives 5 before 2, and the quiz still asks 2 first.
    QTest::addRow("on: the due terms in quiz order") << true << QList<int>{5, 2} << 2 << QList<int>{2, 5};
    QTest::addRow("on: fewer due than asked for") << true << QList<int>{4} << 1 << QList<int>{4};
}

void tst_QuizSession::dueTermsOnly()
{
    QFETCH(bool, chosen);
    QFETCH(QList<int>, due);
    QFETCH(int, size);
    QFETCH(QList<int>, asked);

    QuizBench &b = *m_bench;
    b.open(elements());
    // The quiz gets a function and not a list. An optional that holds a list means the due terms
    // are known.
    b.quiz.setDueTerms([due] { return std::optional<QList<int>>(due); });
    b.queueTableOrder(6);
    QuizOptions options = b.options(QuizMode::FillIn, 3);
    options.dueTermsOnly = chosen;
    b.start(options);
    QCOMPARE(b.state().QuizSize, size);
    QCOMPARE(b.screen.toGo, u"To Go:  %1"_s.arg(size));

    QList<int> seen;
    for (int question = 0; b.screen.results.isEmpty() && question < 10; ++question) {
        // Noted before answering, because the answer already moves the quiz to its next term.
        seen.append(b.state().QuizTerm);
        b.answer(b.quizTermName());
    }
    QCOMPARE(seen, asked);
    QVERIFY(b.dialogs.boxes.isEmpty());
}

// The chosen classes hold no term, or the history cannot yet tell which are due: the results
// come at once, and review follows.
void tst_QuizSession::noTermToAskGoesToTheResults()
{
    QuizBench &b = *m_bench;
    b.open(elements());
    // An optional without a list means that the due terms cannot be told yet, which is not the
    // same as no term being due. It leads to the message checked below.
    b.quiz.setDueTerms([] { return std::optional<QList<int>>(); });
    b.queueTableOrder(6);
    QuizOptions options = b.options(QuizMode::SelectTerm, 3);
    options.dueTermsOnly = true;
    b.start(options);

    QCOMPARE(b.dialogs.boxes.size(), 1);
    QCOMPARE(b.dialogs.boxes[0].text, u"The study history is still being read. Try again in a moment."_s);
    QCOMPARE(b.screen.results.size(), 1);
    // The results are shown with nothing counted, so the quiz ends by its usual way and review is
    // restored as after any other quiz.
    QCOMPARE(b.screen.results[0].right + b.screen.results[0].wrong, 0);
    QCOMPARE(b.quiz.stage(), QuizSession::Stage::Finished);
    QCOMPARE(b.session.quizMode(), QuizMode::Review);
}

void tst_QuizSession::answersOutsideAQuizDoNothing_data()
{
    QTest::addColumn<bool>("quizRanBefore");

    QTest::addRow("before any quiz") << false;
    QTest::addRow("after a quiz") << true;
}

void tst_QuizSession::answersOutsideAQuizDoNothing()
{
    QFETCH(bool, quizRanBefore);

    QuizBench &b = *m_bench;
    b.open(elements());
    b.queueDraws(0.5, 500);
    if (quizRanBefore) {
        b.start(b.options(QuizMode::SelectTerm, 2));
        b.quiz.endQuizFromMenu();
    }
    // A copy, since state() gives a reference that would follow any later change and make the
    // comparison below pass regardless.
    const QuizState before = b.state();
    b.answer(u"Argon"_s);
    // During a select-term quiz, Enter without a selection brings up a box asking for one. Outside
    // a quiz it must stay silent.
    b.quiz.enterPressed();
    b.choose(1);
    QVERIFY(b.dialogs.boxes.isEmpty());
    QCOMPARE(b.state().RightCount, before.RightCount);
    QCOMPARE(b.state().WrongCount, before.WrongCount);
    // After a quiz, the one result is that quiz's own, from ending it through the menu. The calls
    // above must not add a second.
    QCOMPARE(b.screen.results.size(), quizRanBefore ? 1 : 0);
    QCOMPARE(b.quiz.stage(), quizRanBefore ? QuizSession::Stage::Finished : QuizSession::Stage::Idle);
}

// The last answer's score is painted before the results cover the window; the quiz's controls
// are gone by the time they show.
void tst_QuizSession::windowPaintedBeforeTheResults()
{
    QuizBench &b = *m_bench;
    b.open(elements());
    b.queueTableOrder(6);
    b.start(b.options(QuizMode::FillIn, 1));
    // Both starting values fail the checks below, so the test also fails if the results are never
    // shown.
    int paintsBefore = -1;
    bool controlsShown = true;
    // Runs at the moment the results are shown. The values are noted here because review brings
    // its controls back afterwards, and a check after the quiz would see that later state.
    b.screen.onResults = [&] {
        paintsBefore = b.reviewScreen.paints;
        controlsShown = b.reviewScreen.reviewControlsShown;
    };
    b.answer(u"Argon"_s);
    QCOMPARE(paintsBefore, 1);
    QVERIFY(!controlsShown);
    QCOMPARE(b.screen.done, u"Done:  1"_s);
}

void tst_QuizSession::optionsRedrawTheQuestion_data()
{
    QTest::addColumn<QuizMode>("mode");
    QTest::addColumn<bool>("entireDefinition");

    QTest::addRow("fill in, whole definition") << QuizMode::FillIn << true;
    QTest::addRow("fill in, part of it") << QuizMode::FillIn << false;
    QTest::addRow("select term, whole definition") << QuizMode::SelectTerm << true;
}

// "Show Term Class" turned off under a question draws the same term again without its class
// line; the question and its choices stay.
void tst_QuizSession::optionsRedrawTheQuestion()
{
    QFETCH(QuizMode, mode);
    QFETCH(bool, entireDefinition);

    QuizBench &b = *m_bench;
    b.open(elements());
    // The first order draw falls on index 3, as 0.5 * 6 is 3, which brings Neon to the front. The
    // later entries swap among themselves, so the question is about Neon, of class Noble.
    b.queueDraws(0.5, 500);
    QuizOptions options = b.options(mode, 3);
    options.showEntireDefinition = entireDefinition;
    options.showClassFirst = false;
    b.start(options);
    const int term = b.state().QuizTerm;
    const QStringList choices = b.choiceCaptions();
    // The partial definition writes the class as a subcategory label would be.
    QVERIFY2(b.boxLines().join(u'|').contains(u"lass:  Noble"_s), qPrintable(b.boxLines().join(u'|')));

    // The changed options go to the review presenter, not to the quiz. The redraw reaches the quiz
    // through the quizRedrawWanted connection made in the bench's constructor, and without that
    // the box would keep its class line.
    DisplayOptions display = b.review.displayOptions();
    display.ShowTermClass = false;
    b.review.displayOptionsChosen(display);
    QCOMPARE(b.state().QuizTerm, term);
    QCOMPARE(b.screen.questionNumber, 1);
    // A redraw must not make up the question afresh: new draws could move the right choice while
    // the user is thinking.
    QCOMPARE(b.choiceCaptions(), choices);
    QVERIFY2(!b.boxLines().join(u'|').contains(u"lass:"_s), qPrintable(b.boxLines().join(u'|')));
    QVERIFY2(b.boxLines().contains(u" - Glows red in signs"_s), qPrintable(b.boxLines().join(u'|')));
}

// Runs on a QCoreApplication, so the test needs no display. The generated file below is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_QuizSession)
#include "tst_quizsession.moc"
