// Preloaded into the shipped program, which has no flags: writes a byte to stdout for each frame it shows.

#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    if (write(STDOUT_FILENO, ".", 1) != 1) std::abort();
}
