#pragma once

#include <QChar>
#include <QList>
#include <QStringView>

// The code of a new subcategory: the first character of its name, case kept, unless another
// subcategory carries it or the fact prefix or the database file cannot carry it as a code
// (";", "\", ",", "'", a blank, a control character, half of a surrogate pair); then the first
// character from "a" upward that no subcategory carries.
QChar SubcategoryCodeOf(QStringView name, const QList<QChar> &codesInUse);

// Whether a character can serve as a subcategory code.
bool canBeSubcategoryCode(QChar c);
