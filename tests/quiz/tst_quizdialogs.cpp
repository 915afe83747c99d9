/*
 * Drives the two quiz set-up dialogs, the class combination dialog and the results dialog, largely
 * through the quiz window's menu, and checks what they show and what they leave behind. The set-up
 * dialogs last between openings, so what one opening sets is there in the next. Tests queue
 * handlers that act as the user while a modal dialog is open, and only then trigger the menu
 * action, which returns after the dialog has closed. What a handler sees goes into variables of
 * the test and is compared afterwards. The class lists of the review and the set-ups influence
 * each other, and several tests follow a choice from one to the others.
 */
#include "support/controls.h"
#include "support/testends.h"
#include "quizwindowfixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Six terms in three classes: "Biology" 2, "Cell parts" 3, "Genes" 1.
const QList<QuizWindow::Term> &cellTerms()
{
    static const QList<QuizWindow::Term> terms = {
        {u"Osmosis"_s, u"Biology"_s, {u"Water crosses a membrane"_s}},
        {u"Nucleus"_s, u"Cell parts"_s, {u"Holds the DNA"_s}},
        {u"Allele"_s, u"Genes"_s, {u"A form of a gene"_s}},
        {u"Vacuole"_s, u"Cell parts"_s, {u"Stores water"_s}},
        {u"Enzyme"_s, u"Biology"_s, {u"Speeds reactions"_s}},
        {u"Ribosome"_s, u"Cell parts"_s, {u"Builds proteins"_s}},
    };
    return terms;
}

void choose(QComboBox *list, const QString &text)
{
    // On a missing text the check records a failure and leaves this helper, not the test that
    // called it.
    const int position = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(position >= 0, qPrintable(text));
    list->setCurrentIndex(position);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so it
    // is sent by hand. This also lets a test choose the entry that is already current and still
    // open its dialog.
    emit list->activated(position);
}

// The class combination dialog's run: the classes named added, then OK or Cancel.
ScriptedDialogs::ModalHandler combine(const QStringList &classes, bool ok)
{
    return [classes, ok](QDialog &dialog) {
        auto *available = dialog.findChild<QListWidget *>(u"List1"_s);
        for (const QString &name : classes) {
            const QList<QListWidgetItem *> found = available->findItems(name, Qt::MatchExactly);
            // A name that is not offered ends the run with -1, which is neither Accepted (1) nor
            // Rejected (0); no button has closed the dialog.
            if (found.isEmpty())
                return -1;
            available->setCurrentItem(found.first());
            found.first()->setSelected(true);
            dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        }
        dialog.findChild<QPushButton *>(ok ? u"Command3"_s : u"Command4"_s)->click();
        return dialog.result();
    };
}

// What a set-up dialog showed when it opened.
struct SetUpSeen
{
    // The number of terms on offer, as Label2 shows it; the size box is expected to start with the
    // same number.
    QString available;
    QString size;
    QString classEntry;
    bool sizeSelected = false;
    int height = 0;
};

// Makes a handler that notes the dialog's first state, runs `then` and cancels. Dialog must be the
// type that opens under the scripted name, as the cast is not checked. The pointers are kept, so
// what they point to must outlive the menu action.
template<typename Dialog>
ScriptedDialogs::ModalHandler look(SetUpSeen *seen, QuizMode *mode, const Session *session,
                                   std::function<void(Dialog &)> then = {})
{
    return [seen, mode, session, then](QDialog &dialog) {
        auto &setUp = static_cast<Dialog &>(dialog);
        seen->available = setUp.Label2->text();
        seen->size = setUp.Text1->text();
        seen->classEntry = setUp.Combo1->currentText();
        seen->sizeSelected = setUp.Text1->selectedText() == setUp.Text1->text();
        seen->height = setUp.height();
        // Read here because the mode is set while the dialog is open and goes back to review on
        // Cancel. A null `mode` skips this, and the session is then not used.
        if (mode)
            *mode = session->quizMode();
        // Runs after the first readings, so `then` may overwrite them in `seen`; the default, an
        // empty function, is skipped.
        if (then)
            then(setUp);
        setUp.Command2->click();
        return setUp.result();
    };
}

}

