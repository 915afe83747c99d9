#include "core/exchange/sqlitedatabase.h"

#include "core/exchange/sqlitestatement.h"
#include "core/exchange/unicasecollation.h"

#include <sqlite3.h>

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close(m_database);
}

bool SqliteDatabase::openConnection()
{
    sqlite3_close(m_database);
    m_database = nullptr;
    if (sqlite3_open_v2(":memory:", &m_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // What a database from elsewhere may do on its own is off: triggers and views, functions
    // called from its schema, writes to its own structure.
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Sorting and grouping stay in memory: no temporary file.
    return execute("PRAGMA temp_store = MEMORY") && UnicaseCollation::registerOn(m_database);
}

bool SqliteDatabase::openImage(QByteArray image)
{
    m_image = std::move(image);
    if (!openConnection())
        return false;
    // Bytes 18 and 19 are the file format's write and read versions: 2 is WAL, 1 rollback.
    if (m_image.size() > 19 && (m_image[18] == 2 || m_image[19] == 2)) {
        m_image[18] = 1;
        m_image[19] = 1;
    }
    const auto size = sqlite3_int64(m_image.size());
    if (sqlite3_deserialize(m_database, "main", reinterpret_cast<unsigned char *>(m_image.data()), size, size,
                            SQLITE_DESERIALIZE_READONLY)
        != SQLITE_OK)
        return false;
    // Bytes that are no database fail here, at the first read of the schema.
    return execute("PRAGMA query_only = ON; PRAGMA cell_size_check = ON; SELECT count(*) FROM sqlite_schema");
}

bool SqliteDatabase::openEmpty()
{
    return openConnection();
}

bool SqliteDatabase::execute(const char *sql)
{
    return m_database && sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::hasTable(const char *name)
{
    SqliteStatement statement(*this, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    statement.bind(1, QString::fromLatin1(name));
    return statement.next();
}

std::optional<QByteArray> SqliteDatabase::serialized() const
{
    sqlite3_int64 size = 0;
    unsigned char *data = m_database ? sqlite3_serialize(m_database, "main", &size, 0) : nullptr;
    if (!data)
        return std::nullopt;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    sqlite3_free(data);
    return bytes;
}

QString SqliteDatabase::errorText() const
{
    return m_database ? QString::fromUtf8(sqlite3_errmsg(m_database)) : QStringLiteral("out of memory");
}
