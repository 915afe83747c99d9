#pragma once

#include "core/database/termdatabase.h"

#include <QChar>

// Deleting a subcategory: every fact of terms 1 to TermCount whose prefix holds `code` loses
// that code (case-sensitive); a fact left with no code loses its whole prefix and the blanks
// after it, unless its text would then read back from the file as a comment, as the
// subcategory section or as a blank line: it keeps an empty prefix (";;"). The other codes of a
// fact tagged with several stay. Returns the number of facts changed, for
// "N references deleted from database".
int RemoveSubcategoryReferences(TermDatabase &db, QChar code);
