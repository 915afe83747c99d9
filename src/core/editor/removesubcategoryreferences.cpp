#include "core/editor/removesubcategoryreferences.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<QString> withoutCode(QStringView fact, QChar code)
{
    const QStringView prefix = SubcategoryPrefix::prefix(fact);
    if (prefix.isEmpty())
        return std::nullopt;
    // The codes between the two ";": a ";" is never a code of a prefix.
    QString codes = prefix.sliced(1, prefix.size() - 2).toString();
    if (!codes.contains(code))
        return std::nullopt;
    codes.remove(code);
    const QStringView rest = fact.sliced(prefix.size());
    if (!codes.isEmpty())
        return QLatin1Char(';') + codes + QLatin1Char(';') + rest.toString();
    const QString text = SubcategoryPrefix::factText(fact);
    // Untagged, such a text would read back as a comment, as the subcategory section or, when
    // empty, as the blank line that ends the term; an empty prefix keeps it a fact.
    if (DtbRules::readsAsComment(text) || DtbRules::readsAsSectionHeader(text)
        || DtbRules::readsAsBlank(text))
        return QLatin1String(";;") + rest.toString();
    return text;
}

bool removeFrom(QString &fact, QChar code)
{
    std::optional<QString> changed = withoutCode(fact, code);
    if (!changed)
        return false;
    fact = std::move(*changed);
    return true;
}

// Rewrites only the facts of FactTail that change, so the rest of the tail stays as it was.
int removeFromTail(TermRecord &term, QChar code)
{
    int count = 0;
    QString tail;
    qsizetype copied = 0;
    const QStringView whole(term.FactTail);
    for (QStringView part : splitFactTail(term)) {
        std::optional<QString> changed = withoutCode(part, code);
        if (!changed)
            continue;
        const qsizetype start = part.data() - whole.data();
        tail += whole.sliced(copied, start - copied);
        tail += *changed;
        copied = start + part.size();
        ++count;
    }
    if (count > 0) {
        tail += whole.sliced(copied);
        term.FactTail = std::move(tail);
    }
    return count;
}

}

int RemoveSubcategoryReferences(TermDatabase &db, QChar code)
{
    int count = 0;
    const int last = std::min(db.TermCount, int(db.TermTable.size()) - 1);
    for (int t = 1; t <= last; ++t) {
        TermRecord &term = db.TermTable[t];
        count += int(removeFrom(term.Fact1, code)) + int(removeFrom(term.Fact2, code));
        count += removeFromTail(term, code);
    }
    return count;
}
