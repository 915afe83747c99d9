/*
 * Runs fill-in quizzes in a quiz window with scripted dialogs and fixed random draws, and checks
 * how near-miss answers are judged, shown and remembered. A test queues the draws and a handler
 * for each dialog it expects, then triggers a menu action; the handler plays the user while the
 * dialog is open. Answers are typed into the text box, and the score, the correction line and its
 * accessible texts are read back. The last two tests start a whole program on a temporary folder
 * and read the settings file or the study history it leaves on disk.
 */
#include "core/memory/studylogreader.h"
#include "core/memory/studymemory.h"
#include "support/controls.h"
#include "support/testends.h"
#include "quizwindowfixture.h"

#include <QStandardPaths>
#include <QTextDocumentFragment>

#include <memory>

using namespace Qt::StringLiterals;

// The fill-in quiz with "Forgive Accents, Punctuation and Small Typos": the check box, the
// answers it accepts or refuses and the marked correction, and the option kept for the next run.
class tst_ForgivingQuiz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void optionOfTheFillInSetUp();
    void answers_data();
    void answers();
    void acceptedShownWithoutCorrectingWrongAnswers();
    void optionKeptForTheNextRun_data();
    void optionKeptForTheNextRun();
    void gradesKeptInTheStudyHistory();

private:
    std::unique_ptr<QuizWindow> m_quiz;
};

