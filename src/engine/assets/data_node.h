#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Problems;

/// One value of a parsed data file, with the place where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// The key under which a map holds this value.
    std::string key;
    std::string text;
    /// The elements of a list or the values of a map, in written order.
    std::vector<DataNode> items;
    /// Owned by the `Problems` that the file was parsed with.
    std::string_view file;
    int line = 1;

    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);
};

/// Parses a YAML file, shown in reports as `displayName`. Nothing when it is unreadable or malformed.
std::optional<DataNode> ParseDataFile(const std::filesystem::path& path, std::string displayName,
                                      Problems& problems);

}  // namespace Engine
