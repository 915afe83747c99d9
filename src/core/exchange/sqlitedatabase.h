#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct sqlite3;

// One SQLite connection to a database held in memory: a collection read out of a package, or
// one being built for an export. No file is ever opened or left behind, temporary ones
// included.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // The database file's bytes, read-only, with the "unicase" collation registered. A file in
    // WAL mode is read as if in rollback mode: a package holds no WAL beside it. False, with
    // errorText(), when SQLite cannot read it as a database.
    bool openImage(QByteArray image);
    // An empty database to build.
    bool openEmpty();

    // Statements that return no rows, separated by ";"; false, with errorText(), at the first
    // that fails.
    bool execute(const char *sql);
    // Whether the database has a table (not a view) of that name.
    bool hasTable(const char *name);
    // The database as a file's bytes.
    std::optional<QByteArray> serialized() const;

    QString errorText() const;
    sqlite3 *handle() const { return m_database; }

private:
    bool openConnection();

    sqlite3 *m_database = nullptr;
    // The image SQLite reads in place.
    QByteArray m_image;
};
