// The crowded fight of the native frame benchmark, drawn with WebGL 2 in a page. It logs the time of a frame,
// with the drawing finished, as "fight frame: mean M ms, median N ms" (or "fight frame failed: why").

#include <cstdio>
#include <exception>

#include "engine/render/render_system.h"
#include "speed/crowded_fight.h"
#include "web/page_frames.h"

namespace {

constexpr int kUsualCrowd = 200;
/// As many as the native benchmark measures.
constexpr int kFrames = 1800;
constexpr Engine::Vec2i kWindow{540, 960};

Bench::FrameTimes FightFrames() {
    Bench::MakeCanvasContextCurrent(kWindow.x, kWindow.y);
    Bench::CrowdedFight fight(kUsualCrowd, [](Testing::TestApp& app) {
        app.host.hasGraphics = true;
        app.host.Resize(kWindow);
    });
    const Engine::RenderSystem& render = Engine::RenderSystem::Get();
    return Bench::TimeFrames(kFrames, [&] {
        fight.Step();
        render.WaitForGpu();
    });
}

}  // namespace

int main() {
    try {
        const Bench::FrameTimes times = FightFrames();
        std::printf("fight frame: mean %.3f ms, median %.3f ms\n", times.mean, times.median);
    } catch (const std::exception& error) {
        std::printf("fight frame failed: %s\n", error.what());
    }
}
