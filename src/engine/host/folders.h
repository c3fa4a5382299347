#pragma once

#include <filesystem>

namespace Engine {

/// Where the running program lies, whatever the working directory. Throws `HostError`.
std::filesystem::path ExecutableFolder();

/// The user's folder for this application's save, made if need be. Empty when it cannot be made.
std::filesystem::path SaveFolder(const char* organization, const char* application);

/// Where the log goes: beside the save on the desktop; in a browser a folder in memory, gone with the page.
std::filesystem::path LogFolder(const char* organization, const char* application);

}  // namespace Engine
