/*
 * Checks the choice of encoding in both directions. Decoding takes a byte order mark before valid
 * UTF-8 as a signature, reads unmarked valid UTF-8 with a high byte as UTF-8, and everything else
 * as Windows-1252. Encoding starts from the encoding the file was read in, but must switch when
 * the bytes would not read back as the same text, and it reports what it used. The round trip
 * tests tie the two together: decoding the written bytes must give the same text and the reported
 * encoding.
 */
#include "core/database/textcodec.h"

#include <QTest>

class tst_TextCodec : public QObject
{
    Q_OBJECT

private slots:
    void decodeChoosesEncoding_data();
    void decodeChoosesEncoding();
    void writeKeepsEncodingWhileCharactersFit_data();
    void writeKeepsEncodingWhileCharactersFit();
    void encodedTextDecodesAsWritten_data();
    void encodedTextDecodesAsWritten();
    void everyByteSurvivesWindows1252();
};

void tst_TextCodec::decodeChoosesEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::addRow("plain ASCII is Windows-1252") << QByteArray("abc") << u"abc"_qs << TextEncoding::Windows1252;
    QTest::addRow("valid UTF-8 with a high byte") << QByteArray("caf\xC3\xA9") << u"café"_qs << TextEncoding::Utf8;
    // E9 opens a three-byte UTF-8 sequence, but a blank follows, so the bytes are not UTF-8. In
    // Windows-1252, E9 is é and 80 is the euro sign.
    QTest::addRow("invalid UTF-8 falls back to Windows-1252")
        << QByteArray("caf\xE9 \x80") << u"café €"_qs << TextEncoding::Windows1252;
    QTest::addRow("byte order mark") << QByteArray("\xEF\xBB\xBFx") << u"x"_qs << TextEncoding::Utf8WithBom;
    QTest::addRow("only the first byte order mark is a signature")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << u"\uFEFFx"_qs << TextEncoding::Utf8WithBom;
    QTest::addRow("three byte order marks leave two in the text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF") << u"\uFEFF\uFEFF"_qs << TextEncoding::Utf8WithBom;
    // The literal is split because a hex escape takes in all hex digits that follow: \xBFa would
    // be read as one number.
    QTest::addRow("a byte order mark inside the text stays")
        << QByteArray("\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b") << u"a\r\n\uFEFFb"_qs << TextEncoding::Utf8WithBom;
    // FF occurs nowhere in UTF-8, so the mark does not count as a signature either and its three
    // bytes become ordinary characters.
    QTest::addRow("byte order mark before invalid UTF-8 keeps every byte")
        << QByteArray("\xEF\xBB\xBF\xFF") << u"ï»¿ÿ"_qs << TextEncoding::Windows1252;
    QTest::addRow("undefined Windows-1252 byte maps to its C1 control")
        << QByteArray("\x81\x8D") << QString(QChar(0x81)) + QChar(0x8D) << TextEncoding::Windows1252;
    // The length is given because a byte array built from a plain literal would end at the NUL.
    QTest::addRow("NUL bytes stay") << QByteArray("a\0b", 3) << QString(u"a\0b"_qs.data(), 3) << TextEncoding::Windows1252;
}

void tst_TextCodec::decodeChoosesEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

void tst_TextCodec::writeKeepsEncodingWhileCharactersFit_data()
{
    QTest::addColumn<QString>("text");
    // The encoding the file was read in; "used" is the one the writer settles on and reports.
    QTest::addColumn<TextEncoding>("preferred");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("used");

    QTest::addRow("Windows-1252 text stays single-byte")
        << u"café €"_qs << TextEncoding::Windows1252 << QByteArray("caf\xE9 \x80") << TextEncoding::Windows1252;
    QTest::addRow("a character beyond Windows-1252 switches to UTF-8 with a mark")
        << u"Ω"_qs << TextEncoding::Windows1252 << QByteArray("\xEF\xBB\xBF\xCE\xA9") << TextEncoding::Utf8WithBom;
    // In Windows-1252 byte 80 is the euro sign, so U+0080 has no byte of its own there.
    QTest::addRow("a C1 control Windows-1252 defines otherwise does not fit")
        << QString(QChar(0x80)) << TextEncoding::Windows1252 << QByteArray("\xEF\xBB\xBF\xC2\x80") << TextEncoding::Utf8WithBom;
    // As single bytes, Ã© would be C3 A9, which decode reads as the one letter é. Switching to
    // marked UTF-8 keeps the two characters apart.
    QTest::addRow("Windows-1252 whose bytes are also UTF-8 switches to UTF-8 with a mark")
        << u"tÃ©st"_qs << TextEncoding::Windows1252 << QByteArray("\xEF\xBB\xBFt\xC3\x83\xC2\xA9st")
        << TextEncoding::Utf8WithBom;
    QTest::addRow("Windows-1252 starting with the bytes of a byte order mark switches to UTF-8")
        << u"ï»¿x"_qs << TextEncoding::Windows1252 << QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBFx")
        << TextEncoding::Utf8WithBom;
    // The lone E9 at the end makes the whole text invalid as UTF-8, so decode falls back to
    // Windows-1252 and C3 A9 reads as two characters again.
    QTest::addRow("Windows-1252 holding one byte that is no UTF-8 stays single-byte")
        << u"tÃ©st é"_qs << TextEncoding::Windows1252 << QByteArray("t\xC3\xA9st \xE9") << TextEncoding::Windows1252;
    QTest::addRow("UTF-8 read without a mark is written without one")
        << u"é"_qs << TextEncoding::Utf8 << QByteArray("\xC3\xA9") << TextEncoding::Utf8;
    // U+FEFF is itself written as EF BB BF. Without a mark before it, decode would take the
    // character for the signature and drop it.
    QTest::addRow("UTF-8 starting with U+FEFF gets a mark of its own")
        << u"\uFEFFé"_qs << TextEncoding::Utf8 << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xC3\xA9")
        << TextEncoding::Utf8WithBom;
    // Without a high byte, decode reports Windows-1252, so encode must report the same.
    QTest::addRow("UTF-8 holding only ASCII is the same bytes as Windows-1252 and reads as it")
        << u"abc"_qs << TextEncoding::Utf8 << QByteArray("abc") << TextEncoding::Windows1252;
    QTest::addRow("UTF-8 read with a mark keeps it")
        << u"e"_qs << TextEncoding::Utf8WithBom << QByteArray("\xEF\xBB\xBF" "e") << TextEncoding::Utf8WithBom;
}