class tst_QuizDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeBoxTakesDigitsOnly();
    void sizeBoxSelectsItsTextOnFocus();
    void enterInTheSizeBoxActsAsOk();
    void classListsFollowTheDatabase();
    void openingCopiesTheReviewClassChoice_data();
    void openingCopiesTheReviewClassChoice();
    void choosingAnEntryReplacesTheTypedSize();
    void combinationFromTheSetUp_data();
    void combinationFromTheSetUp();
    void combinationInReviewMovesTheQuizLists();
    void fillInAndSelectTermOpenings();
    void optionsOpenAndClose();
    void hintFactCount_data();
    void hintFactCount();
    void entireDefinitionSwitchesThePartialOptions();
    void entireDefinitionUnderTheSubcategoryFilter();
    void showClassSetsTheReviewItem();
    void distributionLabels_data();
    void distributionLabels();
    void settingsLastBetweenOpenings();
    void resultsDialog();

private:
    std::unique_ptr<QuizWindow> m_quiz;
};

void tst_QuizDialogs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_QuizDialogs::init()
{
    m_quiz = std::make_unique<QuizWindow>();
    // Each test starts from the same six terms, with nothing left in the window from the last one.
    m_quiz->open(cellTerms());
}

void tst_QuizDialogs::cleanup()
{
    // A reference into the window object, so it has to be used before reset() destroys it. Open
    // windows are looked for after that, when the quiz's own window is gone.
    const ScriptedDialogs &dialogs = m_quiz->dialogs;
    verifyScriptPlayed(dialogs);
    m_quiz.reset();
    verifyNoWindowLeftOpen();
}

void tst_QuizDialogs::sizeBoxTakesDigitsOnly()
{
    QuizSizeBox box;
    QSignalSpy enter(&box, &QuizSizeBox::enterPressed);
    // The letters, space, minus sign and full stop are dropped as they are typed: 1, 2, 3 and 9
    // are left.
    QTest::keyClicks(&box, u"1a2 -3.x9"_s);
    QCOMPARE(box.text(), u"1239"_s);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), u"123"_s);
    // Return is the main key and Enter the one on the number pad; both must give the signal and
    // leave the text alone.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(enter.count(), 2);
    QCOMPARE(box.text(), u"123"_s);
}

void tst_QuizDialogs::sizeBoxSelectsItsTextOnFocus()
{
    QuizSizeBox box;
    box.setText(u"42"_s);
    box.deselect();
    // QLineEdit itself selects its text when focus comes by Tab but not by mouse, so the mouse
    // reason shows the box's own selecting. The event is sent directly because the box is not on
    // screen.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&box, &focusIn);
    QCOMPARE(box.selectedText(), u"42"_s);
}

void tst_QuizDialogs::enterInTheSizeBoxActsAsOk()
{
    QuizWindow &quiz = *m_quiz;
    quiz.queueDraws(0.5, 100);
    quiz.dialogs.onModal(u"frm_Size1"_s, [](QDialog &dialog) {
        auto &setUp = static_cast<QuizSetupDialog &>(dialog);
        setUp.Text1->setText(u"2"_s);
        // No button is clicked: the Return key alone has to close the dialog and start the quiz.
        QTest::keyClick(setUp.Text1, Qt::Key_Return);
        return setUp.result();
    });
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QCOMPARE(quiz.session.quizMode(), QuizMode::FillIn);
    QCOMPARE(quiz.state().QuizSize, 2);

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    // Ends the running quiz, which opens the score dialog; its handler is queued first.
    control<QAction>(quiz.window, "mnu_EndQuiz")->trigger();
}

