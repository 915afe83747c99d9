/*
 * Carries out the schedule, review and stats commands, which combine a term database with the
 * study history kept in a folder. Each command adds its own options, lets parse fill a Context
 * with the shared ones, loads the database into it, reads the history, and replays that history
 * through scheduleOf to learn where each term stands. Review also records an answer first, and
 * reads the history afterwards so that the answer counts. No schedule is stored by these commands:
 * it is worked out anew on each run. Results go to stdout, errors and warnings to stderr.
 */
#include "memorycommands.h"

#include "clioutput.h"

#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/files/settingsfile.h"
#include "core/memory/databasekey.h"
#include "core/memory/deviceid.h"
#include "core/memory/factsfingerprint.h"
#include "core/memory/logtime.h"
#include "core/memory/statistics.h"
#include "core/memory/statisticstext.h"
#include "core/memory/memorymessages.h"
#include "core/memory/studylog.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyreplay.h"
#include "core/platform/appfolders.h"
#include "core/platform/systemclock.h"
#include "fixedclock.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>

#include <cstdio>
#include <optional>

namespace MemoryCommands {

namespace {

// The same numbers as the other commands' exit codes, since runCommand returns these values to the
// shell unchanged.
enum ExitCode { Success = 0, Failure = 1, WrongArguments = 2 };

// Converts to the locale's encoding, as suits text for a terminal. The JSON output does not pass
// through here, because it has to stay UTF-8.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Hands the code back so that a command can report and leave with "return fail(...)". Helpers that
// return an optional ignore the value, and their callers choose the exit code.
int fail(int code, const QString &reason)
{
    print(stderr, QStringLiteral("vocabrix-cli: ") + reason + QLatin1Char('\n'));
    return code;
}

// What both commands share: the database, the time, the history folder and the scheduler.
struct Context
{
    // As typed, for messages. The absolute form is put into database.DatabasePath by load.
    QString databasePath;
    TermDatabase database;
    // The moment the command acts at: the present, or the --at time.
    QDateTime at;
    // Kept beside the time because a review without --at should use the running system clock, and
    // the time alone does not show where it came from.
    bool atGiven = false;
    // Already settled by parse from the option, the settings or the default, so the commands need
    // not look at those again.
    QString historyFolder;
    StudySettings settings;
};

// Parses the common options; nothing after the reason went to stderr.
std::optional<Context> parse(QCommandLineParser &parser, const QStringList &args, const QString &command)
{
    // Added here for the three commands; the parser must already hold the command's own options,
    // because parsing follows at once. A caller treats an empty result as exit code 2.
    parser.addOption({QStringLiteral("at"), QString(), QStringLiteral("TIME")});
    parser.addOption({QStringLiteral("history"), QString(), QStringLiteral("DIR")});
    if (!parser.parse(QStringList{QStringLiteral("vocabrix-cli")} + args)) {
        fail(WrongArguments, parser.errorText());
        return std::nullopt;
    }
    // The list comes without the command name, so one positional argument is the database file
    // itself. That is why the name is passed in separately for the message.
    if (parser.positionalArguments().size() != 1) {
        fail(WrongArguments, QStringLiteral("%1 takes one database file").arg(command));
        return std::nullopt;
    }
    Context context;
    context.databasePath = parser.positionalArguments().first();
    context.at = QDateTime::currentDateTime();
    if (parser.isSet(QStringLiteral("at"))) {
        const QString text = parser.value(QStringLiteral("at"));
        // ISODateWithMs takes times with or without milliseconds. A time without an offset is read
        // as local time, so "2024-03-05T14:30:00" means half past two here, while the same text
        // with a Z at the end means UTC.
        context.at = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!context.at.isValid()) {
            fail(WrongArguments, QStringLiteral("the time \"%1\" is not an ISO 8601 date and time").arg(text));
            return std::nullopt;
        }
        context.atGiven = true;
    }
    context.settings = SettingsFile::readStudySettings(AppFolders::settingsFilePath());
    // The option wins over the folder in the settings, and the default serves only when both are
    // missing. The settings are read even when --history is given, because the scheduler needs
    // desiredRetention from them.
    context.historyFolder = parser.isSet(QStringLiteral("history")) ? parser.value(QStringLiteral("history"))
                            : !context.settings.historyFolder.isEmpty() ? context.settings.historyFolder
                                                                        : AppFolders::defaultStudyHistoryFolder();
    return context;
}

// Reads the database; false after saying why.
bool load(Context &context)
{
    // Must run before scheduleOf or any look at the terms, as parse leaves the database empty. It
    // is kept apart from parse because its failures mean exit code 1, not 2.
    DatabaseFile::LoadOutcome loaded = DatabaseFile::load(context.databasePath);
    if (!loaded.ok) {
        CliOutput::fileError(DatabaseMessages::loadFailed(context.databasePath), context.databasePath, loaded.problem,
                             loaded.systemText);
        return false;
    }
    context.database = std::move(loaded.database);
    // The key under which answers are recorded and looked up is made from this path. Making it
    // absolute lets "a.dtb" and "./a.dtb" lead to the same file's history, and recording and
    // replaying must both use it.
    context.database.DatabasePath = QFileInfo(context.databasePath).absoluteFilePath();
    return true;
}

// The history of the folder; nothing, after saying why, when it cannot be read whole.
std::optional<StudyHistory> readHistory(const QString &folder)
{
    // Serves the three commands, so they agree on which histories are good enough to work with.
    // Whole files that cannot be read end the command, while single bad lines only bring a
    // warning.
    StudyLogReader::Result read = StudyLogReader::read(folder);
    switch (read.status) {
    case StudyLogReader::Status::FolderUnreadable:
        fail(Failure, MemoryMessages::folderUnreadable(folder));
        return std::nullopt;
    case StudyLogReader::Status::TooLarge:
        fail(Failure, MemoryMessages::tooLarge(folder));
        return std::nullopt;
    // A folder that does not exist is no error: someone who has not studied yet has no history,
    // and the command goes on with what the reader returned. These statuses still pass through the
    // check for unreadable files below.
    case StudyLogReader::Status::Read:
    case StudyLogReader::Status::NoFolder:
    case StudyLogReader::Status::Stopped:
        break;
    }
    // One unreadable file is enough to refuse. A schedule built from part of the answers would
    // show wrong due dates without any sign of it.
    if (!read.history.unreadableFiles.isEmpty()) {
        fail(Failure, MemoryMessages::filesUnreadable(read.history.unreadableFiles));
        return std::nullopt;
    }
    // Skipped lines are reported on stderr with their number and the first place, so JSON on
    // stdout stays readable for a script.
    const StudyHistory::BadLines &bad = read.history.badLines;
    if (bad.count > 0)
        print(stderr, MemoryMessages::linesSkipped(bad.count, bad.firstFile, bad.firstLine) + QLatin1Char('\n'));
    // The move is needed: a member of a local variable is not moved by itself on return, and
    // without it the whole history would be copied.
    return std::move(read.history);
}

// The one place where a schedule is made, so the three commands use the same retention setting and
// the same time zone. The time zone matters because it decides on which study day an answer falls.
// The database must be loaded, since its path gives the key.
StudySchedule scheduleOf(const Context &context, const StudyHistory &history)
{
    return StudyReplay::replay(context.database, DatabaseKey::ofPath(context.database.DatabasePath), history,
                               FsrsScheduler(context.settings.desiredRetention), QTimeZone::systemTimeZone());
}

// Study days are counted from 1970-01-01 as day 0, so 19723 becomes 2024-01-01. The count already
// names a calendar day, and no time zone is applied here.
QString dateOfStudyDay(int studyDay)
{
    return QDate(1970, 1, 1).addDays(studyDay).toString(Qt::ISODate);
}

// Fixed decimals with a point, whatever the locale: 0.8567 with 3 decimals gives "0.857". Exponent
// notation cannot appear in the table.
QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

}

