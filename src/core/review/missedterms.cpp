/*
 * Finds missed terms in the 1-based term table by scanning QuizMark: wrapping round from a term,
 * turning back at an end, or running from the start. Nothing is stored between calls. Every loop
 * takes its bound from termCountOf, so an empty table is never indexed.
 */
#include "core/review/missedterms.h"

#include "core/database/termdatabase.h"

namespace MissedTerms {

namespace {

int termCountOf(const TermDatabase &db)
{
    // Entry 0 is no term, so 8 entries hold at most 7 terms; an empty table gives a negative count
    // and the loops do not run.
    return qMin(db.TermCount, int(db.TermTable.size()) - 1);
}

bool isMissed(const TermDatabase &db, int position)
{
    return db.TermTable[position].QuizMark == 2;
}

// The first missed term from `from` to `to` inclusive, stepping by `step`; 0 when none.
int search(const TermDatabase &db, int from, int to, int step)
{
    for (int position = from; step > 0 ? position <= to : position >= to; position += step) {
        if (isMissed(db, position))
            return position;
    }
    return 0;
}

}

int StepToMissedTerm(const TermDatabase &db, int currentTerm, bool forward)
{
    const int termCount = termCountOf(db);
    int position = currentTerm;
    // From term 5 of 5 a forward pass visits 1, 2, 3, 4 and last 5 itself.
    for (int visited = 0; visited < termCount; ++visited) {
        if (forward)
            position = position + 1 > termCount || position + 1 < 1 ? 1 : position + 1;
        else
            position = position - 1 < 1 || position - 1 > termCount ? termCount : position - 1;
        if (isMissed(db, position))
            return position;
    }
    return currentTerm;
}

int scrollBarTarget(const TermDatabase &db, int currentTerm, int value)
{
    const int termCount = termCountOf(db);
    if (termCount < 1)
        return currentTerm;
    const int t = qBound(1, value, termCount);
    int found = 0;
    if (value > currentTerm) {
        // With 2 and 7 missed out of 10, moving from 7 to 8 finds nothing up to 10, then comes
        // back down to 7.
        found = search(db, t, termCount, +1);
        if (found == 0)
            found = search(db, termCount, 1, -1);
    } else {
        found = search(db, t, 1, -1);
        if (found == 0)
            found = search(db, 1, termCount, +1);
    }
    return found != 0 ? found : currentTerm;
}

int firstMissedTerm(const TermDatabase &db)
{
    return search(db, 1, termCountOf(db), +1);
}

QStringList missedTermNames(const TermDatabase &db)
{
    QStringList names;
    const int termCount = termCountOf(db);
    for (int position = 1; position <= termCount; ++position) {
        if (isMissed(db, position))
            names.append(db.TermTable[position].Term);
    }
    return names;
}

}
