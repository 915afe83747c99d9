/*
 * Turns the outcomes of reading and writing an Anki package into English sentences for the user.
 * The functions keep no state and only fill in what the caller passes, so deciding when a message
 * applies, and whether it stops the work, is left to the caller. Paths, member names and media
 * names are inserted as given, without shortening or escaping.
 */
#pragma once

#include <QString>

// What importing an Anki package reports: the errors that stop it, and the lines about its
// media.
namespace AnkiPackageMessages {

inline QString notZip(const QString &path)
{
    return QStringLiteral("'%1' is not an Anki package: it is not a zip archive.").arg(path);
}

inline QString noCollection(const QString &path)
{
    return QStringLiteral("'%1' is not an Anki package: it holds no collection.").arg(path);
}

// `member` names the part of the package: "collection.anki2", "meta", ...
inline QString tooLarge(const QString &path, const QString &member)
{
    // Both values go in through one call of arg, so a path that itself contains "%2" is left as it
    // is.
    return QStringLiteral("The Anki package '%1' was not read: its %2 would take more than 1 GiB.").arg(path, member);
}

inline QString damaged(const QString &path, const QString &member)
{
    return QStringLiteral("The Anki package '%1' is damaged: its %2 cannot be unpacked.").arg(path, member);
}

inline QString unreadableCollection(const QString &path, const QString &why)
{
    // The sentence supplies its own full stop after the reason, so `why` is passed without one.
    return QStringLiteral("The collection in the Anki package '%1' cannot be read: %2.").arg(path, why);
}

inline QString newerPackage(const QString &path, quint64 version)
{
    return QStringLiteral("The Anki package '%1' was written by a newer version of Anki (package version %2), "
                          "which this program cannot read.")
        .arg(path)
        .arg(version);
}

inline QString outOfMemory(const QString &path)
{
    return QStringLiteral("The Anki package '%1' is too large to read in the memory available.").arg(path);
}

inline QString fieldsLeftOut(const QString &where, qsizetype limit)
{
    return QStringLiteral("%1: the fields after the %2th were left out.").arg(where).arg(limit);
}

inline QString mediaLeftOut(qsizetype count)
{
    // Only a count of 1 takes the singular; 0 would give "0 media files were not imported", as
    // nothing here suppresses the line.
    if (count == 1)
        return QStringLiteral("Media: 1 media file was not imported.");
    return QStringLiteral("Media: %1 media files were not imported.").arg(count);
}

inline QString mediaNameLeadsOut(const QString &name, qsizetype count)
{
    if (count == 1)
        return QStringLiteral("Media: the name \"%1\" leads out of the media folder.").arg(name);
    // The count is filled in first: a name containing "%1" goes in last and is not searched for
    // placeholders again.
    return QStringLiteral("Media: %1 names lead out of the media folder, the first \"%2\".").arg(count).arg(name);
}

inline QString mediaListUnreadable()
{
    return QStringLiteral("Media: the list of media files cannot be read.");
}

// Export.
inline QString collectionRefused(const QString &path)
{
    return QStringLiteral("'%1' was not written: Anki opens a .colpkg file as a whole collection, in place of "
                          "the one it has. Export to an .apkg file, which Anki adds to its collection.")
        .arg(path);
}

inline QString notBuilt()
{
    return QStringLiteral("The Anki package could not be built: there was not enough memory.");
}

}
