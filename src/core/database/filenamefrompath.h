#pragma once

#include <QString>

// The part of a path after its last "/"; a path without any "/" is all file name.
QString FileNameFromPath(const QString &path);
