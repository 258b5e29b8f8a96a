#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

// The row that a query has reached; an empty column reads as 0 or "".
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* statement) : m_Statement(statement) {}

    int integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* m_Statement;
};

// One connection to a SQLite file, which prepares each statement once. On one that is not open every statement fails.
class SqlConnection {
public:
    using Values = std::initializer_list<std::variant<int, std::string_view>>;
    using RowHandler = std::function<void(const SqlRow&)>;

    SqlConnection() = default;
    explicit SqlConnection(const std::string& path);

    explicit operator bool() const { return m_Database != nullptr; }
    void close();

    // Runs one statement with the values bound to its parameters; false when it failed.
    bool run(std::string_view sql, Values values = {}, const RowHandler& onRow = {});
    // The first column of the first row; 0 without one.
    int value(std::string_view sql, Values values = {});

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(std::string_view sql);

    std::unique_ptr<sqlite3, Release> m_Database;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> m_Statements;
};

// Makes one transaction of the statements that run during its life.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection);
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

private:
    SqlConnection& m_Connection;
};

} // namespace velmora
