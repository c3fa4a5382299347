#include "engine/storage/sqlite.h"

namespace Engine::Sqlite {
namespace {

void Check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw Error(result, sqlite3_errmsg(connection));
}

}  // namespace

Connection::Connection(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    handle.reset(opened);
    Check(result, opened);
}

void Connection::Execute(const char* sql) {
    Check(sqlite3_exec(Native(), sql, nullptr, nullptr, nullptr), Native());
}

Statement::Statement(Connection& connection, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.Native(), sql, -1, &prepared, nullptr), connection.Native());
    handle.reset(prepared);
}

void Statement::Bind(int parameter, std::int64_t value) {
    Check(sqlite3_bind_int64(handle.get(), parameter, value), sqlite3_db_handle(handle.get()));
}

void Statement::Bind(int parameter, std::string_view value) {
    Check(
        sqlite3_bind_text64(handle.get(), parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8),
        sqlite3_db_handle(handle.get()));
}

bool Statement::Step() {
    if (sqlite3_step(handle.get()) == SQLITE_ROW) return true;
    // A reset repeats the error of the last step.
    Check(sqlite3_reset(handle.get()), sqlite3_db_handle(handle.get()));
    return false;
}

int Statement::Type(int column) const {
    return sqlite3_column_type(handle.get(), column);
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(handle.get(), column);
    return {text, text + sqlite3_column_bytes(handle.get(), column)};
}

}  // namespace Engine::Sqlite
