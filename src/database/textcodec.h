#pragma once

#include "textencoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// Turns the bytes of a text file into characters and back, and splits text into lines.
// A file that starts with a UTF-8 byte order mark, or that is valid UTF-8 holding at least one
// byte above 127, is UTF-8; any other file is Windows-1252, where every byte maps to one
// character, so reading never loses a byte.
namespace TextCodec {

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

DecodedText decode(const QByteArray &bytes);

// Windows-1252 only when `preferred` is Windows-1252 and every character fits; otherwise UTF-8,
// with a byte order mark unless `preferred` is plain UTF-8. `used` receives the encoding chosen.
QByteArray encode(const QString &text, TextEncoding preferred, TextEncoding *used = nullptr);

bool fitsWindows1252(QStringView text);

// A line ends at CR LF, at a lone CR or at a lone LF; a final line end adds no empty line.
QList<QStringView> splitLines(QStringView text);

// The name used for an encoding outside the program ("windows-1252", "utf-8", "utf-8-bom").
QString encodingName(TextEncoding encoding);

inline constexpr char LineEnd[] = "\r\n";

}
