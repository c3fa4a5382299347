#pragma once

#include <filesystem>

namespace Engine {

/// Where the running program lies, whatever the working directory. Throws `HostError`.
std::filesystem::path ExecutableFolder();

/// The user's folder for this application's save and log, made if need be. Empty when it cannot be made.
std::filesystem::path SaveFolder(const char* organization, const char* application);

}  // namespace Engine
