/*
 * Builds the study sheet from a term database and a choice of classes. build() writes the header,
 * then walks the classes and, for each, the term table; orderedFacts() sorts a term's facts with
 * FactCode(), and FormatStudyFact() turns each one into its printed text. The result stays a
 * DocumentLines until encode() makes bytes of it.
 */
#include "core/documents/studyfile.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termdatabase.h"
#include "core/database/termlines.h"

using namespace Qt::StringLiterals;

namespace StudyFile {

namespace {

constexpr QChar Tab = u'\t';
constexpr int RuleLength = 60;

QStringView trimmedBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

QStringList factsOf(const TermRecord &term)
{
    QStringList facts{term.Fact1, term.Fact2};
    for (QStringView part : splitFactTail(term))
        facts.append(part.toString());
    return facts;
}

// The facts in printing order: grouped by the subcategory of their first code in table order,
// then the untagged ones. A code no subcategory carries is not printed.
QStringList orderedFacts(const TermRecord &term, const QList<SubcategoryRecord> &subcategories)
{
    const QStringList facts = factsOf(term);
    // Without a table there is nothing to group by, so coded facts are printed too, in stored
    // order.
    if (subcategories.isEmpty())
        return facts;
    QStringList ordered;
    QString codesSeen;
    for (const SubcategoryRecord &subcategory : subcategories) {
        // A hand-written table may repeat a code; its facts are printed once, in the first group.
        if (codesSeen.contains(subcategory.Code))
            continue;
        codesSeen.append(subcategory.Code);
        const QString code(subcategory.Code);
        // Facts that share a code keep their stored order. With codes A and B in the table, the
        // facts ";B;x", "y", ";A;z" come out as ";A;z", ";B;x", "y".
        for (const QString &fact : facts) {
            if (FactCode(fact) == code)
                ordered.append(fact);
        }
    }
    for (const QString &fact : facts) {
        if (FactCode(fact).isEmpty())
            ordered.append(fact);
    }
    return ordered;
}

}

ClassesToPrint ClassesToPrint::allClasses(const QStringList &sortedClasses)
{
    return {u"All Classes"_s, sortedClasses};
}

ClassesToPrint ClassesToPrint::combination(const QStringList &combinationClasses)
{
    return {u"Combination of Classes"_s, combinationClasses};
}

ClassesToPrint ClassesToPrint::singleClass(const QString &className)
{
    return {u"Single Class:  "_s + className, {className}};
}

QString FactCode(QStringView fact)
{
    if (!SubcategoryPrefix::hasPrefix(fact))
        return {};
    for (qsizetype i = 1; i < fact.size(); ++i) {
        // Blanks before the code are passed over, so "; AB;x" gives "A"; ";;x" reaches the second
        // ";" first and gives nothing, which puts the fact among the untagged ones.
        if (fact[i] == u' ')
            continue;
        if (fact[i] == u';')
            return {};
        return QString(fact[i]);
    }
    return {};
}

QString FormatStudyFact(QStringView fact, const QList<SubcategoryRecord> &subcategories, const Options &options)
{
    if (!SubcategoryPrefix::hasPrefix(fact))
        return fact.toString();
    const QStringView prefix = SubcategoryPrefix::prefix(fact);
    // The prefix is cut off even when labels are off or no subcategory matches, so the raw codes
    // stay out of the printed line.
    const QString text = trimmedBlanks(fact.sliced(prefix.size())).toString();
    if (!options.PrintSubcategoryLabels)
        return text;
    for (const SubcategoryRecord &subcategory : subcategories) {
        // Table order picks the label, not the order within the prefix: for ";BA;x" with A before
        // B in the table, the label is A's name.
        if (prefix.contains(subcategory.Code)) {
            const QString label = options.LabelsInUpperCase ? subcategory.Name.toUpper() : subcategory.Name;
            return label + u":  "_s + text;
        }
    }
    return text;
}

Document build(const TermDatabase &database, const ClassesToPrint &classes, const Options &options,
               const QDateTime &when, const QLocale &locale)
{
    Document document;
    DocumentLines &lines = document.lines;
    lines.append(QString());
    lines.append(u"** Vocabrix Study File **"_s);
    lines.append(QString());
    lines.append(u"Generated From:  "_s + Tab + database.DatabaseFileName);
    lines.append(u"File Description:  "_s + Tab + database.DatabaseDescription);
    lines.append(u"Time Generated:  "_s + Tab + timeGenerated(when, locale));
    lines.append(classes.classLine);
    // The rule ends CR CR LF, as word processors of the time expected.
    lines.append(QString(RuleLength, u'='), DocumentLines::LineEnd::CrCrLf);
    lines.append(QString());
    lines.append(QString());

    const QString classLabel = !options.PrintSubcategoryLabels ? QString()
                               : options.LabelsInUpperCase    ? u"CLASS:  "_s
                                                              : u"Class:  "_s;
    // Terms are read from position 1, so the last usable index is the table's size less 1. A
    // TermCount of 5 with a table of 4 entries stops at 3, and an empty table gives a negative
    // limit, which skips the loop.
    const int lastTerm = qMin(database.TermCount, int(database.TermTable.size()) - 1);
    // One pass over the table for each class puts the terms in the order of the classes, then of
    // the table, while the numbering runs on across classes. A class listed twice would print its
    // terms twice.
    for (const QString &className : classes.classes) {
        for (int position = 1; position <= lastTerm; ++position) {
            const TermRecord &term = database.TermTable[position];
            if (term.Class != className)
                continue;
            ++document.termsPrinted;
            lines.startBlock();
            lines.append(QString::number(document.termsPrinted) + u".  "_s + term.Term);
            lines.append(Tab + classLabel + term.Class);
            for (const QString &fact : orderedFacts(term, database.SubcategoryTable))
                lines.append(Tab + FormatStudyFact(fact, database.SubcategoryTable, options));
            // Part of the term's block, so the blank line stays with the term it closes.
            lines.append(QString());
        }
    }
    return document;
}

QByteArray encode(const Document &document)
{
    return DocumentFile::encode(document.text());
}

Location chooseLocation(const QString &startPath, const QString &fallbackFolder, const ExistsTest &exists)
{
    return DocumentFile::chooseLocation(u"STUDY_"_s, LastNumber, startPath, fallbackFolder, exists);
}

}
