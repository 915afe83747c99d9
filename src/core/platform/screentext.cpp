#include "core/platform/screentext.h"

#include <QList>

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
        return text;
    return text.first(keptSize(text, most)) + More;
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
