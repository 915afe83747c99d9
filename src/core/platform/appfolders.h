#pragma once

#include <QString>

// Where the program keeps and finds its files.
namespace AppFolders {

// The per-user configuration folder (~/.config/vocabrix): the settings file and the device id.
// The same for the program and the command-line tool.
QString settingsFolder();
// The recent-files list, in the per-user configuration folder.
QString settingsFilePath();
// Where the study history is kept unless a setting names another folder:
// $XDG_DATA_HOME/vocabrix/history (~/.local/share/vocabrix/history).
QString defaultStudyHistoryFolder();
// Where study and test files of an untitled database go.
QString homeFolder();
// The help file: beside the executable (the build tree), else in the data folder of the prefix
// the program is installed in, else in the per-user or system data folders.
QString helpFilePath();
// The same for a program that runs from `programFolder`.
QString helpFilePath(const QString &programFolder);

}
