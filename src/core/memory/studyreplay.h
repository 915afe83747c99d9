#pragma once

#include "core/memory/studyschedule.h"

class StudyHistory;
class TermDatabase;

// Replays the history of one database's terms. A term's answers are those recorded under its
// key, and those of older keys that aliases lead to it (a rename in the editor, Save As under a
// new name). A chain of aliases ends at the last of its keys that the database still has, so a
// rename that was never saved leaves the history with the old name. Keys no term has any more
// keep their answers; a term with no answers of its own whose class and facts are those of
// exactly one such key (renamed outside the program) takes that key's answers.
namespace StudyReplay {

StudySchedule replay(const TermDatabase &database, const QString &databaseKey, const StudyHistory &history,
                     const FsrsScheduler &scheduler, const QTimeZone &zone);

}
