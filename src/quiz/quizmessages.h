#pragma once

#include <QString>

// The texts of the quizzes' boxes and labels that the core decides on.
namespace QuizMessages {

inline const QString NotEnoughUniqueDefinitions =
    QStringLiteral("Not Enough Unique Definitions For This Type of Quizzing!");
inline const QString NotEnoughUniqueDefinitionsTitle = QStringLiteral("Error...");

// Shown with the program's title when a statement question has three statements or fewer.
inline QString questionType(int questionType)
{
    return QStringLiteral("QuesType = %1").arg(questionType);
}

inline QString doneLabel(int done)
{
    return QStringLiteral("Done:  %1").arg(done);
}
inline QString toGoLabel(int toGo)
{
    return QStringLiteral("To Go:  %1").arg(toGo);
}

inline const QString NotAvailable = QStringLiteral("N/A");

}
