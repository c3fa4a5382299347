// Preloaded into a program that has no flags: writes a byte to stdout for each frame it shows, which holds
// the milliseconds since the frame before, up to 255; 0 for the first.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Clock = std::chrono::steady_clock;
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::optional<Clock::time_point> last;

    swap(window);
    const Clock::time_point now = Clock::now();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now - last.value_or(now));
    last = now;
    const auto mark = static_cast<unsigned char>(std::min<long>(milliseconds.count(), 255));
    if (write(STDOUT_FILENO, &mark, 1) != 1) std::abort();
}
