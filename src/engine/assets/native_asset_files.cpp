#include "engine/assets/asset_files.h"

namespace Engine::AssetFiles {

std::optional<std::string> Read(const std::filesystem::path& file) {
    return DiskFiles::Read(file);
}

std::optional<std::string> ReadStart(const std::filesystem::path& file, std::size_t count) {
    return DiskFiles::ReadStart(file, count);
}

std::vector<std::filesystem::path> Below(const std::filesystem::path& folder) {
    return DiskFiles::Below(folder);
}

bool IsIn(const std::filesystem::path& /*file*/) {
    return true;
}

bool AreAllIn() {
    return true;
}

void ShowWaiting(bool /*isWaiting*/) {}

}  // namespace Engine::AssetFiles
