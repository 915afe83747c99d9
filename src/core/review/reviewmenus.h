#pragma once

#include "core/review/displayoptions.h"
#include "core/review/subcategoryfilter.h"

#include <QStringList>

class CommandState;

// The review's menus as the review presenter shows them: which commands can be chosen, the
// check marks that follow the review, and the Subcategories menu. The review window's menu bar
// implements it.
class ReviewMenus
{
public:
    virtual ~ReviewMenus() = default;

    virtual void showCommandState(const CommandState &state) = 0;
    virtual void showDisplayOptions(const DisplayOptions &options) = 0;
    virtual void showSubcategoryFilter(const SubcategoryFilter &filter) = 0;
    virtual void showMissedTermsMark(bool on) = 0;
    // No database: the Subcategories menu off, its items and the two label options hidden.
    virtual void hideSubcategoryItems() = 0;
    // A new database is coming: the Subcategories menu off, its subcategory items hidden and
    // unchecked.
    virtual void clearSubcategoryItems() = 0;
    // The Subcategories menu for `names` (at most ten, as stored: an ampersand marks the access
    // key); without names the menu is off and the label options hidden.
    virtual void showSubcategoryItems(const QStringList &names) = 0;
};
