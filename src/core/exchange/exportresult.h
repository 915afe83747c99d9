#pragma once

#include <QByteArray>
#include <QStringList>

// The bytes of an exported file, and a line for every value the format could not hold as it is.
struct ExportResult
{
    QByteArray bytes;
    QStringList report;
};
