#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/log.h"

namespace spdlog {
class logger;
}

namespace Engine {

/// While it lives, the log goes to game.log in a folder, and warnings and errors also to stderr. Both are
/// plain text. When the file is full it becomes game.1.log, in place of the one before.
class LogSink {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    /// A folder that cannot be written is reported once; with an empty path there is no file.
    explicit LogSink(const std::filesystem::path& folder);
    ~LogSink();

private:
    void Write(Log::Level level, std::string_view message);

    std::unique_ptr<spdlog::logger> file;
    bool hasFailed = false;
    Lifetime listening;
};

}  // namespace Engine
