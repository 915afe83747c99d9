#pragma once

#include "core/quiz/statementoptions.h"

#include "core/database/termdatabase.h"

#include <QString>
#include <QStringView>

// A fact as a statement: a fact without subcategory prefix as it is; otherwise the text after
// the prefix without leading and trailing blanks, and with "&Label Subcategories" the name of
// the first subcategory in table order whose code the prefix holds (upper-cased with "&Upper
// Case Subcategory Labels"), ":  " and the text. Only one label is ever put in front, and none
// in front of an empty text: a prefix alone is no statement.
QString StatementText(QStringView fact, const TermDatabase &db, const StatementOptions &options);
