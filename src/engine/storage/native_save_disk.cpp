#include "engine/storage/save_disk.h"

namespace Engine::SaveDisk {

const char* JournalMode() {
    return "PRAGMA journal_mode = WAL";
}

const char* Synchronous() {
    // With write-ahead, this survives the death of the process without waiting for the disk.
    return "PRAGMA synchronous = NORMAL";
}

void Keep(const std::filesystem::path& /*path*/) {
    // On a disk, the commit is kept already.
}

void SetAside(const std::filesystem::path& /*aside*/) {
    // The log says so; a player on the desktop can find the file beside the save.
}

Durability CurrentDurability() {
    // Trouble with the disk shows in the save file's own commits.
    return Durability::Lasting;
}

}  // namespace Engine::SaveDisk
