#include "core/database/databasereader.h"
#include "core/database/databasewriter.h"
#include "core/database/textcodec.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <random>

class tst_RoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void readFilesWriteBack_data();
    void readFilesWriteBack();
    void generatedDatabasesReadBack_data();
    void generatedDatabasesReadBack();
};

namespace {

// Every field a file carries, one entry each, so a failed comparison names the field.
QStringList describe(const TermDatabase &db)
{
    QStringList got{
        "description: " + db.DatabaseDescription,
        "encoding: " + TextCodec::encodingName(db.Encoding),
        db.HasSubcategories ? QStringLiteral("section") : QStringLiteral("no section"),
        "terms: " + QString::number(db.TermCount),
    };
    for (const SubcategoryRecord &s : db.SubcategoryTable)
        got.append("subcategory: " + s.Name + " = '" + s.Code + "'");
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &r = db.TermTable[t];
        const QString at = QStringLiteral("term %1 ").arg(t);
        got << at + "Term: " + r.Term << at + "Class: " + r.Class << at + "Fact1: " + r.Fact1
            << at + "Fact2: " + r.Fact2 << at + "FactTail: " + r.FactTail
            << at + "LineCount: " + QString::number(r.LineCount);
    }
    return got;
}

// Writes `db`, reads the bytes back and writes again: what is read is the database the
// program holds after the save (its encoding the one the save used), and the second write
// gives the same bytes.
void checkWritesBack(const TermDatabase &db, std::optional<TextEncoding> expected = std::nullopt)
{
    TextEncoding used;
    const QByteArray bytes = DatabaseWriter::write(db, &used);
    if (expected)
        QCOMPARE(TextCodec::encodingName(used), TextCodec::encodingName(*expected));

    const DatabaseReader::ReadResult back = DatabaseReader::read(bytes);
    QVERIFY(back.ok);
    TermDatabase saved = db;
    saved.Encoding = used;
    QCOMPARE(describe(back.database), describe(saved));
    // The limit message is for files that hold more than the program keeps.
    QVERIFY(!back.limitReached);

    TextEncoding usedAgain;
    QCOMPARE(DatabaseWriter::write(back.database, &usedAgain), bytes);
    QCOMPARE(usedAgain, used);
}

// Which characters the values of one database are made of.
enum class Letters {
    Ascii,
    // Windows-1252 characters, each next to ASCII, so the file can never be valid UTF-8.
    Windows1252,
    // Windows-1252 characters only in runs whose bytes are valid UTF-8 ("Ã©" is the UTF-8 of é).
    LookingLikeUtf8,
    // Windows-1252 characters in any order.
    MixedWindows1252,
    // Characters Windows-1252 does not have, with all of the above.
    BeyondWindows1252,
};

enum class Shape { Plain, TermLimit, ManyLongFacts };

// Makes a database of values the file can carry: what the editor lets a user type and the
// reader gives back unchanged (no blanks or TABs at the start of a line, no blank at its end,
// no line break, no apostrophe first, no "[Subcategories]" line, no backslash in a fact, no
// empty fact, a class on every term with facts).
class Generator
{
public:
    Generator(int seed, Shape shape) : m_random(quint32(seed)), m_shape(shape) {}

    struct Generated
    {
        TermDatabase db;
        // The encoding the save must choose; nothing when either would do.
        std::optional<TextEncoding> expected;
        QString summary;
    };

