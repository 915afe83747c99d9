#pragma once

#include "core/editor/editormessage.h"

#include "core/database/termdatabase.h"

#include <QStringView>

#include <optional>

// The box the editor shows for a term, class, fact or subcategory name that would not come
// back unchanged from saving the database and reading it again (DtbRules says which do not),
// or nothing when the value may be entered.
namespace EditorGuards {

// An empty or blank name is refused with the editor's "You must enter a term name.".
std::optional<EditorMessage> termNameProblem(QStringView name);
// An empty or blank class is refused only for a term with facts: its empty class line would
// read back as the blank line that ends the term.
std::optional<EditorMessage> classProblem(QStringView className, bool termHasFacts);
// The text of a fact box, whatever subcategory its row has chosen. An empty fact is no
// problem: the store removes it.
std::optional<EditorMessage> factTextProblem(QStringView text);
// "Create New Term" and "Copy to New Term" add no term once TermLimit terms exist.
std::optional<EditorMessage> newTermProblem(const TermDatabase &db);
// A name typed in the subcategory manager.
std::optional<EditorMessage> subcategoryNameProblem(QStringView name);

}
