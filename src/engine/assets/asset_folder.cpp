#include "engine/assets/asset_folder.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/assets/asset_files.h"
#include "engine/core/algorithm.h"
#include "engine/core/in_parallel.h"
#include "engine/core/job.h"

namespace Engine {

namespace fs = std::filesystem;

std::vector<std::uint8_t> AssetFile::ReadBytes() const {
    const std::optional<std::string> bytes = AssetFiles::Read(path);
    if (!bytes) return {};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    return {data, data + bytes->size()};
}

std::vector<AssetFile> AssetFolder::List(std::string_view folder, std::string_view extension) const {
    const fs::path base = root / folder;
    std::vector<AssetFile> files;
    for (const fs::path& path : AssetFiles::Below(base)) {
        if (path.extension() != extension) continue;
        const std::string relative = path.lexically_relative(base).generic_string();
        files.push_back({relative.substr(0, relative.size() - extension.size()),
                         "assets/" + std::string(folder) + "/" + relative, path});
    }
    SortBy(files, &AssetFile::name);
    return files;
}

AssetFile AssetFolder::File(std::string_view fileName) const {
    return {fs::path(fileName).stem(), "assets/" + std::string(fileName), root / fileName};
}

AssetFolder::~AssetFolder() {
    // Checks are left unasked only by a launch that has failed already, whose own error is the one to tell,
    // so what they found or threw is forgotten. Each job waits for its thread as it goes.
    checks.clear();
    parsers.clear();
}

std::optional<DataNode> AssetFolder::Parse(const AssetFile& file) {
    const auto found = aheadByPath.find(file.path);
    if (found == aheadByPath.end() || found->second->file.displayName != file.displayName) {
        return ParseDataFile(file.path, file.displayName, problems);
    }
    Ahead& entry = *found->second;
    aheadByPath.erase(found);
    // A file that no parser has begun is parsed here rather than waited for.
    if (!entry.isTaken.exchange(true)) return ParseDataFile(file.path, file.displayName, problems);
    Parsed parsed = entry.result.get();
    problems.AddAll(parsed.problems);
    keptProblems.push_back(std::move(parsed.problems));
    return std::move(parsed.node);
}

void AssetFolder::ParseAhead() {
    constexpr unsigned kMaxThreads = 4;
    if (!ahead.empty()) return;
    std::vector<std::pair<fs::path, fs::path>> files;  // Below the root, and whole.
    for (const fs::path& path : AssetFiles::Below(root)) {
        if (path.extension() == ".yaml") files.emplace_back(path.lexically_relative(root), path);
    }
    // The files at the root first, as the project's settings are read before anything else.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.has_parent_path(), a.first) < std::pair(b.first.has_parent_path(), b.first);
    });
    for (const auto& [relative, path] : files) {
        Ahead& next = ahead.emplace_back();
        next.file = {{}, "assets/" + relative.generic_string(), path};
        aheadByPath[path] = &next;
    }
    // Without threads nobody asks the parsers, and `Parse` parses each file as it is asked for.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads);
    for (unsigned i = 0; i < threads; ++i) parsers.emplace_back([this] { ParseTheRest(); });
}

void AssetFolder::ParseTheRest() {
    for (std::size_t index = nextAhead++; index < ahead.size(); index = nextAhead++) {
        Ahead& each = ahead[index];
        if (each.isTaken.exchange(true)) continue;
        try {
            Parsed parsed;
            parsed.node = ParseDataFile(each.file.path, each.file.displayName, parsed.problems);
            each.promise.set_value(std::move(parsed));
        } catch (...) {
            each.promise.set_exception(std::current_exception());
        }
    }
}

void AssetFolder::CheckAhead(std::vector<AssetFile> files, std::function<bool(const AssetFile&)> isWhole,
                             std::string field, std::string reason) {
    const auto isIn = [](const AssetFile& file) { return AssetFiles::IsIn(file.path); };
    const auto late = std::stable_partition(files.begin(), files.end(), isIn);
    if (late != files.end()) {
        lateChecks.emplace_back(
            [this, lateFiles = std::vector<AssetFile>(late, files.end()), isWhole, field, reason]() mutable {
                CheckAhead(std::move(lateFiles), std::move(isWhole), std::move(field), std::move(reason));
            });
        files.erase(late, files.end());
    }
    const auto check = [files = std::move(files), isWhole = std::move(isWhole), field = std::move(field),
                        reason = std::move(reason)] {
        std::vector<char> whole(files.size());
        InParallel(files.size(), [&](std::size_t i) { whole[i] = isWhole(files[i]); });
        Problems found;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!whole[i]) found.Add(files[i].displayName, 1, field, reason);
        }
        return found;
    };
    checks.emplace_back(check);
}

bool AssetFolder::CheckLateFiles() {
    for (auto& lateCheck : std::exchange(lateChecks, {})) lateCheck();
    if (checks.empty()) {
        EndParsingAhead();
        return true;
    }
    if (!checks.front().Poll()) return false;
    // Taken out first, so that it is not asked twice when it throws.
    Job<Problems> check = std::move(checks.front());
    checks.erase(checks.begin());
    problems.AddAll(check.Get());
    return false;
}

void AssetFolder::EndParsingAhead() {
    parsers.clear();
    aheadByPath.clear();
    ahead.clear();
    nextAhead = 0;
    // Taken out first, so that none is asked twice when one throws.
    for (Job<Problems>& check : std::exchange(checks, {})) problems.AddAll(check.Get());
}

}  // namespace Engine