    Generated make()
    {
        Generated out;
        TermDatabase &db = out.db;
        static const Letters AllLetters[] = {Letters::Ascii, Letters::Windows1252, Letters::LookingLikeUtf8,
                                             Letters::MixedWindows1252, Letters::BeyondWindows1252};
        m_letters = AllLetters[below(5)];
        static const TextEncoding Encodings[] = {TextEncoding::Windows1252, TextEncoding::Utf8,
                                                 TextEncoding::Utf8WithBom};
        db.Encoding = Encodings[below(3)];

        db.DatabaseDescription = description();
        const int sectionKind = below(10);
        db.HasSubcategories = sectionKind >= 3;
        if (sectionKind >= 5) {
            const int count = 1 + below(TermDatabase::SubcategoryLimit);
            for (int s = 0; s < count; ++s)
                db.SubcategoryTable.append({isolated(value()), code()});
        }

        int terms = chance(10) ? below(200) : below(25);
        if (m_shape == Shape::TermLimit)
            terms = TermDatabase::TermLimit;
        else if (m_shape == Shape::ManyLongFacts)
            terms = 1 + below(8);
        for (int t = 1; t <= terms; ++t)
            makeTerm(db, db.TermTable[t]);
        db.TermCount = terms;

        out.expected = expectedEncoding(db);
        out.summary = QStringLiteral("%1 preferred, %2, %3 terms, %4")
                          .arg(TextCodec::encodingName(db.Encoding), lettersName(), QString::number(terms),
                               !db.HasSubcategories         ? QStringLiteral("no section")
                               : db.SubcategoryTable.empty() ? QStringLiteral("empty section")
                                                             : QStringLiteral("%1 subcategories")
                                                                   .arg(db.SubcategoryCount()));
        return out;
    }

private:
    int below(int n) { return int(m_random() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

    void makeTerm(const TermDatabase &db, TermRecord &term)
    {
        term.Term = isolated(value());
        // A term without facts may have no class: its record is the term line alone.
        if (chance(8))
            return;
        term.Class = isolated(value());
        int facts = below(7);
        if (m_shape == Shape::ManyLongFacts && chance(30))
            facts = 50 + below(100);
        QStringList list;
        for (int f = 0; f < facts; ++f)
            list.append(isolated(fact(db)));
        term.setFacts(list);
    }

    QString fact(const TermDatabase &db)
    {
        QString text = value();
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!chance(40))
            return text;
        // Subcategory prefixes as the editor writes them and as a hand-written file may hold them.
        QString codes;
        for (int c = below(4); c > 0; --c) {
            codes.append(!db.SubcategoryTable.empty() && chance(80)
                             ? db.SubcategoryTable[below(int(db.SubcategoryTable.size()))].Code
                             : QChar(u'a' + below(26)));
        }
        codes.remove(QLatin1Char(';'));
        codes.replace(QLatin1Char('\\'), QLatin1Char('/'));
        switch (below(4)) {
        case 0:
            return QLatin1Char(';') + text;
        case 1:
            return QLatin1String(";;") + text;
        default:
            return QLatin1Char(';') + codes + QLatin1Char(';') + QString(below(3), QLatin1Char(' ')) + text;
        }
    }

    // A value that reads back unchanged from a line of its own.
    QString value()
    {
        static const QStringList Markers{
            "[End]", "[end]", "[END] x", "[Subcategories]x", "x [subcategories]", "[Subcategories",
            "[Recent Files]", "it's", "x'", "Created by Vocabrix for Win '95: v1.01", ";", ";;", ";A;",
            "a, b, c", ",", "[end]\t",
        };
        if (chance(4))
            return Markers[below(int(Markers.size()))];
        QString text;
        if (m_letters == Letters::BeyondWindows1252 && chance(15))
            text = chance(70) ? QStringLiteral(u"\uFEFF") : QStringLiteral(u"\uFEFF\uFEFF");
        if (m_letters == Letters::LookingLikeUtf8 && chance(10))
            text = QStringLiteral(u"ï»¿");
        // The first character: no blank, TAB or apostrophe.
        QString first;
        do {
            first = token();
        } while (first.front() == QLatin1Char(' ') || first.front() == QLatin1Char('\t')
                 || first.front() == QLatin1Char('\''));
        text += first;
        int length = chance(3) ? 100 + below(3000) : below(20);
        if (m_shape == Shape::ManyLongFacts && chance(20))
            length = 500 + below(1500);
        while (text.size() < length)
            text += token();
        // The last character: no blank (a TAB stays).
        while (text.back() == QLatin1Char(' '))
            text.chop(1);
        return text;
    }

    QString description()
    {
        static const QStringList Special{
            "", " ", "\t", "'", "' a comment", "  'indented", "[Subcategories]", "[subcategories]",
            "[End]", "  blanks around  ", "\t \t",
        };
        QString text;
        if (chance(25))
            text = Special[below(int(Special.size()))];
        if (m_letters == Letters::BeyondWindows1252 && chance(25))
            text.prepend(chance(60) ? QStringLiteral(u"\uFEFF") : QStringLiteral(u"\uFEFF\uFEFF"));
        if (m_letters != Letters::Ascii && m_letters != Letters::Windows1252 && chance(25))
            text.prepend(QStringLiteral(u"ï»¿"));
        for (int n = below(30); n > 0; --n)
            text += token();
        return isolated(text);
    }

    QChar code()
    {
        // A comma would be taken for the one that ends the name, and a line break ends the line.
        static const QString Special = QStringLiteral(" '\t;\\[");
        const int r = below(10);
        if (r < 2)
            return Special[below(int(Special.size()))];
        if (r < 4 && m_letters != Letters::Ascii && m_letters != Letters::LookingLikeUtf8) {
            const QString t = letter();
            if (t.size() == 1)
                return t.front();
        }
        QChar c;
        do {
            c = QChar(char16_t(0x21 + below(0x5E)));
        } while (c == QLatin1Char(','));
        return c;
    }

    // One or a few characters of the database's letters; blanks and TABs come often.
    QString token()
    {
        const int r = below(100);
        if (r < 55)
            return QString(QChar(char16_t(0x21 + below(0x5E))));
        if (r < 68)
            return QStringLiteral(" ");
        if (r < 72)
            return QStringLiteral("\t");
        if (r < 75) {
            static const char16_t Controls[] = {0x00, 0x01, 0x0B, 0x0C, 0x1B, 0x7F};
            return QString(QChar(Controls[below(6)]));
        }
        if (m_letters == Letters::Ascii)
            return QString(QChar(char16_t(0x21 + below(0x5E))));
        return letter();
    }

    QString letter()
    {
        // UTF-8 sequences read as Windows-1252: "Ã©" is é, "ï»¿" a byte order mark, "ï¿¿" U+FFFF,
        // "ðŸ˜€" an emoji of four bytes.
        static const QStringList LookingLikeUtf8{
            u"Ã©"_qs, u"ï»¿"_qs, u"ï¿¿"_qs, u"â‚¬"_qs, u"Ð¶"_qs, u"Â\u00A0"_qs, u"Ã‰"_qs, u"ðŸ˜€"_qs, u"Ã\u0081"_qs,
        };
        static const QStringList Beyond{
            u"Ω"_qs, u"Ж"_qs, u"中"_qs, u"😀"_qs, u"\uFFFF"_qs, u"\uFFFE"_qs, u"\uFDD0"_qs, u"\U0010FFFF"_qs,
            u"\u0080"_qs, u"\uFEFF"_qs, u"\u2028"_qs, u"\u0085"_qs, u"\uFFFD"_qs, u"\u0100"_qs,
        };
        switch (m_letters) {
        case Letters::Ascii:
            break;
        case Letters::Windows1252:
            return windows1252Letter();
        case Letters::LookingLikeUtf8:
            return LookingLikeUtf8[below(int(LookingLikeUtf8.size()))];
        case Letters::MixedWindows1252:
            return chance(70) ? windows1252Letter() : LookingLikeUtf8[below(int(LookingLikeUtf8.size()))];
        case Letters::BeyondWindows1252:
            if (chance(50))
                return Beyond[below(int(Beyond.size()))];
            return chance(70) ? windows1252Letter() : LookingLikeUtf8[below(int(LookingLikeUtf8.size()))];
        }
        return QStringLiteral("x");
    }

    // One of the 128 characters of the bytes 0x80 to 0xFF.
    QString windows1252Letter()
    {
        static const QString High = [] {
            QString all;
            for (int b = 0x80; b <= 0xFF; ++b)
                all += TextCodec::decode(QByteArray(1, char(b))).text;
            return all;
        }();
        return QString(High[below(int(High.size()))]);
    }

    // With Letters::Windows1252 no two characters above 127 stand side by side, so no run of
    // their bytes is UTF-8.
    QString isolated(QString text) const
    {
        if (m_letters != Letters::Windows1252)
            return text;
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i - 1].unicode() > 0x7F && text[i].unicode() > 0x7F)
                text.insert(i, QLatin1Char('x'));
        }
        return text;
    }

    QString lettersName() const
    {
        switch (m_letters) {
        case Letters::Ascii:
            return QStringLiteral("ASCII");
        case Letters::Windows1252:
            return QStringLiteral("Windows-1252");
        case Letters::LookingLikeUtf8:
            return QStringLiteral("Windows-1252 looking like UTF-8");
        case Letters::MixedWindows1252:
            return QStringLiteral("mixed Windows-1252");
        case Letters::BeyondWindows1252:
            return QStringLiteral("beyond Windows-1252");
        }
        return {};
    }

    // The encoding the database was read in while its bytes read back as written (UTF-8 of
    // ASCII alone is the same bytes as Windows-1252 and reads as that), UTF-8 with a byte order
    // mark otherwise; nothing for mixed Windows-1252, whose bytes may or may not be UTF-8.
    std::optional<TextEncoding> expectedEncoding(const TermDatabase &db) const
    {
        const QString all = everyValue(db);
        const bool ascii = std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c.unicode() < 0x80; });
        const bool fits = TextCodec::fitsWindows1252(all);
        switch (db.Encoding) {
        case TextEncoding::Utf8WithBom:
            return TextEncoding::Utf8WithBom;
        case TextEncoding::Utf8:
            if (db.DatabaseDescription.startsWith(QChar(0xFEFF)))
                return TextEncoding::Utf8WithBom;
            return ascii ? TextEncoding::Windows1252 : TextEncoding::Utf8;
        case TextEncoding::Windows1252:
            if (!fits)
                return TextEncoding::Utf8WithBom;
            if (ascii || m_letters == Letters::Windows1252)
                return TextEncoding::Windows1252;
            if (m_letters == Letters::LookingLikeUtf8)
                return TextEncoding::Utf8WithBom;
            return std::nullopt;
        }
        return std::nullopt;
    }

    static QString everyValue(const TermDatabase &db)
    {
        QString all = db.DatabaseDescription;
        for (const SubcategoryRecord &s : db.SubcategoryTable)
            all += s.Name + s.Code;
        for (int t = 1; t <= db.TermCount; ++t) {
            const TermRecord &r = db.TermTable[t];
            all += r.Term + r.Class + r.Fact1 + r.Fact2 + r.FactTail;
        }
        return all;
    }

    std::mt19937 m_random;
    Shape m_shape;
    Letters m_letters = Letters::Ascii;
};

}

