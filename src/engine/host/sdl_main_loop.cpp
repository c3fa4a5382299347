#include "engine/core/log.h"
#include "engine/host/main_loop.h"

namespace Engine {

void RunMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

void ReportFatalError(std::string_view message) {
    Log::Error("{}", message);
}

}  // namespace Engine
