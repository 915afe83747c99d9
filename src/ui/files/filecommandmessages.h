#pragma once

#include <QString>

// The texts of the boxes the File menu's import and export show.
namespace FileCommandMessages {

// The box that ends an export that went well.
inline QString exported(int termCount, const QString &path)
{
    return QStringLiteral("%1 %2 exported to\n'%3'.")
        .arg(termCount)
        .arg(termCount == 1 ? QStringLiteral("term was") : QStringLiteral("terms were"), path);
}

}
