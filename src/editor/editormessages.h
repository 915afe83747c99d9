/*
 * Builds the boxes the editor shows when it refuses an entry, meets a limit or finishes deleting
 * references. Each function returns an EditorMessage filled in one fixed order: body text, title,
 * icon. None of them shows anything or keeps state, so when a box appears is up to the caller.
 * Refused characters and lines in a term, class or fact carry the Exclamation icon; limits,
 * subcategory messages and the deletion count carry Information.
 */
#pragma once

#include "editormessage.h"

#include "database/databasemessages.h"
#include "database/termdatabase.h"

#include <QString>

// The texts of the boxes that the editor's rules show.
namespace EditorMessages {

inline EditorMessage backslashRefused()
{
    // The doubled backslash in the source is a single one in the box. The line breaks are part of
    // the wording and set the shape of the text.
    return {QStringLiteral("The Backslash character ('\\') which you\n"
                           "have attempted to enter would cause problems\n"
                           "with internal Vocabrix routines.\n"
                           "\n"
                           "Please select another character and continue\n"
                           "data entry."),
            QStringLiteral("Invalid Character..."), MessageIcon::Exclamation};
}

// `what` is "term", "class" or "fact".
inline EditorMessage apostropheRefused(const QString &what)
{
    // arg() fills both %1 marks with the same word: "fact" gives "A fact cannot begin" and,
    // further down, "Please change the fact". The word must therefore read well after "A" as well
    // as after "the".
    return {QStringLiteral("A %1 cannot begin with an apostrophe ('),\n"
                           "which the database file reads as the start\n"
                           "of a comment.\n"
                           "\n"
                           "Please change the %1 and continue\n"
                           "data entry.").arg(what),
            QStringLiteral("Invalid Character..."), MessageIcon::Exclamation};
}

inline EditorMessage sectionHeaderRefused(const QString &what)
{
    // The header is spelled out inside the sentence, so this text has to follow if the header in
    // the database file is ever spelled differently.
    return {QStringLiteral("A %1 cannot read \"[Subcategories]\",\n"
                           "which the database file reads as the start\n"
                           "of its list of subcategories.\n"
                           "\n"
                           "Please change the %1 and continue\n"
                           "data entry.").arg(what),
            QStringLiteral("Invalid Entry..."), MessageIcon::Exclamation};
}

inline EditorMessage lineBreakRefused(const QString &what)
{
    return {QStringLiteral("A %1 cannot hold a line break:\n"
                           "it is one line of the database file.\n"
                           "\n"
                           "Please change the %1 and continue\n"
                           "data entry.").arg(what),
            QStringLiteral("Invalid Character..."), MessageIcon::Exclamation};
}

inline EditorMessage termNameMissing()
{
    return {QStringLiteral("You must enter a term name."), QString(), MessageIcon::None};
}

inline EditorMessage classMissing()
{
    return {QStringLiteral("You must first supply a class\nfor the current term."), QString(),
            MessageIcon::None};
}

inline EditorMessage termLimitReached()
{
    // The text is made from TermDatabase::TermLimit, so a changed limit reaches the box without an
    // edit here.
    return {DatabaseMessages::limitReached(TermDatabase::TermLimit),
            QStringLiteral("Limit reached..."), MessageIcon::Information};
}

inline EditorMessage factLimitExceeded()
{
    // Unlike the term limit, the 50 is part of the literal: a change of the fact limit has to be
    // repeated here by hand.
    return {QStringLiteral("WARNING--50 fact limit exceeded.\n\nSome facts may be lost."),
            QString(), MessageIcon::Information};
}

inline EditorMessage subcategoryLimitReached()
{
    // The 10 is also written into the text and has to be kept equal to the limit that the caller
    // enforces.
    return {QStringLiteral("Limit of 10 subcategories has been reached.\n\n"
                           "You must delete an existing subcategory\n"
                           "before adding another."),
            QStringLiteral("Limit exceeded..."), MessageIcon::Information};
}

inline EditorMessage subcategoryExists()
{
    return {QStringLiteral("An identical subcategory already exists; please rename."),
            QStringLiteral("Invalid name..."), MessageIcon::Information};
}

inline EditorMessage renameToExisting()
{
    return {QStringLiteral("You cannot rename to an existing subcategory."),
            QStringLiteral("Error..."), MessageIcon::Information};
}

inline EditorMessage subcategoryApostropheRefused()
{
    return {QStringLiteral("A subcategory cannot begin with an apostrophe ('),\n"
                           "which the database file reads as the start\n"
                           "of a comment.\n"
                           "\n"
                           "Please choose another name."),
            QStringLiteral("Invalid name..."), MessageIcon::Information};
}

inline EditorMessage subcategoryLineBreakRefused()
{
    return {QStringLiteral("A subcategory cannot hold a line break:\n"
                           "it is one line of the database file.\n"
                           "\n"
                           "Please choose another name."),
            QStringLiteral("Invalid name..."), MessageIcon::Information};
}

inline EditorMessage referencesDeleted(int count)
{
    // The number goes in as it is: a count of 3 reads "3 references deleted from database".
    return {QStringLiteral("%1 references deleted from database").arg(count),
            QStringLiteral("Finished..."), MessageIcon::Information};
}

}
