#include <array>
#include <exception>
#include <string>

#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/host/main_loop.h"

extern "C" {
void web_host_show_error(const char* text);
int web_main_loop_run_frame(int (*frame)(), char* reason, int size);
}

namespace Engine {
namespace {

constexpr const char* kUnknownError = "The game has stopped after an unexpected error: reload to play on";

/// The game's frame, owned by the loop: whoever called `RunMainLoop` has returned long ago.
std::function<bool()>& Running() {
    static std::function<bool()> frame;
    return frame;
}

/// 1 while the game goes on, 0 once it has ended or stopped.
int StepFrame() {
    try {
        return Running()() ? 1 : 0;
    } catch (const std::exception& error) {
        ReportFatalError(error.what());
    } catch (...) {
        // Anything else would leave the last frame on the page, and the page would still say the game runs.
        ReportFatalError(kUnknownError);
    }
    return 0;
}

void RunFrame() {
    std::array<char, 256> reason{};
    const int answer = web_main_loop_run_frame(&StepFrame, reason.data(), static_cast<int>(reason.size()));
    if (answer == 1) return;
    if (answer < 0) ReportFatalError(std::string("The game has stopped: ") + reason.data());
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
