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

}  // namespace Engine::SaveDisk
