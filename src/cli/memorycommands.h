#pragma once

#include <QStringList>

// The study history commands of vocabrix-cli. Each takes the arguments after its command's name
// and returns the exit code: 0 done, 1 the database or the history could not be read or the
// answer not kept (an unknown term included), 2 wrong arguments.
namespace MemoryCommands {

// schedule FILE [--at TIME] [--history DIR] [--json]
int runSchedule(const QStringList &args);
// review FILE --term TERM [--class CLASS] --grade again|hard|good|easy [--at TIME] [--history DIR]
int runReview(const QStringList &args);
// stats FILE [--history DIR] [--at TIME] [--days N] [--json]
int runStats(const QStringList &args);

}
