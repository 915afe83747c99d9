/*
 * Runs vocabrix-cli: main picks the application object, then runCommand matches the first argument
 * to a command and turns the command's return value into the process's exit code. The commands
 * dump, rewrite, study and test are carried out here, while the others are handed on to their own
 * namespaces. Study and test share one path: parseDocumentCommand reads the arguments,
 * openDocumentInput loads the database and settles the classes, a builder makes the lines, and
 * writeDocument saves them and prints the path. Helpers that fail report the reason to the user
 * themselves, so callers only pass the exit code on.
 */
#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/database/filenamefrompath.h"
#include "core/database/textcodec.h"
#include "core/documents/documentmessages.h"
#include "core/documents/studyfile.h"
#include "core/documents/testfile.h"
#include "core/platform/appfolders.h"
#include "core/platform/systemclock.h"
#include "core/platform/systemrandom.h"
#include "core/quiz/quizorder.h"
#include "core/review/classfilter.h"
#include "answercommand.h"
#include "core/platform/safewrite.h"
#include "clioutput.h"
#include "exchangecommands.h"
#include "memorycommands.h"
#include "pdfmodule.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

// Goes to stdout when help is asked for and to stderr after wrong arguments. The parsers in these
// commands are given empty descriptions, so Qt has no help text to build from: a new or changed
// option has to be written here by hand as well as added to its parser.
const char Usage[] =
    "Usage: vocabrix-cli dump FILE\n"
    "       vocabrix-cli rewrite IN OUT\n"
    "       vocabrix-cli study FILE [--class NAME]... [--labels] [--upper] [--out PATH]\n"
    "       vocabrix-cli test FILE [--size N] [--class NAME]... [--exhaustive]\n"
    "                              [--positive PERCENT] [--seed N] [--out PATH]\n"
    "       vocabrix-cli import IN OUT.dtb [--format csv|tsv|anki|apkg|kvtml] [--class NAME]\n"
    "                                      [--tags] [--history DIR]\n"
    "       vocabrix-cli export IN.dtb OUT [--format csv|tsv|anki|apkg|kvtml]\n"
    "       vocabrix-cli schedule FILE [--at TIME] [--history DIR] [--json]\n"
    "       vocabrix-cli review FILE --term TERM [--class CLASS] --grade again|hard|good|easy\n"
    "                               [--at TIME] [--history DIR]\n"
    "       vocabrix-cli answer FILE --term TERM --typed TEXT [--forgiving] [--json]\n"
    "       vocabrix-cli stats FILE [--history DIR] [--at TIME] [--days N] [--json]\n"
    "\n"
    "  dump FILE      print the database in FILE as one JSON object\n"
    "  rewrite IN OUT read the database in IN and write it to OUT\n"
    "  study FILE     write a study sheet of the database, STUDY_n.TXT beside it\n"
    "  test FILE      write a multiple-choice test with its answer key, TEST_n.TXT beside it\n"
    "  import IN OUT  read the terms of a CSV, TSV, Anki notes (.txt), Anki package (.apkg,\n"
    "                 .colpkg) or KVTML file into a database\n"
    "  export IN OUT  write the terms of a database as a CSV, TSV, Anki notes (.txt), Anki\n"
    "                 package (.apkg) or KVTML file\n"
    "  schedule FILE  print where each term stands in the study history, and how many are due\n"
    "  review FILE    record an answer to one term in the study history, as the program does\n"
    "  answer FILE    judge TEXT typed for TERM as the fill-in quiz does; with --forgiving, as\n"
    "                 with \"Forgive Accents, Punctuation and Small Typos\"; --json as one object\n"
    "  stats FILE     print the study statistics of the database: answers per day, the terms due,\n"
    "                 retention, terms by state, accuracy by class, the hardest terms\n"
    "  -h, --help     show this text\n"
    "  --version      show the version\n"
    "\n"
    "  --class NAME        only the terms of class NAME; several make a combination\n"
    "                      (import: the class of the terms whose file names none)\n"
    "  --tags              import of an Anki package: each note's tags become a fact\n"
    "  --labels            study: print the subcategory labels\n"
    "  --upper             study: the labels in upper case\n"
    "  --size N            test: the number of questions (default: the terms of the classes)\n"
    "  --exhaustive        test: ask about each term until its facts are used up\n"
    "  --positive PERCENT  test: the share of positive questions, 0 to 100 in steps of 5\n"
    "                      (default 50). A \"What is FALSE\" question needs a term with\n"
    "                      four or more facts, so a list of one fact a term gets none,\n"
    "                      whatever the share\n"
    "  --seed N            test: the same N and database give the same questions\n"
    "  --days N            stats: the last N study days (default 30; 0: the whole history)\n"
    "  --at TIME           schedule, review, stats: the time (ISO 8601) to act at instead of now\n"
    "  --history DIR       schedule, review, stats, import: the study history folder instead of\n"
    "                      the one set; import keeps an Anki package's reviews there\n"
    "                      (default ~/.local/share/vocabrix/history)\n"
    "  --json              schedule, stats: print one JSON object\n"
    "  --term, --grade     review: the term answered and how well\n"
    "  --out PATH          the file to write instead of the next free name; the path\n"
    "                      written is printed. A PATH ending in .pdf gets the document\n"
    "                      as PDF, on the paper of the locale (A4 or Letter)\n";

