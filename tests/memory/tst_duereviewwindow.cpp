#include "core/files/settingsfile.h"
#include "core/memory/memorymessages.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyreplay.h"
#include "ui/memory/duereviewcommands.h"
#include "ui/memory/duereviewdialog.h"

#include "ui/platform/contexthelp.h"

#include "support/controls.h"
#include "support/scriptedprogram.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// "Review &Due Terms" in the running program: the item's count, the window's term, answer and
// grade buttons, the grades kept in the log, and the word on the next due day.
class tst_DueReviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void reviewsDueTermsInTheWindow();
    void studyHistorySettingsAreWritten();
    void quizKeepsToDueTermsAndKeepsItsAnswers();
};

namespace {

const QByteArray Fruit = "Fruit\r\nzebra\r\n\tAnimals\r\n\tstripes\r\n\r\napple\r\n\tFruit\r\n\tred\r\n"
                         "\r\npear\r\n\tFruit\r\n\tgreen\r\n";

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The program of `p`, its history read, with fruit.dtb of `dir` open in the review.
bool openFruit(ScriptedProgram &p, const QTemporaryDir &dir)
{
    if (!QTest::qWaitFor([&] { return p.program.studyMemory()->isLoaded(); }))
        return false;
    writeBytes(dir.filePath(u"fruit.dtb"_s), Fruit);
    if (!p.commands.ReadDatabase(dir.filePath(u"fruit.dtb"_s)))
        return false;
    p.review.DrillTerms();
    return true;
}

void grabTo(QWidget &widget, const char *name)
{
    // Screenshots for a person to look at, when asked for.
    const QByteArray folder = qgetenv("VOCABRIX_SCREENSHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1StringView(name) + u".png"_s);
}

// A sitting of three terms, graded with the keys and a button.
void gradeThreeTerms(QDialog &dialog, QStringList &asked)
{
    auto *term = control<QLabel>(dialog, u"lbl_Term"_s);
    auto *definition = control<QTextEdit>(dialog, u"txt_Definition"_s);
    auto *good = control<QPushButton>(dialog, u"cmd_Good"_s);
    auto *easy = control<QPushButton>(dialog, u"cmd_Easy"_s);
    auto *show = control<QPushButton>(dialog, u"cmd_ShowAnswer"_s);
    QCOMPARE(ContextHelp::contextNumber(&dialog), 610);
    // The most overdue first.
    asked.append(term->text());
    QCOMPARE(term->text(), u"zebra"_s);
    QVERIFY(definition->toPlainText().isEmpty());
    QVERIFY(!good->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_3);
    QCOMPARE(term->text(), u"zebra"_s);
    QTest::keyClick(&dialog, Qt::Key_Space);
    grabTo(dialog, "duereview-answer");
    QVERIFY(definition->toPlainText().contains(u"stripes"_s));
    QVERIFY(!show->isEnabled());
    QVERIFY(good->isEnabled());
    QVERIFY2(good->text().startsWith(u"3  Good\n"_s) && good->text().endsWith(u" days"_s), qPrintable(good->text()));
    QVERIFY(easy->text().startsWith(u"4  Easy\n"_s));
    QTest::keyClick(&dialog, Qt::Key_4);
    asked.append(term->text());
    QTest::keyClick(&dialog, Qt::Key_Space);
    control<QPushButton>(dialog, u"cmd_Again"_s)->click();
    // The new term last.
    asked.append(term->text());
    QCOMPARE(control<QLabel>(dialog, u"lbl_Progress"_s)->text(), u"Term 3 of 3  (new)"_s);
    QTest::keyClick(&dialog, Qt::Key_Space);
    QTest::keyClick(&dialog, Qt::Key_2);
    auto *message = control<QLabel>(dialog, u"lbl_Message"_s);
    QVERIFY(!message->isHidden());
    QVERIFY(term->isHidden());
    // apple, answered Again, is due tomorrow.
    QCOMPARE(message->text(), u"That is all for today.\nThe next term is due tomorrow."_s);
    grabTo(dialog, "duereview-done");
    control<QPushButton>(dialog, u"cmd_Close"_s)->click();
}

}

void tst_DueReviewWindow::reviewsDueTermsInTheWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString history = dir.filePath(u"history"_s);
    ScriptedProgram p(dir.path(), nullptr, {}, history);
    QVERIFY(openFruit(p, dir));
    StudyMemory *memory = p.program.studyMemory();

    // zebra and apple answered Good ten days ago are due; pear is new.
    p.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    QVERIFY(memory->recordAnswer(p.database, 1, StudySource::FillIn, ReviewGrade::Good, 900));
    p.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    QVERIFY(memory->recordAnswer(p.database, 2, StudySource::Statement, ReviewGrade::Good, 900));
    p.clock.setNow(QDateTime(QDate(2026, 3, 12), QTime(12, 0)));

    QAction *item = control<QAction>(p.window, u"mnu_DueReview"_s);
    QVERIFY(item->isVisible());
    QVERIFY(item->isEnabled());
    emit control<QMenu>(p.window, u"mnu_Learn"_s)->aboutToShow();
    QCOMPARE(item->text(), u"Review &Due Terms (2)"_s);

    QStringList asked;
    p.dialogs.onModal(u"frm_DueReview"_s, [&](QDialog &dialog) {
        gradeThreeTerms(dialog, asked);
        return dialog.result();
    });
    item->trigger();
    QVERIFY(p.dialogs.scriptUsedUp());
    QCOMPARE(asked, (QStringList{u"zebra"_s, u"apple"_s, u"pear"_s}));
    QCOMPARE(item->text(), u"Review &Due Terms (0)"_s);

