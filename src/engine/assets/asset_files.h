#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where the built assets are read from: the disk on the desktop. In a browser the page hands the program
/// the game's files as one package, and they are read from it; without one, they come from the disk too.
namespace AssetFiles {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// The first `count` bytes; nothing when the file is shorter or cannot be read.
std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t count);
/// Every file at any depth below `folder`, in no order; none when there is no such folder.
std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

}  // namespace AssetFiles

/// The same, always from the disk, for the backends.
namespace DiskFiles {

std::optional<std::string> Read(const std::filesystem::path& file);
std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t count);
std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

}  // namespace DiskFiles

}  // namespace Engine
