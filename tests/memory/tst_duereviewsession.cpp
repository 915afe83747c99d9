#include "core/memory/duereviewsession.h"
#include "core/memory/studyday.h"

#include "support/scriptedclock.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// The flow of "Review Due Terms": the queue it asks, reveal before grade, the answers it
// records and what it says when the queue is done.
class tst_DueReviewSession : public QObject
{
    Q_OBJECT

private slots:
    void asksOverdueFirstThenNewTerms();
    void gradesOnlyAfterTheAnswerShows();
    void answersCountForTheNextDueDay_data();
    void answersCountForTheNextDueDay();
    void answerNotKeptStillMovesOn();
};

namespace {

const QTimeZone Zone = QTimeZone::utc();
const int Today = int(QDate(2026, 3, 10).toJulianDay() - QDate(1970, 1, 1).toJulianDay());

qint64 msOfDay(int studyDay)
{
    return StudyDay::start(studyDay, Zone).addSecs(6 * 3600).toMSecsSinceEpoch();
}

struct Term
{
    const char *name;
    const char *className;
    // Study days before today of one Good answer each; none for a new term.
    QList<int> goodDaysAgo;
};

StudySchedule scheduleOf(const QList<Term> &terms)
{
    StudySchedule schedule(u"db"_s, FsrsScheduler(), Zone);
    QList<TermKey> keys;
    std::vector<std::vector<StudySchedule::Review>> reviews;
    for (const Term &term : terms) {
        keys.append({QString::fromLatin1(term.className), QString::fromLatin1(term.name)});
        std::vector<StudySchedule::Review> answers;
        for (const int daysAgo : term.goodDaysAgo)
            answers.push_back({msOfDay(Today - daysAgo), ReviewGrade::Good});
        reviews.push_back(std::move(answers));
    }
    schedule.setTerms(keys, std::move(reviews));
    return schedule;
}

struct Recorded
{
    int term = 0;
    ReviewGrade grade = ReviewGrade::Good;
    qint64 answerMs = 0;
};

// Records as the program does, with the term's key, at the clock's time.
DueReviewSession::Recorder recorderInto(QList<Recorded> &recorded, const QList<Term> &terms,
                                        const ScriptedClock &clock, bool keep = true)
{
    return [&recorded, terms, &clock, keep](int term, ReviewGrade grade, qint64 answerMs) -> std::optional<StudyEvent> {
        recorded.append({term, grade, answerMs});
        if (!keep)
            return std::nullopt;
        StudyEvent event;
        event.device = u"aaaa"_s;
        event.counter = quint64(recorded.size());
        event.timeMs = clock.now().toMSecsSinceEpoch();
        event.database = u"db"_s;
        event.key = {QString::fromLatin1(terms[term - 1].className), QString::fromLatin1(terms[term - 1].name)};
        event.source = StudySource::Review;
        event.grade = grade;
        event.answerMs = answerMs;
        return event;
    };
}

void setToday(ScriptedClock &clock)
{
    clock.setNow(QDateTime::fromMSecsSinceEpoch(msOfDay(Today), Zone));
}

}

// A first Good gives a few days, so terms answered 20 and 12 days ago are overdue (the older
// first whatever their order in the database), one answered yesterday is not; then new terms in
// the database's order up to the day's allowance, and only of the eligible classes.
void tst_DueReviewSession::asksOverdueFirstThenNewTerms()
{
    const QList<Term> terms{{"new1", "N", {}},     {"recent", "R", {1}}, {"older", "R", {12}},
                            {"oldest", "R", {20}}, {"new2", "N", {}},    {"new3", "N", {}},
                            {"otherOld", "X", {20}}, {"otherNew", "X", {}}};
    ScriptedClock clock;
    setToday(clock);
    QList<Recorded> recorded;
    DueReviewSession session(clock, recorderInto(recorded, terms, clock));
    session.start(scheduleOf(terms), 2, [&terms](int n) { return terms[n - 1].className[0] != 'X'; });

    QStringList asked;
    while (session.state() == DueReviewSession::State::ShowingTerm) {
        asked.append(QString::fromLatin1(terms[session.currentTerm() - 1].name));
        QCOMPARE(session.currentIsNew(), asked.last().startsWith(u"new"_s));
        QVERIFY(session.showAnswer());
        session.grade(ReviewGrade::Good);
    }
    QCOMPARE(asked.join(u' '), u"oldest older new1 new2"_s);
    QCOMPARE(session.state(), DueReviewSession::State::Finished);
    QCOMPARE(session.currentTerm(), 0);
    QCOMPARE(recorded.size(), 4);
}

