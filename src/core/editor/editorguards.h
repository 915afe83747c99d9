#pragma once

#include "core/editor/editormessage.h"

#include "core/database/termdatabase.h"

#include <QStringView>

#include <optional>

// What a term, class, fact or subcategory name may hold so that saving the database and
// reading it back gives it back unchanged. Each check returns the box to show when the value
// is refused, or nothing when it may be entered. The file reads a line that begins with an
// apostrophe as a comment, a line reading "[Subcategories]" in any case as the start of the
// subcategory section and an empty line as the end of a term; blanks and TABs at the start of
// a line do not count. A fact cannot hold the backslash that joins the facts of FactTail.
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

// The line as the database reader sees it: blanks gone at both ends, then leading TABs with
// the blanks after each.
QStringView normalisedLine(QStringView value);
bool readsAsComment(QStringView value);
bool readsAsSectionHeader(QStringView value);
bool readsAsBlank(QStringView value);
bool holdsLineBreak(QStringView value);

}
