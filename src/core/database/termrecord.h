#pragma once

#include "core/database/dtbrules.h"

#include <QString>
#include <QStringList>

// One term of the database. Facts 3 onward live in FactTail, joined by single backslashes.
struct TermRecord
{
    QString Term;
    QString Class;
    QString Fact1;
    QString Fact2;
    QString FactTail;
    // 0 = not asked since the last quiz started, 1 = answered right, 2 = missed.
    qint16 QuizMark = 0;
    // Non-blank lines after the term line: 1 for the class plus 1 per fact. Kept as int,
    // because a hand-written record may hold more lines than a 16-bit count can.
    int LineCount = 0;

    int factCount() const { return LineCount > 0 ? LineCount - 1 : 0; }
    // Stores `facts` in order as Fact1, Fact2 and FactTail, with the LineCount they make along
    // with the class line. The facts must hold no backslash.
    void setFacts(const QStringList &facts)
    {
        Fact1 = facts.value(0);
        Fact2 = facts.value(1);
        FactTail = facts.mid(2).join(DtbRules::FactSeparator);
        LineCount = 1 + int(facts.size());
    }
    bool operator==(const TermRecord &) const = default;
};
