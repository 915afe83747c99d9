#include "core/exchange/importtext.h"

#include "core/database/textcodec.h"

#include <QStringDecoder>

namespace {

struct Mark
{
    QByteArrayView bytes;
    ImportText::Encoding encoding;
};

// UTF-32 LE first: its mark begins with the one of UTF-16 LE.
const Mark Marks[] = {
    {QByteArrayView("\xFF\xFE\0\0", 4), ImportText::Encoding::Utf32LE},
    {QByteArrayView("\0\0\xFE\xFF", 4), ImportText::Encoding::Utf32BE},
    {QByteArrayView("\xEF\xBB\xBF", 3), ImportText::Encoding::Utf8WithBom},
    {QByteArrayView("\xFF\xFE", 2), ImportText::Encoding::Utf16LE},
    {QByteArrayView("\xFE\xFF", 2), ImportText::Encoding::Utf16BE},
};

qsizetype markSize(ImportText::Encoding encoding)
{
    for (const Mark &mark : Marks) {
        if (mark.encoding == encoding)
            return mark.bytes.size();
    }
    return 0;
}

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes a UTF-8 sequence takes by its first byte; 1 for any byte that starts none.
qsizetype sequenceLength(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

// Where the bytes are cut so that no UTF-8 sequence is split: before a last sequence that is not
// whole, else at their end.
qsizetype utf8Cut(QByteArrayView bytes)
{
    qsizetype start = bytes.size();
    for (int back = 0; back < 4 && start > 0; ++back) {
        --start;
        if (!isContinuation(bytes[start]))
            return start + sequenceLength(bytes[start]) > bytes.size() ? start : bytes.size();
    }
    return bytes.size();
}

qsizetype unitSize(ImportText::Encoding encoding)
{
    switch (encoding) {
    case ImportText::Encoding::Utf16LE:
    case ImportText::Encoding::Utf16BE:
        return 2;
    case ImportText::Encoding::Utf32LE:
    case ImportText::Encoding::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

QStringDecoder::Encoding decoderEncoding(ImportText::Encoding encoding)
{
    switch (encoding) {
    case ImportText::Encoding::Utf16LE:
        return QStringDecoder::Utf16LE;
    case ImportText::Encoding::Utf16BE:
        return QStringDecoder::Utf16BE;
    case ImportText::Encoding::Utf32LE:
        return QStringDecoder::Utf32LE;
    case ImportText::Encoding::Utf32BE:
        return QStringDecoder::Utf32BE;
    default:
        return QStringDecoder::Utf8;
    }
}

}

ImportText::ImportText(DevicePieces &pieces) : m_pieces(pieces)
{
    chooseEncoding();
    m_markLeft = markSize(m_encoding);
}

ImportText::ImportText(DevicePieces &pieces, Encoding encoding)
    : m_pieces(pieces), m_encoding(encoding), m_markLeft(markSize(encoding))
{
}

void ImportText::chooseEncoding()
{
    m_pieces.rewind();
    QByteArray piece = m_pieces.next();
    // A mark is at most four bytes, and a piece may be shorter than the file.
    while (piece.size() < 4) {
        const QByteArray more = m_pieces.next();
        if (more.isEmpty())
            break;
        piece += more;
    }
    for (const Mark &mark : Marks) {
        if (mark.encoding != Encoding::Utf8WithBom && piece.startsWith(mark.bytes)) {
            m_encoding = mark.encoding;
            m_pieces.rewind();
            return;
        }
    }
    // TextCodec's rule over the whole file, a piece at a time: valid UTF-8 that holds a byte
    // above 127 is UTF-8, any other file Windows-1252.
    const bool marked = piece.startsWith(Marks[2].bytes);
    bool highByte = false;
    QByteArray carry;
    while (!piece.isEmpty()) {
        const QByteArray bytes = carry + piece;
        const qsizetype cut = utf8Cut(bytes);
        const QByteArrayView whole = QByteArrayView(bytes).first(cut);
        if (!whole.isValidUtf8())
            break;
        // Of valid UTF-8 the codec says Windows-1252 only when it holds no byte above 127.
        highByte = highByte || TextCodec::encodingOf(whole) != TextEncoding::Windows1252;
        carry = bytes.sliced(cut);
        piece = m_pieces.next();
    }
    // A sequence cut by the end of the file, or one that is not valid, ends the loop early.
    const bool valid = piece.isEmpty() && carry.isEmpty() && !m_pieces.failed();
    if (valid && highByte)
        m_encoding = marked ? Encoding::Utf8WithBom : Encoding::Utf8;
    else
        m_encoding = Encoding::Windows1252;
    m_pieces.rewind();
}

TextEncoding ImportText::databaseEncoding() const
{
    switch (m_encoding) {
    case Encoding::Windows1252:
        return TextEncoding::Windows1252;
    case Encoding::Utf8:
        return TextEncoding::Utf8;
    default:
        return TextEncoding::Utf8WithBom;
    }
}

QString ImportText::nextPiece()
{
    while (!m_ended) {
        QByteArray bytes = m_pieces.next();
        if (bytes.isEmpty()) {
            m_ended = true;
            // The end cut the last character.
            return m_carry.isEmpty() ? QString() : QString(QChar::ReplacementCharacter);
        }
        if (!m_carry.isEmpty())
            bytes.prepend(m_carry);
        if (m_markLeft > 0) {
            const qsizetype skipped = std::min(bytes.size(), m_markLeft);
            bytes.remove(0, skipped);
            m_markLeft -= skipped;
        }
        // Windows-1252 may be cut anywhere, UTF-8 between sequences, UTF-16 and UTF-32 between
        // code units.
        const bool utf8 = m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8WithBom;
        const qsizetype cut = utf8 ? utf8Cut(bytes) : bytes.size() - bytes.size() % unitSize(m_encoding);
        m_carry = bytes.sliced(cut);
        const QByteArrayView whole = QByteArrayView(bytes).first(cut);
        QString text;
        if (unitSize(m_encoding) == 1) {
            TextCodec::appendDecoded(text, whole, databaseEncoding());
        } else {
            // Every U+FEFF after the mark stays, as TextCodec keeps them.
            QStringDecoder decoder(decoderEncoding(m_encoding),
                                   QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            text = decoder(whole);
        }
        if (!text.isEmpty())
            return text;
    }
    return {};
}

bool ImportText::fill(qsizetype ahead)
{
    m_buffer.remove(0, m_at);
    m_at = 0;
    while (m_buffer.size() <= ahead) {
        const QString piece = nextPiece();
        if (piece.isEmpty())
            return false;
        m_buffer += piece;
    }
    return true;
}