void tst_QuizDialogs::classListsFollowTheDatabase()
{
    QuizWindow &quiz = *m_quiz;
    const QStringList entries = {u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s, u"Biology"_s,
                                 u"Cell parts"_s, u"Genes"_s};
    for (SetupDialog *setUp : {static_cast<SetupDialog *>(&quiz.quizSetup()),
                               static_cast<SetupDialog *>(&quiz.multipleChoiceSetup())}) {
        QStringList shown;
        for (int i = 0; i < setUp->Combo1->count(); ++i)
            shown.append(setUp->Combo1->itemText(i));
        QCOMPARE(shown, entries);
        QCOMPARE(setUp->Combo1->currentIndex(), 0);
    }
    QCOMPARE(quiz.quizSetup().findChild<QLabel *>(u"Label6"_s)->text(), u"Quiz by Class (3 total):"_s);
    QCOMPARE(quiz.multipleChoiceSetup().findChild<QLabel *>(u"Label4"_s)->text(), u"Quiz by Class (3 total):"_s);

    // Opening other terms rebuilds the lists instead of adding to them. The first two terms have
    // two classes, so 2 bracketed entries + 2 classes = 4.
    quiz.open(cellTerms().mid(0, 2));
    QCOMPARE(quiz.quizSetup().Combo1->count(), 4);
    QCOMPARE(quiz.multipleChoiceSetup().findChild<QLabel *>(u"Label4"_s)->text(), u"Quiz by Class (2 total):"_s);
}

void tst_QuizDialogs::openingCopiesTheReviewClassChoice_data()
{
    QTest::addColumn<QString>("quizItem");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("combination");
    QTest::addColumn<QString>("reviewEntry");
    QTest::addColumn<QuizMode>("quizMode");
    QTest::addColumn<QString>("available");

    const QStringList none;
    const QStringList two = {u"Biology"_s, u"Genes"_s};
    const QString combination = u"[ Combination of Classes... ]"_s;
    const struct
    {
        const char *name;
        QString item;
        QString dialog;
        QuizMode mode;
    } quizzes[] = {
        {"fill in", u"mnu_FillIn"_s, u"frm_Size1"_s, QuizMode::FillIn},
        {"select term", u"mnu_SelectTerm"_s, u"frm_Size1"_s, QuizMode::SelectTerm},
        {"select definition", u"mnu_SelectDefinition"_s, u"frm_Multi2"_s, QuizMode::SelectDefinition},
    };
    for (const auto &q : quizzes) {
        // Three rows for each quiz. All classes offer 6 terms, Cell parts 3, and the combination
        // Biology 2 + Genes 1 = 3. As the last two numbers agree, the entry's text is what tells
        // those rows apart.
        QTest::addRow("%s, all classes", q.name) << q.item << q.dialog << none << u"[ All Classes ]"_s << q.mode
                                                 << u"6"_s;
        QTest::addRow("%s, one class", q.name) << q.item << q.dialog << none << u"Cell parts"_s << q.mode << u"3"_s;
        QTest::addRow("%s, a combination", q.name) << q.item << q.dialog << two << combination << q.mode << u"3"_s;
    }
}

void tst_QuizDialogs::openingCopiesTheReviewClassChoice()
{
    QFETCH(QString, quizItem);
    QFETCH(QString, setUp);
    QFETCH(QStringList, combination);
    QFETCH(QString, reviewEntry);
    QFETCH(QuizMode, quizMode);
    QFETCH(QString, available);

    QuizWindow &quiz = *m_quiz;
    // Choosing the combination entry in the review opens frm_comb at once, so its handler is
    // queued before choose(). Rows without a combination must not queue one, as cleanup() checks
    // that the script was played.
    if (!combination.isEmpty())
        quiz.dialogs.onModal(u"frm_comb"_s, combine(combination, true));
    choose(control<QComboBox>(quiz.window, "Combo1"), reviewEntry);
    QCOMPARE(control<QComboBox>(quiz.window, "Combo1")->currentText(), reviewEntry);

    SetUpSeen seen;
    // Review until the dialog shows what the session holds while it is open.
    QuizMode modeWhileOpen = QuizMode::Review;
    if (setUp == u"frm_Size1"_s)
        quiz.dialogs.onModal(setUp, look<QuizSetupDialog>(&seen, &modeWhileOpen, &quiz.session));
    else
        quiz.dialogs.onModal(setUp, look<MultipleChoiceSetupDialog>(&seen, &modeWhileOpen, &quiz.session));
    control<QAction>(quiz.window, quizItem)->trigger();

    QCOMPARE(seen.classEntry, reviewEntry);
    QCOMPARE(seen.available, available);
    // The size box starts with the whole number on offer, selected so that typing replaces it.
    QCOMPARE(seen.size, available);
    QVERIFY(seen.sizeSelected);
    QCOMPARE(modeWhileOpen, quizMode);
    // Cancel: back to review.
    QCOMPARE(quiz.session.quizMode(), QuizMode::Review);
}

