#pragma once

#include "core/database/termdatabase.h"

#include <QString>
#include <QStringList>

// The largest database the program accepts: 1000 terms of 100 facts each, facts of about 40
// characters, in 17 classes, a third of the facts tagged with one of four subcategories. With
// `sameFacts` every term holds the same facts, so no term can give another a false statement.
inline TermDatabase largestDatabase(bool sameFacts = false)
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("The largest database the program reads");
    db.SubcategoryTable = {{"Function", 'F'}, {"Origin", 'O'}, {"Usage", 'U'}, {"Grammar", 'G'}};
    db.HasSubcategories = true;
    const QString codes = QStringLiteral("FOUG");
    for (int t = 1; t <= TermDatabase::TermLimit; ++t) {
        TermRecord &term = db.TermTable[t];
        term.Term = QStringLiteral("term number %1").arg(t);
        term.Class = QStringLiteral("Chapter %1").arg(t % 17);
        QStringList facts;
        for (int f = 1; f <= 100; ++f) {
            QString fact = sameFacts ? QStringLiteral("fact %1 shared by every term of the list").arg(f)
                                     : QStringLiteral("fact %1 of term %2, told in some forty letters").arg(f).arg(t);
            if (f % 3 == 0)
                fact.prepend(QStringLiteral(";%1; ").arg(codes[f % codes.size()]));
            facts.append(fact);
        }
        term.setFacts(facts);
    }
    db.TermCount = TermDatabase::TermLimit;
    return db;
}
