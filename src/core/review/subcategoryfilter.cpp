/*
 * Keeps the check marks of the Subcategories menu consistent. Choosing a filter item clears
 * AllCategories, and choosing all categories resets the whole struct to its defaults. isChecked()
 * turns an item number into its flag for reading and item() does so for writing.
 */
#include "core/review/subcategoryfilter.h"

int SubcategoryFilter::CountCheckedSubcategoryItems() const
{
    int count = 0;
    for (int i = 0; i < FilterItemCount; ++i)
        count += isChecked(i) ? 1 : 0;
    return count;
}

bool SubcategoryFilter::isChecked(int item) const
{
    if (item == ClassItem)
        return Class;
    if (item == OtherItem)
        return Other;
    if (item > ClassItem && item < OtherItem)
        return Subcategories[item - 1];
    return false;
}

bool &SubcategoryFilter::item(int item)
{
    if (item == ClassItem)
        return Class;
    if (item == OtherItem)
        return Other;
    // No range check here, since chooseFilterItem() has already turned away numbers outside 0 to
    // 11: item 1 is Subcategories[0], item 10 is Subcategories[9].
    return Subcategories[item - 1];
}

void SubcategoryFilter::chooseAllCategories()
{
    *this = SubcategoryFilter();
}

void SubcategoryFilter::chooseFilterItem(int chosen)
{
    if (chosen < 0 || chosen >= FilterItemCount)
        return;
    if (isChecked(chosen)) {
        // The last checked item stays: "&All Categories" is the way back to everything.
        if (CountCheckedSubcategoryItems() > 1)
            item(chosen) = false;
        return;
    }
    AllCategories = false;
    item(chosen) = true;
}
