/*
 * Walks the message front to back with one cursor, m_at: next() reads a key varint, splits it into
 * field number and wire type, then reads or steps over the value. A failure is final, so after a
 * false the caller needs failed() to tell it from the end.
 */
#include "core/exchange/protobufreader.h"

ProtobufReader::ProtobufReader(QByteArray message) : m_message(std::move(message)) {}

bool ProtobufReader::readVarint(quint64 &value)
{
    value = 0;
    // At most ten bytes hold 64 bits.
    for (int shift = 0; shift < 64; shift += 7) {
        if (m_at >= m_message.size())
            return false;
        const auto byte = quint8(m_message[m_at++]);
        // The lowest seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        value |= quint64(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

bool ProtobufReader::skip(qsizetype count)
{
    // Comparing with the bytes left avoids a sum that could overflow.
    if (count < 0 || count > m_message.size() - m_at)
        return false;
    m_at += count;
    return true;
}

bool ProtobufReader::next(Field &field)
{
    if (m_failed || m_at >= m_message.size())
        return false;
    quint64 key = 0;
    bool ok = readVarint(key);
    field.number = quint32(key >> 3);
    field.varint = 0;
    field.bytes.clear();
    // The range test takes the uncut key, since the cast to 32 bits could turn an oversized number
    // into a valid one.
    if (ok && (field.number == 0 || key >> 3 > 0x1FFFFFFF))
        ok = false;
    if (ok) {
        switch (key & 7) {
        case 0:
            field.type = WireType::Varint;
            ok = readVarint(field.varint);
            break;
        case 1:
            field.type = WireType::Fixed64;
            ok = skip(8);
            break;
        case 2: {
            field.type = WireType::LengthDelimited;
            quint64 length = 0;
            // Checked while unsigned, so a huge length cannot become negative in the casts below.
            ok = readVarint(length) && length <= quint64(m_message.size() - m_at);
            if (ok) {
                field.bytes = m_message.sliced(m_at, qsizetype(length));
                m_at += qsizetype(length);
            }
            break;
        }
        case 5:
            field.type = WireType::Fixed32;
            ok = skip(4);
            break;
        default:
            // Groups (3, 4) are long gone from the format; 6 and 7 were never in it.
            ok = false;
            break;
        }
    }
    if (!ok)
        m_failed = true;
    return ok;
}
