#include "engine/render/render_system.h"
#include "speed/crowded_fight.h"
#include "speed/timings.h"
#include "support/test_app_graphics.h"

namespace Bench {
namespace {

constexpr int kUsualCrowd = 200;
/// Fixed, so that every run measures the same frames of the same fight.
constexpr int kFrames = 1800;

void Report(benchmark::State& state, const CrowdedFight& fight, const Timings& timings) {
    state.counters["p99_ms"] = timings.Percentile(99);
    state.counters["hits"] = fight.Hits();
    state.counters["objects_created"] = static_cast<double>(fight.ObjectsCreatedBesidesExplosions());
}

void FightLogic(benchmark::State& state) {
    CrowdedFight fight(state.range(0));
    const Timings timings(state, [&] { fight.Step(); });
    Report(state, fight, timings);

    static double usualMean = 0;
    if (state.range(0) == kUsualCrowd) {
        usualMean = timings.Mean();
    } else if (usualMean > 0) {
        state.counters["times_200"] = timings.Mean() / usualMean;
    }
}
BENCHMARK(FightLogic)
    ->Arg(kUsualCrowd)
    ->Arg(2 * kUsualCrowd)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void FightFrame(benchmark::State& state) {
    const Testing::OffscreenWindow window;
    CrowdedFight fight(state.range(0), [&](Testing::TestApp& app) { window.Attach(app); });
    const Engine::RenderSystem& render = Engine::RenderSystem::Get();
    render.WaitForGpu();

    int mostDrawCalls = 0;
    const Timings timings(state, [&] {
        fight.Step();
        render.WaitForGpu();
        mostDrawCalls = std::max(mostDrawCalls, render.DrawCallCount());
    });
    Report(state, fight, timings);
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(FightFrame)->Arg(kUsualCrowd)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
