#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>


// How a fact slot maps onto a fact row (its text box and its subcategory box) and back. The
// subcategory box lists "[none]" as item 0, then one item per subcategory, each carrying its
// code; `itemCodes` below are the codes of items 1 onward, in list order.
namespace FactBoxText {

struct FactBoxContent
{
    // What the text box shows.
    QString text;
    // The slot's subcategory prefix (";", codes, ";"), empty when it has none.
    QString prefix;

    bool operator==(const FactBoxContent &) const = default;
};

// Without subcategories the box shows the slot as stored. With them, a slot with a prefix shows
// the text after it, leading blanks removed; a slot that begins with ";" but holds no second
// ";" has no prefix and is shown whole.
FactBoxContent factBoxContent(QStringView slot, bool hasSubcategories);

// The subcategory box item a shown slot chooses: the first item whose code occurs in the
// prefix; 0 ("[none]") when none does.
int shownItemFor(QStringView prefix, const QList<QChar> &itemCodes);

// The item a pasted buffer entry chooses: the last item whose code equals the entry's code;
// 0 ("[none]") when none does or the code is empty.
int pasteItemFor(QStringView code, const QList<QChar> &itemCodes);

// The slot text a fact row stores. While the row still shows the slot as it was loaded (the same
// text, the same subcategory item) the slot stays exactly as it is, so a fact nobody touched
// keeps every code of its prefix and every byte; otherwise the row's text is composed anew
// with the chosen item's code (DtbRules::composeFact). `chosenItem` is the subcategory box's
// item, 0 for "[none]".
QString storedFact(QStringView slot, QStringView boxText, int chosenItem, const QList<QChar> &itemCodes,
                   bool hasSubcategories);

}
