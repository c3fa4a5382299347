#include "engine/host/web_host.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <emscripten/html5.h>

#include "engine/audio/openal_output.h"
#include "engine/host/make_host.h"
#include "engine/host/pulse.h"
#include "engine/host/screen.h"
#include "engine/host/web_canvas.h"
#include "engine/render/sprite.h"

// The page's side of the host, in web_host.js.
extern "C" {
void web_host_measure(double* page);
int web_host_orientation();
int web_host_is_mobile();
void web_host_keep_awake(int keepAwake);
void web_host_start_sound_on_gesture();
void web_host_vibrate(int milliseconds);
int web_host_decimal_separator();
int web_host_take_context();
void web_host_tell_context(int isLost, const char* sentence, int afterMilliseconds);
int web_host_asks_for_debug();
void web_host_publish_interface_unit(double cssPixels);
void web_host_place_notice(double left, double top, double width, double height);
void web_host_show_sideways(int isSideways);
}

namespace Engine {
namespace {

/// The narrowest phone held upright, in CSS pixels: a game's column narrower than this is unreadable.
constexpr int kSmallPhoneWidth = 320;

/// What `web_host_measure` writes, in CSS pixels.
struct PageMeasure {
    Vec2 size;
    double pixelRatio;
    /// The safe area's insets from each edge.
    double top, right, bottom, left;
};

PageMeasure MeasurePage() {
    std::array<double, 7> page{};
    web_host_measure(page.data());
    return {{page[0], page[1]}, page[2], page[3], page[4], page[5], page[6]};
}

/// The page makes the game's context as it checks for WebGL 2, with the attributes that the game asks for.
int TakeContext() {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = web_host_take_context();
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw HostError("This browser cannot draw with WebGL 2");
    }
    return context;
}

/// A browser gives a lost context back within a moment, if at all.
constexpr int kLastingLossMilliseconds = 5000;

/// The browser gives a lost context back only when the page cancels the loss, which the answer does. One that
/// lasts is told on the page.
EM_BOOL OnContextLost(int /*eventType*/, const void* /*reserved*/, void* context) {
    static_cast<GraphicsContext*>(context)->isLost = true;
    web_host_tell_context(1, kDrawingStopped, kLastingLossMilliseconds);
    return EM_TRUE;
}

EM_BOOL OnContextRestored(int /*eventType*/, const void* /*reserved*/, void* context) {
    auto& restored = *static_cast<GraphicsContext*>(context);
    restored.isLost = false;
    ++restored.restorations;
    web_host_tell_context(0, kDrawingStopped, 0);
    return EM_TRUE;
}

/// From its taking over on, the host alone watches the context. Null callbacks take the listeners away again.
void ListenToContext(GraphicsContext* context, bool on) {
    emscripten_set_webglcontextlost_callback(kCanvas, context, EM_FALSE, on ? &OnContextLost : nullptr);
    emscripten_set_webglcontextrestored_callback(kCanvas, context, EM_FALSE,
                                                 on ? &OnContextRestored : nullptr);
}

Orientation CurrentOrientation() {
    switch (web_host_orientation()) {
        case 1: return Orientation::PortraitUpsideDown;
        case 2: return Orientation::LandscapeLeft;
        case 3: return Orientation::LandscapeRight;
        default: return Orientation::Portrait;
    }
}

}  // namespace

WebHost::WebHost() : context(TakeContext()) {
    // The page may have sized the canvas already, while the game's files downloaded.
    emscripten_get_canvas_element_size(kCanvas, &canvasSize.x, &canvasSize.y);
    Fit();
    ListenToContext(&graphicsContext, true);
}

WebHost::~WebHost() {
    ListenToContext(&graphicsContext, false);
    web_host_keep_awake(0);
    emscripten_webgl_destroy_context(context);
}

GraphicsContext WebHost::GetGraphicsContext() const {
    // The browser tells of a loss only after the call that met it, and a loss in the middle of making the GPU
    // objects again must not be taken for their failure.
    GraphicsContext now = graphicsContext;
    now.isLost = now.isLost || emscripten_is_webgl_context_lost(context) != EM_FALSE;
    return now;
}

float WebHost::WaitForFrame(int /*targetFrameRate*/) {
    const double now = emscripten_get_now();
    const double milliseconds = lastFrame < 0 ? 0 : now - lastFrame;
    lastFrame = now;
    return static_cast<float>(milliseconds / 1000);
}

std::vector<HostEvent> WebHost::PollEvents() {
    Fit();  // First, so that positions are scaled by the size after a resize.
    return input.Poll(pageSize, display.size);
}

void WebHost::Fit() {
    const PageMeasure page = MeasurePage();
    pageSize = glm::max(page.size, 1.0F);
    const auto pixels = [&](double css) { return static_cast<int>(std::lround(css * page.pixelRatio)); };

    const Vec2i size = glm::max(Vec2i(pixels(pageSize.x), pixels(pageSize.y)), 1);
    if (size != canvasSize) emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
    canvasSize = size;
    display.size = size;
    const Vec2i min{pixels(page.left), pixels(page.bottom)};
    const Vec2i max = size - Vec2i(pixels(page.right), pixels(page.top));
    display.safeArea = {glm::clamp(min, Vec2i(0), size), glm::max(max - min, 0)};
    display.orientation = CurrentOrientation();
    display.isMobile = web_host_is_mobile() != 0;
    // The page's own lines keep clear of what the game draws by this, as a screen canvas covers the page.
    const Vec2 perUnit = pageSize / kArtScreenSize;
    web_host_publish_interface_unit(std::min(perUnit.x, perUnit.y));
    AskToTurnUpright();
}

void WebHost::AskToTurnUpright() {
    const Vec2i page(pageSize);
    const bool isSideways =
        display.isMobile && page.x > page.y && Screen::Letterbox(page).x < kSmallPhoneWidth;
    // The page stops the frames after this one, and starts them again when the page changes shape; the game
    // takes none of the time between as its own.
    if (isSideways) lastFrame = -1;
    web_host_show_sideways(isSideways ? 1 : 0);
}

void WebHost::SetNoticeArea(const std::optional<Rect>& window) {
    if (!window) {
        web_host_place_notice(0, 0, -1, -1);
        return;
    }
    // CSS pixels from the page's top left.
    const Vec2 scale = pageSize / Vec2(glm::max(display.size, 1));
    const Vec2 size = window->size * scale;
    web_host_place_notice(window->min.x * scale.x, pageSize.y - window->Max().y * scale.y, size.x, size.y);
}

void WebHost::SetKeepAwake(bool keepAwake) {
    web_host_keep_awake(keepAwake ? 1 : 0);
}

std::unique_ptr<AudioOutput> WebHost::OpenAudio() {
    std::unique_ptr<OpenAlOutput> output = OpenAlOutput::Open();
    // Browsers let a page make sound only once the player has touched it.
    if (output) web_host_start_sound_on_gesture();
    return output;
}

void WebHost::Pulse(float amplitude, float frequency) {
    if (amplitude > 0) web_host_vibrate(static_cast<int>(PulseMilliseconds(frequency)));
}

char WebHost::DecimalSeparator() const {
    // Any other separator becomes a point, since the font has no glyph for it.
    return web_host_decimal_separator() == ',' ? ',' : '.';
}

bool WebHost::AllowsConsoleTap() const {
    return web_host_asks_for_debug() != 0;
}

std::unique_ptr<Host> MakeHost(const HostOptions& /*options*/) {
    return std::make_unique<WebHost>();
}

}  // namespace Engine
