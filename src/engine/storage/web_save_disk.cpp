#include "engine/storage/save_disk.h"

// The page's side, in web_save_disk.js.
extern "C" {
void web_save_disk_keep(const char* path);
void web_save_disk_set_aside(const char* path);
int web_save_disk_durability();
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
    // In the order of the enumeration.
    switch (web_save_disk_durability()) {
        case 0: return Durability::Lasting;
        case 2: return Durability::Failing;
        default: return Durability::NotLasting;
    }
}

}  // namespace Engine::SaveDisk