void tst_QuizDialogs::choosingAnEntryReplacesTheTypedSize()
{
    QuizWindow &quiz = *m_quiz;
    QStringList sizes;
    quiz.dialogs.onModal(u"frm_Multi2"_s, [&sizes](QDialog &dialog) {
        auto &setUp = static_cast<MultipleChoiceSetupDialog &>(dialog);
        // 25 is more than there are terms, and the 1 typed below would be a valid size. Either is
        // replaced by the number of terms in the new choice, 2 for Biology and 6 for all.
        setUp.Text1->setText(u"25"_s);
        choose(setUp.Combo1, u"Biology"_s);
        sizes << setUp.Label2->text() + u'/' + setUp.Text1->text();
        setUp.Text1->setText(u"1"_s);
        choose(setUp.Combo1, u"[ All Classes ]"_s);
        sizes << setUp.Label2->text() + u'/' + setUp.Text1->text();
        setUp.Command2->click();
        return setUp.result();
    });
    control<QAction>(quiz.window, "mnu_SelectDefinition")->trigger();
    QCOMPARE(sizes, (QStringList{u"2/2"_s, u"6/6"_s}));
}

void tst_QuizDialogs::combinationFromTheSetUp_data()
{
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("setUpEntry");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("reviewEntry");
    QTest::addColumn<QString>("otherSetUpEntry");

    const QString all = u"[ All Classes ]"_s;
    // 2 terms of Biology + 3 of Cell parts = 5. The combination stays with this dialog: the review
    // keeps Biology, and the other set-up keeps its own entry.
    QTest::addRow("two classes stay a combination")
        << QStringList{u"Biology"_s, u"Cell parts"_s} << true << u"[ Combination of Classes... ]"_s << u"5"_s
        << u"Biology"_s << all;
    // A combination of one class turns into a plain choice of it, and the review and the other
    // set-up move along.
    QTest::addRow("one class becomes that class everywhere")
        << QStringList{u"Genes"_s} << true << u"Genes"_s << u"1"_s << u"Genes"_s << u"Genes"_s;
    // Unlike the first row, an empty or cancelled combination also moves the review off Biology,
    // to all classes.
    QTest::addRow("no class is every class") << QStringList{} << true << all << u"6"_s << all << all;
    QTest::addRow("cancelled") << QStringList{u"Biology"_s, u"Genes"_s} << false << all << u"6"_s << all << all;
}

void tst_QuizDialogs::combinationFromTheSetUp()
{
    QFETCH(QStringList, classes);
    QFETCH(bool, ok);
    QFETCH(QString, setUpEntry);
    QFETCH(QString, available);
    QFETCH(QString, reviewEntry);
    QFETCH(QString, otherSetUpEntry);

    QuizWindow &quiz = *m_quiz;
    // Starts the review on Biology, so that a move to another entry, or the lack of one, can be
    // seen.
    choose(control<QComboBox>(quiz.window, "Combo1"), u"Biology"_s);
    SetUpSeen seen;
    quiz.dialogs.onModal(u"frm_Size1"_s,
                         look<QuizSetupDialog>(&seen, nullptr, &quiz.session, [&seen](QuizSetupDialog &setUp) {
                             // A typed size, to show that the new class choice replaces it. The
                             // values look() noted at the opening are then overwritten with those
                             // after the choice.
                             setUp.Text1->setText(u"1"_s);
                             choose(setUp.Combo1, u"[ Combination of Classes... ]"_s);
                             seen.available = setUp.Label2->text();
                             seen.size = setUp.Text1->text();
                             seen.classEntry = setUp.Combo1->currentText();
                         }));
    // This dialog opens from inside the set-up's handler, so both handlers are queued before the
    // one action that sets them off.
    quiz.dialogs.onModal(u"frm_comb"_s, combine(classes, ok));
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();

    QCOMPARE(seen.classEntry, setUpEntry);
    QCOMPARE(seen.available, available);
    QCOMPARE(seen.size, available);
    QCOMPARE(control<QComboBox>(quiz.window, "Combo1")->currentText(), reviewEntry);
    QCOMPARE(quiz.multipleChoiceSetup().Combo1->currentText(), otherSetUpEntry);
    // The review shows the term its class filter moved to, caption and all.
    QCOMPARE(control<QLabel>(quiz.window, "Label1")->text(),
             u"%1.  %2"_s.arg(quiz.session.CurrentTerm).arg(quiz.database.TermTable[quiz.session.CurrentTerm].Term));
}

