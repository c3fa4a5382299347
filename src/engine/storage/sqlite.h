#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

/// Just enough of SQLite for the save file, with ownership and exceptions.
namespace Engine::Sqlite {

struct Error : std::runtime_error {
    Error(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// The primary result code.
    int code;
};

class Connection {
public:
    /// `flags` are those of `sqlite3_open_v2`.
    Connection(const std::string& name, int flags);

    void Execute(const char* sql);
    sqlite3* Native() const { return handle.get(); }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

/// A prepared statement; it must not outlive its connection.
class Statement {
public:
    Statement(Connection& connection, const char* sql);

    /// Parameters count from 1. Text is not copied, so it must last until the statement has run.
    void Bind(int parameter, std::int64_t value);
    void Bind(int parameter, std::string_view value);
    /// True at a row. After the last one, and after an error, the statement is ready to run again.
    bool Step();

    /// Columns count from 0.
    int Type(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle{nullptr, sqlite3_finalize};
};

}  // namespace Engine::Sqlite
