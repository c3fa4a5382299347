#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where the built assets are read from: the disk on the desktop. In a browser the page hands the program
/// the game's files in packages, and they are read from them; without any, they come from the disk too. The
/// launch has the first package, which holds what a new player's first lesson needs; the rest comes later,
/// and a file of it is not in until then (`LateFiles` holds the game for it).
namespace AssetFiles {

/// The whole file; nothing when it cannot be read, or is not in yet.
std::optional<std::string> Read(const std::filesystem::path& file);
/// The first `count` bytes; nothing when the file is shorter or cannot be read. A picture that is not in yet
/// answers the bytes of its signature and header.
std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t count);
/// Every file at any depth below `folder`, in no order, whether it is in or not; none when there is no such
/// folder.
std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);
/// Whether the file's package has arrived; a file that is in no package is in, as it is missing whenever.
bool IsIn(const std::filesystem::path& file);
bool AreAllIn();
/// Tells the page that the game waits for files that are not in: it shows its loading bar meanwhile.
void ShowWaiting(bool isWaiting);

}  // namespace AssetFiles

/// The same, always from the disk, for the backends.
namespace DiskFiles {

std::optional<std::string> Read(const std::filesystem::path& file);
std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t count);
std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

}  // namespace DiskFiles

}  // namespace Engine
