#pragma once

#include <QString>

// Where the program keeps and finds its files.
namespace AppFolders {

// The recent-files list, in the per-user configuration folder.
QString settingsFilePath();
// Where study and test files of an untitled database go.
QString homeFolder();
// The help file: beside the executable (the build tree), else in the data folder of the prefix
// the program is installed in, else in the per-user or system data folders.
QString helpFilePath();
// The same for a program that runs from `programFolder`.
QString helpFilePath(const QString &programFolder);

}
