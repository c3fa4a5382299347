#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_files.h"

extern "C" {
// Moves the package that the page holds into the program's memory, with its index: a line for each file, its
// first byte, the byte after its last, and its path. False when the page holds none.
int web_asset_files_take(std::uint8_t** bytes, char** index);
}

namespace Engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

using Package = std::unordered_map<std::string, std::span<const std::uint8_t>>;

std::optional<Package> Take() {
    std::uint8_t* bytes = nullptr;
    char* index = nullptr;
    if (web_asset_files_take(&bytes, &index) == 0) return std::nullopt;
    // The bytes stay for as long as the program runs.
    Package package;
    for (std::string_view rest = index; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        std::size_t start = 0;
        std::size_t end = 0;
        const char* at = std::from_chars(line.data(), line.data() + line.size(), start).ptr;
        at = std::from_chars(at + 1, line.data() + line.size(), end).ptr;
        package.emplace(std::string(at + 1, line.data() + line.size()),
                        std::span(bytes + start, end - start));
    }
    std::free(index);
    return package;
}

/// Taken at the first use, once the page's script has run.
const Package* ThePackage() {
    static const std::optional<Package> package = Take();
    return package ? &*package : nullptr;
}

const std::span<const std::uint8_t>* Find(const fs::path& file) {
    const Package& package = *ThePackage();
    // The paths that the game makes are plain already; making one plain takes longer than finding it.
    auto found = package.find(file.native());
    if (found == package.end()) found = package.find(file.lexically_normal().generic_string());
    return found == package.end() ? nullptr : &found->second;
}

std::string Copy(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    if (!ThePackage()) return DiskFiles::Read(file);
    const auto* bytes = Find(file);
    if (!bytes) return std::nullopt;
    return Copy(*bytes);
}

std::optional<std::string> ReadStart(const fs::path& file, std::size_t count) {
    if (!ThePackage()) return DiskFiles::ReadStart(file, count);
    const auto* bytes = Find(file);
    if (!bytes || bytes->size() < count) return std::nullopt;
    return Copy(bytes->first(count));
}

std::vector<fs::path> Below(const fs::path& folder) {
    if (!ThePackage()) return DiskFiles::Below(folder);
    const std::string prefix = (folder.lexically_normal() / "").generic_string();
    std::vector<fs::path> files;
    for (const auto& [path, bytes] : *ThePackage()) {
        if (path.starts_with(prefix)) files.emplace_back(path);
    }
    return files;
}

}  // namespace Engine::AssetFiles
