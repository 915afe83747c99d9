// Bytes -> read -> write -> read: the second read gives back the first in every field and in
// its encoding, and writing it again gives the same bytes.

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"

#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

namespace {

void compareDatabases(const DatabaseReader::ReadResult &first, const DatabaseReader::ReadResult &second)
{
    const TermDatabase &a = first.database;
    const TermDatabase &b = second.database;
    FUZZ_CHECK(second.ok);
    FUZZ_CHECK(a.DatabaseDescription == b.DatabaseDescription);
    FUZZ_CHECK(a.HasSubcategories == b.HasSubcategories);
    FUZZ_CHECK(a.SubcategoryTable == b.SubcategoryTable);
    FUZZ_CHECK(a.TermCount == b.TermCount);
    // The limit stops a read only at a full table, and the writer never ends a file in the
    // blank line that would show the limit message again.
    FUZZ_CHECK(!first.limitReached || a.TermCount == TermDatabase::TermLimit);
    FUZZ_CHECK(!second.limitReached);
    for (int t = 1; t <= a.TermCount; ++t)
        FUZZ_CHECK(a.TermTable[t] == b.TermTable[t]);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const DatabaseReader::ReadResult first = DatabaseReader::read(bytes);
    if (!first.ok)
        return 0;
    FUZZ_CHECK(first.database.TermCount >= 0 && first.database.TermCount <= TermDatabase::TermLimit);
    FUZZ_CHECK(first.database.SubcategoryCount() <= TermDatabase::SubcategoryLimit);

    TextEncoding used = first.database.Encoding;
    const QByteArray written = DatabaseWriter::write(first.database, &used);
    const DatabaseReader::ReadResult second = DatabaseReader::read(written);
    compareDatabases(first, second);
    FUZZ_CHECK(second.database.Encoding == used);

    // The database as read back, written in the encoding it was read in: the same bytes.
    FUZZ_CHECK(DatabaseWriter::write(second.database) == written);
    return 0;
}
