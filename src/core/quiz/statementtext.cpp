/*
 * Turns a stored fact into the text shown as a statement, swapping its subcategory prefix for a
 * readable label when labels are on.
 */
#include "core/quiz/statementtext.h"

#include "core/database/subcategoryprefix.h"

QString StatementText(QStringView fact, const TermDatabase &db, const StatementOptions &options)
{
    if (!SubcategoryPrefix::hasPrefix(fact))
        return fact.toString();

    const QStringView prefix = SubcategoryPrefix::prefix(fact);
    QStringView text = fact.sliced(prefix.size());
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);

    // A label in front of nothing would make a statement of a prefix alone.
    if (options.labelSubcategories && !text.isEmpty()) {
        // Table order decides, not the order of codes in the prefix; returning at the first match
        // keeps it to one label.
        for (const SubcategoryRecord &subcategory : db.SubcategoryTable) {
            if (prefix.contains(subcategory.Code)) {
                QString statement;
                statement.reserve(subcategory.Name.size() + 3 + text.size());
                statement.append(options.upperCaseLabels ? subcategory.Name.toUpper() : subcategory.Name);
                statement.append(QLatin1String(":  ")).append(text);
                return statement;
            }
        }
    }
    // Reached with labels off, no matching code, or an empty text, which BuildStatementPool leaves
    // out.
    return text.toString();
}
