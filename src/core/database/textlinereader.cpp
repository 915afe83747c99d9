/*
 * Steps through a byte buffer line by line: the constructor settles the encoding and starts after
 * its signature, next() cuts at the nearer of the next CR and LF, and text() decodes only the part
 * asked for.
 */
#include "core/database/textlinereader.h"

#include "core/database/textcodec.h"

#include <algorithm>
#include <cstring>

TextLineReader::TextLineReader(QByteArrayView bytes)
    : m_bytes(bytes)
    , m_encoding(TextCodec::encodingOf(bytes))
    , m_position(TextCodec::signatureSize(m_encoding))
{
}

qsizetype TextLineReader::nextOf(char byte, qsizetype &cached) const
{
    // The cache starts at -1, so the first call searches; a miss is kept as the size, so a file
    // without a CR is scanned for it once.
    if (cached >= m_position)
        return cached;
    const char *data = m_bytes.data();
    const auto *found = static_cast<const char *>(
        std::memchr(data + m_position, byte, size_t(m_bytes.size() - m_position)));
    cached = found ? found - data : m_bytes.size();
    return cached;
}

bool TextLineReader::next()
{
    const qsizetype size = m_bytes.size();
    if (m_position >= size)
        return false;
    const qsizetype cr = nextOf('\r', m_nextCr);
    const qsizetype lf = nextOf('\n', m_nextLf);
    const qsizetype end = std::min(cr, lf);
    m_line = m_bytes.sliced(m_position, end - m_position);
    m_position = end + 1;
    // For "a", CR, LF, "b", cr is 1 and lf is 2, so the position goes from 2 to 3 and the pair
    // counts as one line end.
    if (end == cr && m_position == lf)
        ++m_position;
    return true;
}

QString TextLineReader::text(QByteArrayView part) const
{
    QString text;
    appendText(text, part);
    return text;
}

void TextLineReader::appendText(QString &text, QByteArrayView part) const
{
    TextCodec::appendDecoded(text, part, m_encoding);
}