    // The grades are in the log, as review answers.
    const StudyLogReader::Result read = StudyLogReader::read(history);
    QCOMPARE(read.history.eventCount(), 5);

    // The next sitting the same day has nothing due, and says when the next term is.
    QString message;
    p.dialogs.onModal(u"frm_DueReview"_s, [&](QDialog &dialog) {
        message = control<QLabel>(dialog, u"lbl_Message"_s)->text();
        return 0;
    });
    item->trigger();
    QVERIFY(p.dialogs.scriptUsedUp());
    QCOMPARE(message, u"No terms are due for review.\nThe next term is due tomorrow."_s);
}

// "Study &History..." shows what the settings file holds and writes what the user sets, the
// recent files kept.
void tst_DueReviewWindow::studyHistorySettingsAreWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedProgram p(dir.path(), nullptr, {}, dir.filePath(u"history"_s));
    QTRY_VERIFY(p.program.studyMemory()->isLoaded());
    const QString settingsPath = dir.filePath(u"vocabrx.ini"_s);
    writeBytes(settingsPath, "[Recent Files]\r\n/a/b.dtb\r\n\r\n\r\n\r\n[Study History]\r\nNew Terms per Day=7\r\n");

    int shownNewTerms = -1;
    p.dialogs.onModal(u"frm_StudyHistory"_s, [&](QDialog &dialog) {
        shownNewTerms = ContextHelp::contextNumber(&dialog) == 620 ? control<QSpinBox>(dialog, u"spn_NewTerms"_s)->value() : -2;
        control<QLineEdit>(dialog, u"txt_Folder"_s)->setText(u"/sync/vocabrix"_s);
        control<QDoubleSpinBox>(dialog, u"spn_Retention"_s)->setValue(0.99);
        control<QSpinBox>(dialog, u"spn_NewTerms"_s)->setValue(15);
        grabTo(dialog, "studyhistory");
        control<QPushButton>(dialog, u"cmd_OK"_s)->click();
        return dialog.result();
    });
    control<QAction>(p.window, u"mnu_StudyHistory"_s)->trigger();
    QVERIFY(p.dialogs.scriptUsedUp());
    QCOMPARE(shownNewTerms, 7);
    const StudySettings written = SettingsFile::readStudySettings(settingsPath);
    QCOMPARE(written.historyFolder, u"/sync/vocabrix"_s);
    // The box holds retention within its range.
    QCOMPARE(written.desiredRetention, 0.97);
    QCOMPARE(written.newTermsPerDay, 15);
    QCOMPARE(SettingsFile::read(settingsPath).entry(0).Path, u"/a/b.dtb"_s);
}

// A fill-in quiz with "Only Terms Due for Review" asks the two due terms and not the new one,
// however many were asked for; a right answer is kept as Good, a wrong one as Again.
void tst_DueReviewWindow::quizKeepsToDueTermsAndKeepsItsAnswers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString history = dir.filePath(u"history"_s);
    ScriptedProgram p(dir.path(), nullptr, {}, history);
    QVERIFY(openFruit(p, dir));
    StudyMemory *memory = p.program.studyMemory();
    p.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    QVERIFY(memory->recordAnswer(p.database, 1, StudySource::Review, ReviewGrade::Good, 900));
    QVERIFY(memory->recordAnswer(p.database, 2, StudySource::Review, ReviewGrade::Good, 900));
    p.clock.setNow(QDateTime(QDate(2026, 3, 12), QTime(12, 0)));

    bool offered = false;
    p.dialogs.onModal(u"frm_Size1"_s, [&](QDialog &dialog) {
        auto *dueOnly = control<QCheckBox>(dialog, u"chk_DueOnly"_s);
        offered = !dueOnly->isHidden() && !dueOnly->isChecked();
        dueOnly->setChecked(true);
        grabTo(dialog, "quizsetup-dueonly");
        control<QLineEdit>(dialog, u"Text1"_s)->setText(u"3"_s);
        control<QPushButton>(dialog, u"Command1"_s)->click();
        return dialog.result();
    });
    p.dialogs.onModal(u"frm_Score"_s, [](QDialog &dialog) { return dialog.result(); });
    control<QAction>(p.window, u"mnu_FillIn"_s)->trigger();
    QVERIFY(offered);

    QList<int> asked;
    auto *answerBox = control<QLineEdit>(p.window, u"Text1"_s);
    for (const bool right : {true, false}) {
        const int term = p.program.quizzes().state().QuizTerm;
        asked.append(term);
        answerBox->setText(right ? p.database.TermTable[term].Term : u"wrong"_s);
        p.clock.advance(1500);
        QTest::keyClick(answerBox, Qt::Key_Return);
    }
    // The corrected wrong answer waits for Enter; then the results.
    QTest::keyClick(answerBox, Qt::Key_Return);
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, (QList<int>{1, 2}));
    QVERIFY(p.dialogs.scriptUsedUp());

    const StudyLogReader::Result read = StudyLogReader::read(history);
    QCOMPARE(read.history.eventCount(), 4);
    const StudySchedule schedule = memory->schedule(p.database);
    QCOMPARE(schedule.term(3).state.reviews, 0);
    QCOMPARE(schedule.term(1).state.reviews + schedule.term(2).state.reviews, 4);
    // The wrong answer was a lapse.
    QCOMPARE(schedule.term(1).state.lapses + schedule.term(2).state.lapses, 1);
}

QTEST_MAIN(tst_DueReviewWindow)
#include "tst_duereviewwindow.moc"
