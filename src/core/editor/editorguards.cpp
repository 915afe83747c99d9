/*
 * Turns the fault that DtbRules finds in an entered value into the box to show for it. Term and
 * class checks pick out a blank value themselves, because each has its own text for it, and hand
 * the other faults to one shared mapping. An empty optional means nothing stands in the way, so
 * callers can test the result as a condition.
 */
#include "core/editor/editorguards.h"

#include "core/editor/editormessages.h"

#include "core/database/dtbrules.h"

namespace EditorGuards {

namespace {

// The box for a fault of a term, class or fact line; a blank one has a box of its own.
std::optional<EditorMessage> lineProblem(DtbRules::Fault fault, const QString &what)
{
    switch (fault) {
    // Blank yields no box here, so a caller that refuses blanks must test for it first.
    // factTextProblem does not, which lets an empty fact pass.
    case DtbRules::Fault::None:
    case DtbRules::Fault::Blank:
        break;
    case DtbRules::Fault::LineBreak:
        return EditorMessages::lineBreakRefused(what);
    case DtbRules::Fault::Comment:
        return EditorMessages::apostropheRefused(what);
    case DtbRules::Fault::SectionHeader:
        return EditorMessages::sectionHeaderRefused(what);
    case DtbRules::Fault::Backslash:
        return EditorMessages::backslashRefused();
    }
    return std::nullopt;
}

}

std::optional<EditorMessage> termNameProblem(QStringView name)
{
    const DtbRules::Fault fault = DtbRules::termFault(name);
    if (fault == DtbRules::Fault::Blank)
        return EditorMessages::termNameMissing();
    return lineProblem(fault, QStringLiteral("term"));
}

std::optional<EditorMessage> classProblem(QStringView className, bool termHasFacts)
{
    const DtbRules::Fault fault = DtbRules::classFault(className, termHasFacts);
    if (fault == DtbRules::Fault::Blank)
        return EditorMessages::classMissing();
    return lineProblem(fault, QStringLiteral("class"));
}

std::optional<EditorMessage> factTextProblem(QStringView text)
{
    return lineProblem(DtbRules::factFault(text), QStringLiteral("fact"));
}

std::optional<EditorMessage> newTermProblem(const TermDatabase &db)
{
    if (!db.hasRoomForTerm())
        return EditorMessages::termLimitReached();
    return std::nullopt;
}

std::optional<EditorMessage> subcategoryNameProblem(QStringView name)
{
    // Two faults have a box for subcategories; whatever else DtbRules reports, a blank name
    // included, passes as no problem.
    switch (DtbRules::subcategoryNameFault(name)) {
    case DtbRules::Fault::LineBreak:
        return EditorMessages::subcategoryLineBreakRefused();
    case DtbRules::Fault::Comment:
        return EditorMessages::subcategoryApostropheRefused();
    default:
        return std::nullopt;
    }
}

}
