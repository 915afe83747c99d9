/*
 * Converts other programs' files to term databases and back from the command line. runImport() and
 * runExport() both get their files and format from command(), then read the source, print the
 * converter's report, write the result and end with a one-line summary. An import may also add the
 * package's reviews to the study history, after the database is written. Every message, summaries
 * included, goes to standard error. Wrong arguments return 2, and a refused or failed step returns
 * 1.
 */
#include "exchangecommands.h"

#include "clioutput.h"

#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/exchange/exchange.h"
#include "core/exchange/exchangemessages.h"
#include "core/files/settingsfile.h"
#include "core/memory/databasekey.h"
#include "core/memory/deviceid.h"
#include "core/memory/importedhistory.h"
#include "core/memory/memorymessages.h"
#include "core/memory/studylog.h"
#include "core/memory/studylogreader.h"
#include "core/platform/appfolders.h"
#include "core/platform/safewrite.h"
#include "core/platform/systemclock.h"

#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace ExchangeCommands {

namespace {

enum ExitCode { Success = 0, Failure = 1, WrongArguments = 2 };

const char ImportUsage[] =
    "Usage: vocabrix-cli import IN OUT.dtb [--format csv|tsv|anki|apkg|kvtml] [--class NAME] [--tags]\n"
    "                                      [--history DIR]\n";
const char ExportUsage[] = "Usage: vocabrix-cli export IN.dtb OUT [--format csv|tsv|anki|apkg|kvtml]\n";

// Unlike CliOutput::print(), this adds a line end and writes to standard error.
void print(const QString &text)
{
    CliOutput::error(text);
}

// An empty optional means the option was not given. "--class=" does give it, with an empty text,
// and so a second --class is refused.
struct Arguments
{
    QStringList files;
    std::optional<QString> format;
    std::optional<QString> className;
    std::optional<QString> history;
    bool tags = false;
};

// Two file names and the options, "--name value" or "--name=value", in any order; nothing when
// an option is unknown, given twice or without its value, or a file name is missing or extra.
std::optional<Arguments> parse(const QStringList &args, bool withClass)
{
    Arguments parsed;
    // The index also moves inside the loop, when an option takes the next argument as its value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            parsed.files.append(arg);
            continue;
        }
        // Only the first equals sign divides, so "--class=a=b" gives the name "--class" and the
        // value "a=b".
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.first(equals);
        // Compared with the whole argument, because this option takes no value: "--tags=x" does
        // not match here or below and is refused as unknown.
        if (withClass && arg == QLatin1String("--tags")) {
            if (parsed.tags)
                return std::nullopt;
            parsed.tags = true;
            continue;
        }
        // Points at the field the option fills, and stays null for an unknown name. For an export,
        // --class and --history count as unknown.
        std::optional<QString> *option = nullptr;
        if (name == QLatin1String("--format"))
            option = &parsed.format;
        else if (withClass && name == QLatin1String("--class"))
            option = &parsed.className;
        else if (withClass && name == QLatin1String("--history"))
            option = &parsed.history;
        if (!option || option->has_value())
            return std::nullopt;
        // A value after an equals sign may be empty. Without the sign the next argument is the
        // value, whatever it begins with.
        if (equals >= 0)
            *option = arg.sliced(equals + 1);
        else if (i + 1 < args.size())
            *option = args[++i];
        else
            return std::nullopt;
    }
    if (parsed.files.size() != 2)
        return std::nullopt;
    return parsed;
}

// Tells apart a --format name that is not known and, when no format was given, a file name that
// does not reveal one.
QString unknownFormat(const Arguments &arguments, const QString &otherFile)
{
    if (arguments.format)
        return QStringLiteral("Unknown format \"%1\": use csv, tsv, anki, apkg or kvtml.").arg(*arguments.format);
    return QStringLiteral("The format of \"%1\" is not known by its name: use --format csv, tsv, anki, apkg or kvtml.")
        .arg(otherFile);
}

struct Command
{
    QString in;
    QString out;
    Exchange::Format format;
    std::optional<QString> className;
    std::optional<QString> history;
    bool tags = false;
};

// The files, the format (named by the option, else by the other program's file name) and the
// class of an import or an export; nothing, with the reason printed, for wrong arguments.
std::optional<Command> command(const QStringList &args, bool import)
{
    // The import flag is passed as withClass, so --class, --history and --tags are accepted for an
    // import only.
    const std::optional<Arguments> arguments = parse(args, import);
    if (!arguments) {
        std::fputs(import ? ImportUsage : ExportUsage, stderr);
        return std::nullopt;
    }
    // The format belongs to the file that is not the term database: the first name for an import,
    // the second for an export.
    const QString &otherFile = import ? arguments->files[0] : arguments->files[1];
    // A format named by the option is final: when it is unknown, the file name is not tried in its
    // place.
    const std::optional<Exchange::Format> format = arguments->format ? Exchange::formatFromName(*arguments->format)
                                                                     : Exchange::formatFromFileName(otherFile);
    if (!format) {
        print(unknownFormat(*arguments, otherFile));
        return std::nullopt;
    }
    return Command{arguments->files[0], arguments->files[1], *format, arguments->className, arguments->history,
                   arguments->tags};
}

