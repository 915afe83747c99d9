#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The protocol buffer messages of Anki's current package layout that the import reads.
namespace AnkiProtobuf {

// The package's `meta` member, PackageMetadata { version = 1 }: 1 and 2 the legacy layouts,
// 3 the current one, 0 unknown. Nothing when the bytes are no such message.
std::optional<quint64> packageVersion(const QByteArray &message);

// The media list, MediaEntries { repeated MediaEntry entries = 1 } with MediaEntry { name = 1,
// size = 2, sha1 = 3 }: the names in order. Nothing when the bytes are no such message.
std::optional<QStringList> mediaNames(const QByteArray &message);

struct NotetypeConfig
{
    bool cloze = false;
    quint64 sortField = 0;
};

// The `config` of a row of the `notetypes` table (schema 18): kind = 1 (1 cloze), sort field
// index = 2. Nothing when the bytes are no such message.
std::optional<NotetypeConfig> notetypeConfig(const QByteArray &message);

}
