#pragma once

#include <QString>

// The texts of the boxes the generated documents show.
namespace DocumentMessages {

inline const QString StudyFileFailed = QStringLiteral("An error occurred while generating the study file.");
inline const QString TestFileFailed = QStringLiteral("An error occurred while generating the test file.");
inline const QString ErrorTitle = QStringLiteral("Error...");

}
