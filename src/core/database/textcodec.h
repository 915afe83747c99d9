#pragma once

#include "core/database/textencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// Turns the bytes of a text file into characters and back.
// A file that is valid UTF-8 holding at least one byte above 127 is UTF-8 (with a byte order
// mark when it starts with one, which is no part of the text; a later U+FEFF is); any other
// file is Windows-1252, where every byte maps to one character, so reading never loses a byte.
namespace TextCodec {

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

DecodedText decode(const QByteArray &bytes);

// The encoding decode() takes the bytes in. Decodes nothing.
TextEncoding encodingOf(QByteArrayView bytes);
// The bytes at the start of a file in `encoding` that are no part of its text (the byte order
// mark of UTF-8 with one).
qsizetype signatureSize(TextEncoding encoding);
// Appends to `text` the characters of `bytes`, a part of a file in `encoding` after its
// signature that is cut between characters.
void appendDecoded(QString &text, QByteArrayView bytes, TextEncoding encoding);

// Bytes that decode() reads back as `text`: Windows-1252 when `preferred` is Windows-1252, every
// character fits and the bytes are not also valid UTF-8; UTF-8 without a byte order mark when
// `preferred` is plain UTF-8 and the text does not start with U+FEFF; otherwise UTF-8 with a
// byte order mark. `used` receives the encoding decode() will take the bytes for.
QByteArray encode(const QString &text, TextEncoding preferred, TextEncoding *used = nullptr);

bool fitsWindows1252(QStringView text);

// The name used for an encoding outside the program ("windows-1252", "utf-8", "utf-8-bom").
QString encodingName(TextEncoding encoding);

inline constexpr char LineEnd[] = "\r\n";

}
