#include "core/editor/factboxtext.h"

#include "core/editor/editorguards.h"

#include "core/database/subcategoryprefix.h"

namespace FactBoxText {

namespace {

bool isBlankOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

}

FactBoxContent factBoxContent(QStringView slot, bool hasSubcategories)
{
    if (!hasSubcategories)
        return {slot.toString(), QString()};
    return {SubcategoryPrefix::factText(slot), SubcategoryPrefix::prefix(slot).toString()};
}

int shownItemFor(QStringView prefix, const QList<QChar> &itemCodes)
{
    for (qsizetype i = 0; i < itemCodes.size(); ++i) {
        if (prefix.contains(itemCodes[i]))
            return int(i) + 1;
    }
    return 0;
}

int pasteItemFor(QStringView code, const QList<QChar> &itemCodes)
{
    if (code.isEmpty())
        return 0;
    int item = 0;
    for (qsizetype i = 0; i < itemCodes.size(); ++i) {
        if (itemCodes[i] == code.front())
            item = int(i) + 1;
    }
    return item;
}

QStringView trimmedFact(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlankOrTab(text[start]))
        ++start;
    while (end > start && isBlankOrTab(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

QString composeFact(QStringView text, std::optional<QChar> code)
{
    QString fact = text.toString();
    fact.replace(QLatin1Char('\r'), QLatin1Char(' '));
    fact.replace(QLatin1Char('\n'), QLatin1Char(' '));
    fact.replace(QLatin1Char('\\'), QLatin1Char('/'));
    fact = trimmedFact(fact).toString();
    if (fact.isEmpty())
        return fact;
    if (code)
        return QLatin1Char(';') + *code + QLatin1String("; ") + fact;
    if (EditorGuards::readsAsComment(fact) || EditorGuards::readsAsSectionHeader(fact))
        return QLatin1String(";; ") + fact;
    return fact;
}

QString storedFact(QStringView slot, QStringView boxText, int chosenItem, const QList<QChar> &itemCodes,
                   bool hasSubcategories)
{
    const FactBoxContent shown = factBoxContent(slot, hasSubcategories);
    const int shownItem = hasSubcategories ? shownItemFor(shown.prefix, itemCodes) : 0;
    if (boxText == shown.text && chosenItem == shownItem)
        return slot.toString();
    std::optional<QChar> code;
    if (hasSubcategories && chosenItem > 0 && chosenItem <= itemCodes.size())
        code = itemCodes[chosenItem - 1];
    return composeFact(boxText, code);
}

}
