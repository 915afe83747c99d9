#pragma once

#include "core/review/displayoptions.h"
#include "core/review/findstate.h"

#include "core/database/session.h"

#include <QString>

class TermDatabase;

// The search behind "&Find..." and "Find &Next", over term names and definitions.
namespace FindText {

struct Hit
{
    // The term found, 0 when the search failed.
    int term = 0;
    // Terms examined, the starting one counted again when the search came round to it.
    int termsExamined = 0;

    bool found() const { return term > 0; }
};

// The text a term's definition is searched in: its class and every fact as bullet lines with
// the current line spacer, without prefixes or labels, whatever the box shows of the class;
// the lines as `quizMode` draws them (no bullets in the select-the-definition quiz).
QString searchedText(const TermDatabase &database, int term, const DisplayOptions &options,
                     QuizMode quizMode);

// Searches for `text` from `startTerm` on: that term first (from its name, or after the last
// hit while `state` holds one), then the following terms from their names, wrapping from the
// last to the first, at most TermCount + 1 terms. Advances `state` on a hit and resets it for
// every term that holds no further occurrence. Without the case check letters match whatever
// their case. An empty text is never searched for.
Hit search(const TermDatabase &database, int startTerm, const QString &text, bool caseSensitive,
           const DisplayOptions &options, QuizMode quizMode, FindState &state);

// Where to select `text` in the definition box's own text: the 0-based position of its first
// occurrence at or after HighlightOffset, which then moves one past it; -1 when there is none
// (HighlightOffset stays).
qsizetype highlightPosition(const QString &boxText, const QString &text, bool caseSensitive,
                            FindState &state);

// Upper case one character at a time, so every position keeps its place.
QString upperCaseInPlace(const QString &text);

}