// Only exactly one takes the singular: "0 terms", "1 term", "2 terms".
QString counted(int count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

QString countedRecords(int count, Exchange::Format format)
{
    switch (format) {
    case Exchange::Format::Csv:
    case Exchange::Format::Tsv:
        return counted(count, "row", "rows");
    case Exchange::Format::Anki:
    case Exchange::Format::AnkiPackage:
        return counted(count, "note", "notes");
    case Exchange::Format::Kvtml:
        return counted(count, "entry", "entries");
    }
    // Reached only by a value outside the cases above, which cover the formats by name and have no
    // default.
    return {};
}

// The reviews of an imported package appended to the study history, under the key of the
// database written to `databasePath`, each once however often the package is imported; false,
// with the reason printed, when they could not be kept.
bool keepReviews(const ImportResult &imported, const QString &databasePath, const std::optional<QString> &historyOption)
{
    // The option comes first, then the folder in the settings file, then the default folder. An
    // option given as an empty text skips the settings and goes straight to the default.
    QString folder = historyOption.value_or(SettingsFile::readStudySettings(AppFolders::settingsFilePath()).historyFolder);
    if (folder.isEmpty())
        folder = AppFolders::defaultStudyHistoryFolder();
    // The existing history is read before anything is added, because record() compares against it
    // to keep each review once.
    StudyLogReader::Result read = StudyLogReader::read(folder);
    // Only an unreadable or too large history stops the import of reviews. A folder that does not
    // exist goes on like one that was read.
    switch (read.status) {
    case StudyLogReader::Status::FolderUnreadable:
        print(MemoryMessages::reviewsNotKept(folder, MemoryMessages::folderUnreadable(folder)));
        return false;
    case StudyLogReader::Status::TooLarge:
        print(MemoryMessages::reviewsNotKept(folder, MemoryMessages::tooLarge(folder)));
        return false;
    case StudyLogReader::Status::Read:
    case StudyLogReader::Status::NoFolder:
    case StudyLogReader::Status::Stopped:
        break;
    }
    const SystemClock clock;
    StudyLog log(folder, DeviceId::loadOrCreate(AppFolders::settingsFolder()), clock);
    // The key is made from the absolute path, so "out.dtb" and its full path, given from the same
    // folder, lead to the same key.
    const ImportedHistory::Outcome outcome =
        ImportedHistory::record(log, read.history, DatabaseKey::ofPath(QFileInfo(databasePath).absoluteFilePath()),
                                imported.database, imported.reviews);
    if (!outcome.kept) {
        print(MemoryMessages::reviewsNotKept(folder, log.errorText()));
        return false;
    }
    print(MemoryMessages::reviewsKept(qsizetype(outcome.added.size()), outcome.known));
    return true;
}

// False, with the reason printed, when the file was not written.
bool reportSave(const SafeWrite::Result &written, const QString &path)
{
    if (written.ok())
        return true;
    // createFailed() is given the path, while writeFailed() is not; fileError() puts the path in
    // front when the message lacks it.
    CliOutput::fileError(written.status == SafeWrite::Status::CannotCreate ? DatabaseMessages::createFailed(path)
                                                                           : DatabaseMessages::writeFailed(),
                         path, written.problem, written.errorText);
    return false;
}

}

// The database is written before the reviews are kept. When only the reviews fail, the command
// returns 1 although the new database is complete on disk.
int runImport(const QStringList &args)
{
    const std::optional<Command> import = command(args, true);
    if (!import)
        return WrongArguments;

    const ImportResult imported = Exchange::importFile(import->in, import->format, {import->className, import->tags});
    if (imported.error) {
        // A read failure names the file and says why; what the file holds names no file.
        CliOutput::fileError(*imported.error, import->in, FileProblem::None);
        return Failure;
    }
    // Printed before the save, so the user sees what the import found even if the database cannot
    // be written.
    for (const QString &line : imported.report)
        print(line);
    // The report can be cut short; this says how many lines were left out.
    if (imported.reportLeftOut > 0)
        print(ExchangeMessages::moreReportLines(imported.reportLeftOut));
    if (!reportSave(DatabaseFile::write(import->out, imported.database), import->out))
        return Failure;
    print(QStringLiteral("Imported %1 from %2 into %3; %4 skipped.")
              .arg(counted(imported.database.TermCount, "term", "terms"), import->in, import->out,
                   countedRecords(imported.skipped, import->format)));
    // Without reviews the study history is not touched at all: no folder is read and no device id
    // is asked for.
    if (!imported.reviews.isEmpty() && !keepReviews(imported, import->out, import->history))
        return Failure;
    return Success;
}

int runExport(const QStringList &args)
{
    const std::optional<Command> exportTo = command(args, false);
    if (!exportTo)
        return WrongArguments;
    // Asked before the database is loaded, so a refused export reads and writes nothing.
    if (const std::optional<QString> refused = Exchange::exportRefused(exportTo->out, exportTo->format)) {
        print(*refused);
        return Failure;
    }

    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(exportTo->in);
    if (!loaded.ok) {
        CliOutput::fileError(DatabaseMessages::loadFailed(exportTo->in), exportTo->in, loaded.problem, loaded.systemText);
        return Failure;
    }
    // The terms beyond the limit are not in the export; say so, as the program does.
    if (loaded.limitReached)
        print(DatabaseMessages::limitReached(TermDatabase::TermLimit));
    const ExportResult exported = Exchange::exportDatabase(loaded.database, exportTo->format);
    if (exported.error) {
        print(*exported.error);
        return Failure;
    }
    for (const QString &line : exported.report)
        print(line);
    // The whole export is already in memory here, so a conversion error returns above before the
    // output file is touched.
    if (!reportSave(SafeWrite::writeFile(exportTo->out, exported.bytes), exportTo->out))
        return Failure;
    print(QStringLiteral("Exported %1 from %2 to %3.")
              .arg(counted(loaded.database.TermCount, "term", "terms"), exportTo->in, exportTo->out));
    return Success;
}

}
