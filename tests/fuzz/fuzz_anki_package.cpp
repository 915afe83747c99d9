// Bytes -> Anki package import: no input crashes or hangs the reader, and what it gives keeps
// the import's promises. The first byte chooses what the rest is: 0 the package itself (the
// zip), 1 a collection (a SQLite file) in a legacy package, 2 a zstd-compressed collection in a
// package of the current layout, so mutations reach SQLite and the collection's reading and not
// only the zip's checksums.

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/exchange/ankipackage.h"
#include "core/exchange/zipwriter.h"

#include "fuzzcheck.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray packageOf(const QByteArray &input)
{
    const int mode = input.isEmpty() ? 0 : quint8(input[0]) % 3;
    const QByteArray rest = input.isEmpty() ? QByteArray() : input.sliced(1);
    if (mode == 0)
        return rest;
    ZipWriter zip;
    if (mode == 1) {
        zip.add(QStringLiteral("collection.anki2"), rest);
    } else {
        zip.add(QStringLiteral("meta"), QByteArray("\x08\x03", 2));
        zip.add(QStringLiteral("collection.anki21b"), rest);
    }
    return zip.finish(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)).value_or(QByteArray());
}

void checkImport(const ImportResult &result)
{
    const TermDatabase &db = result.database;
    if (result.error) {
        FUZZ_CHECK(db.TermCount == 0);
        FUZZ_CHECK(result.reviews.isEmpty());
        return;
    }
    FUZZ_CHECK(db.TermCount >= 0 && db.TermCount <= TermDatabase::TermLimit);
    FUZZ_CHECK(!result.limitReached || db.TermCount == TermDatabase::TermLimit);

    // Every database an import builds saves and reads back as it is.
    const DatabaseReader::ReadResult back = DatabaseReader::read(DatabaseWriter::write(db));
    FUZZ_CHECK(back.ok);
    FUZZ_CHECK(back.database.TermCount == db.TermCount);
    FUZZ_CHECK(back.database.DatabaseDescription == db.DatabaseDescription);
    QSet<QString> keys;
    for (int t = 1; t <= db.TermCount; ++t) {
        FUZZ_CHECK(back.database.TermTable[t] == db.TermTable[t]);
        keys.insert(db.TermTable[t].Class + QChar(0x1F) + db.TermTable[t].Term);
    }

    // Each review is an answer about a term taken, in the order of time, under an id of its own.
    QSet<quint64> ids;
    qint64 lastTime = std::numeric_limits<qint64>::min();
    for (const ImportedReview &review : result.reviews) {
        FUZZ_CHECK(keys.contains(review.className + QChar(0x1F) + review.term));
        FUZZ_CHECK(review.grade >= 1 && review.grade <= 4);
        FUZZ_CHECK(review.answerMs >= 0);
        FUZZ_CHECK(review.timeMs > 0 && review.timeMs < qint64(1) << 44);
        FUZZ_CHECK(qint64(review.counter & ((quint64(1) << 44) - 1)) == review.timeMs);
        FUZZ_CHECK(review.timeMs >= lastTime);
        lastTime = review.timeMs;
        FUZZ_CHECK(!ids.contains(review.counter));
        ids.insert(review.counter);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    AnkiPackage::Options options;
    options.fallbackClass = QStringLiteral("fuzz");
    options.description = QStringLiteral("fuzz");
    options.tagsAsFact = size % 2 == 1;
    checkImport(AnkiPackage::readBytes(packageOf(input), QStringLiteral("fuzz.apkg"), options));
    return 0;
}
