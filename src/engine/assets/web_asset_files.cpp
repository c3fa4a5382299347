#include <charconv>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_files.h"

extern "C" {
// The index of the package that the page holds, for the caller to free: a line for each file, its first byte,
// the byte after its last, and its path. Null when the page holds none.
char* web_asset_files_index();
// Copies `count` bytes of the package from `start`.
void web_asset_files_copy(std::size_t start, std::size_t count, char* destination);
}

namespace Engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

/// Where each file lies in the package: its first byte and its size.
struct Place {
    std::size_t start = 0;
    std::size_t size = 0;
};
using Package = std::unordered_map<std::string, Place>;

std::optional<Package> Take() {
    char* index = web_asset_files_index();
    if (!index) return std::nullopt;
    Package package;
    for (std::string_view rest = index; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        std::size_t start = 0;
        std::size_t end = 0;
        const char* at = std::from_chars(line.data(), line.data() + line.size(), start).ptr;
        at = std::from_chars(at + 1, line.data() + line.size(), end).ptr;
        package.emplace(std::string(at + 1, line.data() + line.size()), Place{start, end - start});
    }
    std::free(index);
    return package;
}

/// Taken at the first use, once the page's script has run.
const Package* ThePackage() {
    static const std::optional<Package> package = Take();
    return package ? &*package : nullptr;
}

const Place* Find(const fs::path& file) {
    const Package& package = *ThePackage();
    // The paths that the game makes are plain already; making one plain takes longer than finding it.
    auto found = package.find(file.native());
    if (found == package.end()) found = package.find(file.lexically_normal().generic_string());
    return found == package.end() ? nullptr : &found->second;
}

std::string Copy(std::size_t start, std::size_t count) {
    std::string bytes(count, '\0');
    web_asset_files_copy(start, count, bytes.data());
    return bytes;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    if (!ThePackage()) return DiskFiles::Read(file);
    const Place* place = Find(file);
    if (!place) return std::nullopt;
    return Copy(place->start, place->size);
}

std::optional<std::string> ReadStart(const fs::path& file, std::size_t count) {
    if (!ThePackage()) return DiskFiles::ReadStart(file, count);
    const Place* place = Find(file);
    if (!place || place->size < count) return std::nullopt;
    return Copy(place->start, count);
}

std::vector<fs::path> Below(const fs::path& folder) {
    if (!ThePackage()) return DiskFiles::Below(folder);
    const std::string prefix = (folder.lexically_normal() / "").generic_string();
    std::vector<fs::path> files;
    for (const auto& [path, place] : *ThePackage()) {
        if (path.starts_with(prefix)) files.emplace_back(path);
    }
    return files;
}

}  // namespace Engine::AssetFiles