namespace {

// Chosen so that each kind of answer has a word: accented letters, two terms one letter apart, an
// optional part in parentheses, and a long word for a typo.
const QStringList Terms{u"élève"_s, u"affect"_s, u"effect"_s, u"(the) nucleus"_s, u"mitochondria"_s};

// The terms with `asked` first, each in a class of its own, asked in the table's order.
void openAsking(QuizWindow &quiz, const QString &asked)
{
    QList<QuizWindow::Term> terms{{asked, u"Class 0"_s, {u"a fact"_s}}};
    for (const QString &term : Terms) {
        if (term != asked)
            terms.append({term, u"Class %1"_s.arg(terms.size()), {u"a fact"_s}});
    }
    quiz.open(terms);
    // Each draw falls in the middle of one of n equal parts of 0 to 1, so rounding cannot move it
    // into a neighbour. Five terms give 0.1, 0.3, 0.5, 0.7 and 0.9.
    for (int i = 0; i < terms.size(); ++i)
        quiz.random.push((i + 0.5) / double(terms.size()));
}

QCheckBox *forgivingBox(QuizSetupDialog &dialog)
{
    return control<QCheckBox>(dialog, "ForgivingAnswers");
}

// Sets the options, two questions, OK.
ScriptedDialogs::ModalHandler startQuiz(bool forgiving, bool correctWrongAnswers = true)
{
    return setUpAndPress<QuizSetupDialog>(
        [forgiving, correctWrongAnswers](QuizSetupDialog &dialog) {
            dialog.Check1->setChecked(correctWrongAnswers);
            forgivingBox(dialog)->setChecked(forgiving);
        },
        u"2"_s);
}

// The correction line as the user reads it.
QString shownLine(const QLabel *line)
{
    if (line->textFormat() != Qt::RichText)
        return line->text();
    // HTML folds runs of ordinary spaces, so a double space can survive in rich text as
    // non-breaking ones. They are turned back to match the plain spaces of the expected lines.
    return QTextDocumentFragment::fromHtml(line->text()).toPlainText().replace(QChar::Nbsp, u' ');
}

// Types the answer whole (key clicks know ASCII only) and presses Return.
void answer(QuizWindow &quiz, const QString &text)
{
    auto *box = control<QLineEdit>(quiz.window, "Text1");
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

}

void tst_ForgivingQuiz::initTestCase()
{
    // Sends the standard paths to test folders, so a run stays away from the user's own files
    // there.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ForgivingQuiz::init()
{
    m_quiz = std::make_unique<QuizWindow>();
}

void tst_ForgivingQuiz::cleanup()
{
    // The script is checked first because it belongs to the window object, which reset() destroys.
    // The search for open windows comes last, or the quiz's own window could be counted.
    verifyScriptPlayed(m_quiz->dialogs);
    m_quiz.reset();
    verifyNoWindowLeftOpen();
}

void tst_ForgivingQuiz::optionOfTheFillInSetUp()
{
    QuizWindow &quiz = *m_quiz;
    openAsking(quiz, u"élève"_s);
    // The first values are the reverse of what the fill-in opening should give, so its checks fail
    // if the handler did not run.
    struct Seen
    {
        bool shown = false;
        bool checked = true;
        QString name;
        bool sameClassShown = true;
    };
    const auto look = [](Seen *seen) {
        return [seen](QDialog &dialog) {
            auto &setUp = static_cast<QuizSetupDialog &>(dialog);
            setUp.Command3->click();
            // isVisibleTo() asks whether the box would show once the dialog does, so the result
            // does not depend on the window being on screen.
            seen->shown = forgivingBox(setUp)->isVisibleTo(&setUp);
            seen->checked = forgivingBox(setUp)->isChecked();
            seen->name = forgivingBox(setUp)->accessibleName();
            seen->sameClassShown = setUp.Check6->isVisibleTo(&setUp);
            // Its two lines stand clear of the next option.
            seen->shown = seen->shown && forgivingBox(setUp)->geometry().bottom() < setUp.Check2->y();
            setUp.Command2->click();
            return setUp.result();
        };
    };
    Seen fillIn;
    quiz.dialogs.onModal(u"frm_Size1"_s, look(&fillIn));
    control<QAction>(quiz.window, "mnu_FillIn")->trigger();
    QVERIFY(fillIn.shown);
    QVERIFY(!fillIn.checked);
    QCOMPARE(fillIn.name, u"Forgive Accents, Punctuation and Small Typos"_s);
    QVERIFY(!fillIn.sameClassShown);

    Seen selectTerm;
    quiz.dialogs.onModal(u"frm_Size1"_s, look(&selectTerm));
    control<QAction>(quiz.window, "mnu_SelectTerm")->trigger();
    QVERIFY(!selectTerm.shown);
    QVERIFY(selectTerm.sameClassShown);
}

void tst_ForgivingQuiz::answers_data()
{
    QTest::addColumn<bool>("forgiving");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // The correction line, and a piece of its rich text that marks a letter.
    QTest::addColumn<QString>("line");
    // An empty one means that the line is expected as plain text; see the format check in
    // answers().
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("accents")
        << true << "élève" << "eleve" << true << "Accepted: accents differ.  élève"
        << "<span style=\"color:#c00000; text-decoration:underline;\">é</span>"
        << "Accepted: accents differ. The term is “élève”: “é” typed as “e”, “è” typed as “e”.";
    QTest::addRow("a letter left out")
        << true << "mitochondria" << "mitocondria" << true << "Accepted: a small typo.  mitochondria"
        << "<span style=\"color:#c00000; background-color:#ffe28a;\">h</span>"
        << "Accepted: a small typo. The term is “mitochondria”: “h” missing.";
    QTest::addRow("optional words left out")
        << true << "(the) nucleus" << "nucleus" << true
        << "Accepted: the text in parentheses is optional.  (the) nucleus"
        << "<span style=\"color:#808080;\">(the)&nbsp;</span>"
        << "Accepted: the text in parentheses is optional. The term is “(the) nucleus”.";
    // One letter away from “affect”, no further than the typo forgiven above, but “effect” is
    // itself a term of the list, so it counts as that other term and is wrong.
    QTest::addRow("another term")
        << true << "affect" << "effect" << false << "Incorrect!!  affect  You typed the term effect."
        << "<span style=\"color:#c00000; text-decoration:underline;\">a</span>"
        << "Incorrect. The term is “affect”: “a” typed as “e”. You typed the term effect.";
    // Two extra letters in a word of six are refused. The line shows the typed word with the extra
    // letters struck through, so its plain text reads “afffecct”, not the term.
    QTest::addRow("a letter typed in addition, and wrong")
        << true << "affect" << "afffecct" << false << "Incorrect!!  afffecct"
        << "<span style=\"color:#c00000; text-decoration:line-through;\">f</span>"
        << "Incorrect. The term is “affect”: “f” extra, “c” extra.";
    QTest::addRow("without the option, accents are wrong")
        << false << "élève" << "eleve" << false << "Incorrect!!  élève" << "" << "";
}

void tst_ForgivingQuiz::answers()
{
    QFETCH(bool, forgiving);
    QFETCH(QString, asked);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, line);
    QFETCH(QString, marked);
    QFETCH(QString, spoken);

    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    openAsking(quiz, asked);
    // Queued before the action is triggered: trigger() returns after the modal dialog has closed,
    // so a later handler would miss it.
    quiz.dialogs.onModal(u"frm_Size1"_s, startQuiz(forgiving));
    control<QAction>(w, "mnu_FillIn")->trigger();
    QCOMPARE(quiz.session.ForgivingAnswers, forgiving);

    answer(quiz, typed);
    const QLabel *correction = control<QLabel>(w, "Label2");
    QCOMPARE(quiz.state().RightCount, right ? 1 : 0);
    QCOMPARE(quiz.state().WrongCount, right ? 0 : 1);
    QCOMPARE(shownLine(correction), line);
    QVERIFY2(correction->text().contains(marked), qPrintable(correction->text()));
    QCOMPARE(correction->textFormat() == Qt::RichText, !marked.isEmpty());
    QCOMPARE(correction->accessibleName(), spoken);
    QCOMPARE(control<QLineEdit>(w, "Text1")->accessibleDescription(), spoken);
    QCOMPARE(control<QLabel>(w, "Label5")->text(), u"Press Enter to Continue..."_s);
    // An accepted answer waits here too when a difference was forgiven, so the user can read the
    // correction.
    QVERIFY(quiz.controller.session().FillInWaiting());

    // The next Enter clears it and asks the next term.
    QTest::keyClick(control<QLineEdit>(w, "Text1"), Qt::Key_Return);
    QVERIFY(correction->text().isEmpty());
    QVERIFY(correction->accessibleName().isEmpty());
    QVERIFY(control<QLineEdit>(w, "Text1")->accessibleDescription().isEmpty());
    QCOMPARE(control<QLabel>(w, "Label6")->text(), u"2."_s);

    // A second term typed as written goes straight on to the end.
    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    // The table counts from 1: the asked term is entry 1 and this is the second question's. Its
    // answer ends the two-question quiz and opens the score dialog, so that handler is queued by
    // now.
    answer(quiz, quiz.database.TermTable[2].Term);
    QVERIFY(score.shown);
    QCOMPARE(score.right, right ? u"2"_s : u"1"_s);
}

// A forgiven difference is shown even when wrong answers are not corrected; a wrong answer is not.
void tst_ForgivingQuiz::acceptedShownWithoutCorrectingWrongAnswers()
{
    QuizWindow &quiz = *m_quiz;
    ReviewWindow &w = quiz.window;
    openAsking(quiz, u"élève"_s);
    quiz.dialogs.onModal(u"frm_Size1"_s, startQuiz(true, false));
    control<QAction>(w, "mnu_FillIn")->trigger();

    // Capitals differ as well as accents, yet the line names the accents alone: case is not
    // reported as a difference.
    answer(quiz, u"ELEVE"_s);
    QCOMPARE(shownLine(control<QLabel>(w, "Label2")), u"Accepted: accents differ.  élève"_s);
    QVERIFY(quiz.controller.session().FillInWaiting());
    QTest::keyClick(control<QLineEdit>(w, "Text1"), Qt::Key_Return);

    ScoreSeen score;
    quiz.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    // With correction off, a wrong answer leaves no line and no pause, so as the second of two
    // questions it leads to the score within this call.
    answer(quiz, u"cat"_s);
    QVERIFY(control<QLabel>(w, "Label2")->text().isEmpty());
    QVERIFY(!quiz.controller.session().FillInWaiting());
    QCOMPARE(score.right, u"1"_s);
    QCOMPARE(score.wrong, u"1"_s);
}

void tst_ForgivingQuiz::optionKeptForTheNextRun_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("shownChecked");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QByteArray>("after");