// Scripts see these numbers as the exit status, so they must keep their values. The commands
// handed on to other namespaces return plain ints that runCommand passes through unchanged, which
// means they have to use the same numbering.
enum ExitCode { Success = 0, Failure = 1, WrongArguments = 2 };

using CliOutput::print;

// A database that could not be read: the program's message, its path and why.
void loadError(const QString &path, const DatabaseFile::LoadOutcome &loaded)
{
    CliOutput::fileError(DatabaseMessages::loadFailed(path), path, loaded.problem, loaded.systemText);
}

// A database that could not be written.
void saveError(const QString &path, const SafeWrite::Result &written)
{
    // Only CannotCreate gets the message about creating the file; each other failed status is
    // reported as a failed write. The path is passed separately as well, because writeFailed()
    // takes none.
    CliOutput::fileError(written.status == SafeWrite::Status::CannotCreate ? DatabaseMessages::createFailed(path)
                                                                           : DatabaseMessages::writeFailed(),
                         path, written.problem, written.errorText);
}

// Builds the object that dump prints, from the load outcome and not just the database, since
// limitReached is known only to the outcome. QJsonObject keeps its keys sorted, so the printed
// order is alphabetical whatever the order of the entries here.
QJsonObject toJson(const DatabaseFile::LoadOutcome &loaded)
{
    const TermDatabase &db = loaded.database;
    QJsonArray subcategories;
    for (const SubcategoryRecord &subcategory : db.SubcategoryTable)
        subcategories.append(QJsonObject{{"name", subcategory.Name}, {"code", QString(subcategory.Code)}});
    QJsonArray terms;
    // The term table is counted from 1: with a TermCount of 3 the terms are entries 1, 2 and 3. A
    // loop from 0 to below TermCount would miss the last term.
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        terms.append(QJsonObject{
            {"term", term.Term},
            {"class", term.Class},
            {"fact1", term.Fact1},
            {"fact2", term.Fact2},
            {"factTail", term.FactTail},
            {"lineCount", term.LineCount},
        });
    }
    return QJsonObject{
        {"description", db.DatabaseDescription},
        {"encoding", TextCodec::encodingName(db.Encoding)},
        {"hasSubcategories", db.HasSubcategories},
        {"subcategories", subcategories},
        {"termCount", db.TermCount},
        {"limitReached", loaded.limitReached},
        {"terms", terms},
    };
}

