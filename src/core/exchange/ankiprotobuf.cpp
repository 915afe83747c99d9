/*
 * Picks the few values the import needs out of protocol buffer messages. Each function walks the
 * fields with a ProtobufReader, skips the numbers it does not know, and returns nothing if a
 * wanted field has the wrong wire type or the reader fails. Fields that are absent leave the
 * defaults in place, as is usual in this format.
 */
#include "core/exchange/ankiprotobuf.h"

#include "core/exchange/protobufreader.h"

namespace AnkiProtobuf {

namespace {

using Field = ProtobufReader::Field;
using WireType = ProtobufReader::WireType;

}

std::optional<quint64> packageVersion(const QByteArray &message)
{
    ProtobufReader reader(message);
    Field field;
    quint64 version = 0;
    while (reader.next(field)) {
        if (field.number == 1) {
            if (field.type != WireType::Varint)
                return std::nullopt;
            // A repeated field overwrites the earlier value, so the last one counts.
            version = field.varint;
        }
    }
    // The loop also ends when the reader fails, so without this test a truncated message would
    // pass for a complete one.
    if (reader.failed())
        return std::nullopt;
    return version;
}

std::optional<QStringList> mediaNames(const QByteArray &message)
{
    ProtobufReader reader(message);
    Field field;
    QStringList names;
    while (reader.next(field)) {
        if (field.number != 1)
            continue;
        if (field.type != WireType::LengthDelimited)
            return std::nullopt;
        ProtobufReader entry(field.bytes);
        Field entryField;
        QString name;
        while (entry.next(entryField)) {
            if (entryField.number == 1) {
                if (entryField.type != WireType::LengthDelimited)
                    return std::nullopt;
                name = QString::fromUtf8(entryField.bytes);
            }
        }
        if (entry.failed())
            return std::nullopt;
        // An entry without a name still adds an empty string, which keeps a name's index equal to
        // its entry's position.
        names.append(name);
    }
    if (reader.failed())
        return std::nullopt;
    return names;
}

std::optional<NotetypeConfig> notetypeConfig(const QByteArray &message)
{
    ProtobufReader reader(message);
    Field field;
    NotetypeConfig config;
    while (reader.next(field)) {
        if (field.number != 1 && field.number != 2)
            continue;
        if (field.type != WireType::Varint)
            return std::nullopt;
        // Only the value 1 means cloze; the sort field's index is passed on without a check of its
        // range.
        if (field.number == 1)
            config.cloze = field.varint == 1;
        else
            config.sortField = field.varint;
    }
    if (reader.failed())
        return std::nullopt;
    return config;
}

}
