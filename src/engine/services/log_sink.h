#pragma once

#include <chrono>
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
///
/// Warnings and errors reach the disk at once. Lesser lines wait in a buffer, which is written out as a line
/// comes or a frame of the `App` ends once `kFlushInterval` has passed since the last time, and at the end;
/// so a killed game keeps all but the last moment of its log. Lines come from the main thread only, as the
/// log's event is no safer than any other, so the file takes no lock.
class LogSink {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    static constexpr std::chrono::seconds kFlushInterval{1};

    /// A folder that cannot be written is reported once; with an empty path there is no file.
    explicit LogSink(const std::filesystem::path& folder);
    ~LogSink();

private:
    void Write(Log::Level level, std::string_view message);
    void FlushIfDue();

    std::unique_ptr<spdlog::logger> file;
    bool hasFailed = false;
    std::chrono::steady_clock::time_point lastFlush = std::chrono::steady_clock::now();
    Lifetime listening;
};

}  // namespace Engine
