/*
 * Reads files and lists folders on the local disk, answering a missing file with nothing and a
 * missing folder with an empty list.
 */
#include "engine/assets/asset_files.h"

#include <fstream>

namespace Engine::DiskFiles {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& file) {
    // A file that cannot be sized (missing, unreadable, a dangling link) answers the size -1.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, 0);
    // A short read fails the stream, so a file that shrank after sizing gives nothing instead of
    // zero padding.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadStart(const fs::path& file, std::size_t count) {
    std::string bytes(count, 0);
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::vector<fs::path> Below(const fs::path& folder) {
    std::vector<fs::path> files;
    // Passing an error code turns a failed opening into an empty loop instead of an exception.
    std::error_code absent;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, absent)) {
        if (!entry.is_directory()) files.push_back(entry.path());
    }
    return files;
}

}  // namespace Engine::DiskFiles
