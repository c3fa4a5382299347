#include <charconv>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_files.h"

extern "C" {
// The index of the packages that the page holds, for the caller to free: a line for each file, its package,
// its first byte, the byte after its last, its first bytes in hexadecimal or "-", and its path. Null when the
// page holds none.
char* web_asset_files_index();
// Whether the package has arrived.
bool web_asset_files_has(int package);
// Copies `count` bytes of the package from `start`.
void web_asset_files_copy(int package, std::size_t start, std::size_t count, char* destination);
void web_asset_files_wait(bool isWaiting);
}

namespace Engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

/// Where each file lies: its package, its first byte and its size, and, for a file of a later package, its
/// first bytes.
struct Place {
    int package = 0;
    std::size_t start = 0;
    std::size_t size = 0;
    std::string head;
};
struct Packages {
    std::unordered_map<std::string, Place> files;
    int count = 0;
};

std::string FromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16);
        bytes[i] = static_cast<char>(value);
    }
    return bytes;
}

std::optional<Packages> Take() {
    char* index = web_asset_files_index();
    if (!index) return std::nullopt;
    Packages packages;
    for (std::string_view rest = index; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const char* const end = line.data() + line.size();
        Place place;
        std::size_t last = 0;
        const char* at = std::from_chars(line.data(), end, place.package).ptr;
        at = std::from_chars(at + 1, end, place.start).ptr;
        at = std::from_chars(at + 1, end, last).ptr;
        place.size = last - place.start;
        const std::string_view head(at + 1, static_cast<std::size_t>(std::find(at + 1, end, ' ') - (at + 1)));
        if (head != "-") place.head = FromHex(head);
        packages.count = std::max(packages.count, place.package + 1);
        packages.files.emplace(std::string(head.data() + head.size() + 1, end), std::move(place));
    }
    std::free(index);
    return packages;
}

/// Taken at the first use, once the page's script has run.
const Packages* ThePackages() {
    static const std::optional<Packages> packages = Take();
    return packages ? &*packages : nullptr;
}

const Place* Find(const fs::path& file) {
    const auto& files = ThePackages()->files;
    // The paths that the game makes are plain already; making one plain takes longer than finding it.
    auto found = files.find(file.native());
    if (found == files.end()) found = files.find(file.lexically_normal().generic_string());
    return found == files.end() ? nullptr : &found->second;
}

bool Has(int package) {
    // A package that has arrived stays.
    static std::vector<char> arrived;
    if (arrived.empty()) arrived.resize(static_cast<std::size_t>(ThePackages()->count));
    auto& has = arrived[static_cast<std::size_t>(package)];
    if (!has) has = web_asset_files_has(package);
    return has;
}

std::string Copy(const Place& place, std::size_t count) {
    std::string bytes(count, '\0');
    web_asset_files_copy(place.package, place.start, count, bytes.data());
    return bytes;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    if (!ThePackages()) return DiskFiles::Read(file);
    const Place* place = Find(file);
    if (!place || !Has(place->package)) return std::nullopt;
    return Copy(*place, place->size);
}

std::optional<std::string> ReadStart(const fs::path& file, std::size_t count) {
    if (!ThePackages()) return DiskFiles::ReadStart(file, count);
    const Place* place = Find(file);
    if (!place || place->size < count) return std::nullopt;
    if (Has(place->package)) return Copy(*place, count);
    if (place->head.size() < count) return std::nullopt;
    return place->head.substr(0, count);
}

std::vector<fs::path> Below(const fs::path& folder) {
    if (!ThePackages()) return DiskFiles::Below(folder);
    const std::string prefix = (folder.lexically_normal() / "").generic_string();
    std::vector<fs::path> files;
    for (const auto& [path, place] : ThePackages()->files) {
        if (path.starts_with(prefix)) files.emplace_back(path);
    }
    return files;
}

bool IsIn(const fs::path& file) {
    if (!ThePackages()) return true;
    const Place* place = Find(file);
    return !place || Has(place->package);
}

bool AreAllIn() {
    if (!ThePackages()) return true;
    for (int package = 0; package < ThePackages()->count; ++package) {
        if (!Has(package)) return false;
    }
    return true;
}

void ShowWaiting(bool isWaiting) {
    web_asset_files_wait(isWaiting);
}

}  // namespace Engine::AssetFiles
