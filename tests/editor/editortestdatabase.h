#pragma once

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/database/termdatabase.h"
#include "core/database/termlines.h"
#include "support/termfixtures.h"

#include <QStringList>

// Small databases for the editor's tests, and the save-and-reload round trip through the
// writer and the reader.
namespace EditorTestDatabase {

using TermFixtures::addTerm;
using TermFixtures::record;

// The facts of a term in order, as LineCount and FactTail hold them.
inline QStringList factsOf(const TermRecord &r)
{
    QStringList facts;
    if (r.LineCount > 1)
        facts << r.Fact1;
    if (r.LineCount > 2)
        facts << r.Fact2;
    if (r.LineCount > 3) {
        for (QStringView fact : splitFactTail(r))
            facts << fact.toString();
    }
    return facts;
}

inline TermDatabase saveAndReload(const TermDatabase &db)
{
    DatabaseReader::ReadResult back = DatabaseReader::read(DatabaseWriter::write(db));
    return std::move(back.database);
}

// Term, class and facts of every term, one line each, for comparing whole databases.
inline QStringList terms(const TermDatabase &db)
{
    QStringList lines;
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &r = db.TermTable[t];
        lines << (QStringList{r.Term, r.Class} + factsOf(r)).join(QLatin1String(" | "));
    }
    return lines;
}

}
