#include "database/databasereader.h"
#include "database/databasewriter.h"
#include "database/textcodec.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// The largest database the program accepts: 1000 terms of 100 facts each, facts of about 40
// characters, some of them tagged with one of a few subcategories.
TermDatabase largestDatabase()
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("The largest database the program reads");
    db.SubcategoryTable = {{"Function", 'F'}, {"Origin", 'O'}, {"Usage", 'U'}, {"Grammar", 'G'}};
    const QString codes = QStringLiteral("FOUG");
    for (int t = 1; t <= TermDatabase::TermLimit; ++t) {
        TermRecord &term = db.TermTable[t];
        term.Term = QStringLiteral("term number %1").arg(t);
        term.Class = QStringLiteral("Chapter %1").arg(t % 17);
        QStringList facts;
        for (int f = 1; f <= 100; ++f) {
            QString fact = QStringLiteral("fact %1 of term %2, told in some forty letters").arg(f).arg(t);
            if (f % 3 == 0)
                fact.prepend(QStringLiteral(";%1; ").arg(codes[f % codes.size()]));
            facts.append(fact);
        }
        term.Fact1 = facts[0];
        term.Fact2 = facts[1];
        term.FactTail = facts.mid(2).join(QLatin1Char('\\'));
        term.LineCount = 1 + int(facts.size());
    }
    db.TermCount = TermDatabase::TermLimit;
    return db;
}

const TermDatabase &database()
{
    static const TermDatabase db = largestDatabase();
    return db;
}

const QByteArray &fileBytes()
{
    static const QByteArray bytes = DatabaseWriter::write(database());
    return bytes;
}

void BM_Read(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
        benchmark::DoNotOptimize(result.database.TermCount);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The floor of reading: decoding the bytes, a plain split into lines and a QString per line.
void BM_ReadFloorPlainSplit(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
        QStringList lines;
        for (QStringView line : TextCodec::splitLines(decoded.text))
            lines.append(line.toString());
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Write(benchmark::State &state)
{
    const TermDatabase &db = database();
    for (auto _ : state) {
        QByteArray bytes = DatabaseWriter::write(db);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}

// The floor of writing: one TextCodec::encode call over the whole text of the file, the last
// step of the writer, without building the text.
void BM_WriteFloorOneEncode(benchmark::State &state)
{
    const QString text = TextCodec::decode(fileBytes()).text;
    for (auto _ : state) {
        QByteArray bytes = TextCodec::encode(text, TextEncoding::Windows1252);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}

}

BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFloorPlainSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloorOneEncode)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
