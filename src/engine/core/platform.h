#pragma once

namespace Engine {

/// Whether the program may start threads of its own. A page in a browser runs on one thread: it is served
/// without the headers that shared memory needs, so that any static host can serve it.
#ifdef __EMSCRIPTEN__
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace Engine
