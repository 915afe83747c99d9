#include "core/database/databasefile.h"
#include "core/database/termdatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// A class set of tests as a teacher makes it: 50 terms in five classes, six facts each, a
// third of them tagged, the tests one question per term.
constexpr int Terms = 50;
constexpr int Runs = 20;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString &databasePath()
{
    static const QString path = [] {
        TermDatabase db;
        db.DatabaseDescription = QStringLiteral("Fifty terms of biology");
        db.SubcategoryTable = {{"Function", 'F'}, {"Origin", 'O'}};
        db.HasSubcategories = true;
        for (int t = 1; t <= Terms; ++t) {
            TermRecord &term = db.TermTable[t];
            term.Term = QStringLiteral("term %1").arg(t);
            term.Class = QStringLiteral("Chapter %1").arg(t % 5);
            QStringList facts;
            for (int f = 1; f <= 6; ++f) {
                QString fact = QStringLiteral("fact %1 of the term numbered %2").arg(f).arg(t);
                if (f % 3 == 0)
                    fact.prepend(f % 2 ? QStringLiteral(";F; ") : QStringLiteral(";O; "));
                facts.append(fact);
            }
            term.setFacts(facts);
        }
        db.TermCount = Terms;
        const QString file = folder().filePath(QStringLiteral("bio.dtb"));
        if (DatabaseFile::save(file, db) != DatabaseFile::SaveStatus::Saved)
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }();
    return path;
}

void runCli(const QStringList &arguments, benchmark::State &state)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral(VOCABRIX_CLI), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        state.SkipWithError("vocabrix-cli failed");
}

// Twenty tests of the same database, each with its own seed and file.
void BM_TwentyTests(benchmark::State &state)
{
    const QString &db = databasePath();
    for (auto _ : state) {
        for (int seed = 1; seed <= Runs; ++seed)
            runCli({QStringLiteral("test"), db, QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--out"),
                    folder().filePath(QStringLiteral("test-%1.txt").arg(seed))},
                   state);
    }
}

// The floor: twenty runs of the tool that only read the same database and print it.
void BM_TwentyDumpsFloor(benchmark::State &state)
{
    const QString &db = databasePath();
    for (auto _ : state) {
        for (int run = 1; run <= Runs; ++run)
            runCli({QStringLiteral("dump"), db}, state);
    }
}

}

// The time goes to the child processes, so it is measured on the wall clock.
BENCHMARK(BM_TwentyTests)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwentyDumpsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