int dump(const QString &path)
{
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(path);
    if (!loaded.ok) {
        loadError(path, loaded);
        return Failure;
    }
    // QJsonDocument gives UTF-8, and the bytes go out just as they are. That keeps the output
    // valid JSON in whatever encoding the locale uses.
    const QByteArray json = QJsonDocument(toJson(loaded)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return Success;
}

// Loads IN completely before OUT is touched, so the two may name the same file as long as no term
// was left unread. Reaching the term limit alone is a notice on stderr and does not change the
// exit code.
int rewrite(const QString &in, const QString &out)
{
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(in);
    if (!loaded.ok) {
        loadError(in, loaded);
        return Failure;
    }
    // The terms beyond the limit are not in the copy; say so, as the program does.
    if (loaded.limitReached)
        CliOutput::error(DatabaseMessages::limitReached(TermDatabase::TermLimit));
    // Written over itself, the file would keep only the terms read.
    if (loaded.termsLeftUnread > 0 && DatabaseFile::sameFile(in, out)) {
        // With 10 terms read and 3 left unread, the message says that the file holds 3 terms more
        // than the 10 read. The three values go into one arg() call, which fills the places in a
        // single pass, so a path that contains something like %2 is not filled in by mistake.
        CliOutput::error(QStringLiteral("vocabrix-cli: %1: not written over itself: it holds %2 terms more than the "
                                        "%3 read, which would be lost. Name another OUT.")
                             .arg(out, QString::number(loaded.termsLeftUnread),
                                  QString::number(loaded.database.TermCount)));
        // Returning before the write is what leaves the file on disk with its unread terms.
        return Failure;
    }
    const SafeWrite::Result written = DatabaseFile::write(out, loaded.database);
    if (!written.ok()) {
        saveError(out, written);
        return Failure;
    }
    return Success;
}


// A study or test command's arguments: the database, its classes and where the file goes.
struct DocumentCommand
{
    // The path as the user typed it, kept for messages; the absolute form goes into the database's
    // own DatabasePath.
    QString databasePath;
    // The --class values in the order typed, repeats included. Empty means that no class was asked
    // for, which study and test treat differently from a list that happens to name each class.
    QStringList classes;
    // Empty without --out; the command then lets chooseLocation pick the file.
    QString out;
};

// For arguments whose form is wrong, such as an unknown option or a missing file: the reason is
// followed by the whole usage text. Returns the exit code so that a caller can report and leave in
// one statement.
int usageError(const QString &reason)
{
    print(stderr, QStringLiteral("vocabrix-cli: ") + reason + QLatin1Char('\n'));
    std::fputs(Usage, stderr);
    return WrongArguments;
}

// For arguments that parse but hold a value the command cannot take. It leaves out the usage text,
// which would push the reason off the screen, and returns the same exit code as usageError.
int valueError(const QString &reason)
{
    print(stderr, QStringLiteral("vocabrix-cli: ") + reason + QLatin1Char('\n'));
    return WrongArguments;
}

// Parses `args` (the command first) with the command's own options besides --class and --out;
// nothing when the arguments do not fit, after the reason and the usage went to stderr.
std::optional<DocumentCommand> parseDocumentCommand(QCommandLineParser &parser, const QStringList &args,
                                                    int &exitCode)
{
    // These two are added here for both commands, so a caller must add its own options before the
    // call and must not add these again. An option added after parse() would be reported as
    // unknown.
    parser.addOption({QStringLiteral("class"), QString(), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("out"), QString(), QStringLiteral("PATH")});
    // parse() skips the first entry as the program's name, so one is put in front; otherwise the
    // command name would be swallowed. Unlike process(), it returns on an error and does not end
    // the program, which lets usageError decide the text and the exit code.
    if (!parser.parse(QStringList{QStringLiteral("vocabrix-cli")} + args)) {
        exitCode = usageError(parser.errorText());
        return std::nullopt;
    }
    // The command name is itself a positional argument here. For "study a.dtb --labels" the list
    // is "study", "a.dtb", so two entries mean exactly one database file.
    if (parser.positionalArguments().size() != 2) {
        exitCode = usageError(QStringLiteral("%1 takes one database file").arg(args[0]));
        return std::nullopt;
    }
    // values() keeps each --class, while value() gives the last --out when it is repeated.
    // writesPdf follows the same last-one rule, and the two have to stay in step.
    return DocumentCommand{parser.positionalArguments()[1], parser.values(QStringLiteral("class")),
                           parser.value(QStringLiteral("out"))};
}

// The database of a study or test command, named as the program names an opened file, and the
// classes asked for in the order of the class lists (every class without --class).
struct DocumentInput
{
    TermDatabase database;
    QStringList classes;
};

// Nothing when the database cannot be read or lacks a class asked for, after saying so.
std::optional<DocumentInput> openDocumentInput(const DocumentCommand &command, int &exitCode)
{
    // Not const, because the database is moved out of the outcome below and not copied. After that
    // move, loaded.database must not be read again.
    DatabaseFile::LoadOutcome loaded = DatabaseFile::load(command.databasePath);
    if (!loaded.ok) {
        loadError(command.databasePath, loaded);
        exitCode = Failure;
        return std::nullopt;
    }
    DocumentInput input{std::move(loaded.database), {}};
    // Made absolute because chooseLocation later works out the output's place from this path, and
    // a bare name like "a.dtb" would carry no folder.
    input.database.DatabasePath = QFileInfo(command.databasePath).absoluteFilePath();
    input.database.DatabaseFileName = FileNameFromPath(input.database.DatabasePath);

    QStringList sorted;
    for (const ClassEntry &entry : distinctClasses(input.database))
        sorted.append(entry.Class);
    // Names must match exactly, upper and lower case included. The first one not found ends the
    // command with exit code 2, before anything is written.
    for (const QString &name : command.classes) {
        if (!sorted.contains(name)) {
            exitCode = valueError(QStringLiteral("%1 has no class \"%2\"").arg(command.databasePath, name));
            return std::nullopt;
        }
    }
    // Walks the database's own list and not the --class values, which fixes the order and drops
    // repeats. If the list holds A, B, C, then "--class C --class A --class C" gives A, C.
    for (const QString &name : sorted) {
        if (command.classes.isEmpty() || command.classes.contains(name))
            input.classes.append(name);
    }
    return input;
}

// Writes the file whole or not at all, as text or, for a name ending in .pdf, as PDF, and
// prints its path.
int writeDocument(const QString &path, const DocumentLines &lines, const QString &failure)
{
    SafeWrite::Result written;
    if (DocumentFile::isPdfPath(path)) {
        // An empty result from render is turned into a failed write result, so a layout failure
        // takes the same error path below as a disk failure. SafeWrite is not called in that case,
        // and a file already at the path stays as it was.
        const QByteArray pdf = PdfModule::render(lines, QFileInfo(path).fileName());
        written = pdf.isEmpty() ? SafeWrite::Result{SafeWrite::Status::WriteFailed,
                                                    QStringLiteral("The PDF could not be laid out"), FileProblem::Other}
                                : SafeWrite::writeFile(path, pdf);
    } else {
        written = SafeWrite::writeFile(path, DocumentFile::encode(lines.text()));
    }
    if (!written.ok()) {
        CliOutput::fileError(failure, path, written.problem, written.errorText);
        return Failure;
    }
    // Printed only after a successful write, and it is the only thing these commands send to
    // stdout, so a script can take the output as the name of the finished file.
    print(stdout, path + QLatin1Char('\n'));
    return Success;
}

// Settles arguments, database, classes, label options and path in that order, and writes only at
// the end. Each early return leaves without a document.
int study(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("labels"), QString()});
    parser.addOption({QStringLiteral("upper"), QString()});
    // Both helpers set this before they return nothing, so the value given here is only a starting
    // point.
    int exitCode = WrongArguments;
    const std::optional<DocumentCommand> command = parseDocumentCommand(parser, args, exitCode);
    if (!command)
        return exitCode;
    const std::optional<DocumentInput> input = openDocumentInput(*command, exitCode);
    if (!input)
        return exitCode;
    const TermDatabase &db = input->database;
    const QStringList &classes = input->classes;

    // The first test looks at what was typed, not at the resulting list, because without --class
    // that list holds each class of the database. So a database with one class still prints as all
    // classes when none is named, and "--class A --class A" counts as a single class, its repeat
    // having been dropped.
    const StudyFile::ClassesToPrint toPrint = command->classes.isEmpty() ? StudyFile::ClassesToPrint::allClasses(classes)
        : classes.size() == 1 ? StudyFile::ClassesToPrint::singleClass(classes.first())
                               : StudyFile::ClassesToPrint::combination(classes);
    // As in the dialog, the label options exist only while the database has subcategories.
    const bool subcategories = db.SubcategoryCount() > 0;
    const StudyFile::Options options{subcategories && parser.isSet(QStringLiteral("labels")),
                                     subcategories && parser.isSet(QStringLiteral("upper"))};
    const QString path = !command->out.isEmpty()
        ? command->out
        : StudyFile::chooseLocation(db.DatabasePath, AppFolders::homeFolder()).path();
    const StudyFile::Document document =
        StudyFile::build(db, toPrint, options, SystemClock().now(), QLocale::system());
    return writeDocument(path, document.lines, DocumentMessages::StudyFileFailed);
}

