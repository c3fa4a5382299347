#pragma once

#include <filesystem>

namespace Engine {

/// Where the running program lies, whatever the working directory. Throws `HostError`.
std::filesystem::path ExecutableFolder();

/// The user's folder for this application's save, made if need be. Empty when it cannot be made.
std::filesystem::path SaveFolder(const char* organization, const char* application);

/// Where the log goes: beside the save on the desktop; in a browser a folder in memory, gone with the page.
std::filesystem::path LogFolder(const char* organization, const char* application);

/// Where the save lasts, as the player is told it and how to erase it.
enum class SavePlace {
    /// A folder of the user's, with the log beside it.
    Folder,
    /// The browser's storage for the site; the log is not kept.
    SiteStorage,
};

SavePlace WhereTheSaveLasts();

}  // namespace Engine
