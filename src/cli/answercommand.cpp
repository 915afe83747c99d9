/*
 * Judges one typed answer from the command line and prints the result as labelled lines or as one
 * line of JSON. run() checks the arguments, loads the database, finds the asked term and gives its
 * position with the typed text to FillInAnswerCheck. Each step returns on failure, with the reason
 * on standard error, so standard output carries results only.
 */
#include "answercommand.h"

#include "core/quiz/fillinanswercheck.h"
#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace AnswerCommand {

namespace {

enum ExitCode { Success = 0, Failure = 1, WrongArguments = 2 };

const char Usage[] = "Usage: vocabrix-cli answer FILE --term TERM --typed TEXT [--forgiving] [--json]\n";

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Returns the exit code so that a failed check in run() can report and leave in one statement.
int wrongArguments(const QString &reason)
{
    print(stderr, QStringLiteral("vocabrix-cli: ") + reason);
    std::fputs(Usage, stderr);
    return WrongArguments;
}

}

int run(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption termOption(QStringLiteral("term"), QString(), QStringLiteral("TERM"));
    const QCommandLineOption typedOption(QStringLiteral("typed"), QString(), QStringLiteral("TEXT"));
    const QCommandLineOption forgivingOption(QStringLiteral("forgiving"));
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    parser.addOptions({termOption, typedOption, forgivingOption, jsonOption});
    // parse() takes the first entry as the program's name, so one is put in front; without it the
    // first real argument would be swallowed.
    if (!parser.parse(QStringList{QStringLiteral("vocabrix-cli")} + args))
        return wrongArguments(parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return wrongArguments(QStringLiteral("answer takes one database file"));
    if (!parser.isSet(termOption) || !parser.isSet(typedOption))
        return wrongArguments(QStringLiteral("answer needs --term and --typed"));
    // value() gives the last of several values, so a repeated option is refused instead of
    // silently dropping the earlier one.
    if (parser.values(termOption).size() > 1 || parser.values(typedOption).size() > 1)
        return wrongArguments(QStringLiteral("--term and --typed are given once"));

    const QString path = parser.positionalArguments().first();
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(path);
    if (!loaded.ok) {
        print(stderr, DatabaseMessages::loadFailed(path));
        return Failure;
    }
    const TermDatabase &db = loaded.database;
    const QString term = parser.value(termOption);
    // Terms are counted from 1. With three terms and no match the loop stops at 4, which is above
    // TermCount and means not found. The match is exact, including case, and the first of equal
    // terms wins.
    int position = 1;
    while (position <= db.TermCount && db.TermTable[position].Term != term)
        ++position;
    if (position > db.TermCount) {
        print(stderr, QStringLiteral("vocabrix-cli: %1 has no term \"%2\"").arg(path, term));
        return WrongArguments;
    }

    const FillInAnswerCheck check(db, parser.isSet(forgivingOption));
    const AnswerJudgement judgement = check.judge(position, parser.value(typedOption));
    // Position 0 is no term, so it stands for "no other term" and must not be looked up.
    const QString otherTerm = judgement.otherTerm != 0 ? db.TermTable[judgement.otherTerm].Term : QString();
    const QString message = check.correctionLine(position, judgement);
    const QString verdict = AnswerVerdicts::name(judgement.verdict);

    if (parser.isSet(jsonOption)) {
        const QJsonObject object{
            {"verdict", verdict},
            {"right", judgement.right()},
            {"otherTerm", judgement.otherTerm != 0 ? QJsonValue(otherTerm) : QJsonValue(QJsonValue::Null)},
            {"message", message},
        };
        // Written directly because toJson() already gives UTF-8; print() would convert text to the
        // locale's encoding.
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        return Success;
    }
    print(stdout, QStringLiteral("verdict: ") + verdict);
    print(stdout, QStringLiteral("right: ") + (judgement.right() ? QStringLiteral("yes") : QStringLiteral("no")));
    if (judgement.otherTerm != 0)
        print(stdout, QStringLiteral("other term: ") + otherTerm);
    if (!message.isEmpty())
        print(stdout, QStringLiteral("correction: ") + message);
    // A wrong answer ends here too: the exit code says that the answer was judged, not that it was
    // right.
    return Success;
}

}
