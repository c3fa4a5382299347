#include <exception>
#include <string>

#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/host/main_loop.h"

extern "C" void web_host_show_error(const char* text);

namespace Engine {
namespace {

constexpr const char* kUnknownError = "The game has stopped after an unexpected error: reload to play on";

/// The game's frame, owned by the loop: whoever called `RunMainLoop` has returned long ago.
std::function<bool()>& Running() {
    static std::function<bool()> frame;
    return frame;
}

void RunFrame() {
    try {
        if (Running()()) return;
    } catch (const std::exception& error) {
        ReportFatalError(error.what());
    } catch (...) {
        // Anything else would leave the last frame on the page, and the page would still say the game runs.
        ReportFatalError(kUnknownError);
    }
    emscripten_cancel_main_loop();
    Running() = nullptr;
}

}  // namespace

void RunMainLoop(std::function<bool()> frame) {
    Running() = std::move(frame);
    // Each frame follows the display's own; the call unwinds this stack and returns to the browser.
    emscripten_set_main_loop(RunFrame, 0, EM_TRUE);
}

void ReportFatalError(std::string_view message) {
    Log::Error("{}", message);
    web_host_show_error(std::string(message).c_str());
}

}  // namespace Engine
