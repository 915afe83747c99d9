#pragma once

#include "core/database/termrecord.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// The working expansion of one term: the class at position 0, then its facts in order.
struct TermLines
{
    // The class and at most 100 facts.
    static constexpr int Size = 101;

    // Always Size entries; those at TermLineCount and beyond are empty.
    QStringList entries;
    // Positions filled: at least 3 (class, Fact1, Fact2, possibly empty).
    int TermLineCount = 0;
};

// Facts beyond the 100th do not fit into TermLines and are left out.
TermLines ExpandTerm(const TermRecord &term);

// The facts of FactTail as ExpandTerm cuts them: LineCount - 4 parts ended by a backslash, then
// the rest when it is not empty. The cutting stops at the end of FactTail whatever LineCount
// says, and after `maxParts` parts when that is not negative. The views point into FactTail.
QList<QStringView> splitFactTail(const TermRecord &term, qsizetype maxParts = -1);

// Every fact of the term that a .dtb file holds for it, in order, as the writer writes them:
// Fact1 when LineCount is above 1, Fact2 when above 2, then the facts of FactTail. The views
// point into the term.
QList<QStringView> writtenFacts(const TermRecord &term);