    const QByteArray list("[Recent Files]\r\n\r\n\r\n\r\n\r\n");
    const QByteArray on("[Quiz]\r\nForgivingAnswers=1\r\n");
    // A default QByteArray is null, which stands for no settings file at all.
    QTest::addRow("turned on") << QByteArray() << false << true << list + on;
    QTest::addRow("kept on") << list + on << true << true << list + on;
    // Turning the option off takes out the whole [Quiz] section instead of writing a 0.
    QTest::addRow("turned off, the file as it was before the option") << list + on << true << false << list;
}

// The box shows what the settings file kept; "Exit" writes what the last fill-in quiz ran with.
void tst_ForgivingQuiz::optionKeptForTheNextRun()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, shownChecked);
    QFETCH(bool, chosen);
    QFETCH(QByteArray, after);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(u"vocabrx.ini"_s);
    // The test is for null, not empty, since null marks a missing file. The block closes the file,
    // so its bytes are on disk before the program starts and reads them.
    if (!before.isNull()) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    ScriptedProgram program(folder.path());
    program.window.show();
    TermFixtures::addTerm(program.database, u"élève"_s, u"French"_s, {u"a pupil"_s});
    // No handler is scripted for a question about unsaved changes, so the added term has to count
    // as saved before the exit.
    program.events.setLoaded(true);
    program.events.setSaved(true);
    program.review.BuildClassLists();
    program.review.DrillTerms();

    bool seenChecked = !shownChecked;
    program.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        auto &setUp = static_cast<QuizSetupDialog &>(dialog);
        seenChecked = forgivingBox(setUp)->isChecked();
        forgivingBox(setUp)->setChecked(chosen);
        setUp.Command1->click();
        return setUp.result();
    });
    control<QAction>(program.window, "mnu_FillIn")->trigger();
    QCOMPARE(seenChecked, shownChecked);
    ScoreSeen score;
    program.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(program.window, "mnu_EndQuiz")->trigger();
    control<QAction>(program.window, "mnu_FileExit")->trigger();
    verifyScriptPlayed(program.dialogs);

    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
}

