#pragma once

#include "core/exchange/importedreview.h"
#include "core/memory/studyevent.h"

#include <QList>
#include <QString>

#include <vector>

class StudyHistory;
class StudyLog;
class TermDatabase;

// The review history of an import (an Anki package's) in the study log: each review an answer
// from the source "anki" about its term of the imported database, at its own time, under an id
// of its own: the device "anki-" and 16 hex digits of the database's key (so the same package
// imported into two databases gives each its reviews), and the review's counter.
namespace ImportedHistory {

QString deviceOf(const QString &database);

// The events of the reviews about terms of `db`, the database whose key is `database`; each
// carries its term's facts fingerprint, so the history follows a term renamed outside the
// program.
std::vector<StudyEvent> eventsOf(const QString &database, const TermDatabase &db, const QList<ImportedReview> &reviews);

struct Outcome
{
    // The events appended to the log; the history is to take them too.
    std::vector<StudyEvent> added;
    // Those the history had already, from an earlier import.
    qsizetype known = 0;
    // False when the log could not be written (StudyLog::errorText()); nothing was added then.
    bool kept = true;
};

// Appends to the log, in one write, the events that `history` (what the log's folder holds)
// does not have yet, so a second import of the same package adds nothing.
Outcome record(StudyLog &log, const StudyHistory &history, const QString &database, const TermDatabase &db,
               const QList<ImportedReview> &reviews);

}