void tst_QuizDialogs::combinationInReviewMovesTheQuizLists()
{
    QuizWindow &quiz = *m_quiz;
    const auto quizLists = [&quiz] {
        return quiz.quizSetup().Combo1->currentText() + u" | "_s + quiz.multipleChoiceSetup().Combo1->currentText();
    };
    quiz.dialogs.onModal(u"frm_comb"_s, combine({u"Biology"_s, u"Genes"_s}, true));
    choose(control<QComboBox>(quiz.window, "Combo1"), u"[ Combination of Classes... ]"_s);
    QCOMPARE(quizLists(), u"[ Combination of Classes... ] | [ Combination of Classes... ]"_s);
    // The lists have moved at once, with both set-ups closed: Biology 2 + Genes 1 = 3 terms.
    QCOMPARE(quiz.quizSetup().Label2->text(), u"3"_s);

    // Removing one class leaves one: every list shows that class.
    quiz.dialogs.onModal(u"frm_comb"_s, [](QDialog &dialog) {
        // List2 holds the classes in use, Biology first. Command2 takes the selected one out and
        // Command3 accepts, which leaves Genes.
        auto *toUse = dialog.findChild<QListWidget *>(u"List2"_s);
        toUse->setCurrentRow(0);
        toUse->item(0)->setSelected(true);
        dialog.findChild<QPushButton *>(u"Command2"_s)->click();
        dialog.findChild<QPushButton *>(u"Command3"_s)->click();
        return dialog.result();
    });
    choose(control<QComboBox>(quiz.window, "Combo1"), u"[ Combination of Classes... ]"_s);
    QCOMPARE(control<QComboBox>(quiz.window, "Combo1")->currentText(), u"Genes"_s);
    QCOMPARE(quizLists(), u"Genes | Genes"_s);

    // Cancel does not bring back Genes: the lists fall back to all classes.
    quiz.dialogs.onModal(u"frm_comb"_s, combine({}, false));
    choose(control<QComboBox>(quiz.window, "Combo1"), u"[ Combination of Classes... ]"_s);
    QCOMPARE(quizLists(), u"[ All Classes ] | [ All Classes ]"_s);
}

void tst_QuizDialogs::fillInAndSelectTermOpenings()
{
    QuizWindow &quiz = *m_quiz;
    QuizSetupDialog &setUp = quiz.quizSetup();
    // The count is set and the menu item switched on by hand, as after a quiz with two wrong
    // answers.
    quiz.review.setLastQuizWrongCount(2);
    control<QAction>(quiz.window, "mnu_TermsMissed")->setEnabled(true);

    QString caption;
    bool sameClassShown = true;
    bool missedItemOn = false;
    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        // isHidden() tells whether the box itself was hidden, apart from whether its parents are
        // on screen.
        sameClassShown = !setUp.Check6->isHidden();
        missedItemOn = control<QAction>(quiz.window, "mnu_TermsMissed")->isEnabled();
        setUp.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QCOMPARE(caption, u"Fill in the blank quiz..."_s);
    QVERIFY(!sameClassShown);
    QVERIFY(missedItemOn);

    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        sameClassShown = !setUp.Check6->isHidden();
        missedItemOn = control<QAction>(quiz.window, "mnu_TermsMissed")->isEnabled();
        setUp.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_SelectTerm")->trigger();
    QCOMPARE(caption, u"Multiple choice quiz..."_s);
    QVERIFY(sameClassShown);
    // The missed-terms item stays on while the fill-in set-up is open but is off while the
    // select-term one is.
    QVERIFY(!missedItemOn);
    // Cancel offers the missed terms of the last quiz again.
    QVERIFY(control<QAction>(quiz.window, "mnu_TermsMissed")->isEnabled());
}