void tst_TextCodec::writeKeepsEncodingWhileCharactersFit()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, preferred);
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, used);
    TextEncoding chosen;
    QCOMPARE(TextCodec::encode(text, preferred, &chosen), bytes);
    QCOMPARE(chosen, used);
}

void tst_TextCodec::encodedTextDecodesAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("preferred");

    // Texts whose bytes could be read in more than one way, or that do not fit Windows-1252,
    // beside plain ones.
    const QList<std::pair<const char *, QString>> texts{
        {"empty", QString()},
        {"ASCII", u"plain\r\ntext"_qs},
        {"Windows-1252", u"café € ‰ Ÿ"_qs},
        {"Windows-1252 that is also UTF-8", u"tÃ©st â‚¬ Ð¶"_qs},
        {"Windows-1252 that is also UTF-8 for U+FFFF", u"\r\n'¿\nï¿¿"_qs},
        {"the bytes of a byte order mark in Windows-1252", u"ï»¿"_qs},
        {"the bytes of a byte order mark on a later line", u"õ\n[Recent Files]\nï»¿"_qs},
        {"undefined Windows-1252 bytes", QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D)},
        {"U+FEFF first", u"\uFEFFa"_qs},
        {"U+FEFF twice first", u"\uFEFF\uFEFF"_qs},
        {"U+FEFF first, then Windows-1252", u"\uFEFFcafé"_qs},
        {"beyond Windows-1252", u"Ω 中 😀 \uFFFF \uFFFE \U0010FFFF"_qs},
    };
    const QList<std::pair<const char *, TextEncoding>> encodings{
        {"read as Windows-1252", TextEncoding::Windows1252},
        {"read as UTF-8", TextEncoding::Utf8},
        {"read as UTF-8 with a mark", TextEncoding::Utf8WithBom},
    };
    // Each text is paired with each encoding, also with one that cannot hold it: 12 texts and 3
    // encodings give 36 rows.
    for (const auto &[textName, text] : texts) {
        for (const auto &[encodingName, encoding] : encodings)
            QTest::addRow("%s, %s", textName, encodingName) << text << encoding;
    }
}

// Whatever the text and the encoding a file was read in, the bytes written read back as the
// same text, in the encoding the writer reports.
void tst_TextCodec::encodedTextDecodesAsWritten()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, preferred);
    TextEncoding used;
    const QByteArray bytes = TextCodec::encode(text, preferred, &used);
    const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.text, text);
    // Compared with the reported encoding, not the preferred one, because the writer may have had
    // to switch.
    QCOMPARE(decoded.encoding, used);
}

void tst_TextCodec::everyByteSurvivesWindows1252()
{
    // The bytes in rising order are not valid UTF-8, since 80 follows 7F without a lead byte, so
    // decode must choose Windows-1252. Bytes that encoding leaves undefined must come back
    // unchanged too.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const TextCodec::DecodedText decoded = TextCodec::decode(all);
    QCOMPARE(decoded.encoding, TextEncoding::Windows1252);
    TextEncoding used;
    QCOMPARE(TextCodec::encode(decoded.text, decoded.encoding, &used), all);
    QCOMPARE(used, TextEncoding::Windows1252);
}

QTEST_APPLESS_MAIN(tst_TextCodec)
#include "tst_textcodec.moc"
