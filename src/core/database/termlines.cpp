/*
 * Cuts the stored form of a term back into single facts. ExpandTerm and writtenFacts share
 * splitFactTail, but the first caps the parts and pads to a fixed size, while the second takes
 * them all.
 */
#include "core/database/termlines.h"

#include "core/database/dtbrules.h"

QList<QStringView> splitFactTail(const TermRecord &term, qsizetype maxParts)
{
    QList<QStringView> parts;
    const QStringView tail(term.FactTail);
    const auto full = [&] { return maxParts >= 0 && parts.size() >= maxParts; };
    qsizetype from = 0;
    // The last fact has no backslash after it: LineCount 6 means three tail facts and 2 cuts, so
    // "a\b\c" gives a and b here and c as the rest.
    for (int cut = 0; cut < term.LineCount - 4 && !full(); ++cut) {
        const qsizetype slash = tail.indexOf(DtbRules::FactSeparator, from);
        if (slash < 0)
            break;
        parts.append(tail.sliced(from, slash - from));
        from = slash + 1;
    }
    if (from < tail.size() && !full())
        parts.append(tail.sliced(from));
    return parts;
}

TermLines ExpandTerm(const TermRecord &term)
{
    TermLines lines;
    lines.entries.reserve(TermLines::Size);
    lines.entries << term.Class << term.Fact1 << term.Fact2;
    for (QStringView fact : splitFactTail(term, TermLines::Size - 3))
        lines.entries.append(fact.toString());
    // Counted before the resize, which pads with empty entries.
    lines.TermLineCount = int(lines.entries.size());
    lines.entries.resize(TermLines::Size);
    return lines;
}

QList<QStringView> writtenFacts(const TermRecord &term)
{
    QList<QStringView> facts;
    if (term.LineCount > 1)
        facts.append(term.Fact1);
    if (term.LineCount > 2)
        facts.append(term.Fact2);
    if (term.LineCount > 3)
        facts.append(splitFactTail(term));
    return facts;
}
