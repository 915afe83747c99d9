/*
 * Builds the editor's boxes as plain values of text, title and icon; nothing is shown from here.
 * The session hands most of its boxes to EditorScreen::tell or returns them to its caller. A box
 * that asks a question carries no buttons and no answer, so the caller must supply the buttons and
 * act on the reply.
 */
#pragma once

#include "core/editor/editormessage.h"

#include "core/database/databasemessages.h"
#include "core/database/termdatabase.h"

#include <QString>

// The texts of the boxes that the editor's rules show.
namespace EditorMessages {

// Takes no `what`: the same text serves a term, a class and a fact.
inline EditorMessage backslashRefused()
{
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
    // arg() replaces every %1 at once, so a single argument fills both places: "term" gives "A
    // term cannot begin" and "Please change the term".
    return {QStringLiteral("A %1 cannot begin with an apostrophe ('),\n"
                           "which the database file reads as the start\n"
                           "of a comment.\n"
                           "\n"
                           "Please change the %1 and continue\n"
                           "data entry.").arg(what),
            QStringLiteral("Invalid Character..."), MessageIcon::Exclamation};
}

// The header is quoted here as text only; the test that recognises it belongs to DtbRules, so a
// change there needs this wording changed as well.
inline EditorMessage sectionHeaderRefused(const QString &what)
{
    return {QStringLiteral("A %1 cannot read \"[Subcategories]\",\n"
                           "which the database file reads as the start\n"
                           "of its list of subcategories.\n"
                           "\n"
                           "Please change the %1 and continue\n"
                           "data entry.").arg(what),
            QStringLiteral("Invalid Entry..."), MessageIcon::Exclamation};
}

// enterDescription also calls this with "description", so `what` can be any noun that reads well
// after "A" and "change the".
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

// Serves two cases: a term with facts whose class was blanked, and a term command or a paste that
// needs a class before it may go on.
inline EditorMessage classMissing()
{
    return {QStringLiteral("You must first supply a class\nfor the current term."), QString(),
            MessageIcon::None};
}

// The number in the text comes from TermLimit, so the box follows the constant when the limit
// changes.
inline EditorMessage termLimitReached()
{
    return {DatabaseMessages::limitReached(TermDatabase::TermLimit),
            QStringLiteral("Limit reached..."), MessageIcon::Information};
}

// A warning and not a refusal: StoreEditorTerm shows it after the facts have been stored. The 50
// is written into the text, so a changed fact limit must be changed here too.
inline EditorMessage factLimitExceeded()
{
    return {QStringLiteral("WARNING--50 fact limit exceeded.\n\nSome facts may be lost."),
            QString(), MessageIcon::Information};
}

// The 10 is part of the text and follows no constant.
inline EditorMessage subcategoryLimitReached()
{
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

// Has a text of its own because a subcategory is a name to choose again, not a line of data entry
// to continue.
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

// The count goes in as a plain number: 3 gives "3 references deleted from database".
inline EditorMessage referencesDeleted(int count)
{
    return {QStringLiteral("%1 references deleted from database").arg(count),
            QStringLiteral("Finished..."), MessageIcon::Information};
}

// openProblem returns this for every quiz mode other than Review.
inline EditorMessage quizRunning()
{
    return {QStringLiteral("You cannot edit information during a quiz."), QStringLiteral("Quiz..."),
            MessageIcon::Information};
}

// The answer to Enter in a blank class box; classMissing is for steps elsewhere that need the
// class.
inline EditorMessage classEntryMissing()
{
    return {QStringLiteral("Please Enter a class."), QString(), MessageIcon::None};
}

// Enter in a blank fact row gets this, so the focus does not move on and leave a gap between
// facts.
inline EditorMessage factMissingBeforeAnother()
{
    return {QStringLiteral("You must enter one fact\nbefore adding another."), QStringLiteral("Error..."),
            MessageIcon::Information};
}

// Comes from the fact rows: Enter on the last visible row when the scroll bar already reaches its
// furthest end.
inline EditorMessage factRowsAtLimit()
{
    return {QStringLiteral("Limit of 50 facts has been reached."), QStringLiteral("Warning..."),
            MessageIcon::Information};
}

// Comes from the table: tableEditDone shows it when opening a fact slot reports FactLimitReached,
// as for an insert or a paste.
inline EditorMessage maximumFactsReached()
{
    return {QStringLiteral("Maximum number of facts reached."), QStringLiteral("Limit reached..."),
            MessageIcon::Information};
}

inline EditorMessage selectFactToDelete()
{
    return {QStringLiteral("You must first select a fact to Delete."), QStringLiteral("Select fact..."),
            MessageIcon::Information};
}

inline EditorMessage selectFactToCut()
{
    return {QStringLiteral("You must first select a fact to cut."), QStringLiteral("Select fact..."),
            MessageIcon::Information};
}

// Shown before a new or copied term is begun, since the current one must have a name to be kept in
// the list.
inline EditorMessage nameCurrentTermFirst()
{
    return {QStringLiteral("You must first name the current term."), QString(), MessageIcon::None};
}

// Asked with OK and Cancel.
inline EditorMessage confirmDeleteTerm()
{
    // The session's deleteAsks decides whether this question is due; an unnamed new term is
    // deleted without it.
    return {QStringLiteral("Are you sure you want\nto delete this term?"), QStringLiteral("Warning"),
            MessageIcon::Question};
}

// Asked with Yes and No.
inline EditorMessage descriptionMissing()
{
    // Due when the session's descriptionMissing is true, that is, when there are terms and the
    // description still reads "No Description".
    return {QStringLiteral("You have not entered a description for your data file.\n\n"
                           "Would you like to enter one now?"),
            QStringLiteral("No Data Description..."), MessageIcon::Information};
}

// The quotes mark where the description begins and ends: Rivers is shown as 'Rivers', and an empty
// one as ''.
inline QString descriptionPrompt(const QString &description)
{
    return QStringLiteral("Current Description: \n\n'") + description + QLatin1Char('\'');
}

// Being inline, these are one object each for the whole program, however many files include the
// header.
inline const QString DescriptionTitle = QStringLiteral("Enter Data File Description...");
inline const QString CloseEditorTitle = QStringLiteral("Close Editor...");

inline EditorMessage noSubcategoriesToRename()
{
    return {QStringLiteral("There are no subcategories to rename--\n\nPlease enter some first."),
            QStringLiteral("Enter subcategories..."), MessageIcon::Information};
}

inline EditorMessage selectSubcategoryToRename()
{
    return {QStringLiteral("You must first select a subcategory to Rename."),
            QStringLiteral("Select subcategory..."), MessageIcon::Information};
}

inline EditorMessage selectSubcategoryToDelete()
{
    return {QStringLiteral("You must first select a subcategory to delete."),
            QStringLiteral("Select Item..."), MessageIcon::Information};
}

inline EditorMessage selectSubcategoryToMove()
{
    return {QStringLiteral("You must first select a subcategory to move."),
            QStringLiteral("Select Item..."), MessageIcon::Information};
}

// Asked with OK and Cancel.
inline EditorMessage confirmDeleteSubcategory(const QString &name)
{
    // The name is joined in unchanged between quotes, so the user sees exactly which subcategory
    // loses its references.
    return {QStringLiteral("This will remove all subcategory references to '") + name
                + QStringLiteral("'\nfrom the database.\n\nAre you sure you want to do this?"),
            QStringLiteral("Warning..."), MessageIcon::Question};
}

}