// Prints one entry for each term in the database's order, then or alongside it the number due.
// Both output forms draw on the same schedule, so a figure added to one usually belongs in the
// other too.
int runSchedule(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("json"), QString()});
    std::optional<Context> context = parse(parser, args, QStringLiteral("schedule"));
    if (!context)
        return WrongArguments;
    if (!load(*context))
        return Failure;
    const std::optional<StudyHistory> history = readHistory(context->historyFolder);
    if (!history)
        return Failure;
    const StudySchedule schedule = scheduleOf(*context, *history);
    // Here --at only sets the day that recall and due terms are measured against. The replay above
    // is not given the time, so answers recorded later than --at are not filtered out by this
    // command.
    const int today = schedule.studyDayOf(context->at);
    const TermDatabase &db = context->database;

    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray terms;
        // Terms are numbered from 1 to TermCount, and the schedule uses the same numbers as the
        // term table, so n fits both.
        for (int n = 1; n <= db.TermCount; ++n) {
            const TermSchedule &term = schedule.term(n);
            const bool isNew = term.isNew();
            const std::optional<double> recall = schedule.retrievability(n, today);
            // Values that a new term does not have yet are written as null, not 0, so a reader of
            // the JSON can tell them apart. dueDay() is an optional and is dereferenced only for
            // terms that are not new; that test must stay in front of it.
            terms.append(QJsonObject{
                {"term", db.TermTable[n].Term},
                {"class", db.TermTable[n].Class},
                {"state", isNew ? "new" : "review"},
                {"stability", isNew ? QJsonValue() : QJsonValue(term.state.stability)},
                {"difficulty", isNew ? QJsonValue() : QJsonValue(term.state.difficulty)},
                {"retrievability", recall ? QJsonValue(*recall) : QJsonValue()},
                {"lastReview", term.lastReviewMs ? QJsonValue(QString::fromLatin1(LogTime::format(*term.lastReviewMs)))
                                                 : QJsonValue()},
                {"due", isNew ? QJsonValue() : QJsonValue(dateOfStudyDay(*term.dueDay()))},
                {"reviews", term.state.reviews},
                {"lapses", term.state.lapses},
            });
        }
        const QJsonObject document{
            {"at", QString::fromLatin1(LogTime::format(context->at.toMSecsSinceEpoch()))},
            {"studyDay", dateOfStudyDay(today)},
            {"dueToday", schedule.dueCount(today)},
            {"terms", terms},
        };
        // Written straight to stdout as UTF-8. Sending it through print would turn it into the
        // locale's encoding and could lose letters.
        const QByteArray json = QJsonDocument(document).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        return Success;
    }

    // The ten headings must stay in the order of the row entries below, as nothing but position
    // ties them together. A missing value becomes "-", so each row keeps its ten columns and can
    // be split at the tabs.
    QString text = QStringLiteral("term\tclass\tstate\tstability\tdifficulty\tretrievability\tlast review\tdue\treviews\tlapses\n");
    const QString none = QStringLiteral("-");
    for (int n = 1; n <= db.TermCount; ++n) {
        const TermSchedule &term = schedule.term(n);
        const bool isNew = term.isNew();
        const std::optional<double> recall = schedule.retrievability(n, today);
        text += QStringList{db.TermTable[n].Term,
                            db.TermTable[n].Class,
                            isNew ? QStringLiteral("new") : QStringLiteral("review"),
                            isNew ? none : number(term.state.stability, 2),
                            isNew ? none : number(term.state.difficulty, 2),
                            recall ? number(*recall, 3) : none,
                            term.lastReviewMs ? QString::fromLatin1(LogTime::format(*term.lastReviewMs)) : none,
                            isNew ? none : dateOfStudyDay(*term.dueDay()),
                            QString::number(term.state.reviews),
                            QString::number(term.state.lapses)}
                    .join(QLatin1Char('\t'))
                + QLatin1Char('\n');
    }
    text += QStringLiteral("due on %1: %2\n").arg(dateOfStudyDay(today)).arg(schedule.dueCount(today));
    print(stdout, text);
    return Success;
}

