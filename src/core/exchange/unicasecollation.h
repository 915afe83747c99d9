#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

// The "unicase" collation that Anki's collections declare on their name columns: names compare
// by their Unicode case folding, so "Straße", "STRASSE" and "strasse" are one name.
namespace UnicaseCollation {

// The full case folding of the text: ß becomes "ss", ﬁ "fi", Σ and ς "σ".
QString folded(QStringView text);
// Negative, zero or positive as `a` sorts before, with or after `b`: their foldings compared by
// code point.
int compare(QStringView a, QStringView b);
// Registers "unicase" on the connection; false when SQLite refused it.
bool registerOn(sqlite3 *database);

}