void tst_QuizDialogs::optionsOpenAndClose()
{
    QuizWindow &quiz = *m_quiz;
    QList<int> sizeHeights;
    QList<bool> expanded;
    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        auto &setUp = static_cast<QuizSetupDialog &>(dialog);
        for (int press = 0; press < 3; ++press) {
            // Noted before each press: closed, open, closed. The third press opens the options
            // again, so the dialog is cancelled with them open, which the check of the next
            // opening relies on.
            sizeHeights << setUp.height();
            expanded << setUp.OptionsExpanded();
            setUp.Command3->click();
        }
        setUp.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QCOMPARE(sizeHeights, (QList<int>{QuizSetupDialog::CollapsedHeight, QuizSetupDialog::ExpandedHeight,
                                      QuizSetupDialog::CollapsedHeight}));
    QCOMPARE(expanded, (QList<bool>{false, true, false}));

    // Left open, it opens collapsed the next time.
    SetUpSeen seen;
    quiz.dialogs.onModal(u"frm_Size1"_s, look<QuizSetupDialog>(&seen, nullptr, &quiz.session));
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QCOMPARE(seen.height, QuizSetupDialog::CollapsedHeight);
    QVERIFY(!quiz.quizSetup().OptionsExpanded());

    QList<int> multiHeights;
    quiz.dialogs.onModal(u"frm_Multi2"_s, [&](QDialog &dialog) {
        auto &setUp = static_cast<MultipleChoiceSetupDialog &>(dialog);
        for (int press = 0; press < 2; ++press) {
            multiHeights << setUp.height();
            setUp.Command3->click();
        }
        // The closed state is noted after the second press; the press that follows leaves the
        // options open for the check of the next opening.
        multiHeights << setUp.height();
        setUp.Command3->click();
        setUp.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_SelectDefinition")->trigger();
    QCOMPARE(multiHeights, (QList<int>{MultipleChoiceSetupDialog::CollapsedHeight,
                                       MultipleChoiceSetupDialog::ExpandedHeight,
                                       MultipleChoiceSetupDialog::CollapsedHeight}));
    quiz.dialogs.onModal(u"frm_Multi2"_s, look<MultipleChoiceSetupDialog>(&seen, nullptr, &quiz.session));
    control<QAction>(quiz.window, "mnu_SelectDefinition")->trigger();
    QCOMPARE(seen.height, MultipleChoiceSetupDialog::CollapsedHeight);
}

void tst_QuizDialogs::hintFactCount_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("count");

    QTest::addRow("at start") << u""_s << 2;
    QTest::addRow("minus") << u"-"_s << 1;
    // The count goes 2, 1, 1, 1: it stops at one.
    QTest::addRow("never below one") << u"---"_s << 1;
    // 2 + 10 presses = 12, although each of the fixture's terms has a single fact.
    QTest::addRow("plus without a limit") << u"++++++++++"_s << 12;
    // The count goes 2, 1, 1, 2. Without the stop at one it would reach 0 and come back to 1.
    QTest::addRow("down and up") << u"--+"_s << 2;
}

void tst_QuizDialogs::hintFactCount()
{
    QFETCH(QString, presses);
    QFETCH(int, count);

    QuizSetupDialog &setUp = m_quiz->quizSetup();
    // The buttons work while only part of the definition is shown.
    setUp.Check2->click();
    for (QChar press : presses)
        (press == u'+' ? setUp.Command4 : setUp.Command5)->click();
    QCOMPARE(setUp.HintFactCount(), count);
    QCOMPARE(setUp.Label4->text(), u"Randomly Show up to %1"_s.arg(count));
}

void tst_QuizDialogs::entireDefinitionSwitchesThePartialOptions()
{
    QuizSetupDialog &setUp = m_quiz->quizSetup();
    QVERIFY(setUp.Check2->isChecked());
    QVERIFY(!setUp.Frame1->isEnabled());
    // Check2 stands for the entire definition; unchecking it opens the frame with the partial
    // options, and Command4 with it.
    setUp.Check2->click();
    QVERIFY(setUp.Frame1->isEnabled());
    QVERIFY(setUp.Command4->isEnabled());
    setUp.Check2->click();
    QVERIFY(!setUp.Frame1->isEnabled());
    QVERIFY(!setUp.Check3->isEnabled());
}

void tst_QuizDialogs::entireDefinitionUnderTheSubcategoryFilter()
{
    QuizWindow &quiz = *m_quiz;
    quiz.database.SubcategoryTable = {{u"Function"_s, u'F'}};
    quiz.database.HasSubcategories = true;
    // Builds the menu items for the table just set; mnu_sub1, triggered below, is one of them.
    quiz.review.BuildSubcategoryMenu();
    QuizSetupDialog &setUp = quiz.quizSetup();
    // Unchecked first, so that the check mark seen while the filter is on must come from the
    // filter.
    setUp.Check2->click();
    QVERIFY(!setUp.Check2->isChecked());

    // A filter item chosen: "&All Categories" loses its check mark.
    control<QAction>(quiz.window, "mnu_sub1")->trigger();
    QVERIFY(!control<QAction>(quiz.window, "mnu_SubAll")->isChecked());
    bool checked = false;
    bool enabled = true;
    bool partialOptions = true;
    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        checked = setUp.Check2->isChecked();
        enabled = setUp.Check2->isEnabled();
        partialOptions = setUp.Frame1->isEnabled();
        setUp.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QVERIFY(checked);
    QVERIFY(!enabled);
    QVERIFY(!partialOptions);

    // Without the filter the box can be changed again and keeps its value.
    control<QAction>(quiz.window, "mnu_SubAll")->trigger();
    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        enabled = setUp.Check2->isEnabled();
        setUp.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QVERIFY(enabled);
    // The box stays checked as the filter left it; the unchecked state from before the filter does
    // not return.
    QVERIFY(setUp.Check2->isChecked());
}

void tst_QuizDialogs::showClassSetsTheReviewItem()
{
    QuizWindow &quiz = *m_quiz;
    QuizSetupDialog &setUp = quiz.quizSetup();
    // Check3 is disabled while the entire definition is chosen, and click() does nothing on a
    // disabled box.
    setUp.Check2->click();
    QVERIFY(control<QAction>(quiz.window, "mnu_ShowClass")->isChecked());
    setUp.Check3->click();
    QVERIFY(!control<QAction>(quiz.window, "mnu_ShowClass")->isChecked());
    setUp.Check3->click();
    QVERIFY(control<QAction>(quiz.window, "mnu_ShowClass")->isChecked());
}

void tst_QuizDialogs::distributionLabels_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("negative");
    QTest::addColumn<QString>("positive");

    QTest::addRow("all negative") << 0 << u"Negative:  100%"_s << u"Positive:  0%"_s;
    QTest::addRow("at start") << 10 << u"Negative:  50%"_s << u"Positive:  50%"_s;
    // Each of the 20 steps is worth 5 percent: 13 x 5 = 65 positive, 100 - 65 = 35 negative.
    QTest::addRow("thirteen") << 13 << u"Negative:  35%"_s << u"Positive:  65%"_s;
    QTest::addRow("all positive") << 20 << u"Negative:  0%"_s << u"Positive:  100%"_s;
}

