#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

/// What the platform's storage asks of the save file, and what it tells of it.
namespace Engine::SaveDisk {

/// Whether the progress outlives the program.
enum class Durability {
    /// Each commit is kept.
    Lasting,
    /// Nothing is kept past this run: the platform has no lasting storage, or what it holds could not be read
    /// and is left as it was.
    NotLasting,
    /// The storage refuses writes for now, as when it is full; they are tried again.
    Failing,
};

/// Each durability's one name, as the browser's side of the save answers it and the browser's tests read it.
inline constexpr std::array<std::pair<Durability, std::string_view>, 3> kDurabilityNames{{
    {Durability::Lasting, "lasting"},
    {Durability::NotLasting, "not lasting"},
    {Durability::Failing, "failing"},
}};

constexpr std::string_view DurabilityName(Durability durability) {
    for (const auto& [named, name] : kDurabilityNames) {
        if (named == durability) return name;
    }
    return {};
}

/// None for a name that is no durability's.
constexpr std::optional<Durability> DurabilityNamed(std::string_view name) {
    for (const auto& [durability, named] : kDurabilityNames) {
        if (named == name) return durability;
    }
    return std::nullopt;
}

/// SQL that sets how a connection journals its commits: write-ahead where the platform has shared memory,
/// else a rollback journal.
const char* JournalMode();
/// SQL that sets how long a commit waits for the disk: long enough that it survives the death of the process.
const char* Synchronous();

/// Called each time the save file at `path` has been changed and is whole again. A browser keeps its files in
/// memory, and here copies them to its lasting storage.
void Keep(const std::filesystem::path& path);

/// Called once a damaged save has been moved to `aside`, whole, before a fresh one is made in its place.
void SetAside(const std::filesystem::path& aside);

/// As the storage answers now; a commit that the save file itself could not make is not counted.
Durability CurrentDurability();

/// Keeps every other process off the save at `path` while it lives: two processes on one save would each
/// commit only the keys that they changed, and leave a state that neither was in. The system lets go of it
/// when the process ends, however it ends. In a browser the tab's lock does this, and this one holds nothing.
class Lock {
public:
    explicit Lock(const std::filesystem::path& path);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

    /// False while another process holds the save; this one must then leave every file of it alone. Where
    /// no lock can be made, as in a folder that cannot be written, no process can write the save either, and
    /// the save counts as ours.
    bool IsOurs() const { return !isElsewhere; }

private:
    /// The lock file while it is held; a browser's lock has none.
    [[maybe_unused]] int descriptor = -1;
    bool isElsewhere = false;
};

}  // namespace Engine::SaveDisk
