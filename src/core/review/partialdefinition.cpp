/*
 * Builds a definition that starts with some of a term's facts and hands out the rest on request.
 * ShowPartialDefinition resets all state, then either writes every fact in table order or stores
 * the lines with a shuffled order of positions. RevealNextFact walks that order from m_nextHint,
 * so it depends on the last ShowPartialDefinition call. Both only append to the caller's text.
 */
#include "core/review/partialdefinition.h"

#include "core/review/definitiontext.h"

#include "core/database/termdatabase.h"
#include "core/database/termlines.h"
#include "core/platform/random.h"

#include <utility>

void PartialDefinition::ShowPartialDefinition(QString &definitionText, const TermDatabase &database,
                                              int quizTerm, int hintFactCount, bool showClassFirst,
                                              const DisplayOptions &options, QuizMode quizMode,
                                              Random &random)
{
    m_hintLines.clear();
    m_hintOrder.clear();
    m_nextHint = 0;
    m_moreInfoEnabled = false;
    m_showClassFirst = showClassFirst;
    if (quizTerm < 0 || quizTerm >= database.TermTable.size())
        return;

    const TermRecord &term = database.TermTable[quizTerm];
    const auto append = [&](QStringView line) {
        DefinitionText::AppendDefinitionLine(definitionText, line, options, quizMode);
    };
    const QString classLine = options.LabelSubcategories
                                  ? DefinitionText::classLabel(options) + term.Class
                                  : term.Class;
    // A hidden class still takes up a line, holding one space, so the facts start on the second
    // line either way.
    append(options.ShowTermClass ? classLine : QStringLiteral(" "));

    // The lines the term really has: LineCount says how many, the expansion what they are.
    const TermLines lines = ExpandTerm(term);
    // A LineCount of 6 with only 4 expanded lines gives 4 lines and 3 facts; the lower bound of 1
    // keeps factCount from going negative.
    const int lineCount = qMax(1, qMin(term.LineCount, lines.TermLineCount));
    const int factCount = lineCount - 1;
    // At least one fact is shown at first.
    hintFactCount = qMax(1, hintFactCount);
    // With nothing left to hold back, the facts keep their table order, and the empty hint order
    // and disabled flag make RevealNextFact do nothing.
    if (hintFactCount >= factCount) {
        for (int i = 1; i <= factCount; ++i)
            append(DefinitionText::labelledFact(lines.entries[i], database.SubcategoryTable, options));
        return;
    }

    // Kept as copies, so later reveals do not expand the term again; labels are still added at
    // reveal time from the options passed then.
    m_hintLines = lines.entries.mid(0, lineCount);
    for (int p = 1; p <= lineCount; ++p)
        m_hintOrder.append(p);
    // Every position but the first (the class) swaps with a random one of positions 2 onward.
    for (int p = 2; p <= lineCount; ++p) {
        const int r = random.below(lineCount - 1) + 2;
        std::swap(m_hintOrder[p - 1], m_hintOrder[qBound(2, r, lineCount) - 1]);
    }
    for (int p = 2; p <= hintFactCount + 1; ++p)
        appendHintLine(definitionText, m_hintOrder[p - 1], database, options, quizMode);
    // With 5 lines and 2 facts wanted, order entries 2 and 3 are shown and the next hint is 4.
    m_nextHint = hintFactCount + 2;
    m_moreInfoEnabled = true;
}

void PartialDefinition::RevealNextFact(QString &definitionText, const TermDatabase &database,
                                       const DisplayOptions &options, QuizMode quizMode)
{
    const int lineCount = int(m_hintOrder.size());
    if (!m_moreInfoEnabled || m_nextHint < 1 || m_nextHint > lineCount)
        return;
    appendHintLine(definitionText, m_hintOrder[m_nextHint - 1], database, options, quizMode);
    ++m_nextHint;
    // Only revealing the class gives 2 here, since the first hint after a fresh start is at least
    // 3. With 5 lines the hints run 4, 5 and then, if the class was not shown first, 1.
    if (m_nextHint == 2) {
        // The class was the last thing to reveal.
        m_moreInfoEnabled = false;
    } else if (m_nextHint > lineCount) {
        if (m_showClassFirst)
            m_moreInfoEnabled = false;
        else
            m_nextHint = 1;
    }
}

void PartialDefinition::appendHintLine(QString &definitionText, int position,
                                       const TermDatabase &database, const DisplayOptions &options,
                                       QuizMode quizMode) const
{
    const QString &line = m_hintLines.at(position - 1);
    // The class comes unchanged; facts with their labels.
    const QString shown = position == 1
                              ? line
                              : DefinitionText::labelledFact(line, database.SubcategoryTable, options);
    DefinitionText::AppendDefinitionLine(definitionText, shown, options, quizMode);
}
