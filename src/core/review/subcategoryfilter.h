#pragma once

#include <array>

// The check marks of the Subcategories menu: either "&All Categories" alone, or at least one of
// the twelve filter items (the class line, the ten subcategories, the untagged facts).
struct SubcategoryFilter
{
    static constexpr int SubcategoryItemCount = 10;
    // Filter items by number: the class line, subcategories 0 to 9, then Other.
    static constexpr int ClassItem = 0;
    static constexpr int OtherItem = SubcategoryItemCount + 1;
    static constexpr int FilterItemCount = SubcategoryItemCount + 2;
    static constexpr int subcategoryItem(int k) { return k + 1; }

    bool AllCategories = true;
    bool Class = false;
    std::array<bool, SubcategoryItemCount> Subcategories{};
    bool Other = false;

    int CountCheckedSubcategoryItems() const;
    bool isChecked(int item) const;

    // "&All Categories" chosen.
    void chooseAllCategories();
    // A filter item chosen: it is checked, or unchecked unless it is the last one checked.
    void chooseFilterItem(int item);

    bool operator==(const SubcategoryFilter &) const = default;

private:
    bool &item(int item);
};
