#include "engine/core/log.h"

#include <fmt/format.h>

namespace Engine::Log {

Event<Level, std::string_view>& OnMessage() {
    static Event<Level, std::string_view> event;
    return event;
}

Event<>& OnFrameEnd() {
    static Event<> event;
    return event;
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer message;
    fmt::vformat_to(fmt::appender(message), format, args);
    OnMessage().Raise(level, {message.data(), message.size()});
}

}  // namespace Engine::Log
