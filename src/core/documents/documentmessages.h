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

// The dialogs' check box that writes a PDF beside the text file.
inline const QString AlsoSaveAsPdf = QStringLiteral("Also Save as PDF");
// Added to a finished box when the PDF was written too.
inline QString pdfSaved(const QString &path)
{
    return QStringLiteral("\n\nA PDF copy was saved as\n\n%1").arg(path);
}
// The box after the finished one when the PDF could not be written.
inline QString pdfFailed(const QString &path)
{
    return QStringLiteral("The PDF file could not be written:\n\n%1\n\nThe text file was saved.").arg(path);
}

}
