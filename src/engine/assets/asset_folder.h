#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/assets/problems.h"
#include "engine/core/job.h"

namespace Engine {

struct AssetFile {
    /// Empty when the file cannot be read.
    std::vector<std::uint8_t> ReadBytes() const;

    /// Below its folder and without the extension: "enemies/fruit_fly".
    std::string name;
    /// As reports show it: "assets/data/enemies/fruit_fly.yaml".
    std::string displayName;
    std::filesystem::path path;
};

/// The built assets on disk, as the loaders see them during a launch.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : root(std::move(root)) {}
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;
    ~AssetFolder();

    /// Every file with that extension (".png") at any depth below `folder`, sorted by name.
    std::vector<AssetFile> List(std::string_view folder, std::string_view extension) const;
    /// One file by its path from the root, whether or not it exists.
    AssetFile File(std::string_view fileName) const;

    /// Reports what is wrong with the file to `problems`, as it is asked for.
    std::optional<DataNode> Parse(const AssetFile& file);
    /// Starts parsing every data file below the root on other threads, where there are any, so that `Parse`
    /// finds it done. What the files hold is reported only as `Parse` asks for them.
    void ParseAhead();
    /// Checks each file with `isWhole` on other threads where there are any, else in `EndParsingAhead`. Those
    /// that fail join `problems` on their first line, as `field` and `reason`, in `EndParsingAhead`, after
    /// what was found meanwhile; what `isWhole` throws, `EndParsingAhead` throws. A file that is not in yet
    /// (`AssetFiles::IsIn`) is checked by `CheckLateFiles`.
    void CheckAhead(std::vector<AssetFile> files, std::function<bool(const AssetFile&)> isWhole,
                    std::string field, std::string reason);
    /// Goes on checking the files that were not in when they were to be checked ahead, once every file is in,
    /// and adds those that fail to `problems`: called once a frame, it takes one check a frame, which it does
    /// there where there are no threads, so that no frame of play does them all. True once every check is
    /// done; what `isWhole` throws, it throws.
    bool CheckLateFiles();
    /// Waits for those parsed and checked ahead, and forgets those that nobody asked for. A folder that is
    /// destroyed without it waits for them too, and forgets what the checks found.
    void EndParsingAhead();

    Problems problems;

private:
    struct Parsed {
        std::optional<DataNode> node;
        /// Also keeps the file's name for the nodes.
        Problems problems;
    };
    struct Ahead {
        AssetFile file;
        /// By a parser or by `Parse`, whichever comes first.
        std::atomic<bool> isTaken = false;
        std::promise<Parsed> promise;
        std::future<Parsed> result = promise.get_future();
    };

    /// What each parser does: the files that nobody has taken yet, in turn.
    void ParseTheRest();

    std::filesystem::path root;
    /// Of the files parsed ahead, for the nodes that refer to their names.
    std::deque<Problems> keptProblems;
    std::deque<Ahead> ahead;
    std::map<std::filesystem::path, Ahead*> aheadByPath;
    std::atomic<std::size_t> nextAhead = 0;
    std::vector<Job<void>> parsers;
    std::vector<Job<Problems>> checks;
    /// To be made into checks once every file is in.
    std::vector<std::function<void()>> lateChecks;
};

}  // namespace Engine