// An exact answer is kept as Good, a forgiven accent as Hard, another term typed as Again.
void tst_ForgivingQuiz::gradesKeptInTheStudyHistory()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString history = folder.filePath(u"history"_s);
    ScriptedProgram program(folder.path(), nullptr, {}, history);
    StudyMemory *memory = program.program.studyMemory();
    QTRY_VERIFY(memory->isLoaded());
    const QString databasePath = folder.filePath(u"words.dtb"_s);
    {
        QFile file(databasePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A title line, then records of term, class and fact, parted by blank lines. The é and è
        // are spelled as UTF-8 bytes; the l and v after them are not hex digits, so each escape
        // ends in time.
        file.write("Words\r\n\xC3\xA9l\xC3\xA8ve\r\nFrench\r\na pupil\r\n\r\naffect\r\nVerbs\r\nto influence\r\n\r\n"
                   "effect\r\nNouns\r\na result\r\n");
    }
    QVERIFY(program.commands.ReadDatabase(databasePath));
    program.review.DrillTerms();
    for (int i = 0; i < 3; ++i)
        program.random.push((i + 0.5) / 3);

    program.dialogs.onModal(u"frm_Size1"_s, [](QDialog &dialog) {
        auto &setUp = static_cast<QuizSetupDialog &>(dialog);
        forgivingBox(setUp)->setChecked(true);
        setUp.Command1->click();
        return setUp.result();
    });
    ScoreSeen score;
    program.dialogs.onModal(u"frm_Score"_s, readScore(&score));
    control<QAction>(program.window, "mnu_FillIn")->trigger();
    auto *box = control<QLineEdit>(program.window, "Text1");
    // In turn: “eleve” for “élève” is Hard, “effect” for “affect” is Again, “effect” for “effect”
    // is Good. Two of the three count as right.
    for (const QString &typed : {u"eleve"_s, u"effect"_s, u"effect"_s}) {
        // True after the forgiven first answer and the corrected second one. Return is then needed
        // to go on; pressed without a wait it would hand in the box as an answer.
        const bool waits = program.program.quizzes().session().FillInWaiting();
        if (waits)
            QTest::keyClick(box, Qt::Key_Return);
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(score.shown);
    QCOMPARE(score.right, u"2"_s);
    verifyScriptPlayed(program.dialogs);

    const StudyLogReader::Result read = StudyLogReader::read(history);
    QList<int> grades;
    for (const quint32 key : read.history.keysOf(u"words"_s)) {
        for (const StudyHistory::Answer &answer : read.history.answersOf(key))
            grades.append(answer.grade);
    }
    // Keys need not come in the order of the answers, so the grades are sorted; the expected list
    // relies on Again, Hard and Good rising in value.
    std::sort(grades.begin(), grades.end());
    QCOMPARE(grades, (QList<int>{int(ReviewGrade::Again), int(ReviewGrade::Hard), int(ReviewGrade::Good)}));
}

QTEST_MAIN(tst_ForgivingQuiz)
#include "tst_forgivingquiz.moc"
