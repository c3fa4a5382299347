#pragma once

#include <memory>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/host/sdl_host.h"

namespace Testing {

/// A real GL ES context that needs no display.
inline std::unique_ptr<Engine::SdlHost> OffscreenHost(Engine::Vec2i size) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver never frees what it allocates as it loads.
    const __lsan::ScopedDisabler notOurs;
#endif
    return std::make_unique<Engine::SdlHost>(Engine::SdlHost::Options{.size = size, .offscreen = true});
}

}  // namespace Testing
