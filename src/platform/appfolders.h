#pragma once

#include <QString>

// Where the program keeps and finds its files.
namespace AppFolders {

// The recent-files list, in the per-user configuration folder.
QString settingsFilePath();
// Where study and test files of an untitled database go.
QString homeFolder();
// The help file: beside the executable, else in the installed data folder.
QString helpFilePath();

}
