#pragma once

#include <QString>

// The texts of the boxes the generated documents show.
namespace DocumentMessages {

inline const QString StudyFileFailed = QStringLiteral("An error occurred while generating the study file.");
inline const QString TestFileFailed = QStringLiteral("An error occurred while generating the test file.");
inline const QString ErrorTitle = QStringLiteral("Error...");

// The box that ends a test file written to `path`.
inline QString testFileFinished(int questions, const QString &path)
{
    return QStringLiteral("A(n) %1 question quiz was saved to the following file:\n\n%2\n\n"
                          "It may now be accessed with a word processor.\n"
                          "[e.g., using \"Import Text\" in Microsoft Word]")
        .arg(questions)
        .arg(path);
}
inline const QString TestFileFinishedTitle = QStringLiteral("Quiz Generation Finished...");

}
