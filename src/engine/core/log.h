#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

/// Messages may hold rich-text tags.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

/// Every message; the log file and tests listen here.
Event<Level, std::string_view>& OnMessage();
/// Raised by the app as each frame ends, a moment when a listener may write out what it has kept back.
Event<>& OnFrameEnd();

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Engine::Log
