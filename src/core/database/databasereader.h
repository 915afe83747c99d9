#pragma once

#include "core/database/termdatabase.h"
#include "core/platform/fileproblem.h"

#include <QByteArray>
#include <QStringView>

// Turns the bytes of a .dtb file into a database: line 1 is the description, then term records
// separated by blank lines, comment lines (first character "'") anywhere, and subcategory
// sections from "[Subcategories]" to "[End]" (any case). Reading stops once 1000 terms are
// followed by a blank line; the records after that are only counted, in one pass over the rest
// of the bytes that decodes nothing. Malformed files are read as follows:
// - a subcategory line without a comma is all name, with a blank code;
// - a file that ends inside a subcategory section ends the section there; the load succeeds;
// - a later subcategory section appends to the definitions already read; at most 10 are kept
//   across all sections, and once 10 exist a section's lines are skipped up to its end line;
// - the end line of a section is recognised with blanks and TABs around it even after the
//   10th definition, so an indented "[End]" cannot swallow the rest of the file;
// - a record may hold any number of lines (LineCount is an int);
// - a backslash inside a fact line is read as "/": the backslash separates the facts of
//   FactTail, so a fact cannot hold one.
namespace DatabaseReader {

struct ReadResult
{
    // False only when the bytes hold no description line at all.
    bool ok = false;
    // Tables, counts, HasSubcategories, DatabaseDescription and Encoding; the state flags are
    // left at their defaults for the caller to set.
    TermDatabase database;
    // Reading stopped at the term limit.
    bool limitReached = false;
    // The term records of the file after the limit, counted without being read: what writing
    // the database over its file would lose.
    int termsLeftUnread = 0;
    // Why ok is false: Empty for bytes without a description line, else what the file's read
    // found (DatabaseFile::load).
    FileProblem problem = FileProblem::None;
    // What the system said, when that is all that is known.
    QString systemText;
};

ReadResult read(const QByteArray &bytes);

}
