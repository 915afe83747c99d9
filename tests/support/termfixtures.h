#pragma once

#include "core/database/termdatabase.h"

#include <QString>
#include <QStringList>

// Terms for the tests' databases, with their facts stored as the editor stores them, added
// through the table's own operation.
namespace TermFixtures {

inline TermRecord record(const QString &term, const QString &cls, const QStringList &facts = {})
{
    TermRecord r;
    r.Term = term;
    r.Class = cls;
    r.setFacts(facts);
    return r;
}

// A fixture that outgrows the table stops the test program: its checks would mean nothing.
inline void addTerm(TermDatabase &db, const TermRecord &term)
{
    if (db.appendTerm(term) != TableEdit::Done)
        qFatal("the fixture's database has room for no more terms");
}

inline void addTerm(TermDatabase &db, const QString &term, const QString &cls, const QStringList &facts)
{
    addTerm(db, record(term, cls, facts));
}

}
