#pragma once

#include <QByteArray>
#include <QString>

class SqliteDatabase;
struct sqlite3_stmt;

// A prepared statement: its rows one at a time, or a statement run with bound values.
class SqliteStatement
{
public:
    // An invalid statement (valid() false) when it does not prepare: a missing table or column.
    SqliteStatement(SqliteDatabase &database, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool valid() const { return m_statement != nullptr; }
    // Steps to the next row: false at the end, and when the step failed (then failed()).
    bool next();
    bool failed() const { return m_failed; }

    qint64 integer(int column) const;
    // Text as UTF-8; a value of another type as SQLite turns it into text.
    QString text(int column) const;
    QByteArray bytes(int column) const;

    // Values for "?" placeholders, counted from 1.
    void bind(int index, qint64 value);
    void bind(int index, const QString &value);
    void bind(int index, const QByteArray &value);
    // Runs a statement that returns no rows, then resets it for the next values; false when it
    // failed.
    bool run();

private:
    sqlite3_stmt *m_statement = nullptr;
    bool m_failed = false;
};