void tst_RoundTrip::readFilesWriteBack_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("Windows-1252 term whose bytes are the UTF-8 of U+FFFF")
        << QByteArray::fromBase64("Cie/Cu+/vw==");
    QTest::addRow("Windows-1252 only through a comment, which a save drops")
        << QByteArray::fromBase64("Vm9jYWINCicgY2Fm6Q0KDQp0w6lzdA0KCWNsYXNzDQo=");
    QTest::addRow("three byte order marks: the description is two U+FEFF")
        << QByteArray::fromBase64("77u/77u/77u/");
    QTest::addRow("an empty subcategory section") << QByteArray::fromBase64("DVtTdWJjYXRlZ29yaWVzXQ==");
    QTest::addRow("description starting with the bytes of a byte order mark, in Windows-1252")
        << QByteArray("\xEF\xBB\xBF" "d\r\nterm\r\n\tclass \xFF\r\n");
    QTest::addRow("UTF-8 without a mark, terms of ASCII only after the save")
        << QByteArray("d\r\n' caf\xC3\xA9\r\nterm\r\n\tclass\r\n");

    QByteArray atLimit("d\r\n");
    for (int t = 1; t < TermDatabase::TermLimit; ++t)
        atLimit += "t" + QByteArray::number(t) + "\r\n\tC\r\n\r\n";
    QTest::addRow("1000 terms, the last a term line alone") << atLimit + "last";
}

// A file read and saved reads back as it was read, and saving that changes no byte.
void tst_RoundTrip::readFilesWriteBack()
{
    QFETCH(QByteArray, bytes);
    const DatabaseReader::ReadResult read = DatabaseReader::read(bytes);
    QVERIFY(read.ok);
    checkWritesBack(read.database);
}

void tst_RoundTrip::generatedDatabasesReadBack_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<Shape>("shape");

    const auto addRows = [](int firstSeed, int count, Shape shape) {
        for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
            const Generator::Generated generated = Generator(seed, shape).make();
            QTest::addRow("seed %d: %s", seed, qPrintable(generated.summary)) << seed << shape;
        }
    };
    addRows(1, 360, Shape::Plain);
    addRows(1001, 30, Shape::ManyLongFacts);
    addRows(2001, 4, Shape::TermLimit);
}

// Every database made of values the file can carry reads back equal in every field, in the
// encoding it was read in whenever that can carry it, and writes back to the same bytes.
void tst_RoundTrip::generatedDatabasesReadBack()
{
    QFETCH(int, seed);
    QFETCH(Shape, shape);
    const Generator::Generated generated = Generator(seed, shape).make();
    checkWritesBack(generated.db, generated.expected);
}

QTEST_APPLESS_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
