#include "engine/services/log_sink.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Engine {
namespace {

constexpr std::size_t kOlderFilesKept = 1;
/// In the order of `Log::Level`.
constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                             spdlog::level::err};

/// The length of the rich-text tag that `text` begins with, or 0: "<none>" and "a < b" are not tags.
std::size_t TagLength(std::string_view text) {
    constexpr std::array<std::string_view, 4> kNames{"b", "i", "color", "size"};
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view name = text.substr(1, end - 1);
    if (name.starts_with('/')) name.remove_prefix(1);
    name = name.substr(0, name.find('='));
    return std::find(kNames.begin(), kNames.end(), name) == kNames.end() ? 0 : end + 1;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        const std::size_t tag = TagLength(text.substr(open));
        plain += text.substr(0, tag > 0 ? open : open + 1);
        text.remove_prefix(tag > 0 ? open + tag : open + 1);
    }
    return plain.append(text);
}

void WriteToStderr(Log::Level level, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", level == Log::Level::Error ? "error" : "warning", text.c_str());
}

}  // namespace

LogSink::LogSink(const std::filesystem::path& folder) {
    Log::OnMessage().Subscribe(listening,
                               [this](Log::Level level, std::string_view text) { Write(level, text); });
    Log::OnFrameEnd().Subscribe(listening, [this] { FlushIfDue(); });
    if (folder.empty()) return;

    const auto fail = [this](const std::string& reason) {
        hasFailed = true;
        WriteToStderr(Log::Level::Error, "Cannot write the log: " + reason);
    };
    try {
        file = std::make_unique<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::rotating_file_sink_st>((folder / "game.log").string(),
                                                                       kMaxFileBytes, kOlderFilesKept));
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        file->set_level(spdlog::level::debug);
        file->set_error_handler(fail);
    } catch (const spdlog::spdlog_ex& error) {
        fail(error.what());
        return;
    }
    // A fight logs every hit, so lesser lines wait in the buffer.
    file->flush_on(spdlog::level::warn);
}

LogSink::~LogSink() {
    if (file) file->flush();
}

void LogSink::FlushIfDue() {
    const auto now = std::chrono::steady_clock::now();
    if (!file || hasFailed || now - lastFlush < kFlushInterval) return;
    lastFlush = now;
    file->flush();
}

void LogSink::Write(Log::Level level, std::string_view message) {
    const std::string plain = WithoutTags(message);
    if (level >= Log::Level::Warning) WriteToStderr(level, plain);
    if (!file || hasFailed) return;
    file->log(kLevels[static_cast<std::size_t>(level)], spdlog::string_view_t(plain));
    FlushIfDue();
}

}  // namespace Engine