// Checks the values of its own options before the database is opened, so a mistyped number is
// reported even when the file cannot be read. The class names have to wait until the database is
// loaded.
int test(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("size"), QString(), QStringLiteral("N")});
    parser.addOption({QStringLiteral("exhaustive"), QString()});
    parser.addOption({QStringLiteral("positive"), QString(), QStringLiteral("PERCENT")});
    parser.addOption({QStringLiteral("seed"), QString(), QStringLiteral("N")});
    int exitCode = WrongArguments;
    const std::optional<DocumentCommand> command = parseDocumentCommand(parser, args, exitCode);
    if (!command)
        return exitCode;

    // OK reads the size box's absolute value.
    QString size = parser.value(QStringLiteral("size"));
    // Checked and kept as text, since clampSize takes a string: "-20" and "+20" both go on as
    // "20". A missing --size is told apart from an empty one by isSet, and the empty one fails the
    // pattern.
    if (parser.isSet(QStringLiteral("size"))) {
        if (!QRegularExpression(QStringLiteral("^[+-]?[0-9]+$")).match(size).hasMatch())
            return valueError(QStringLiteral("the size \"%1\" is not a number").arg(size));
        if (size.startsWith(QLatin1Char('+')) || size.startsWith(QLatin1Char('-')))
            size.remove(0, 1);
    }
    // Counted in steps of 5 percent, from 0 to 20: the default 10 is 50 percent, and "--positive
    // 35" gives 7. A value such as 33 has no step of its own and is refused, not rounded.
    int distribution = 10;
    if (parser.isSet(QStringLiteral("positive"))) {
        const QString positive = parser.value(QStringLiteral("positive"));
        bool ok = false;
        const int percent = positive.toInt(&ok);
        if (!ok || percent < 0 || percent > 100 || percent % 5 != 0)
            return valueError(QStringLiteral("the positive share \"%1\" is not 0 to 100 in steps of 5").arg(positive));
        distribution = percent / 5;
    }
    // Optional because 0 is a valid seed, so no number could stand for "not given". toUInt also
    // returns 0 for text it cannot read, which is why ok is checked before the seed is used.
    std::optional<std::uint32_t> seed;
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString text = parser.value(QStringLiteral("seed"));
        bool ok = false;
        seed = text.toUInt(&ok);
        if (!ok)
            return valueError(QStringLiteral("the seed \"%1\" is not a whole number from 0 to 4294967295").arg(text));
    }

    const std::optional<DocumentInput> input = openDocumentInput(*command, exitCode);
    if (!input)
        return exitCode;
    const TermDatabase &db = input->database;
    const QStringList &classes = input->classes;

    TestFile::Options options;
    // Without --class neither branch runs and the options keep their default class choice. A
    // single class and a combination are set differently: only the combination needs its list of
    // names.
    if (!command->classes.isEmpty() && classes.size() == 1) {
        options.classChoice = ClassChoice::singleClass(classes.first());
    } else if (!command->classes.isEmpty()) {
        options.classChoice = ClassChoice::combination();
        options.combination = classes;
    }
    // Counted with the same class choice that the test will use. It serves both as the default
    // number of questions and as the bound given to clampSize, and at 0 the command stops with
    // exit code 1 before any file is chosen.
    const int available = int(quizPool(db, options.classChoice, options.combination).size());
    if (available == 0) {
        print(stderr, QStringLiteral("vocabrix-cli: %1 holds no terms to ask\n").arg(command->databasePath));
        return Failure;
    }
    const bool exhaustive = parser.isSet(QStringLiteral("exhaustive"));
    options.size = TestFile::clampSize(parser.isSet(QStringLiteral("size")) ? size : QString::number(available),
                                       available, exhaustive);
    // The review window as the program starts: every category, labels in their own case.
    options.statements = StatementOptions::from(SubcategoryFilter(), DisplayOptions(), exhaustive, distribution);

    const QString path = !command->out.isEmpty()
        ? command->out
        : TestFile::chooseLocation(db.DatabasePath, AppFolders::homeFolder()).path();
    // A given seed makes the draw repeatable for the same database and options; without one the
    // generator is left to seed itself. The test is "was it given", so "--seed 0" is repeatable
    // too.
    SystemRandom random = seed ? SystemRandom(*seed) : SystemRandom();
    const TestFile::Document document =
        TestFile::generate(db, options, random, SystemClock().now(), QLocale::system());
    // Notices go to stderr so that stdout keeps nothing but the path. They do not change the exit
    // code.
    for (const QString &notice : document.notices)
        print(stderr, notice + QLatin1Char('\n'));
    return writeDocument(path, document.lines, DocumentMessages::TestFileFailed);
}

