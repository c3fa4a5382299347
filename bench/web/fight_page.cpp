// The crowded fight of the native frame benchmark, drawn with WebGL 2 in a page. It logs the mean time of
// a frame, with the drawing finished, as "fight frame: N ms" (or "fight frame failed: why").

#include <cstdio>
#include <exception>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/render/render_system.h"
#include "speed/crowded_fight.h"

namespace {

constexpr int kUsualCrowd = 200;
/// As many as the native benchmark measures.
constexpr int kFrames = 1800;
constexpr Engine::Vec2i kWindow{540, 960};

void MakeContextCurrent() {
    emscripten_set_canvas_element_size("#canvas", kWindow.x, kWindow.y);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) throw std::runtime_error("the page has no WebGL 2");
    emscripten_webgl_make_context_current(context);
}

double MeanFrameMilliseconds() {
    MakeContextCurrent();
    Bench::CrowdedFight fight(kUsualCrowd, [](Testing::TestApp& app) {
        app.host.hasGraphics = true;
        app.host.Resize(kWindow);
    });
    const Engine::RenderSystem& render = Engine::RenderSystem::Get();
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double start = emscripten_get_now();
        fight.Step();
        render.WaitForGpu();
        // A browser's finish may return before the drawing is done; reading a pixel cannot.
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        total += emscripten_get_now() - start;
    }
    return total / kFrames;
}

}  // namespace

int main() {
    try {
        std::printf("fight frame: %.3f ms\n", MeanFrameMilliseconds());
    } catch (const std::exception& error) {
        std::printf("fight frame failed: %s\n", error.what());
    }
}
