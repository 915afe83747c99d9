/*
 * Picks a one-character code for a subcategory: the name's first character if allowed and free,
 * otherwise the first free one counting up from "a".
 */
#include "core/editor/subcategorycodeof.h"

bool canBeSubcategoryCode(QChar c)
{
    switch (c.unicode()) {
    case ';':
    case '\\':
    case ',':
    case '\'':
    case ' ':
        return false;
    default:
        return c.unicode() >= 0x20 && c.unicode() != 0x7f && !c.isSurrogate();
    }
}

QChar SubcategoryCodeOf(QStringView name, const QList<QChar> &codesInUse)
{
    // Case matters: with B and a in use, Bird gets b.
    if (!name.isEmpty() && canBeSubcategoryCode(name.front()) && !codesInUse.contains(name.front()))
        return name.front();
    // Among codesInUse.size() + 1 letters one is free, so the search ends.
    char16_t code = u'a';
    while (codesInUse.contains(QChar(code)))
        ++code;
    return QChar(code);
}
