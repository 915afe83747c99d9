#include "core/review/findtext.h"

#include "core/review/definitiontext.h"

#include "core/database/termdatabase.h"
#include "core/database/termlines.h"

namespace FindText {

namespace {

QString compared(const QString &text, bool caseSensitive)
{
    return caseSensitive ? text : upperCaseInPlace(text);
}

}

QString upperCaseInPlace(const QString &text)
{
    // QString::toUpper may change the length ("ß" becomes "SS"); the offsets into the searched
    // text and the selection in the box must stay where the characters are.
    QString upper = text;
    for (QChar &character : upper)
        character = character.toUpper();
    return upper;
}

QString searchedText(const TermDatabase &database, int term, const DisplayOptions &options,
                     QuizMode quizMode)
{
    if (term < 1 || term > database.TermCount || term >= database.TermTable.size())
        return {};
    const TermLines lines = ExpandTerm(database.TermTable[term]);
    QString text;
    // The line format drops a prefix and leading blanks; labels are never added here.
    for (int i = 0; i < lines.TermLineCount; ++i)
        DefinitionText::AppendDefinitionLine(text, lines.entries[i], options, quizMode);
    return text;
}

Hit search(const TermDatabase &database, int startTerm, const QString &text, bool caseSensitive,
           const DisplayOptions &options, QuizMode quizMode, FindState &state)
{
    Hit hit;
    const int termCount = qMin(database.TermCount, int(database.TermTable.size()) - 1);
    if (text.isEmpty() || termCount < 1)
        return hit;
    const QString wanted = compared(text, caseSensitive);
    int term = startTerm;
    if (term < 1)
        term = termCount;
    if (term > termCount)
        term = 1;

    int missed = 0;
    // One full pass: every term once and the starting one again, then the search has failed.
    while (missed <= termCount) {
        ++hit.termsExamined;
        if (state.FindPhase == FindState::NothingFound
            && compared(database.TermTable[term].Term, caseSensitive).contains(wanted)) {
            state.FindPhase = FindState::FoundInName;
            state.FindOffset = 1;
            hit.term = term;
            return hit;
        }
        const QString searched = compared(searchedText(database, term, options, quizMode), caseSensitive);
        const qsizetype from = qMax(0, state.FindOffset - 1);
        const qsizetype position = from <= searched.size() ? searched.indexOf(wanted, from) : -1;
        if (position >= 0) {
            state.FindPhase = FindState::FoundInDefinition;
            // One past the 1-based position, so an overlapping occurrence is found next.
            state.FindOffset = int(position) + 2;
            hit.term = term;
            return hit;
        }
        state.reset();
        term = term < termCount ? term + 1 : 1;
        ++missed;
    }
    return hit;
}

qsizetype highlightPosition(const QString &boxText, const QString &text, bool caseSensitive,
                            FindState &state)
{
    if (text.isEmpty())
        return -1;
    const qsizetype from = qMax(0, state.HighlightOffset - 1);
    if (from > boxText.size())
        return -1;
    const qsizetype position = compared(boxText, caseSensitive).indexOf(compared(text, caseSensitive), from);
    if (position >= 0)
        state.HighlightOffset = int(position) + 2;
    return position;
}

}
