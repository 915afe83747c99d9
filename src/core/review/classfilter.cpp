/*
 * Tests terms against a kind and a list of exact class texts, and collects the classes that lists
 * can offer. distinctClasses() counts in one pass, using a hash from class text to list index, and
 * sorts afterwards.
 */
#include "core/review/classfilter.h"

#include "core/database/termdatabase.h"

#include <QHash>

#include <algorithm>

ClassFilter ClassFilter::oneClass(const QString &className)
{
    ClassFilter filter;
    filter.m_kind = Kind::OneClass;
    filter.m_classes = {className};
    return filter;
}

ClassFilter ClassFilter::combination(const QList<ClassEntry> &classes)
{
    ClassFilter filter;
    filter.m_kind = Kind::Combination;
    for (const ClassEntry &entry : classes)
        filter.m_classes.append(entry.Class);
    return filter;
}

bool ClassFilter::passes(const TermRecord &term) const
{
    // The kind decides first because an all-classes filter has an empty list. An empty combination
    // passes nothing.
    return m_kind == Kind::AllClasses || m_classes.contains(term.Class, Qt::CaseSensitive);
}

QList<ClassEntry> distinctClasses(const TermDatabase &database)
{
    QList<ClassEntry> classes;
    QHash<QString, qsizetype> positions;
    const int termCount = qMin(database.TermCount, int(database.TermTable.size()) - 1);
    for (int t = 1; t <= termCount; ++t) {
        const QString &className = database.TermTable[t].Class;
        const auto found = positions.constFind(className);
        if (found != positions.cend()) {
            ++classes[*found].TermCount;
            continue;
        }
        positions.insert(className, classes.size());
        classes.append({className, 1});
    }
    // Sorting must wait until counting is done, since it invalidates the indexes held in the hash.
    std::sort(classes.begin(), classes.end(), [](const ClassEntry &a, const ClassEntry &b) {
        const int folded = QString::compare(a.Class, b.Class, Qt::CaseInsensitive);
        // "art" and "Art" tie when folded; the exact comparison then puts "Art" first.
        return folded != 0 ? folded < 0 : QString::compare(a.Class, b.Class, Qt::CaseSensitive) < 0;
    });
    return classes;
}
