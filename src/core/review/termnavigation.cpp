/*
 * Finds the next, previous or nearest term that a class filter lets through. Both directions share
 * one search, which takes StepForward or StepBack as its step and so wraps at the ends. Nothing is
 * changed: the new position is returned to the caller.
 */
#include "core/review/termnavigation.h"

#include "core/review/classfilter.h"

#include "core/database/termdatabase.h"

namespace TermNavigation {

namespace {

int termCountOf(const TermDatabase &database)
{
    // Position 0 of TermTable holds no term, so the last usable position is size() - 1, even if
    // TermCount claims more.
    return qMin(database.TermCount, int(database.TermTable.size()) - 1);
}

bool passes(const TermDatabase &database, int term, const ClassFilter &filter)
{
    return term >= 1 && term <= termCountOf(database) && filter.passes(database.TermTable[term]);
}

template<typename Step>
int searchInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter, Step step)
{
    const int termCount = termCountOf(database);
    if (filter.isAllClasses() || termCount < 1)
        return currentTerm;
    // With 5 terms and currentTerm 4, stepping forward visits 5, 1, 2, 3 and then 4 itself, so the
    // starting term is tested last.
    int position = currentTerm;
    // One full pass visits every position once.
    for (int visited = 0; visited < termCount; ++visited) {
        position = step(position, termCount);
        if (filter.passes(database.TermTable[position]))
            return position;
    }
    return currentTerm;
}

}

int StepForward(int currentTerm, int termCount)
{
    const int next = currentTerm + 1;
    // The second test catches a negative start: from -3, next is -2 and the result is 1.
    return next > termCount || next < 1 ? 1 : next;
}

int StepBack(int currentTerm, int termCount)
{
    const int previous = currentTerm - 1;
    return previous < 1 || previous > termCount ? termCount : previous;
}

int NextInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter)
{
    return searchInClass(database, currentTerm, filter, StepForward);
}

int PreviousInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter)
{
    return searchInClass(database, currentTerm, filter, StepBack);
}

int ThisOrNextInClass(const TermDatabase &database, int currentTerm, const ClassFilter &filter)
{
    if (filter.isAllClasses() || passes(database, currentTerm, filter))
        return currentTerm;
    return NextInClass(database, currentTerm, filter);
}

}
