/*
 * Splits a fact such as ";AB; text" into its codes and its text. All functions rest on
 * prefixLength, which gives 4 here, so they agree on what a prefix is.
 */
#include "core/database/subcategoryprefix.h"

namespace SubcategoryPrefix {

namespace {

// Length of the prefix, or 0 when there is none. The search ends at the end of the fact.
qsizetype prefixLength(QStringView fact)
{
    if (!fact.startsWith(QLatin1Char(';')))
        return 0;
    // Searching from 1 steps over the opening ";", so ";;" is a prefix of length 2.
    const qsizetype second = fact.indexOf(QLatin1Char(';'), 1);
    return second < 0 ? 0 : second + 1;
}

}

bool hasPrefix(QStringView fact)
{
    return prefixLength(fact) > 0;
}

QStringView prefix(QStringView fact)
{
    return fact.first(prefixLength(fact));
}

bool belongsTo(QStringView fact, QChar code)
{
    // Without a prefix the view is empty and no code matches.
    return prefix(fact).contains(code);
}

QString factText(QStringView fact)
{
    const qsizetype length = prefixLength(fact);
    if (length == 0)
        return fact.toString();
    qsizetype start = length;
    while (start < fact.size() && fact[start] == QLatin1Char(' '))
        ++start;
    return fact.sliced(start).toString();
}

bool isOther(QStringView fact)
{
    return !fact.isEmpty() && !hasPrefix(fact);
}

}
