#pragma once

#include <QString>
#include <QDate>
#include <QStringList>

#include <optional>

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

inline const QString DueReviewTitle = QStringLiteral("Review Due Terms");
inline const QString ShowAnswer = QStringLiteral("Show Answer");
inline const QString StillLoading = QStringLiteral("The study history is still being read. Try again in a moment.");
inline const QString SaveFirst = QStringLiteral("Save the database first: its answers are kept under its file name.");

// "1 day", "12 days", "2.5 months", "1.2 years": the interval a grade button would give.
inline QString intervalText(int days)
{
    if (days < 1)
        days = 1;
    if (days == 1)
        return QStringLiteral("1 day");
    if (days < 31)
        return QStringLiteral("%1 days").arg(days);
    if (days < 365)
        return QStringLiteral("%1 months").arg(QString::number(days / 30.44, 'f', 1));
    return QStringLiteral("%1 years").arg(QString::number(days / 365.25, 'f', 1));
}

// "Again", "Hard", "Good", "Easy" with the interval on a second line.
inline QString gradeButtonText(const QString &grade, int days)
{
    return grade + QLatin1Char('\n') + intervalText(days);
}

inline QString progress(int position, int count, bool isNew)
{
    return QStringLiteral("Term %1 of %2%3").arg(position).arg(count).arg(isNew ? QStringLiteral("  (new)") : QString());
}

// What the window says with no term to ask: after a sitting, or with nothing due at all.
inline QString nothingDue(bool finished, std::optional<QDate> nextDue, const QDate &today)
{
    QString text = finished ? QStringLiteral("That is all for today.") : QStringLiteral("No terms are due for review.");
    if (!nextDue)
        return text;
    if (*nextDue == today.addDays(1))
        return text + QStringLiteral("\nThe next term is due tomorrow.");
    return text + QStringLiteral("\nThe next term is due on %1.").arg(nextDue->toString(QStringLiteral("dddd, d MMMM yyyy")));
}

// The Learn menu's item, with the number due.
inline QString dueReviewItem(std::optional<int> dueCount)
{
    if (!dueCount)
        return QStringLiteral("Review &Due Terms");
    return QStringLiteral("Review &Due Terms (%1)").arg(*dueCount);
}

// The reviews of an imported Anki package.
inline QString reviewsKept(qsizetype added, qsizetype known)
{
    return QStringLiteral("Study history: %1 of the package's reviews added, %2 there already.").arg(added).arg(known);
}

inline QString reviewsNotKept(const QString &folder, const QString &reason)
{
    return QStringLiteral("The package's reviews were not kept: the study history cannot be written in\n%1\n(%2).")
        .arg(folder, reason);
}

}
