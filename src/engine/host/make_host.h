#pragma once

#include <memory>
#include <string>

#include "engine/host/host.h"

namespace Engine {

struct HostOptions {
    /// The window's title, where the platform shows one.
    std::string title;
    /// The window's size in pixels where the player can choose it; a browser page fills its tab instead.
    Vec2i size{540, 960};
};

/// The machine that the program runs on: a desktop window, or a page in a browser. Only one exists at a
/// time. Throws `HostError` when there is no display or no GL ES 3.0.
std::unique_ptr<Host> MakeHost(const HostOptions& options);

}  // namespace Engine
