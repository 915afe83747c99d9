#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The subcategory prefix at the start of a fact: ";", zero or more one-character codes, ";".
// A fact that begins with ";" but holds no second ";" has no prefix: it is shown whole and
// counts as Other.
namespace SubcategoryPrefix {

bool hasPrefix(QStringView fact);
// Up to and including the second ";"; empty when the fact has no prefix.
QStringView prefix(QStringView fact);
// The prefix holds `code` anywhere (case-sensitive).
bool belongsTo(QStringView fact, QChar code);
// What follows the prefix, leading blanks removed; the whole fact when it has no prefix.
QString factText(QStringView fact);
// Not empty and without a prefix: the facts the "Other" filter shows.
bool isOther(QStringView fact);

}
