#pragma once

#include <QStringList>

class TermDatabase;

// The missed-terms review: the terms whose QuizMark is 2 after a quiz.
namespace MissedTerms {

// StepToMissedTerm: at least one step (StepForward or StepBack, wrapping) and on until a term
// whose QuizMark is 2. The search stops after one full pass; when no term is missed the
// position stays `currentTerm`.
int StepToMissedTerm(const TermDatabase &db, int currentTerm, bool forward);

// Where a change of the term scroll bar to `value` leads while the review is on: the nearest
// missed term from `value` (inclusive) in the direction of the change, forward when `value`
// lies beyond `currentTerm`, else backward; at the end of the table the search turns round.
// With no missed term at all the position stays `currentTerm`.
int scrollBarTarget(const TermDatabase &db, int currentTerm, int value);

// The lowest position whose QuizMark is 2; 0 when no term is missed.
int firstMissedTerm(const TermDatabase &db);

// The names of the missed terms in table order.
QStringList missedTermNames(const TermDatabase &db);

}
