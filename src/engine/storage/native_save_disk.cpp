#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// A file of its own beside the save rather than SQLite's locking: it is taken before any file of the save is
// looked at, so a second process never judges damaged, moves aside or writes a save that the first is making.
Lock::Lock(const std::filesystem::path& path) {
    descriptor = open((path.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    isElsewhere = errno == EWOULDBLOCK;
    close(descriptor);
    descriptor = -1;
}

Lock::~Lock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Engine::SaveDisk
