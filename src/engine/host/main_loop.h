#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// Calls `frame` once per display frame until it answers false. On the desktop it returns then, and an
/// exception from `frame` reaches the caller. In a browser the page drives the frames: it returns never, so
/// whatever `frame` uses must be owned by it, and an exception from `frame`, or a trap, ends the loop and is
/// reported as `ReportFatalError` does.
void RunMainLoop(std::function<bool()> frame);

/// Tells the player why the game has stopped: in the log, and in a browser on the page as well.
void ReportFatalError(std::string_view message);

}  // namespace Engine
