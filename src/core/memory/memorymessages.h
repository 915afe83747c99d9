#pragma once

#include <QString>
#include <QStringList>

// The texts the program shows about the study history.
namespace MemoryMessages {

inline const QString Title = QStringLiteral("Study History");

// Said once, the first time an answer could not be written.
inline QString notKept(const QString &folder, const QString &reason)
{
    return QStringLiteral("Your answers are not being kept: the study history cannot be written in\n%1\n(%2).\n\n"
                          "Vocabrix goes on working; it says this only once.")
        .arg(folder, reason);
}

inline QString linesSkipped(qint64 count, const QString &file, qint64 line)
{
    return (count == 1 ? QStringLiteral("1 line of the study history could not be read and was skipped:")
                       : QStringLiteral("%1 lines of the study history could not be read and were skipped;"
                                        " the first is")
                             .arg(count))
           + QStringLiteral(" line %1 of\n%2").arg(line).arg(file);
}

inline QString filesUnreadable(const QStringList &files)
{
    return QStringLiteral("These study history files could not be read:\n") + files.join(QLatin1Char('\n'));
}

inline QString folderUnreadable(const QString &folder)
{
    return QStringLiteral("The study history folder cannot be read:\n%1").arg(folder);
}

inline QString tooLarge(const QString &folder)
{
    return QStringLiteral("The study history in\n%1\nis too large to read.").arg(folder);
}

}
