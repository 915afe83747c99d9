#pragma once

#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"

#include <QStringList>
#include <QTest>

// What the exchange tests compare: the terms of a database, one line each, and whether the
// database is one the .dtb file gives back.
namespace ExchangeChecks {

enum class Prefixes { Kept, Removed };

// "term | class | fact | fact ...": the facts as stored, or as shown without their prefixes.
inline QStringList terms(const TermDatabase &db, Prefixes prefixes = Prefixes::Kept)
{
    QStringList got;
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &r = db.TermTable[t];
        QStringList fields{r.Term, r.Class};
        for (QStringView fact : writtenFacts(r))
            fields.append(prefixes == Prefixes::Kept ? fact.toString() : SubcategoryPrefix::factText(fact));
        got.append(fields.join(QLatin1String(" | ")));
    }
    return got;
}

// Every field of every term as the reader fills them.
inline QStringList records(const TermDatabase &db)
{
    QStringList got;
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &r = db.TermTable[t];
        got.append(QStringList{r.Term, r.Class, r.Fact1, r.Fact2, r.FactTail, QString::number(r.LineCount)}.join(
            QLatin1String(" | ")));
    }
    return got;
}

// Written with the .dtb writer and read back, the database gives the same description and terms,
// field for field, and no limit message.
inline void checkReadsBack(const TermDatabase &db)
{
    const DatabaseReader::ReadResult back = DatabaseReader::read(DatabaseWriter::write(db));
    QVERIFY(back.ok);
    QVERIFY(!back.limitReached);
    QCOMPARE(back.database.DatabaseDescription, db.DatabaseDescription);
    QCOMPARE(records(back.database), records(db));
}

// An imported database has never been saved anywhere.
inline void checkUntitled(const TermDatabase &db)
{
    QCOMPARE(db.DatabasePath, QString());
    QCOMPARE(db.DatabaseFileName, QString());
    QVERIFY(!db.isSaved());
    QVERIFY(!db.isLoaded());
    QCOMPARE(db.SubcategoryCount(), 0);
}

}
