#include <GLES3/gl3.h>

#include "engine/render/render_system.h"
#include "floor/sharpened_sprites.h"
#include "floor/sprites.h"
#include "speed/crowded_fight.h"
#include "speed/timings.h"
#include "support/test_app_graphics.h"

namespace Bench {
namespace {

constexpr int kUsualCrowd = 200;
/// Fixed, so that every run measures the same frames of the same fight.
constexpr int kFrames = 1800;
constexpr int kFloorFrames = 900;
/// The fight's frame and the floors' are measured in turn, so that all meet the same load on the machine.
constexpr int kRounds = 3;

/// The median frame of the sharpened floor in the round under way.
double sharpenedFloorMedian = 0;

void Report(benchmark::State& state, const CrowdedFight& fight, const Timings& timings) {
    state.counters["median_ms"] = timings.Percentile(50);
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
    if (sharpenedFloorMedian > 0) {
        state.counters["times_sharpened_floor"] = timings.Mean() / sharpenedFloorMedian;
        state.counters["median_times_sharpened_floor"] = timings.Percentile(50) / sharpenedFloorMedian;
    }
}

/// A floor's frames in a window of the fight's size, each finished as the fight's are.
template <class Floor>
Timings FloorTimings(benchmark::State& state) {
    const Testing::OffscreenWindow window;
    Floor floor;
    float seconds = 0;
    return Timings(state, [&] {
        floor.Draw(seconds += 1.0F / 60);
        glFinish();
    });
}

/// The floor's sprites drawn straight to the window.
void FloorFrame(benchmark::State& state) {
    state.counters["median_ms"] = FloorTimings<Floor::Sprites>(state).Percentile(50);
}

/// What any game of this look pays: the floor's sprites drawn to a picture of the window's size, which one
/// unsharp mask takes to the window.
void SharpenedFloorFrame(benchmark::State& state) {
    sharpenedFloorMedian = FloorTimings<Floor::SharpenedSprites>(state).Percentile(50);
    state.counters["median_ms"] = sharpenedFloorMedian;
}

const bool kRegistered = [] {
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark("FloorFrame", FloorFrame)
            ->Iterations(kFloorFrames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SharpenedFloorFrame", SharpenedFloorFrame)
            ->Iterations(kFloorFrames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FightFrame", FightFrame)
            ->Arg(kUsualCrowd)
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace Bench
