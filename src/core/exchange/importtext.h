#pragma once

#include "core/exchange/devicepieces.h"

#include "core/database/textencoding.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// The characters of an imported text file, decoded a piece at a time so that neither the bytes
// nor the text are ever in memory whole. A file that starts with the byte order mark of UTF-32
// or UTF-16 (either byte order) is in that encoding; any other is UTF-8 or Windows-1252 as
// TextCodec tells them apart. The mark is no part of the text. A file cut inside a UTF-16 or
// UTF-32 character ends in U+FFFD; lone surrogates of UTF-16 are passed on as they are.
class ImportText
{
public:
    enum class Encoding { Windows1252, Utf8, Utf8WithBom, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

    // Reads the device once through to choose the encoding (UTF-8 must be valid throughout),
    // then stands before the first character.
    explicit ImportText(DevicePieces &pieces);
    // Takes the text as `encoding`; the pieces stand at their start.
    ImportText(DevicePieces &pieces, Encoding encoding);

    Encoding encoding() const { return m_encoding; }
    // The encoding a database keeps from the file: UTF-16 and UTF-32 become UTF-8 with a mark,
    // which holds every character as they do.
    TextEncoding databaseEncoding() const;
    // Reading the device failed (see DevicePieces); the text ends there.
    bool failed() const { return m_pieces.failed(); }

    // The next piece of the text, empty at its end. Not to be mixed with the calls below.
    QString nextPiece();

    // The character `ahead` places after the current one exists.
    bool has(qsizetype ahead = 0) { return m_at + ahead < m_buffer.size() || fill(ahead); }
    // The character `ahead` places on; has(ahead) must be true.
    QChar at(qsizetype ahead = 0) const { return m_buffer[m_at + ahead]; }
    void advance(qsizetype count = 1) { m_at += count; }

private:
    void chooseEncoding();
    bool fill(qsizetype ahead);

    DevicePieces &m_pieces;
    Encoding m_encoding = Encoding::Windows1252;
    // Bytes of a character cut at the end of the last piece, for the next one.
    QByteArray m_carry;
    // Bytes of the byte order mark not yet stepped over.
    qsizetype m_markLeft = 0;
    bool m_ended = false;
    QString m_buffer;
    qsizetype m_at = 0;
};
