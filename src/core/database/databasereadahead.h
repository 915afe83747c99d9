#pragma once

#include "core/database/databasefile.h"

#include <QString>

#include <future>

// A database file read on a thread of its own, so that the program can build and show its
// windows meanwhile: the file named on the command line is read while the program starts.
class DatabaseReadAhead
{
public:
    // Starts the read of `path` (made absolute against the current folder now).
    explicit DatabaseReadAhead(const QString &path);
    ~DatabaseReadAhead();
    DatabaseReadAhead(const DatabaseReadAhead &) = delete;
    DatabaseReadAhead &operator=(const DatabaseReadAhead &) = delete;

    const QString &path() const { return m_path; }
    // True once the read is over and take() will not wait.
    bool ready() const;
    // What DatabaseFile::load(path()) gives, once; waits for the read to end.
    DatabaseFile::LoadOutcome take();

private:
    QString m_path;
    std::future<DatabaseFile::LoadOutcome> m_outcome;
};