// Works in three stages: check the arguments, find exactly one term, then record the answer and
// show the new due date. Nothing is written to the history until the first two have succeeded.
int runReview(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("term"), QString(), QStringLiteral("TERM")});
    parser.addOption({QStringLiteral("class"), QString(), QStringLiteral("CLASS")});
    parser.addOption({QStringLiteral("grade"), QString(), QStringLiteral("GRADE")});
    std::optional<Context> context = parse(parser, args, QStringLiteral("review"));
    if (!context)
        return WrongArguments;
    // value() is empty when the option is missing, so this one test covers a missing --term and a
    // blank one.
    const QString termName = parser.value(QStringLiteral("term"));
    if (termName.trimmed().isEmpty())
        return fail(WrongArguments, QStringLiteral("review needs --term TERM"));
    // The order matters, because the position gives the grade: "again" at 0 becomes 1 and "good"
    // at 2 becomes 3. A missing or misspelled grade gives -1 and is refused before the cast, as is
    // one in capitals.
    const QStringList grades{QStringLiteral("again"), QStringLiteral("hard"), QStringLiteral("good"), QStringLiteral("easy")};
    const qsizetype gradeIndex = grades.indexOf(parser.value(QStringLiteral("grade")));
    if (gradeIndex < 0)
        return fail(WrongArguments, QStringLiteral("review needs --grade again|hard|good|easy"));
    const auto grade = static_cast<ReviewGrade>(gradeIndex + 1);
    const bool classGiven = parser.isSet(QStringLiteral("class"));
    const QString className = parser.value(QStringLiteral("class"));
    if (!load(*context))
        return Failure;

    const TermDatabase &db = context->database;
    // Both sides are compared as TermKey makes them, not as typed, so the search follows the same
    // rule as the key the answer is recorded under.
    const QString wantedTerm = TermKey::normalized(termName);
    const QString wantedClass = TermKey::normalized(className);
    // 0 can stand for "not found" because terms are numbered from 1.
    int found = 0;
    QStringList classes;
    for (int n = 1; n <= db.TermCount; ++n) {
        const TermKey key = TermKey::of(db.TermTable[n]);
        if (key.term != wantedTerm || (classGiven && key.className != wantedClass))
            continue;
        // The first match is kept, and the loop goes on only to collect classes. If terms 4 and 9
        // match and both are in class A, term 4 is used; if 9 is in class B, two classes are
        // listed and the command asks for --class.
        if (!found)
            found = n;
        if (!classes.contains(db.TermTable[n].Class))
            classes.append(db.TermTable[n].Class);
    }
    if (!found) {
        return fail(Failure, classGiven ? QStringLiteral("%1 has no term \"%2\" in class \"%3\"")
                                              .arg(context->databasePath, termName, className)
                                        : QStringLiteral("%1 has no term \"%2\"").arg(context->databasePath, termName));
    }
    if (classes.size() > 1) {
        return fail(Failure, QStringLiteral("the term \"%1\" is in several classes (%2): name one with --class")
                                 .arg(termName, classes.join(QStringLiteral(", "))));
    }

    // Both clocks are made here as locals because the log is given a reference to one of them,
    // which must live as long as the log does. The cast is needed since the two have different
    // types and the choice must yield the common base.
    const SystemClock systemClock;
    const FixedClock fixedClock(context->at);
    const Clock &clock = context->atGiven ? static_cast<const Clock &>(fixedClock) : systemClock;
    // The device id comes from the settings folder and not from the history folder, so --history
    // changes where the answer goes but not which device it is recorded for.
    StudyLog log(context->historyFolder, DeviceId::loadOrCreate(AppFolders::settingsFolder()), clock);
    const TermRecord &record = db.TermTable[found];
    const std::optional<StudyEvent> event = log.recordAnswer(DatabaseKey::ofPath(db.DatabasePath), TermKey::of(record),
                                                             StudySource::Review, grade, 0, FactsFingerprint::of(record));
    // No event means that the answer was not recorded, and the reason has to be taken from the
    // same log object.
    if (!event)
        return fail(Failure, QStringLiteral("the answer was not kept: ") + log.errorText());

    // Read only now, after recording, so that the replay includes the new answer and the printed
    // date matches what schedule would show. If this fails the command returns 1 although the
    // answer has already been recorded, so running it again would add another one.
    const std::optional<StudyHistory> history = readHistory(context->historyFolder);
    if (!history)
        return Failure;
    const StudySchedule schedule = scheduleOf(*context, *history);
    const TermSchedule &term = schedule.term(found);
    print(stdout, QStringLiteral("%1 (%2): %3, due %4\n")
                      .arg(record.Term, record.Class, parser.value(QStringLiteral("grade")),
                           term.dueDay() ? dateOfStudyDay(*term.dueDay()) : QStringLiteral("-")));
    return Success;
}

