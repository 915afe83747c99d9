/*
 * Plays single quiz answers through a QuizAnswerRecorder and compares the StudyEvent it returns,
 * if there is one, with a row of quiz mode, outcome, source and grade. A recorder gets its memory
 * and clock from keepIn(); after that questionShown() starts the timing of an answer and judged()
 * ends it. The clock is scripted, so the answer time is an exact number. The history goes to a
 * temporary folder that is removed when the test function ends.
 */
#include "core/database/termdatabase.h"
#include "core/memory/quizanswerrecorder.h"
#include "core/memory/studymemory.h"

#include "support/scriptedclock.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The quizzes' answers as grades in the study history: which grade each outcome of each quiz
// gives, what asked it, the answer time, and nothing for a test file or before keepIn().
class tst_QuizAnswerRecorder : public QObject
{
    Q_OBJECT

private slots:
    void keepsJudgedAnswers_data();
    void keepsJudgedAnswers();
    void keepsNothingUntilToldWhere();
};

namespace {

// Builds a database of two terms: number 1 is hablar and number 2 comer, the numbers judged() is
// called with. The file name in `path` matters too, since spanish.dtb is expected to come back as
// the event's database name, spanish.
TermDatabase twoTerms(const QString &path)
{
    TermDatabase db;
    for (const char *term : {"hablar", "comer"}) {
        TermRecord record;
        record.Term = QString::fromLatin1(term);
        record.Class = u"Verbs"_s;
        record.setFacts({u"fact"_s});
        db.appendTerm(record);
    }
    db.DatabasePath = path;
    return db;
}

}

void tst_QuizAnswerRecorder::keepsJudgedAnswers_data()
{
    QTest::addColumn<QuizMode>("mode");
    QTest::addColumn<QuizAnswerRecorder::Outcome>("outcome");
    // An empty source means that no event may come back; the grade of such a row is then not
    // looked at.
    QTest::addColumn<std::optional<StudySource>>("source");
    QTest::addColumn<ReviewGrade>("grade");

    using Outcome = QuizAnswerRecorder::Outcome;
    QTest::addRow("fill-in right at the first try") << QuizMode::FillIn << Outcome::Right
                                                    << std::optional(StudySource::FillIn) << ReviewGrade::Good;
    QTest::addRow("fill-in right with help") << QuizMode::FillIn << Outcome::RightWithHelp
                                             << std::optional(StudySource::FillIn) << ReviewGrade::Hard;
    QTest::addRow("fill-in wrong") << QuizMode::FillIn << Outcome::Wrong << std::optional(StudySource::FillIn)
                                   << ReviewGrade::Again;
    QTest::addRow("select the term right") << QuizMode::SelectTerm << Outcome::Right
                                           << std::optional(StudySource::PickTheTerm) << ReviewGrade::Good;
    QTest::addRow("select the term wrong") << QuizMode::SelectTerm << Outcome::Wrong
                                           << std::optional(StudySource::PickTheTerm) << ReviewGrade::Again;
    QTest::addRow("statement right") << QuizMode::SelectDefinition << Outcome::Right
                                     << std::optional(StudySource::Statement) << ReviewGrade::Good;
    QTest::addRow("statement wrong") << QuizMode::SelectDefinition << Outcome::Wrong
                                     << std::optional(StudySource::Statement) << ReviewGrade::Again;
    QTest::addRow("a test file keeps nothing") << QuizMode::TestFile << Outcome::Right
                                               << std::optional<StudySource>() << ReviewGrade::Good;
    QTest::addRow("review keeps nothing") << QuizMode::Review << Outcome::Wrong << std::optional<StudySource>()
                                          << ReviewGrade::Again;
}

void tst_QuizAnswerRecorder::keepsJudgedAnswers()
{
    QFETCH(QuizMode, mode);
    QFETCH(QuizAnswerRecorder::Outcome, outcome);
    QFETCH(std::optional<StudySource>, source);
    QFETCH(ReviewGrade, grade);

    // Declared first, so destroyed last: the folder outlives the memory that is given its path.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedClock clock;
    StudyMemory memory({.historyFolder = folder.path(), .device = u"aaaa"_s, .clock = clock});
    const TermDatabase db = twoTerms(folder.filePath(u"spanish.dtb"_s));
    QuizAnswerRecorder recorder;
    recorder.keepIn(memory, clock);
    // Time that passes before the question is shown must not count: measured from keepIn() the
    // answer would take 6234 ms, from questionShown() it takes 1234.
    clock.advance(5000);
    recorder.questionShown();
    clock.advance(1234);
    const std::optional<StudyEvent> event = recorder.judged(db, 2, mode, outcome);
    QCOMPARE(event.has_value(), source.has_value());
    // The comparison above has settled that event and source are both there or both missing. A row
    // without a source ends here, so *source below is not read while empty.
    if (!event)
        return;
    QCOMPARE(event->source, *source);
    QCOMPARE(event->grade, grade);
    QCOMPARE(event->answerMs, 1234);
    QCOMPARE(event->key.term, u"comer"_s);
    QCOMPARE(event->database, u"spanish"_s);
}

void tst_QuizAnswerRecorder::keepsNothingUntilToldWhere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const TermDatabase db = twoTerms(folder.filePath(u"spanish.dtb"_s));
    QuizAnswerRecorder recorder;
    // The order of a real question, only without keepIn() before it. The same answer, a fill-in
    // right at the first try, gives a Good once a memory is set.
    recorder.questionShown();
    QVERIFY(!recorder.judged(db, 1, QuizMode::FillIn, QuizAnswerRecorder::Outcome::Right));
    QVERIFY(QDir(folder.path()).entryList({u"*.jsonl"_s}).isEmpty());
}

QTEST_GUILESS_MAIN(tst_QuizAnswerRecorder)
#include "tst_quizanswerrecorder.moc"
