#pragma once

#include "core/documents/documentfile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Folders that exist only in the test: the files they hold and, by the start of its path, a
// folder that cannot be searched. Counts the tests made.
struct FakeFolders
{
    QSet<QString> files;
    QString unsearchable;
    int tests = 0;

    FakeFolders(const QStringList &existing, const QString &unsearchableFolder)
        : files(existing.begin(), existing.end())
        , unsearchable(unsearchableFolder)
    {
    }

    DocumentFile::ExistsTest exists()
    {
        return [this](const QString &file) -> std::optional<bool> {
            ++tests;
            if (!unsearchable.isEmpty() && file.startsWith(unsearchable))
                return std::nullopt;
            return files.contains(file);
        };
    }
};
