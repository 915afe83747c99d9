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

namespace Detail {

// "holds N more ... would lose those N terms", with `ending` after it; the path goes in with
// the other values at once, so a "%" in it is never taken for a place of a value.
inline QString lossText(const QString &path, int lost, int read, const QString &ending)
{
    const QString more = lost == 1 ? QStringLiteral("1 term") : QStringLiteral("%1 terms").arg(lost);
    const QString those = lost == 1 ? QStringLiteral("that term") : QStringLiteral("those %1 terms").arg(lost);
    return QStringLiteral("The File '%1'\nholds %2 more than the %3 terms that were read.\n\n"
                          "Saving over it would lose %4.\n\n%5")
        .arg(path, more, QString::number(read), those, ending);
}

}

// Asked before a write over the file a read stopped in at the term limit: the write would
// leave only the terms read.
inline QString wouldLoseTerms(const QString &path, int lost, int read)
{
    return Detail::lossText(path, lost, read,
                            QStringLiteral("Choose \"Save As...\" to save the database under another name."));
}
// The same question in the file browser, which has been told the name to save under.
inline QString wouldLoseTermsOverwrite(const QString &path, int lost, int read)
{
    return Detail::lossText(path, lost, read, QStringLiteral("Do you wish to overwrite it all the same?"));
}
inline const QString WouldLoseTermsTitle = QStringLiteral("Save Database...");

inline QString saveChangesTo(const QString &path)
{
    return QStringLiteral("Do you wish to save changes to\n'%1'?").arg(path);
}
inline QString saveChanges()
{
    return QStringLiteral("Do you wish to save changes?");
}

}
