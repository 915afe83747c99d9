/*
 * Converts a stored fact slot to a row's text and subcategory item and back, holding no state.
 * storedFact derives again what the slot shows, so it needs the item codes the row was filled
 * with.
 */
#include "core/editor/factboxtext.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"

#include <optional>

namespace FactBoxText {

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
        // A later match overwrites an earlier one: codes a, b, a give item 3 for a.
        if (itemCodes[i] == code.front())
            item = int(i) + 1;
    }
    return item;
}

QString storedFact(QStringView slot, QStringView boxText, int chosenItem, const QList<QChar> &itemCodes,
                   bool hasSubcategories)
{
    const FactBoxContent shown = factBoxContent(slot, hasSubcategories);
    const int shownItem = hasSubcategories ? shownItemFor(shown.prefix, itemCodes) : 0;
    // With item codes a, b the slot ";ba;x" shows x and item 1; composing it anew would pass on
    // only a and lose b.
    if (boxText == shown.text && chosenItem == shownItem)
        return slot.toString();
    std::optional<QChar> code;
    if (hasSubcategories && chosenItem > 0 && chosenItem <= itemCodes.size())
        code = itemCodes[chosenItem - 1];
    return DtbRules::composeFact(boxText, code);
}

}
