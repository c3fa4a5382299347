#include <chrono>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "home/home_screen.h"
#include "speed/game_process.h"
#include "support/fight_app.h"

namespace Bench {
namespace {

using namespace Dumbwaiter;
namespace fs = std::filesystem;

constexpr const char* kSaveFolder = "Corvane/Dumbwaiter";
constexpr int kFramesPerSecond = 60;

bool HasDisplay(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) state.SkipWithError("needs an X display: run it through `make bench`");
    return !state.error_occurred();
}

Vec2i PixelOf(const Testing::TestApp& app, const Engine::Button& button) {
    const Vec2 world = button.Object().LocalToWorld().Point(button.Rectangle().LocalRect().Center());
    const Vec2i pixel = Engine::Camera::Main()->WorldToScreen(world);
    return {pixel.x, app.host.display.size.y - pixel.y};
}

/// Leaves an advanced save in `dataHome`, and answers where to click to get from the launch into a fight.
std::vector<Vec2i> Rehearse(const fs::path& dataHome) {
    constexpr int kLevel = 5;
    Testing::GameApp app;
    Testing::GameApp::SkipTutorials();
    SaveHandler::SetGameReachedLevel(kLevel);
    SaveHandler::SetGameCurrentLevel(kLevel);
    app.Open(kHomeScene);
    SaveHandler::SetAllHeroesSeen();
    std::vector clicks{PixelOf(app, *Home::HomeScreen::Require().PlayButton)};
    app.Open(kGameScene);
    Testing::Bot(app).WaitForShop();
    clicks.push_back(PixelOf(app, *Testing::FightApp::Tray().BattleButton));
    app.Quit();

    fs::create_directories(dataHome / kSaveFolder);
    fs::copy(app.SaveFolder(), dataHome / kSaveFolder);
    return clicks;
}

bool LogTellsOfHits(const fs::path& dataHome) {
    std::stringstream log;
    log << std::ifstream(dataHome / kSaveFolder / "game.log").rdbuf();
    return log.str().find("[Health]") != std::string::npos;
}

/// The very first launch, which also makes the save.
void LaunchToFirstFrame(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for ([[maybe_unused]] const auto each : state) {
        const Testing::TempFolder dataHome;
        const auto start = std::chrono::steady_clock::now();
        const GameProcess game(dataHome.Path());
        game.WaitForFrames(1);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Through the home screen, the shop and the first floor of the last level. Its time means nothing.
void PeakMemory(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const Testing::TempFolder dataHome;
    const std::vector<Vec2i> clicks = Rehearse(dataHome.Path());
    for ([[maybe_unused]] const auto each : state) {
        const GameProcess game(dataHome.Path());
        for (const Vec2i click : clicks) {
            game.WaitForFrames(3 * kFramesPerSecond);
            game.Click(click);
        }
        game.WaitForFrames(10 * kFramesPerSecond);
        state.counters["peak_MiB"] = game.PeakMebibytes();
    }
    if (!LogTellsOfHits(dataHome.Path())) state.SkipWithError("the clicks did not lead into a fight");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
