#pragma once

#include "core/platform/fileproblem.h"
#include "core/platform/saferead.h"

#include <QString>

// The causes that a box about a file that could not be read or written adds to its own text.
namespace FileMessages {

// One sentence; empty when nothing is known. `systemText` is what the system said, the cause
// of FileProblem::Other.
inline QString cause(FileProblem problem, const QString &systemText = {})
{
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Missing:
        return QStringLiteral("The file does not exist.");
    case FileProblem::IsAFolder:
        return QStringLiteral("It is a folder, not a file.");
    case FileProblem::NotAPlainFile:
        return QStringLiteral("It is not a plain file.");
    case FileProblem::TooLarge:
        return QStringLiteral("The file is larger than %1 MiB.").arg(SafeRead::MostBytes >> 20);
    case FileProblem::NotReadable:
        return QStringLiteral("The file cannot be read: permission denied.");
    case FileProblem::OutOfMemory:
        return QStringLiteral("There is not enough memory to read the file.");
    case FileProblem::Empty:
        return QStringLiteral("The file is empty.");
    case FileProblem::FolderMissing:
        return QStringLiteral("The folder does not exist.");
    case FileProblem::FolderReadOnly:
        return QStringLiteral("The folder is read-only.");
    case FileProblem::FileReadOnly:
        return QStringLiteral("The file is read-only.");
    case FileProblem::DiskFull:
        return QStringLiteral("The disk is full.");
    case FileProblem::Other:
        break;
    }
    if (systemText.isEmpty())
        return {};
    return systemText.endsWith(QLatin1Char('.')) ? systemText : systemText + QLatin1Char('.');
}

// `message` as it stands, then its cause on a line of its own after a blank line.
inline QString withCause(const QString &message, FileProblem problem, const QString &systemText = {})
{
    const QString why = cause(problem, systemText);
    return why.isEmpty() ? message : message + QStringLiteral("\n\n") + why;
}

}
