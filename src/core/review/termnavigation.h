#pragma once

class ClassFilter;
class TermDatabase;

// Moving through the terms: positions 1 to TermCount, wrapping at both ends. A step from
// outside that range lands on the end it runs into (forward on 1, back on TermCount).
namespace TermNavigation {

int StepForward(int currentTerm, int termCount);
int StepBack(int currentTerm, int termCount);

// At least one step, then on until a term passes the filter. The search stops after one full
// pass: when no term passes, the position stays `currentTerm`. With every class allowed the
// position stays too.
int NextInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter);
int PreviousInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter);

// The current term when it passes the filter, else the next one that does (wrapping); the
// current term when none does.
int ThisOrNextInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter);

}
