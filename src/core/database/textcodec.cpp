#include "core/database/textcodec.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <cstring>

namespace TextCodec {

namespace {

// Characters of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined map to the
// C1 control of the same number, so they survive a read and a write.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray Utf8Bom("\xEF\xBB\xBF", 3);

int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighControls.size()); ++i) {
        if (HighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Eight bytes at a time: the reader asks this of every byte of a file.
bool hasHighByte(QByteArrayView bytes)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if (word & HighBits)
            return true;
    }
    for (; at != end; ++at) {
        if (static_cast<unsigned char>(*at) > 0x7F)
            return true;
    }
    return false;
}

// The reader's rule: bytes that are valid UTF-8 and hold a byte above 127 are UTF-8; any other
// bytes are Windows-1252. The check decodes nothing, so it costs no memory.
bool isUtf8(QByteArrayView bytes)
{
    return hasHighByte(bytes) && bytes.isValidUtf8();
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar c : text)
        *out++ = char(windows1252Byte(c.unicode()));
    return bytes;
}

}

TextEncoding encodingOf(QByteArrayView bytes)
{
    if (!isUtf8(bytes))
        return TextEncoding::Windows1252;
    return bytes.startsWith(Utf8Bom) ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
}

qsizetype signatureSize(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8WithBom ? Utf8Bom.size() : 0;
}

void appendDecoded(QString &text, QByteArrayView bytes, TextEncoding encoding)
{
    const qsizetype start = text.size();
    if (encoding == TextEncoding::Windows1252) {
        // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: Qt's quick Latin-1 widening
        // first, then those few put right.
        text.append(QLatin1StringView(bytes));
        if (hasHighByte(bytes)) {
            for (QChar *c = text.data() + start, *end = text.data() + text.size(); c != end; ++c) {
                if (c->unicode() >= 0x80 && c->unicode() <= 0x9F)
                    *c = QChar(HighControls[c->unicode() - 0x80]);
            }
        }
        return;
    }
    // UTF-8 never gives more characters than bytes.
    text.resize(start + bytes.size());
    QChar *out = text.data() + start;
    // Every U+FEFF stays in the text: only the one that starts a file is a signature, and
    // the caller steps over that one (signatureSize()).
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text.truncate(decoder.appendToBuffer(out, bytes) - text.constData());
}

DecodedText decode(const QByteArray &bytes)
{
    DecodedText decoded;
    decoded.encoding = encodingOf(bytes);
    appendDecoded(decoded.text, QByteArrayView(bytes).sliced(signatureSize(decoded.encoding)), decoded.encoding);
    return decoded;
}

bool fitsWindows1252(QStringView text)
{
    for (QChar c : text) {
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

QByteArray encode(const QString &text, TextEncoding preferred, TextEncoding *used)
{
    // Each form is used only when decode() gives back this very text: Windows-1252 bytes that
    // are also valid UTF-8 would read as other characters, and UTF-8 without a byte order mark
    // that starts with U+FEFF would lose it to the signature. UTF-8 with its own byte order
    // mark always reads back as written.
    if (preferred == TextEncoding::Windows1252 && fitsWindows1252(text)) {
        QByteArray bytes = encodeWindows1252(text);
        if (!isUtf8(bytes)) {
            if (used)
                *used = TextEncoding::Windows1252;
            return bytes;
        }
    }
    if (preferred == TextEncoding::Utf8) {
        QByteArray bytes = text.toUtf8();
        if (!bytes.startsWith(Utf8Bom)) {
            // Without a byte above 127 UTF-8 and Windows-1252 are the same bytes, and the reader
            // takes them for Windows-1252.
            if (used)
                *used = isUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
            return bytes;
        }
    }
    if (used)
        *used = TextEncoding::Utf8WithBom;
    return Utf8Bom + text.toUtf8();
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return QStringLiteral("windows-1252");
    case TextEncoding::Utf8:
        return QStringLiteral("utf-8");
    case TextEncoding::Utf8WithBom:
        return QStringLiteral("utf-8-bom");
    }
    return {};
}

}
