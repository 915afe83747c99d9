#include "core/platform/screentext.h"

#include <QList>

#include <algorithm>

namespace ScreenText {

namespace {

const QLatin1String More("...");

// How much of `text` stays when it is cut to `most` characters with "...".
qsizetype keptSize(QStringView text, qsizetype most)
{
    qsizetype kept = most - More.size();
    // A character outside the BMP is two code units: both stay or both go.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return kept;
}

}

QString cut(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return visible(text);
    return visible(text.first(keptSize(text, most)) + More);
}

QString visible(QString text)
{
    constexpr char16_t ControlPictures = 0x2400;
    constexpr char16_t DeleteSign = 0x2421;
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f); };
    // Most texts hold none, and keep sharing their characters.
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    for (QChar &c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20)
            c = QChar(char16_t(ControlPictures + code));
        else if (code == 0x7f)
            c = QChar(DeleteSign);
        else if (code > 0x7f && code <= 0x9f)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString cutLines(const QString &text)
{
    if (text.size() <= MostLineCharacters)
        return text;
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    QString shown;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (i > 0)
            shown.append(QLatin1Char('\n'));
        if (line.size() <= MostLineCharacters) {
            shown.append(line);
        } else {
            shown.append(line.first(keptSize(line, MostLineCharacters)));
            shown.append(More);
        }
    }
    return shown;
}

}
