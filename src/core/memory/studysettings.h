#pragma once

#include "core/memory/fsrsscheduler.h"

#include <QString>

// The settings of the study history, kept in the "[Study History]" section of the settings file.
struct StudySettings
{
    static constexpr int DefaultNewTermsPerDay = 20;

    // Empty for the default folder (AppFolders::defaultStudyHistoryFolder()).
    QString historyFolder;
    double desiredRetention = FsrsScheduler::DefaultDesiredRetention;
    int newTermsPerDay = DefaultNewTermsPerDay;

    bool operator==(const StudySettings &) const = default;
};
