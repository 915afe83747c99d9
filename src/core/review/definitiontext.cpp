/*
 * Builds the definition text by appending finished lines to one string. termDefinition() picks the
 * plain or the subcategory builder; both send every line through AppendDefinitionLine(), which
 * handles spacing, bullet and line end. The subcategory builder first passes facts through
 * labelledFact(), because the prefix that selects the labels is gone once a line is appended. Its
 * filtered view works on an expanded copy of the term and blanks lines there as they are shown.
 */
#include "core/review/definitiontext.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termdatabase.h"
#include "core/database/termlines.h"

using namespace Qt::StringLiterals;

namespace DefinitionText {

namespace {

bool isTerm(const TermDatabase &database, int term)
{
    return term >= 0 && term < database.TermTable.size();
}

QStringView withoutLeadingBlanks(QStringView text)
{
    qsizetype start = 0;
    // Only the space character is skipped; a tab stays.
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.sliced(start);
}

// The class line of the labelled views: the label (when labels are on) and the class.
QString labelledClassLine(const QString &className, const DisplayOptions &options)
{
    return options.LabelSubcategories ? classLabel(options) + className : className;
}

}

void AppendDefinitionLine(QString &definitionText, QStringView text, const DisplayOptions &options,
                          QuizMode quizMode)
{
    // Returns before the spacer is added, so an empty fact leaves no blank line behind.
    if (text.isEmpty())
        return;
    // Only the copy on screen loses the prefix; the stored fact keeps it.
    const QStringView prefix = SubcategoryPrefix::prefix(text);
    const QStringView shown = withoutLeadingBlanks(text.sliced(prefix.size()));
    definitionText += options.LineSpacer();
    if (quizMode != QuizMode::SelectDefinition)
        definitionText += " - "_L1;
    definitionText += shown;
    definitionText += "\r\n"_L1;
}

QString PrefixSubcategoryLabels(QStringView prefix, const QString &text,
                                const QList<SubcategoryRecord> &subcategories,
                                const DisplayOptions &options)
{
    if (!options.LabelSubcategories)
        return text;
    QString labelled = text;
    // Each match goes in front of what is already there. If the prefix holds the codes of "One"
    // and then "Two" in the table, "x" becomes "One:  x" and then "Two:  One:  x".
    for (const SubcategoryRecord &subcategory : subcategories) {
        if (!prefix.contains(subcategory.Code))
            continue;
        const QString label = options.UpperCaseLabels ? subcategory.Name.toUpper() : subcategory.Name;
        labelled = label + ":  "_L1 + labelled;
    }
    return labelled;
}

QString classLabel(const DisplayOptions &options)
{
    return options.UpperCaseLabels ? u"CLASS:  "_s : u"class:  "_s;
}

QString labelledFact(QStringView fact, const QList<SubcategoryRecord> &subcategories,
                     const DisplayOptions &options)
{
    // The prefix is dropped even while labels are off; then just the text behind it comes back.
    const QStringView prefix = SubcategoryPrefix::prefix(fact);
    if (prefix.isEmpty())
        return fact.toString();
    // The text after the prefix keeps its leading blanks behind the labels.
    return PrefixSubcategoryLabels(prefix, fact.sliced(prefix.size()).toString(), subcategories,
                                   options);
}

QString plainDefinition(const TermDatabase &database, int term, const DisplayOptions &options,
                        QuizMode quizMode)
{
    if (!isTerm(database, term))
        return {};
    const TermRecord &record = database.TermTable[term];
    QString text;
    // The single space stands in for a hidden class: it is not empty, so the line is kept, and its
    // blank is then stripped to leave a bare bullet.
    AppendDefinitionLine(text, options.ShowTermClass ? "Class:  "_L1 + record.Class : u" "_s,
                         options, quizMode);
    AppendDefinitionLine(text, record.Fact1, options, quizMode);
    AppendDefinitionLine(text, record.Fact2, options, quizMode);
    // Every fact of the tail, also beyond the hundred that a term's expansion holds.
    for (QStringView fact : splitFactTail(record))
        AppendDefinitionLine(text, fact, options, quizMode);
    return text;
}

QString BuildSubcategoryDefinition(const TermDatabase &database, int term,
                                   const DisplayOptions &options, const SubcategoryFilter &filter,
                                   QuizMode quizMode)
{
    if (!isTerm(database, term))
        return {};
    const QList<SubcategoryRecord> &subcategories = database.SubcategoryTable;
    // Lines are cleared below to mark them as shown. This is a local copy, so the database record
    // stays whole.
    TermLines lines = ExpandTerm(database.TermTable[term]);
    const int lineCount = lines.TermLineCount;
    QString text;
    const auto append = [&](QStringView line) { AppendDefinitionLine(text, line, options, quizMode); };

    // This choice overrides the other filter settings. Entry 0 is the class and has its own line,
    // so the facts start at 1.
    if (filter.AllCategories) {
        append(options.ShowTermClass ? labelledClassLine(lines.entries[0], options) : u" "_s);
        for (int i = 1; i < lineCount; ++i)
            append(labelledFact(lines.entries[i], subcategories, options));
        return text;
    }

    int shown = 0;
    if (filter.Class) {
        shown = 1;
        append(labelledClassLine(lines.entries[0], options));
        // The class is not shown again among the untagged lines.
        lines.entries[0].clear();
    }
    // Bounded by both sizes: the table may hold more subcategories than the filter has items for,
    // or fewer.
    const int subcategoryCount = qMin(int(subcategories.size()), SubcategoryFilter::SubcategoryItemCount);
    for (int k = 0; k < subcategoryCount; ++k) {
        if (!filter.Subcategories[k])
            continue;
        const SubcategoryRecord &subcategory = subcategories[k];
        bool matched = false;
        // Starts at 0 because, with the class unchecked, entry 0 still holds the class and is
        // tested like a fact.
        for (int i = 0; i < lineCount; ++i) {
            QString &line = lines.entries[i];
            if (!SubcategoryPrefix::belongsTo(line, subcategory.Code))
                continue;
            append(labelledFact(line, subcategories, options));
            // A fact is shown once, under the first checked subcategory that names it.
            line.clear();
            // Set per subcategory, whereas shown counts across all of them. A fact tagged for two
            // checked subcategories appears under the first; the second, if it has no other fact,
            // gets the "listed" notice.
            matched = true;
            ++shown;
        }
        // The notice does not raise shown, so a quiz question made up of notices alone still gets
        // the whole definition below.
        if (!matched)
            append(" [No "_L1 + subcategory.Name + " listed]"_L1);
    }
    if (filter.Other) {
        for (int i = 0; i < lineCount; ++i) {
            // These lines skip labelledFact() and are appended without labels.
            if (SubcategoryPrefix::isOther(lines.entries[i])) {
                append(lines.entries[i]);
                ++shown;
            }
        }
    }
    // A quiz question needs something to go on: with nothing shown, the whole definition follows.
    if (shown == 0
        && (quizMode == QuizMode::FillIn || quizMode == QuizMode::SelectTerm)) {
        // With shown at 0 no line has been cleared, so the copy is still complete. The class comes
        // along as entry 0, without its class label, even though the filter left it out. Notices
        // already added stay in front.
        for (int i = 0; i < lineCount; ++i)
            append(labelledFact(lines.entries[i], subcategories, options));
    }
    return text;
}

QString termDefinition(const TermDatabase &database, int term, const DisplayOptions &options,
                       const SubcategoryFilter &filter, QuizMode quizMode)
{
    // The filter has no effect on a database without subcategories, since plainDefinition() does
    // not receive it.
    return database.HasSubcategories
               ? BuildSubcategoryDefinition(database, term, options, filter, quizMode)
               : plainDefinition(database, term, options, quizMode);
}

}
