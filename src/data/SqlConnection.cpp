/*
 * Wraps SQLite so that callers pass SQL text with values and get rows through a callback. run
 * fetches the prepared statement from the cache, binds, steps through the rows, and resets it for
 * the next call. The connection owns the cached statements, and SqlTransaction brackets a scope
 * with BEGIN and COMMIT on the same connection.
 */
#include "data/SqlConnection.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <optional>

namespace velmora {

namespace {

// Text is bound without a copy and must outlive the run. An empty view may hold a null pointer,
// which SQLite would store as NULL, so "" is bound instead.
void bindValue(sqlite3_stmt* statement, int index, const SqlConnection::Values::value_type& value)
{
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(statement, index, *number);
    else if (const auto* text = std::get_if<std::string_view>(&value))
        sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC,
                            SQLITE_UTF8);
}

} // namespace

int SqlRow::integer(int column) const
{
    return sqlite3_column_int(m_Statement, column);
}

std::string SqlRow::text(int column) const
{
    const unsigned char* bytes = sqlite3_column_text(m_Statement, column);
    // SQLite returns a null pointer for a NULL column, from which a string must not be built.
    return bytes ? reinterpret_cast<const char*>(bytes) : "";
}

void SqlConnection::Release::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

void SqlConnection::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const std::string& path)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_Database.reset(database); // a failed open hands out a connection too
    if (result != SQLITE_OK)
        close();
}

void SqlConnection::close()
{
    // Statements belong to the connection, so they are finalized before it closes.
    m_Statements.clear();
    m_Database.reset();
}

sqlite3_stmt* SqlConnection::prepare(std::string_view sql)
{
    // The SQL text is the cache key: bind changing values instead of formatting them in, or each
    // value adds a statement.
    if (const auto known = m_Statements.find(sql); known != m_Statements.end())
        return known->second.get();

    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_Database.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (statement)
        m_Statements[std::string(sql)].reset(statement);
    return statement;
}

bool SqlConnection::run(std::string_view sql, Values values, const RowHandler& onRow)
{
    if (!m_Database)
        return false;

    // Stands when preparing fails, so that case is logged and returns false too.
    int result = SQLITE_ERROR;
    if (sqlite3_stmt* statement = prepare(sql)) {
        int index = 0;
        for (const auto& bound : values)
            bindValue(statement, ++index, bound);
        // The handler must not run the same SQL text on this connection, because it would get this
        // very statement in mid-step.
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            if (onRow)
                onRow(SqlRow(statement));
        }
        sqlite3_reset(statement);
        // Drops the pointers to the caller's text, which may be gone by the next run.
        sqlite3_clear_bindings(statement);
    }
    if (result != SQLITE_DONE)
        engine::logWarning("local store: {}", sqlite3_errmsg(m_Database.get()));
    return result == SQLITE_DONE;
}

int SqlConnection::value(std::string_view sql, Values values)
{
    std::optional<int> first;
    // Later rows are still visited but do not replace the first: rows 7 and 9 give 7.
    run(sql, values, [&](const SqlRow& row) { first = first.value_or(row.integer(0)); });
    return first.value_or(0);
}

SqlTransaction::SqlTransaction(SqlConnection& connection) : m_Connection(connection)
{
    // SQLite does not nest BEGIN, so two of these must not overlap on one connection.
    m_Connection.run("BEGIN TRANSACTION");
}

SqlTransaction::~SqlTransaction()
{
    // Runs on early returns as well, and keeps the statements that succeeded.
    m_Connection.run("COMMIT TRANSACTION");
}

} // namespace velmora
