#include "engine/assets/asset_folder.h"

#include <algorithm>
#include <fstream>

#include "engine/core/algorithm.h"

namespace Engine {

namespace fs = std::filesystem;

std::vector<std::uint8_t> AssetFile::ReadBytes() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::vector<std::uint8_t> bytes(error ? 0 : size);
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) bytes.clear();
    return bytes;
}

std::vector<AssetFile> AssetFolder::List(std::string_view folder, std::string_view extension) const {
    const fs::path base = root / folder;
    std::vector<AssetFile> files;
    std::error_code absent;
    for (const auto& entry :
         fs::recursive_directory_iterator(base, fs::directory_options::follow_directory_symlink, absent)) {
        if (entry.path().extension() != extension) continue;
        const std::string relative = entry.path().generic_string().substr(base.generic_string().size() + 1);
        files.push_back({relative.substr(0, relative.size() - extension.size()),
                         "assets/" + std::string(folder) + "/" + relative, entry.path()});
    }
    SortBy(files, &AssetFile::name);
    return files;
}

AssetFile AssetFolder::File(std::string_view fileName) const {
    return {fs::path(fileName).stem(), "assets/" + std::string(fileName), root / fileName};
}

std::optional<DataNode> AssetFolder::Parse(const AssetFile& file) {
    return ParseDataFile(file.path, file.displayName, problems);
}

}  // namespace Engine