// Space before a grade: a grade while the term shows alone does nothing; the answer time runs
// from when the term was shown, and the buttons' intervals are the scheduler's for that term.
void tst_DueReviewSession::gradesOnlyAfterTheAnswerShows()
{
    const QList<Term> terms{{"a", "C", {9}}, {"b", "C", {}}};
    ScriptedClock clock;
    setToday(clock);
    clock.advance(1000);
    QList<Recorded> recorded;
    DueReviewSession session(clock, recorderInto(recorded, terms, clock));
    const StudySchedule schedule = scheduleOf(terms);
    session.start(schedule, 20);

    QCOMPARE(session.state(), DueReviewSession::State::ShowingTerm);
    QCOMPARE(session.currentTerm(), 1);
    const FsrsScheduler::CandidateIntervals expected = schedule.intervals(1, Today);
    const FsrsScheduler::CandidateIntervals shown = session.currentIntervals();
    QCOMPARE(shown.again, expected.again);
    QCOMPARE(shown.easy, expected.easy);
    QVERIFY(shown.again < shown.good && shown.good < shown.easy);

    clock.advance(2500);
    QVERIFY(!session.grade(ReviewGrade::Easy));
    QVERIFY(recorded.isEmpty());
    QVERIFY(session.showAnswer());
    QVERIFY(!session.showAnswer());
    QCOMPARE(session.state(), DueReviewSession::State::ShowingAnswer);
    clock.advance(1500);
    QVERIFY(session.grade(ReviewGrade::Hard));
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded[0].term, 1);
    QCOMPARE(recorded[0].grade, ReviewGrade::Hard);
    QCOMPARE(recorded[0].answerMs, 4000);

    // The next term's time starts when it shows.
    QCOMPARE(session.currentTerm(), 2);
    clock.advance(700);
    QVERIFY(session.showAnswer());
    session.grade(ReviewGrade::Again);
    QCOMPARE(recorded[1].answerMs, 700);
}

void tst_DueReviewSession::answersCountForTheNextDueDay_data()
{
    QTest::addColumn<QList<Term>>("terms");
    QTest::addColumn<int>("newTermsPerDay");
    QTest::addColumn<ReviewGrade>("grade");
    QTest::addColumn<DueReviewSession::State>("startState");
    QTest::addColumn<std::optional<int>>("nextDueInDays");

    // Again schedules the term for tomorrow, earlier than the one answered today.
    QTest::addRow("Again brings the next due day to tomorrow")
        << QList<Term>{{"a", "C", {30}}, {"b", "C", {0}}} << 0 << ReviewGrade::Again
        << DueReviewSession::State::ShowingTerm << std::optional<int>(1);
    QTest::addRow("nothing due: the next due term of those answered")
        << QList<Term>{{"a", "C", {0, 1}}, {"b", "C", {0}}} << 0 << ReviewGrade::Good
        << DueReviewSession::State::NothingDue
        << std::optional<int>(FsrsScheduler().review(MemoryState(), Today, ReviewGrade::Good).intervalDays);
    QTest::addRow("nothing answered and no new terms allowed: no day")
        << QList<Term>{{"a", "C", {}}} << 0 << ReviewGrade::Good << DueReviewSession::State::NothingDue
        << std::optional<int>();
    QTest::addRow("a new term answered Good is due again")
        << QList<Term>{{"a", "C", {}}} << 5 << ReviewGrade::Good << DueReviewSession::State::ShowingTerm
        << std::optional<int>(FsrsScheduler().review(MemoryState(), Today, ReviewGrade::Good).intervalDays);
}

void tst_DueReviewSession::answersCountForTheNextDueDay()
{
    QFETCH(QList<Term>, terms);
    QFETCH(int, newTermsPerDay);
    QFETCH(ReviewGrade, grade);
    QFETCH(DueReviewSession::State, startState);
    QFETCH(std::optional<int>, nextDueInDays);

    ScriptedClock clock;
    setToday(clock);
    QList<Recorded> recorded;
    DueReviewSession session(clock, recorderInto(recorded, terms, clock));
    session.start(scheduleOf(terms), newTermsPerDay);
    QCOMPARE(session.state(), startState);
    while (session.showAnswer())
        session.grade(grade);
    QVERIFY(session.state() != DueReviewSession::State::ShowingTerm);
    const std::optional<int> next = session.nextDueDay();
    QCOMPARE(next.has_value(), nextDueInDays.has_value());
    if (next)
        QCOMPARE(*next - Today, *nextDueInDays);
}

// An answer the log could not keep leaves the schedule as it was but the learner goes on.
void tst_DueReviewSession::answerNotKeptStillMovesOn()
{
    const QList<Term> terms{{"a", "C", {30}}, {"b", "C", {30}}};
    ScriptedClock clock;
    setToday(clock);
    QList<Recorded> recorded;
    DueReviewSession session(clock, recorderInto(recorded, terms, clock, false));
    session.start(scheduleOf(terms), 0);
    QVERIFY(session.showAnswer());
    QVERIFY(!session.grade(ReviewGrade::Good));
    QCOMPARE(session.currentTerm(), 2);
    QVERIFY(session.showAnswer());
    session.grade(ReviewGrade::Good);
    QCOMPARE(session.state(), DueReviewSession::State::Finished);
    QCOMPARE(recorded.size(), 2);
    // Both are still overdue: the next due day after today is none of theirs.
    QVERIFY(!session.nextDueDay());
}

QTEST_GUILESS_MAIN(tst_DueReviewSession)
#include "tst_duereviewsession.moc"
