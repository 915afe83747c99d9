#pragma once

#include "core/platform/screentext.h"

#include <QString>

// The texts and titles of the boxes that loading and saving a database show.
namespace DatabaseMessages {

// The main window's caption for an open database, for example
// "Vocabrix:  Spanish verbs (SPANISH.DTB--120 terms)"; the description and the file name as a
// screen shows them.
inline QString windowCaption(const QString &description, const QString &fileName, int termCount)
{
    return QStringLiteral("Vocabrix:  ") + ScreenText::cut(description) + QStringLiteral(" (")
           + ScreenText::cut(fileName) + QStringLiteral("--") + QString::number(termCount)
           + QStringLiteral(" terms)");
}

// The caption of a database that has no file yet.
inline QString untitledCaption(int termCount)
{
    return QStringLiteral("Vocabrix:  Untitled -- ") + QString::number(termCount) + QStringLiteral(" facts");
}

inline QString loadFailed(const QString &path)
{
    return QStringLiteral("There was a problem loading the File.\n\nPlease ensure that\n   '%1'\nis a valid database file.").arg(path);
}
inline const QString LoadFailedTitle = QStringLiteral("Error Loading File...");

inline QString limitReached(int termsRead)
{
    return QStringLiteral("You have reached the limit\nof %1 terms.").arg(termsRead);
}
inline const QString LimitReachedTitle = QStringLiteral("Database size exceeded...");

inline QString createFailed(const QString &path)
{
    return QStringLiteral("There was a problem creating the File,\n'%1'\n\nPlease ensure the file name is valid.").arg(path);
}
inline QString writeFailed()
{
    return QStringLiteral("There was a problem saving the File.\n\nPlease ensure that adequate disk space\nis available.");
}
inline QString saveCommandFailed(const QString &path)
{
    return QStringLiteral("There was a problem saving the file\n'%1'\n\nCheck that the file name is valid.").arg(path);
}
inline const QString SaveFailedTitle = QStringLiteral("Error Saving File...");

inline QString saveChangesTo(const QString &path)
{
    return QStringLiteral("Do you wish to save changes to\n'%1'?").arg(path);
}
inline QString saveChanges()
{
    return QStringLiteral("Do you wish to save changes?");
}

}
