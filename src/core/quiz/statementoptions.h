#pragma once

#include "core/database/subcategoryprefix.h"
#include "core/database/termdatabase.h"
#include "core/review/displayoptions.h"
#include "core/review/subcategoryfilter.h"

#include <array>

// What a statement question depends on besides the quiz state: the review window's subcategory
// filter and label options, and the running activity's set-up (the statement quiz's dialog or
// the test-file dialog).
struct StatementOptions
{
    // "&All Categories" is checked.
    bool allCategories = true;
    // The subcategory items of the Subcategories menu, by SubcategoryTable position.
    std::array<bool, TermDatabase::SubcategoryLimit> subcategoryChecked{};
    // "&Other" is checked.
    bool otherChecked = false;
    // "&Label Subcategories" and "&Upper Case Subcategory Labels".
    bool labelSubcategories = true;
    bool upperCaseLabels = false;
    // "Exhaustively Quiz DataBase" or "Exhaustive Quizzing": a term is asked until its facts
    // are used up.
    bool exhaustive = false;
    // The distribution scroll bar, 0 to 20: a question about a term of four or more facts is
    // negative ("What is FALSE") with probability (20 - distribution) / 21.
    int distribution = 10;

    // The review window's subcategory filter and label options with the set-up of the running
    // activity, as the statement quiz and the test file both take them.
    static StatementOptions from(const SubcategoryFilter &filter, const DisplayOptions &display, bool exhaustive,
                                 int distribution)
    {
        StatementOptions options;
        options.allCategories = filter.AllCategories;
        for (int k = 0; k < int(options.subcategoryChecked.size()); ++k)
            options.subcategoryChecked[k] = filter.Subcategories[k];
        options.otherChecked = filter.Other;
        options.labelSubcategories = display.LabelSubcategories;
        options.upperCaseLabels = display.UpperCaseLabels;
        options.exhaustive = exhaustive;
        options.distribution = distribution;
        return options;
    }

    // The subcategory filter narrows the facts: "&All Categories" unchecked while the database
    // defines subcategories.
    bool filterActive(const TermDatabase &db) const
    {
        return !allCategories && db.SubcategoryCount() != 0;
    }

    // Whether another term's fact may be a false statement under the filter: one of the
    // checked subcategories' codes is in its prefix, or "&Other" is checked and it has none.
    bool letsThrough(QStringView fact, const TermDatabase &db) const
    {
        if (!filterActive(db))
            return true;
        if (otherChecked && !SubcategoryPrefix::hasPrefix(fact))
            return true;
        for (int k = 0; k < db.SubcategoryCount() && k < TermDatabase::SubcategoryLimit; ++k) {
            if (subcategoryChecked[std::size_t(k)] && SubcategoryPrefix::belongsTo(fact, db.SubcategoryTable[k].Code))
                return true;
        }
        return false;
    }
};