void tst_QuizDialogs::distributionLabels()
{
    QFETCH(int, value);
    QFETCH(QString, negative);
    QFETCH(QString, positive);

    MultipleChoiceSetupDialog &setUp = m_quiz->multipleChoiceSetup();
    setUp.HScroll1->setValue(value);
    QCOMPARE(setUp.Label6->text(), negative);
    QCOMPARE(setUp.Label7->text(), positive);
    QCOMPARE(setUp.distribution(), value);
}

void tst_QuizDialogs::settingsLastBetweenOpenings()
{
    QuizWindow &quiz = *m_quiz;
    QuizSetupDialog &size = quiz.quizSetup();
    MultipleChoiceSetupDialog &multi = quiz.multipleChoiceSetup();
    QCOMPARE(multi.HScroll1->value(), 10);
    QVERIFY(!multi.Check3->isChecked());
    QCOMPARE(multi.HScroll1->pageStep(), 4);

    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        size.Check1->setChecked(false);
        size.Check6->setChecked(false);
        size.Command3->click();
        // Order matters: unchecking Check2 enables Check3 and Command4, whose clicks would
        // otherwise do nothing. Command4 raises the count from 2 to 3. Command2 then cancels, and
        // the settings must last all the same.
        size.Check2->click();
        size.Check3->click();
        size.Command4->click();
        size.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_SelectTerm")->trigger();
    quiz.dialogs.onModal(u"frm_Multi2"_s, [&](QDialog &dialog) {
        multi.Command3->click();
        multi.Check1->setChecked(false);
        multi.Check3->setChecked(true);
        // One page step of 4 moves the slider from 10 to 14, read back later as 14 x 5 = 70
        // percent positive and 30 percent negative.
        multi.HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        multi.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_SelectDefinition")->trigger();

    QStringList seen;
    quiz.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        // arg() writes a bool as 0 or 1, the form used in the expected list.
        seen << u"Check1 %1"_s.arg(size.Check1->isChecked()) << u"Check6 %1"_s.arg(size.Check6->isChecked())
             << u"Check2 %1"_s.arg(size.Check2->isChecked()) << u"Check3 %1"_s.arg(size.Check3->isChecked())
             << size.Label4->text();
        size.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_SelectTerm")->trigger();
    quiz.dialogs.onModal(u"frm_Multi2"_s, [&](QDialog &dialog) {
        seen << u"Check1 %1"_s.arg(multi.Check1->isChecked()) << u"Check3 %1"_s.arg(multi.Check3->isChecked())
             << u"HScroll1 %1"_s.arg(multi.HScroll1->value()) << multi.Label6->text() << multi.Label7->text();
        multi.Command2->click();
        return dialog.result();
    });
    control<QAction>(quiz.window, "mnu_SelectDefinition")->trigger();
    QCOMPARE(seen, (QStringList{u"Check1 0"_s, u"Check6 0"_s, u"Check2 0"_s, u"Check3 0"_s,
                                u"Randomly Show up to 3"_s, u"Check1 0"_s, u"Check3 1"_s, u"HScroll1 14"_s,
                                u"Negative:  30%"_s, u"Positive:  70%"_s}));
}

void tst_QuizDialogs::resultsDialog()
{
    ScoreDialog score;
    QCOMPARE(score.windowTitle(), u"Quiz Results..."_s);
    // 7 of 8 is 87.5 percent, shown rounded up to 88. The list is shown as given: two terms,
    // although the wrong count is 1.
    score.showResults(7, 1, {u"Osmosis"_s, u"Allele"_s});
    QCOMPARE(score.Label6->text(), u"8 questions"_s);
    QCOMPARE(score.Label7->text(), u"7"_s);
    QCOMPARE(score.Label8->text(), u"1"_s);
    QCOMPARE(score.Label9->text(), u"88%"_s);
    QCOMPARE(score.Label11->text(), u"B+"_s);
    QCOMPARE(score.List1->count(), 2);
    QCOMPARE(score.List1->item(1)->text(), u"Allele"_s);
    QCOMPARE(score.Label9->font().pointSizeF(), 12.0);
    QVERIFY(score.Label11->font().bold());

    // The missed terms lie beyond the narrow width; "Details..." twice returns to it.
    QCOMPARE(score.width(), ScoreDialog::NarrowWidth);
    QVERIFY(score.List1->x() >= ScoreDialog::NarrowWidth);
    score.Command2->click();
    QCOMPARE(score.width(), ScoreDialog::WideWidth);
    QVERIFY(score.List1->geometry().right() < ScoreDialog::WideWidth);
    score.Command2->click();
    QCOMPARE(score.width(), ScoreDialog::NarrowWidth);

    // Each quiz's results start narrow again.
    score.Command2->click();
    // Called while the press above has left the dialog wide. With no questions there is no
    // percentage to work out, so N/A stands for the score and the grade, and the list is emptied,
    // not added to.
    score.showResults(0, 0, {});
    QCOMPARE(score.width(), ScoreDialog::NarrowWidth);
    QCOMPARE(score.Label6->text(), u"0 questions"_s);
    QCOMPARE(score.Label9->text(), u"N/A"_s);
    QCOMPARE(score.Label11->text(), u"N/A"_s);
    QCOMPARE(score.List1->count(), 0);
}

// Provides main() with a QApplication, which the widgets need. The moc include after it is there
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_QuizDialogs)
#include "tst_quizdialogs.moc"
