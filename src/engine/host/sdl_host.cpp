#include "engine/host/sdl_host.h"

#include <algorithm>
#include <clocale>
#include <future>

#include <SDL.h>
#include <fmt/core.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <langinfo.h>

#include "engine/audio/openal_output.h"
#include "engine/audio/silent_output.h"
#include "engine/host/make_host.h"
#include "engine/host/pulse.h"
#include "engine/host/sdl_input.h"

namespace Engine {
namespace {

#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kIsMobile = true;
#else
constexpr bool kIsMobile = false;
#endif

constexpr int kTitleBarHeight = 40;
constexpr Vec2i kSmallestWindow{135, 240};

[[noreturn]] void Fail(std::string_view what) {
    throw HostError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL falls back to drawing where nobody can see it.
void ChooseVideoDriver(bool offscreen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
        // Wayland's library prints a complaint of its own when it is tried outside a session.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
}

/// glibc gives each thread a heap of its own, where what the decoding threads free would lie unused. And
/// left to itself it moves large blocks into the heap once one has been freed, where the pictures decoded
/// after the launch leave holes among the objects made meanwhile.
/// Set before `main`, as it holds only for threads that are started after it.
bool ShareOneHeap() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
    return true;
}
[[maybe_unused]] const bool kSharesOneHeap = ShareOneHeap();

struct Library {
    explicit Library(bool offscreen) {
        ChooseVideoDriver(offscreen);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Through GLX, a missing driver ends the process before we can say what is wrong.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("No display to open a window on");
    }
    ~Library() { SDL_Quit(); }
};

Vec2i FitToDisplay(Vec2i size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vec2 room = Vec2(usable.w, usable.h - kTitleBarHeight) / Vec2(size);
    return glm::round(Vec2(size) * std::min({1.0F, room.x, room.y}));
}

SDL_Window* OpenWindow(const SdlHost::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2i size = options.offscreen ? options.size : FitToDisplay(options.size);
    // Hidden until it has a frame to show, so that a launch that fails on its data never shows one.
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) Fail("Cannot open a window with OpenGL ES 3.0");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    return context;
}

/// Null when no device can rumble. `SDL_Quit` closes it.
SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0) return device;
        if (device) SDL_HapticClose(device);
    }
    return nullptr;
}

Orientation OrientationOf(SDL_Window* window) {
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window))) {
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return Orientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::LandscapeRight;
        default: return Orientation::Portrait;
    }
}

/// A sound device takes a while to open, and needs no window: it opens on another thread meanwhile.
std::future<std::unique_ptr<AudioOutput>> OpenAudioAhead(bool offscreen) {
    if (offscreen) {
        return std::async(std::launch::deferred,
                          []() -> std::unique_ptr<AudioOutput> { return std::make_unique<SilentOutput>(); });
    }
    return std::async(std::launch::async,
                      []() -> std::unique_ptr<AudioOutput> { return OpenAlOutput::Open(); });
}

}  // namespace

struct SdlHost::Native {
    explicit Native(const Options& options)
        : library(options.offscreen),
          audio(OpenAudioAhead(options.offscreen)),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(CreateContext(window.get()), SDL_GL_DeleteContext) {}

    Library library;
    /// Taken by the one call of `OpenAudio`.
    std::future<std::unique_ptr<AudioOutput>> audio;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    SdlInput input;
    /// Looked for at the first pulse, to keep the search out of the launch.
    std::optional<SDL_Haptic*> rumble;
    bool isShown = false;
};

SdlHost::SdlHost(const Options& options) : native(std::make_unique<Native>(options)) {}

SdlHost::~SdlHost() = default;

std::vector<HostEvent> SdlHost::PollEvents() {
    SDL_PumpEvents();  // First, so that positions are scaled by the size after a resize.
    Vec2i windowSize{};
    SDL_GetWindowSize(native->window.get(), &windowSize.x, &windowSize.y);
    return native->input.Poll(windowSize, GetDisplay().size);
}

Display SdlHost::GetDisplay() const {
    Display display;
    SDL_GL_GetDrawableSize(native->window.get(), &display.size.x, &display.size.y);
    display.safeArea = {{0, 0}, display.size};
    display.isMobile = kIsMobile;
    if (kIsMobile) display.orientation = OrientationOf(native->window.get());
    return display;
}

void SdlHost::Present() {
    if (!native->isShown) {
        SDL_ShowWindow(native->window.get());
        native->isShown = true;
    }
    SDL_GL_SwapWindow(native->window.get());
}

void SdlHost::SetVSyncCount(int count) {
    SDL_GL_SetSwapInterval(count);
}

void SdlHost::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::unique_ptr<AudioOutput> SdlHost::OpenAudio() {
    return native->audio.get();
}

void SdlHost::Pulse(float amplitude, float frequency) {
    if (!native->rumble) native->rumble = OpenRumble();
    if (!*native->rumble) return;
    SDL_HapticRumblePlay(*native->rumble, amplitude, static_cast<Uint32>(PulseMilliseconds(frequency)));
}

char SdlHost::DecimalSeparator() const {
    const locale_t device = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!device) return '.';
    // Any other separator becomes a point, since the font has no glyph for it.
    const bool isComma = std::string_view(nl_langinfo_l(RADIXCHAR, device)) == ",";
    freelocale(device);
    return isComma ? ',' : '.';
}

std::unique_ptr<Host> MakeHost(const HostOptions& options) {
    return std::make_unique<SdlHost>(SdlHost::Options{.title = options.title, .size = options.size});
}

}  // namespace Engine
