#include "core/exchange/unicasecollation.h"

#include <QList>

#include <algorithm>

#include <sqlite3.h>

namespace UnicaseCollation {

namespace {

qsizetype codePoints(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()))
            ++count;
    }
    return count;
}

// Qt folds one character to one (simple folding); the full folding of the characters whose
// upper or lower case is longer than they are (ß, ligatures, İ) is the simple folding of that.
QString foldedCharacter(const QString &character)
{
    const QString upper = character.toUpper();
    if (codePoints(upper) > 1)
        return upper.toCaseFolded();
    const QString lower = character.toLower();
    if (codePoints(lower) > 1)
        return lower.toCaseFolded();
    return character.toCaseFolded();
}

int collate(void *, int sizeA, const void *a, int sizeB, const void *b)
{
    const QString textA = QString::fromUtf8(static_cast<const char *>(a), sizeA);
    const QString textB = QString::fromUtf8(static_cast<const char *>(b), sizeB);
    return compare(textA, textB);
}

}

QString folded(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            result.append(c.toLower());
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        result.append(foldedCharacter(text.sliced(i, length).toString()));
        i += length - 1;
    }
    return result;
}

int compare(QStringView a, QStringView b)
{
    const QString foldedA = folded(a);
    const QString foldedB = folded(b);
    // By code point, not by UTF-16 unit: characters beyond U+FFFF sort after U+E000..U+FFFF.
    const QList<uint> pointsA = foldedA.toUcs4();
    const QList<uint> pointsB = foldedB.toUcs4();
    const qsizetype common = std::min(pointsA.size(), pointsB.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (pointsA[i] != pointsB[i])
            return pointsA[i] < pointsB[i] ? -1 : 1;
    }
    return pointsA.size() == pointsB.size() ? 0 : (pointsA.size() < pointsB.size() ? -1 : 1);
}

bool registerOn(sqlite3 *database)
{
    return sqlite3_create_collation_v2(database, "unicase", SQLITE_UTF8, nullptr, &collate, nullptr) == SQLITE_OK;
}

}