// Whether a study or test command names a PDF to write: the last --out value, as the
// command's parser reads it, ends in .pdf.
bool writesPdf(int argc, char *argv[])
{
    // Called before an application object exists, so it reads the raw argv and not
    // QCoreApplication::arguments(). The argc test must come first, as argv[1] is no string
    // without it.
    if (argc < 2 || (qstrcmp(argv[1], "study") != 0 && qstrcmp(argv[1], "test") != 0))
        return false;
    QString out;
    // Each --out found replaces the one before, in both spellings: "--out a.pdf --out=b.txt" ends
    // with b.txt, so no PDF is needed. The 6 in mid(6) is the length of "--out=".
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--out") && i + 1 < argc)
            out = QString::fromLocal8Bit(argv[i + 1]);
        else if (argument.startsWith(QLatin1String("--out=")))
            out = argument.mid(6);
    }
    return DocumentFile::isPdfPath(out);
}

// Takes no arguments so that it can be handed to PdfModule::run as it is. It reads them from
// QCoreApplication, so an application object must exist by the time it is called.
int runCommand()
{
    const QStringList args = QCoreApplication::arguments().mid(1);

    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return Success;
    }
    if (args.size() == 1 && args[0] == QLatin1String("--version")) {
        std::fputs("vocabrix-cli " VOCABRIX_VERSION "\n", stdout);
        return Success;
    }
    // Dump and rewrite have no options, so their argument count is checked right here. With
    // another count they fall through to the error at the end.
    if (args.size() == 2 && args[0] == QLatin1String("dump"))
        return dump(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("rewrite"))
        return rewrite(args[1], args[2]);
    // Study and test get the list with the command name still in it, because parseDocumentCommand
    // counts on finding it first. The commands from import on get it without, through mid(1).
    if (!args.isEmpty() && args[0] == QLatin1String("study"))
        return study(args);
    if (!args.isEmpty() && args[0] == QLatin1String("test"))
        return test(args);
    if (!args.isEmpty() && args[0] == QLatin1String("import"))
        return ExchangeCommands::runImport(args.mid(1));
    if (!args.isEmpty() && args[0] == QLatin1String("export"))
        return ExchangeCommands::runExport(args.mid(1));
    if (!args.isEmpty() && args[0] == QLatin1String("schedule"))
        return MemoryCommands::runSchedule(args.mid(1));
    if (!args.isEmpty() && args[0] == QLatin1String("review"))
        return MemoryCommands::runReview(args.mid(1));
    if (!args.isEmpty() && args[0] == QLatin1String("answer"))
        return AnswerCommand::run(args.mid(1));
    if (!args.isEmpty() && args[0] == QLatin1String("stats"))
        return MemoryCommands::runStats(args.mid(1));

    // Used only to word the error: "dump" without a file gives "wrong arguments for dump", while a
    // name not listed gives "unknown command". With no arguments at all just the usage is shown. A
    // new command needs its own test above and an entry here.
    static const QStringList commands = {QStringLiteral("dump"),  QStringLiteral("rewrite"), QStringLiteral("study"),
                                         QStringLiteral("test"),  QStringLiteral("import"),  QStringLiteral("export"),
                                         QStringLiteral("schedule"), QStringLiteral("review"), QStringLiteral("answer"), QStringLiteral("stats")};
    if (!args.isEmpty() && !commands.contains(args[0]))
        CliOutput::error(QStringLiteral("vocabrix-cli: unknown command \"%1\"").arg(args[0]));
    else if (!args.isEmpty())
        CliOutput::error(QStringLiteral("vocabrix-cli: wrong arguments for %1").arg(args[0]));
    std::fputs(Usage, stderr);
    return WrongArguments;
}

}

// The choice has to be made before any application object is built, since a Qt program can hold
// only one at a time and its type cannot be changed later.
int main(int argc, char *argv[])
{
    // Only a PDF needs the GUI libraries: the PDF module brings them and its own application.
    if (writesPdf(argc, argv))
        return PdfModule::run(argc, argv, runCommand);
    QCoreApplication application(argc, argv);
    return runCommand();
}
