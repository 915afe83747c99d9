/*
 * Translates between the sources and their log names through one table that both functions search
 * from the top, so the two directions cannot drift apart.
 */
#include "core/memory/studysource.h"

#include <array>
#include <utility>

namespace StudySources {

namespace {

// A new enumerator needs a row here and a larger array size; without a row, nameOf() returns an
// empty view for it.
constexpr std::array<std::pair<StudySource, const char *>, 6> Names{{
    {StudySource::Review, "review"},
    {StudySource::FillIn, "fill-in"},
    {StudySource::PickTheTerm, "pick-the-term"},
    {StudySource::PickTheDefinition, "pick-the-definition"},
    {StudySource::Statement, "statement"},
    {StudySource::Anki, "anki"},
}};

}

QByteArrayView nameOf(StudySource source)
{
    for (const auto &[each, name] : Names) {
        if (each == source)
            return QByteArrayView(name);
    }
    return QByteArrayView();
}

std::optional<StudySource> fromName(QByteArrayView name)
{
    for (const auto &[each, text] : Names) {
        if (name == QByteArrayView(text))
            return each;
    }
    return std::nullopt;
}

}
