#pragma once

#include "core/memory/studyhistory.h"

#include <QString>

#include <atomic>

// Reads the study history: every `*.jsonl` file of the folder (the device's own log, other
// devices' logs, a sync tool's conflict copies), streamed a block at a time (a large file in
// parts side by side), so a log of any size is read in memory for its events, never for its
// bytes. A line that does not parse is
// skipped and counted (StudyHistory::badLines), never fatal.
namespace StudyLogReader {

enum class Status {
    Read,
    // No folder yet: nothing was ever recorded there.
    NoFolder,
    // The folder is there but cannot be listed, or is no folder.
    FolderUnreadable,
    // The events did not fit in memory.
    TooLarge,
    // `stop` was set before the read was done.
    Stopped,
};

struct Result
{
    Status status = Status::Read;
    StudyHistory history;
};

// `stop`, when given, ends the read early once it is set (the program is closing).
Result read(const QString &folder, const std::atomic<bool> *stop = nullptr);

// The events in one file's bytes, as read() reads a file; for the fuzz target and tests.
StudyHistory parse(const QByteArray &bytes);

}
