#include <array>

#include "engine/core/log.h"
#include "engine/storage/save_disk.h"

// The page's side, in web_save_disk.js.
extern "C" {
void web_save_disk_keep(const char* path);
void web_save_disk_set_aside(const char* path);
void web_save_disk_durability(char* buffer, int size);
}

namespace Engine::SaveDisk {

const char* JournalMode() {
    // Write-ahead needs memory shared between processes, which a page lacks.
    return "PRAGMA journal_mode = DELETE";
}

const char* Synchronous() {
    // The file system lives in memory, so waiting for it costs nothing.
    return "PRAGMA synchronous = FULL";
}

void Keep(const std::filesystem::path& path) {
    web_save_disk_keep(path.c_str());
}

void SetAside(const std::filesystem::path& aside) {
    web_save_disk_set_aside(aside.c_str());
}

Durability CurrentDurability() {
    constexpr int kLongestName = 32;
    std::array<char, kLongestName> name{};
    web_save_disk_durability(name.data(), kLongestName);
    if (const std::optional<Durability> durability = DurabilityNamed(name.data())) return *durability;
    // The page and the program were built apart; progress that may not last is not called lasting.
    Log::Error("The page's save answers an unknown durability \"{}\"", name.data());
    return Durability::NotLasting;
}

// One tab at a time plays, and the tab's lock is taken before the program starts.
Lock::Lock(const std::filesystem::path& /*path*/) {}

Lock::~Lock() = default;

}  // namespace Engine::SaveDisk
