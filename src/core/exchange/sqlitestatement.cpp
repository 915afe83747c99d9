/*
 * Wraps one SQLite prepared statement for two uses: a query stepped with next() and read by
 * column, or a command filled through bind() and executed by run(), which leaves it ready for the
 * next values. The constructor compiles the SQL and the destructor finalizes it. Columns can be
 * read only while the last next() returned true.
 */
#include "core/exchange/sqlitestatement.h"

#include "core/exchange/sqlitedatabase.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(SqliteDatabase &database, const char *sql)
{
    if (sqlite3_prepare_v2(database.handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::next()
{
    if (!m_statement || m_failed)
        return false;
    const int status = sqlite3_step(m_statement);
    if (status == SQLITE_ROW)
        return true;
    // Only a failure is remembered, not the end: stepping a finished statement again starts it
    // over, so a caller has to stop at the first false.
    if (status != SQLITE_DONE)
        m_failed = true;
    return false;
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // The text is fetched before its length, because the conversion to UTF-8 can change the byte
    // count.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

QByteArray SqliteStatement::bytes(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}

void SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this function returns.
    sqlite3_bind_text64(m_statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void SqliteStatement::bind(int index, const QByteArray &value)
{
    sqlite3_bind_blob64(m_statement, index, value.constData(), sqlite3_uint64(value.size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::run()
{
    if (!m_statement)
        return false;
    const int status = sqlite3_step(m_statement);
    // The reset follows a failed step too: SQLite refuses new values on a statement that was
    // stepped and not reset.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return status == SQLITE_DONE;
}
