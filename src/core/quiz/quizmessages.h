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

// Enter pressed in a multiple-choice quiz before any choice was made.
inline const QString MustSelect = QStringLiteral("You must first make a selection...");
inline const QString MustSelectTitle = QStringLiteral("Multiple-Choice Quiz");

// The prompt lines and mode labels of the quizzes.
inline const QString FillInPrompt = QStringLiteral("Enter the best match for the following:");
inline const QString ChoicePrompt = QStringLiteral("Select the best match for the following:");
inline const QString FillInModeLabel = QStringLiteral("Fill in the Blank Quiz--");
inline const QString SelectTermModeLabel = QStringLiteral("Multiple Choice Quiz (Simple)--");
inline const QString StatementModeLabel = QStringLiteral("Multiple Choice Quiz (Advanced)--");
// While a test file is written in the multiple-choice layout.
inline const QString TestFileModeLabel = QStringLiteral("Automatic Quiz Generation In Progress--");

// The fill-in correction of a wrong answer: the term's name, then the continue prompt.
inline QString correctionLine(const QString &term)
{
    return QStringLiteral("Incorrect!!  ") + term;
}
inline const QString PressEnterToContinue = QStringLiteral("Press Enter to Continue...");

// The choice frame and its button, answering and while a correction is shown.
inline const QString SelectTheBestAnswer = QStringLiteral("Select the best answer...");
inline const QString IncorrectAnswer = QStringLiteral("INCORRECT Answer!");
inline const QString EnterCaption = QStringLiteral("Enter");
inline const QString ContinueCaption = QStringLiteral("Continue...");
// The right choice shown after a wrong one.
inline QString markedChoice(const QString &caption)
{
    return QStringLiteral(" ---> ") + caption + QStringLiteral(" <---");
}

// The set-up dialogs' labels.
inline QString hintFactLabel(int hintFactCount)
{
    return QStringLiteral("Randomly Show up to %1").arg(hintFactCount);
}
// The distribution scroll bar, 0 to 20: the share of negative and of positive questions in
// steps of 5 percent.
inline QString negativeShareLabel(int distribution)
{
    return QStringLiteral("Negative:  %1%").arg((20 - distribution) * 5);
}
inline QString positiveShareLabel(int distribution)
{
    return QStringLiteral("Positive:  %1%").arg(distribution * 5);
}

// The results dialog's total.
inline QString questionsLabel(int total)
{
    return QStringLiteral("%1 questions").arg(total);
}

}
