#include "engine/render/render_system.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "speed/timings.h"
#include "support/game_app.h"
#include "support/test_app_graphics.h"

namespace Bench {
namespace {

using namespace Dumbwaiter;

/// To the fight and back in turn, each time on another level. A change lasts from the request until the new
/// scene has built itself and is drawn, which takes the fight three frames.
void SceneChange(benchmark::State& state) {
    constexpr int kFramesOfChange = 4;
    constexpr int kReachedLevel = 20;

    const Testing::OffscreenWindow window;
    Testing::GameApp app;
    window.Attach(app);
    app.Boot();
    Testing::GameApp::SkipTutorials();
    SaveHandler::SetGameReachedLevel(kReachedLevel);
    app.Open(kHomeScene);

    int changes = 0;
    const Timings timings(state, [&] {
        SaveHandler::SetGameCurrentLevel(changes++ / 2);
        Engine::Scene::Get().Load(IsActiveScene(kHomeScene) ? kGameScene : kHomeScene);
        app.Step(kFramesOfChange);
        Engine::RenderSystem::Get().WaitForGpu();
    });
    state.counters["longest_ms"] = timings.Longest();
}
BENCHMARK(SceneChange)->Iterations(24)->Unit(benchmark::kMillisecond);

void SaveWrite(benchmark::State& state) {
    const Testing::GameApp app;
    int coins = 0;
    const Timings timings(state, [&] { SaveHandler::SetSoftCurrency(++coins); });
    state.counters["p99_ms"] = timings.Percentile(99);
    state.counters["longest_ms"] = timings.Longest();
}
BENCHMARK(SaveWrite)->Iterations(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
