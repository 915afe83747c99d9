#include "core/editor/editorguards.h"

#include "core/editor/editormessages.h"

namespace EditorGuards {

namespace {

const QChar Blank = QLatin1Char(' ');
const QChar Tab = QLatin1Char('\t');

std::optional<EditorMessage> lineProblem(QStringView value, const QString &what)
{
    if (holdsLineBreak(value))
        return EditorMessages::lineBreakRefused(what);
    if (readsAsComment(value))
        return EditorMessages::apostropheRefused(what);
    if (readsAsSectionHeader(value))
        return EditorMessages::sectionHeaderRefused(what);
    return std::nullopt;
}

}

QStringView normalisedLine(QStringView value)
{
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && value[start] == Blank)
        ++start;
    while (end > start && value[end - 1] == Blank)
        --end;
    while (start < end && value[start] == Tab) {
        ++start;
        while (start < end && value[start] == Blank)
            ++start;
    }
    return value.sliced(start, end - start);
}

bool readsAsComment(QStringView value)
{
    return normalisedLine(value).startsWith(QLatin1Char('\''));
}

bool readsAsSectionHeader(QStringView value)
{
    return normalisedLine(value).compare(QLatin1String("[Subcategories]"), Qt::CaseInsensitive)
           == 0;
}

bool readsAsBlank(QStringView value)
{
    return normalisedLine(value).isEmpty();
}

bool holdsLineBreak(QStringView value)
{
    return value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
}

std::optional<EditorMessage> termNameProblem(QStringView name)
{
    if (readsAsBlank(name))
        return EditorMessages::termNameMissing();
    return lineProblem(name, QStringLiteral("term"));
}

std::optional<EditorMessage> classProblem(QStringView className, bool termHasFacts)
{
    if (termHasFacts && readsAsBlank(className))
        return EditorMessages::classMissing();
    return lineProblem(className, QStringLiteral("class"));
}

std::optional<EditorMessage> factTextProblem(QStringView text)
{
    if (text.contains(QLatin1Char('\\')))
        return EditorMessages::backslashRefused();
    return lineProblem(text, QStringLiteral("fact"));
}

std::optional<EditorMessage> newTermProblem(const TermDatabase &db)
{
    if (!db.hasRoomForTerm())
        return EditorMessages::termLimitReached();
    return std::nullopt;
}

std::optional<EditorMessage> subcategoryNameProblem(QStringView name)
{
    if (holdsLineBreak(name))
        return EditorMessages::subcategoryLineBreakRefused();
    if (readsAsComment(name))
        return EditorMessages::subcategoryApostropheRefused();
    return std::nullopt;
}

}
