#pragma once

#include "core/database/textencoding.h"

#include <QByteArrayView>
#include <QString>

// The lines of a text file's bytes, one at a time, so that a reader holds the bytes and the
// values it keeps instead of the whole text and a list of its lines: a line is looked at as
// bytes, and only the parts a reader keeps are decoded. The encoding is TextCodec's choice over
// all the bytes. A line ends at CR LF, at a lone CR or at a lone LF; a final line end adds no
// empty line. The bytes must outlive the reader.
//
// Blanks, TABs, apostrophes and the other ASCII characters are the same single bytes in both
// encodings and never part of a UTF-8 sequence, so a line may be trimmed or tested for them as
// bytes before it is decoded.
class TextLineReader
{
public:
    explicit TextLineReader(QByteArrayView bytes);

    TextEncoding encoding() const { return m_encoding; }

    // Moves to the next line; false when there is none.
    bool next();
    // The bytes of the current line, without its line end.
    QByteArrayView line() const { return m_line; }
    // The characters of `part`, a part of the current line cut at ASCII characters.
    QString text(QByteArrayView part) const;
    void appendText(QString &text, QByteArrayView part) const;

private:
    // The position of the next `byte` at or after m_position, or the size of the bytes.
    qsizetype nextOf(char byte, qsizetype &cached) const;

    QByteArrayView m_bytes;
    TextEncoding m_encoding;
    qsizetype m_position = 0;
    // Where the next CR and the next LF stand, so each is looked for once per occurrence.
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
    QByteArrayView m_line;
};
