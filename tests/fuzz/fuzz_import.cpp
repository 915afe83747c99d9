// Bytes imported as CSV, TSV, Anki notes and KVTML: every database an import gives keeps the
// limits, and written as a .dtb file and read back it gives every value unchanged (a lone
// surrogate, say, would come back as "?"), with no limit message; the report stays bounded.

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/database/termlines.h"
#include "core/exchange/exchange.h"
#include "core/exchange/importedterms.h"

#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkImport(const QByteArray &bytes, Exchange::Format format)
{
    const ImportResult imported = Exchange::importData(bytes, format, QStringLiteral("fuzz"), {});
    // Lines about the file as a whole come on top of the kept lines about records: at most the
    // class of its name, the encoding, an unclosed quote and the term limit.
    FUZZ_CHECK(imported.report.size() <= ImportedTerms::ReportLimit + 4);
    FUZZ_CHECK(imported.reportLeftOut == 0 || imported.report.size() >= ImportedTerms::ReportLimit);
    if (imported.error) {
        FUZZ_CHECK(imported.database.TermCount == 0);
        return;
    }
    const TermDatabase &db = imported.database;
    FUZZ_CHECK(db.TermCount >= 0 && db.TermCount <= TermDatabase::TermLimit);
    FUZZ_CHECK(!imported.limitReached || db.TermCount == TermDatabase::TermLimit);
    FUZZ_CHECK(db.SubcategoryCount() == 0 && !db.HasSubcategories);

    const DatabaseReader::ReadResult back = DatabaseReader::read(DatabaseWriter::write(db));
    FUZZ_CHECK(back.ok);
    FUZZ_CHECK(!back.limitReached);
    FUZZ_CHECK(back.database.DatabaseDescription == db.DatabaseDescription);
    FUZZ_CHECK(back.database.TermCount == db.TermCount);
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        FUZZ_CHECK(term.factCount() <= TermDatabase::FactLimit);
        FUZZ_CHECK(back.database.TermTable[t] == term);
        // No fact twice.
        const QList<QStringView> facts = writtenFacts(term);
        for (qsizetype i = 0; i < facts.size(); ++i) {
            for (qsizetype j = i + 1; j < facts.size(); ++j)
                FUZZ_CHECK(facts[i] != facts[j]);
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (Exchange::Format format :
         {Exchange::Format::Csv, Exchange::Format::Tsv, Exchange::Format::Anki, Exchange::Format::Kvtml})
        checkImport(bytes, format);
    return 0;
}
