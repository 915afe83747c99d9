#pragma once

#include <QByteArray>

#include <cstdint>

// Reads the fields of one protocol buffer message, in its wire format, one at a time: enough to
// decode the few small messages of an Anki package without a protobuf library. A message that
// breaks the format stops the reading and marks the reader failed.
class ProtobufReader
{
public:
    enum class WireType { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

    struct Field
    {
        quint32 number = 0;
        WireType type = WireType::Varint;
        // The value of a varint field.
        quint64 varint = 0;
        // The bytes of a length-delimited field: a string, bytes or an embedded message.
        QByteArray bytes;
    };

    explicit ProtobufReader(QByteArray message);

    // The next field; false at the end of the message and when it breaks the format.
    bool next(Field &field);
    bool failed() const { return m_failed; }

private:
    bool readVarint(quint64 &value);
    bool skip(qsizetype count);

    QByteArray m_message;
    qsizetype m_at = 0;
    bool m_failed = false;
};
