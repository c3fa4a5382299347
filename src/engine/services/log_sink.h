#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/core/log.h"

namespace spdlog {
class logger;
}

namespace Engine {

/// While it lives, the log goes to game.log in a folder, and warnings and errors also to stderr. Both are
/// plain text. When the file is full it becomes game.1.log, in place of the one before.
///
/// Warnings and errors reach the disk at once. Lesser lines wait in a buffer that is written out every
/// `kFlushInterval` and at the end, so that a killed game keeps all but the last moment of its log. Where
/// the platform has no threads, its files live in memory, and each line is written out as it comes.
class LogSink {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    static constexpr std::chrono::seconds kFlushInterval{1};

    /// A folder that cannot be written is reported once; with an empty path there is no file.
    explicit LogSink(const std::filesystem::path& folder);
    ~LogSink();

private:
    void Write(Log::Level level, std::string_view message);

    void FlushEveryInterval();

    std::unique_ptr<spdlog::logger> file;
    /// Also set by the flushing thread.
    std::atomic<bool> hasFailed = false;
    std::mutex stopping;
    std::condition_variable wake;
    bool isStopped = false;
    /// Ends before the file goes.
    std::thread flusher;
    Lifetime listening;
};

}  // namespace Engine
