#include <array>

#include "engine/host/folders.h"

// The page's side of the save's storage, in web_save_disk.js, which names the folder.
extern "C" void web_save_disk_folder(char* buffer, int size);

namespace Engine {

// The page preloads the assets at the root of its file system.
std::filesystem::path ExecutableFolder() {
    return "/";
}

// Filled from the browser's lasting storage before the program starts, and written back at each commit.
std::filesystem::path SaveFolder(const char* /*organization*/, const char* /*application*/) {
    constexpr int kLongestFolder = 64;
    std::array<char, kLongestFolder> folder{};
    web_save_disk_folder(folder.data(), kLongestFolder);
    return folder.data();
}

// Only the save is kept: a fight logs dozens of lines a second, which would be written to the storage with
// it.
std::filesystem::path LogFolder(const char* /*organization*/, const char* /*application*/) {
    return "/log";
}

SavePlace WhereTheSaveLasts() {
    return SavePlace::SiteStorage;
}

}  // namespace Engine
