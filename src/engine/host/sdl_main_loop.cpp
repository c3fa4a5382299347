#include <utility>

#include "engine/core/log.h"
#include "engine/host/main_loop.h"

namespace Engine {

void RunMainLoop(std::function<bool()> frame) {
    // Taken by value for the web's loop, which keeps the frame after it returns.
    const std::function<bool()> run = std::move(frame);
    while (run()) {
    }
}

void ReportFatalError(std::string_view message) {
    Log::Error("{}", message);
}

}  // namespace Engine
