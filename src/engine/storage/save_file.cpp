#include "engine/storage/save_file.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/save_disk.h"
#include "engine/storage/sqlite.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLockTimeoutMilliseconds = 200;
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";
/// That table as SQLite keeps its definition, without the "IF NOT EXISTS".
constexpr std::string_view kTableSql = "CREATE TABLE kv(key TEXT PRIMARY KEY, value)";
constexpr std::uintmax_t kSmallestDatabaseBytes = 512;
/// The database itself comes last, so that a fresh one never meets the journal of the old.
constexpr std::array kFileSuffixes{"-wal", "-shm", "-journal", ""};

/// As opposed to trouble with the disk. Our SQL is fixed, so a plain error means a table that is not ours.
bool IsDamage(const Sqlite::Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

/// SQLite would take some such files for empty, and write over them.
void RejectStump(const fs::path& path) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    if (!missing && size > 0 && size < kSmallestDatabaseBytes) {
        throw Sqlite::Error(SQLITE_NOTADB, "file is cut short");
    }
}

/// SQLite would find such a file sound, and then refuse every write.
void RejectUnknownWriteVersion(const fs::path& path) {
    constexpr int kWriteVersionOffset = 18;
    constexpr int kNewestWriteVersion = 2;
    std::ifstream file(path, std::ios::binary);
    if (file.seekg(kWriteVersionOffset).get() > kNewestWriteVersion) {
        throw Sqlite::Error(SQLITE_NOTADB, "unknown write version");
    }
}

void CheckIntegrity(Sqlite::Connection& connection) {
    Sqlite::Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Sqlite::Error(SQLITE_CORRUPT, "integrity check failed");
}

/// Another program's database would have our table written into it, and another table of that name may read
/// well and yet refuse every write, or change what it is given. Only an empty database may become a save.
void RejectForeignTables(Sqlite::Connection& connection) {
    Sqlite::Statement table(connection, "SELECT type, sql FROM sqlite_master WHERE name = 'kv'");
    if (table.Step()) {
        if (table.Text(0) != "table" || table.Text(1) != kTableSql)
            throw Sqlite::Error(SQLITE_ERROR, "kv is not the table of a save");
        return;
    }
    Sqlite::Statement others(connection, "SELECT 1 FROM sqlite_master LIMIT 1");
    if (others.Step()) throw Sqlite::Error(SQLITE_ERROR, "the database holds no save");
}

SaveValues ReadAll(Sqlite::Connection& connection) {
    SaveValues values;
    Sqlite::Statement rows(connection, "SELECT key, value FROM kv");
    while (rows.Step()) {
        if (rows.Type(1) == SQLITE_INTEGER) values[rows.Text(0)] = rows.Integer(1);
        if (rows.Type(1) == SQLITE_TEXT) values[rows.Text(0)] = rows.Text(1);
    }
    return values;
}

std::string FileUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
    return uri;
}

/// Even a reader needs side files, unless it is told that the database cannot change.
SaveValues ReadWithoutWriting(const fs::path& path) {
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        try {
            Sqlite::Connection connection(FileUri(path) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            return ReadAll(connection);
        } catch (const Sqlite::Error& error) {
            Log::Debug("Cannot read {}{}: {}", path.string(), query, error.what());
        }
    }
    return {};
}

/// Answers the new name, which no earlier damaged save has.
std::string MoveAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path.string(), number);
        const auto isTaken = [&](const char* suffix) { return fs::exists(aside + suffix); };
        if (std::any_of(kFileSuffixes.begin(), kFileSuffixes.end(), isTaken)) continue;
        for (const char* suffix : kFileSuffixes) {
            if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
        }
        return aside;
    }
}

}  // namespace

SaveInUse::SaveInUse()
    : std::runtime_error(
          "The game is already open in another window, and only one at a time can play the save: go on in "
          "that one, or close it and start the game again") {}

class SaveFile::Writer {
public:
    explicit Writer(Sqlite::Connection opened) : connection(std::move(opened)) {}

    void Commit(const std::set<std::string>& keys, const SaveValues& values) {
        try {
            connection.Execute("BEGIN IMMEDIATE");
            for (const std::string& key : keys) Write(key, values);
            connection.Execute("COMMIT");
        } catch (const Sqlite::Error&) {
            // After some errors SQLite has rolled back already, and this one fails harmlessly.
            sqlite3_exec(connection.Native(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Write(const std::string& key, const SaveValues& values) {
        const auto found = values.find(key);
        Sqlite::Statement& statement = found == values.end() ? erase : store;
        statement.Bind(1, key);
        if (found != values.end())
            std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
        statement.Step();
    }

    Sqlite::Connection connection;
    Sqlite::Statement store{
        connection, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2"};
    Sqlite::Statement erase{connection, "DELETE FROM kv WHERE key = ?1"};
};

SaveFile::SaveFile(const fs::path& path, SaveValues& values) : path(path) {
    if (path.empty()) {
        Log::Error("There is no folder for the save; progress will not be saved");
        return;
    }
    try {
        fs::create_directories(path.parent_path());
        if (!lock.emplace(path).IsOurs()) throw SaveInUse();
        OpenOrReplace(values);
    } catch (const SaveInUse&) {
        throw;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open {} ({}); progress will not be saved", path.string(), error.what());
        values = ReadWithoutWriting(path);
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::OpenOrReplace(SaveValues& values) {
    try {
        Open(values);
    } catch (const Sqlite::Error& error) {
        if (!IsDamage(error)) throw;
        const std::string aside = MoveAside(path);
        Log::Warning("The save is damaged ({}); it was moved to {} and a fresh one begins", error.what(),
                     aside);
        SaveDisk::SetAside(aside);
        Open(values);
    }
    // A fresh save holds nothing yet, so it is first kept at its first commit: were the platform's storage
    // unread, keeping it now would write over what is stored.
}

void SaveFile::Open(SaveValues& values) {
    RejectStump(path);
    RejectUnknownWriteVersion(path);
    Sqlite::Connection connection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* native = connection.Native();
    sqlite3_busy_timeout(native, kLockTimeoutMilliseconds);

    // Closing folds the journal into the database, which must not happen to a damaged one.
    sqlite3_db_config(native, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(connection);
    // Before the journal mode, which is written into the file's header.
    RejectForeignTables(connection);
    // Only a file made here is written to before the commits. It holds nothing that a crash could lose, so
    // its making need not wait for the disk: one torn by a power cut is found damaged at the next launch.
    connection.Execute("PRAGMA synchronous = OFF");
    connection.Execute(SaveDisk::JournalMode());
    connection.Execute(kCreateTable);
    connection.Execute(SaveDisk::Synchronous());
    values = ReadAll(connection);
    sqlite3_db_config(native, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    writer = std::make_unique<Writer>(std::move(connection));
}

SaveDisk::Durability SaveFile::Durability() const {
    if (!writer) return SaveDisk::Durability::NotLasting;
    return isFailing ? SaveDisk::Durability::Failing : SaveDisk::CurrentDurability();
}

bool SaveFile::Commit(const std::set<std::string>& keys, const SaveValues& values) {
    if (!writer) return false;
    try {
        writer->Commit(keys, values);
        SaveDisk::Keep(path);
        isFailing = false;
    } catch (const Sqlite::Error& error) {
        if (!isFailing) Log::Error("Cannot write {}: {}", path.string(), error.what());
        isFailing = true;
    }
    return !isFailing;
}

}  // namespace Engine
