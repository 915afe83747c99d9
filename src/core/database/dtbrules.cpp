/*
 * Decides how a value would read back as one line of a .dtb file, and turns free text into a fact
 * that reads back whole. The fault functions test what is particular to their kind of value, and
 * three of them then share lineFault. Marker tests run on the normalised line, so blanks and
 * leading TABs around a marker do not hide it.
 */
#include "core/database/dtbrules.h"

namespace DtbRules {

namespace {

// A one-line value that would read back as something else than a value.
Fault lineFault(QStringView value)
{
    // Tested first, since the two tests below take the value for a single line.
    if (holdsLineBreak(value))
        return Fault::LineBreak;
    if (readsAsComment(value))
        return Fault::Comment;
    if (readsAsSectionHeader(value))
        return Fault::SectionHeader;
    return Fault::None;
}

bool isBlankOrTab(QChar c)
{
    return isBlank(c) || isTab(c);
}

}

bool isSectionStart(QStringView normalised)
{
    return normalised.compare(SectionStart, Qt::CaseInsensitive) == 0;
}

bool isSectionEnd(QStringView normalised)
{
    return normalised.compare(SectionEnd, Qt::CaseInsensitive) == 0;
}

bool readsAsComment(QStringView value)
{
    return isComment(normalisedLine(value));
}

bool readsAsSectionHeader(QStringView value)
{
    return isSectionStart(normalisedLine(value));
}

bool readsAsBlank(QStringView value)
{
    return normalisedLine(value).isEmpty();
}

bool holdsLineBreak(QStringView value)
{
    return value.contains(u'\r') || value.contains(u'\n');
}

Fault termFault(QStringView name)
{
    if (readsAsBlank(name))
        return Fault::Blank;
    return lineFault(name);
}

Fault classFault(QStringView className, bool termHasFacts)
{
    // A blank class without facts passes: the empty line ends a record that has no facts to lose.
    if (termHasFacts && readsAsBlank(className))
        return Fault::Blank;
    return lineFault(className);
}

Fault factFault(QStringView text)
{
    if (text.contains(FactSeparator))
        return Fault::Backslash;
    return lineFault(text);
}

Fault subcategoryNameFault(QStringView name)
{
    if (holdsLineBreak(name))
        return Fault::LineBreak;
    if (readsAsComment(name))
        return Fault::Comment;
    return Fault::None;
}

QStringView trimmedFact(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlankOrTab(text[start]))
        ++start;
    while (end > start && isBlankOrTab(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

void trimFact(QString &text)
{
    const QStringView trimmed = trimmedFact(text);
    if (trimmed.size() == text.size())
        return;
    // The view points into text, so start is taken before text changes. For "\t ab " start is 2:
    // truncate(4) leaves "\t ab" and remove(0, 2) gives "ab".
    const qsizetype start = trimmed.data() - text.constData();
    text.truncate(start + trimmed.size());
    text.remove(0, start);
}

QString composeFact(QStringView text, std::optional<QChar> code)
{
    return composeFact(text.toString(), code);
}

QString composeFact(QString text, std::optional<QChar> code)
{
    QString fact = std::move(text);
    fact.replace(u'\r', u' ');
    fact.replace(u'\n', u' ');
    fact.replace(FactSeparator, SeparatorStandIn);
    trimFact(fact);
    if (fact.isEmpty())
        return fact;
    if (code)
        return QLatin1Char(';') + *code + QLatin1String("; ") + fact;
    // Checked after trimming, which can bring a marker to the front: " 'tis" becomes ";; 'tis". A
    // coded fact begins with ";" and needs no such check.
    if (readsAsComment(fact) || readsAsSectionHeader(fact))
        return QLatin1String(";; ") + fact;
    return fact;
}

}
