#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The bytes of an exported file, and a line for every value the format could not hold as it is.
struct ExportResult
{
    QByteArray bytes;
    QStringList report;
    // Set when the file could not be built; nothing is to be written then.
    std::optional<QString> error = std::nullopt;
};