// Computes the figures once and prints them as JSON or as text tables. Only the output differs
// between the two, so a change to a figure itself belongs in Statistics::compute.
int runStats(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("json"), QString()});
    parser.addOption({QStringLiteral("days"), QString(), QStringLiteral("N")});
    std::optional<Context> context = parse(parser, args, QStringLiteral("stats"));
    if (!context)
        return WrongArguments;
    int periodDays = 30;
    if (parser.isSet(QStringLiteral("days"))) {
        // toInt returns 0 for text it cannot read, and 0 asks for the whole history. Without the
        // check of ok, "--days abc" would quietly report on everything.
        bool ok = false;
        periodDays = parser.value(QStringLiteral("days")).toInt(&ok);
        if (!ok || periodDays < 0)
            return fail(WrongArguments, QStringLiteral("--days takes a number of days, 0 for the whole history"));
    }
    if (!load(*context))
        return Failure;
    const std::optional<StudyHistory> history = readHistory(context->historyFolder);
    if (!history)
        return Failure;
    const StudySchedule schedule = scheduleOf(*context, *history);
    const int today = schedule.studyDayOf(context->at);
    const StatisticsFigures figures =
        Statistics::compute(context->database, schedule, today, periodDays);

    if (parser.isSet(QStringLiteral("json"))) {
        // Gives JSON null for a figure that does not exist, which keeps it apart from a real 0.
        const auto optionalNumber = [](const std::optional<double> &value) {
            return value ? QJsonValue(*value) : QJsonValue();
        };
        QJsonArray days;
        // byGrade counts from 0 while the grades count from 1, so "again", grade 1, is at index 0
        // and "easy", grade 4, at index 3.
        for (const StatisticsFigures::Day &day : figures.days)
            days.append(QJsonObject{{"date", day.date.toString(Qt::ISODate)},
                                    {"again", day.byGrade[0]},
                                    {"hard", day.byGrade[1]},
                                    {"good", day.byGrade[2]},
                                    {"easy", day.byGrade[3]}});
        QJsonArray forecast;
        // The position is the distance from today in days: entry 0 is today and entry 3 is three
        // days later. The dates are worked out from that, as the forecast holds only counts.
        for (qsizetype i = 0; i < figures.dueForecast.size(); ++i)
            forecast.append(QJsonObject{{"date", figures.today.addDays(i).toString(Qt::ISODate)},
                                        {"due", figures.dueForecast[i]}});
        const auto retention = [&](const StatisticsFigures::Retention &r) {
            return QJsonObject{{"passed", r.passed}, {"total", r.total}, {"share", optionalNumber(r.share())}};
        };
        QJsonArray classes;
        // The accuracy of a class without answers is null, and share() is not asked for it, since
        // there is nothing to divide by.
        for (const StatisticsFigures::ClassAccuracy &entry : figures.classes)
            classes.append(QJsonObject{{"class", entry.className},
                                       {"right", entry.right},
                                       {"answers", entry.answers},
                                       {"accuracy", entry.answers > 0 ? QJsonValue(entry.share()) : QJsonValue()}});
        QJsonArray hardest;
        for (const StatisticsFigures::HardTerm &term : figures.hardest)
            hardest.append(QJsonObject{{"term", term.term},
                                       {"class", term.className},
                                       {"lapses", term.lapses},
                                       {"difficulty", term.difficulty},
                                       {"retrievability", optionalNumber(term.retrievability)}});
        // The periodDays written here is the number asked for, so 0 stands for the whole history
        // and not for an empty period.
        const QJsonObject document{
            {"studyDay", figures.today.toString(Qt::ISODate)},
            {"periodDays", periodDays},
            {"days", days},
            {"streak", figures.streak},
            {"dueForecast", forecast},
            {"overdue", figures.overdue},
            {"retention", QJsonObject{{"young", retention(figures.young)},
                                      {"mature", retention(figures.mature)},
                                      {"desired", figures.desiredRetention}}},
            {"terms", QJsonObject{{"new", figures.newTerms}, {"young", figures.youngTerms},
                                  {"mature", figures.matureTerms}}},
            {"recallEstimate", figures.recallEstimate},
            {"classes", classes},
            {"hardest", hardest},
        };
        const QByteArray json = QJsonDocument(document).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        return Success;
    }

    // The text form takes its titles and tables from StatisticsText, so a chart added to
    // AllStatisticsCharts is printed here without further change. The hardest terms are not among
    // those charts and are added by hand at the end.
    QString text;
    for (StatisticsChart chart : AllStatisticsCharts) {
        text += StatisticsText::title(chart) + QLatin1Char('\n') + StatisticsText::subtitle(chart, figures)
                + QLatin1Char('\n') + StatisticsText::tableText(StatisticsText::table(chart, figures)) + QStringLiteral("\n\n");
    }
    text += StatisticsText::hardestTitle() + QLatin1Char('\n')
            + StatisticsText::tableText(StatisticsText::hardestTable(figures)) + QLatin1Char('\n');
    print(stdout, text);
    return Success;
}

}
