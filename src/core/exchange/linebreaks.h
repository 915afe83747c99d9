#pragma once

#include <QString>

namespace LineBreaks {

// Every line break (CR LF, CR, LF) as one blank.
inline QString joined(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}
