/*
 * Measures reading and writing the database file in memory, each beside a simpler floor.
 * database() builds the largest database once and fileBytes() writes it once; the benchmarks share
 * both and must not change them. Throughput is reported against the size of those bytes, so a
 * benchmark and its floor can be compared directly.
 */
#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/database/textcodec.h"
#include "core/database/textlinereader.h"

#include "largestdatabase.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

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
        // The result is destroyed at the end of each pass, so freeing the database counts as part
        // of reading.
        DatabaseReader::ReadResult result = DatabaseReader::read(bytes);
        benchmark::DoNotOptimize(result.database.TermCount);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The floor of reading: a plain split into lines and a QString decoded from each.
void BM_ReadFloorPlainSplit(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        TextLineReader reader(bytes);
        QStringList lines;
        // next() moves to the following line and ends the loop when it returns false, so line() is
        // only asked for after a successful step.
        while (reader.next())
            lines.append(reader.text(reader.line()));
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
    // fileBytes() is called after the loop, so if it still has to write the file, that falls
    // outside the timing.
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}

// The floor of writing: one TextCodec::encode call over the whole text of the file, the last
// step of the writer, without building the text.
void BM_WriteFloorOneEncode(benchmark::State &state)
{
    // Decoded once before the loop, so only encoding is timed.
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
