#include "engine/host/folders.h"

namespace Engine {

// The page preloads the assets at the root of its file system.
std::filesystem::path ExecutableFolder() {
    return "/";
}

// Mounted on the browser's lasting storage and filled from it before the program starts; see
// web_save_disk.js.
std::filesystem::path SaveFolder(const char* /*organization*/, const char* /*application*/) {
    return "/save";
}

}  // namespace Engine
