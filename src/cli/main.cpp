#include "database/databasefile.h"
#include "database/databasemessages.h"
#include "database/textcodec.h"
#include "exchangecommands.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace {

const char Usage[] =
    "Usage: vocabrix-cli dump FILE\n"
    "       vocabrix-cli rewrite IN OUT\n"
    "       vocabrix-cli import IN OUT.dtb [--format csv|tsv|anki|kvtml] [--class NAME]\n"
    "       vocabrix-cli export IN.dtb OUT [--format csv|tsv|anki|kvtml]\n"
    "\n"
    "  dump FILE      print the database in FILE as one JSON object\n"
    "  rewrite IN OUT read the database in IN and write it to OUT\n"
    "  import IN OUT  read the terms of a CSV, TSV, Anki notes (.txt) or KVTML file into a database\n"
    "  export IN OUT  write the terms of a database as a CSV, TSV, Anki notes (.txt) or KVTML file\n"
    "  --help         show this text\n";

enum ExitCode { Success = 0, Failure = 1, WrongArguments = 2 };

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QJsonObject toJson(const DatabaseFile::LoadOutcome &loaded)
{
    const TermDatabase &db = loaded.database;
    QJsonArray subcategories;
    for (const SubcategoryRecord &subcategory : db.SubcategoryTable)
        subcategories.append(QJsonObject{{"name", subcategory.Name}, {"code", QString(subcategory.Code)}});
    QJsonArray terms;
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
        print(stderr, DatabaseMessages::loadFailed(path) + QLatin1Char('\n'));
        return Failure;
    }
    const QByteArray json = QJsonDocument(toJson(loaded)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return Success;
}

int rewrite(const QString &in, const QString &out)
{
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(in);
    if (!loaded.ok) {
        print(stderr, DatabaseMessages::loadFailed(in) + QLatin1Char('\n'));
        return Failure;
    }
    // The terms beyond the limit are not in the copy; say so, as the program does.
    if (loaded.limitReached)
        print(stderr, DatabaseMessages::limitReached(TermDatabase::TermLimit) + QLatin1Char('\n'));
    switch (DatabaseFile::save(out, loaded.database)) {
    case DatabaseFile::SaveStatus::Saved:
        return Success;
    case DatabaseFile::SaveStatus::CannotCreate:
        print(stderr, DatabaseMessages::createFailed(out) + QLatin1Char('\n'));
        return Failure;
    case DatabaseFile::SaveStatus::WriteFailed:
        print(stderr, DatabaseMessages::writeFailed() + QLatin1Char('\n'));
        return Failure;
    }
    return Failure;
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return Success;
    }
    if (args.size() == 2 && args[0] == QLatin1String("dump"))
        return dump(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("rewrite"))
        return rewrite(args[1], args[2]);
    if (!args.isEmpty() && args[0] == QLatin1String("import"))
        return ExchangeCommands::runImport(args.mid(1));
    if (!args.isEmpty() && args[0] == QLatin1String("export"))
        return ExchangeCommands::runExport(args.mid(1));

    std::fputs(Usage, stderr);
    return WrongArguments;
}
