/*
 * A future carries the outcome from the reading thread to take().
 */
#include "core/database/databasereadahead.h"

#include <QFileInfo>

#include <chrono>

// m_path is declared before m_outcome, so it is set when the lambda copies it.
DatabaseReadAhead::DatabaseReadAhead(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath())
    , m_outcome(std::async(std::launch::async, [readPath = m_path] { return DatabaseFile::load(readPath); }))
{
}

// A read that nobody took still ends before the program does.
DatabaseReadAhead::~DatabaseReadAhead() = default;

bool DatabaseReadAhead::ready() const
{
    return m_outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

DatabaseFile::LoadOutcome DatabaseReadAhead::take()
{
    // get() empties the future: call neither ready() nor take() afterwards.
    return m_outcome.get();
}
