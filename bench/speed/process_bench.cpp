#include <algorithm>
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
constexpr int kSecondsAtHome = 3;
constexpr int kSecondsInFight = 10;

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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Seconds from the start of `program` until it has shown a frame.
double SecondsToFirstFrame(Program program, const fs::path& dataHome) {
    const auto start = std::chrono::steady_clock::now();
    GameProcess process(program, dataHome);
    process.WaitForFrames(1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The game's very first launch, which also makes the save, in turn with the floor's, so that both meet the
/// same load on the machine. The ratio's spread is that of rounds of `kLaunchesARound`.
void LaunchToFirstFrame(benchmark::State& state) {
    constexpr std::size_t kLaunchesARound = 5;
    if (!HasDisplay(state)) return;
    std::vector<double> floor;
    std::vector<double> game;
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto each : state) {
        const Testing::TempFolder dataHome;
        floor.push_back(SecondsToFirstFrame(Program::Floor, dataHome.Path()));
        game.push_back(SecondsToFirstFrame(Program::Game, dataHome.Path()));
        state.SetIterationTime(game.back());
        if (game.size() % kLaunchesARound == 0) {
            const auto lastRound = [](const std::vector<double>& all) {
                return Median({all.end() - kLaunchesARound, all.end()});
            };
            ratios.push_back(lastRound(game) / lastRound(floor));
        }
    }
    state.counters["floor_ms"] = 1000 * Median(floor);
    state.counters["game_ms"] = 1000 * Median(game);
    // The rounds' own ratios, so that the figure lies within its spread.
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(LaunchToFirstFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The floor for as long as the game stays at home, then the game at home, in the shop and on the first
/// floor of the last level, with sound. Its time means nothing.
void PeakMemory(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const Testing::TempFolder dataHome;
    const std::vector<Vec2i> clicks = Rehearse(dataHome.Path());
    for ([[maybe_unused]] const auto each : state) {
        double floorPeak = 0;
        {
            GameProcess floor(Program::Floor, dataHome.Path());
            floor.WaitForFrames(kSecondsAtHome * kFramesPerSecond);
            floorPeak = floor.PeakMebibytes();
        }
        GameProcess game(Program::Game, dataHome.Path());
        game.WaitForFrames(kSecondsAtHome * kFramesPerSecond);
        const double homePeak = game.PeakMebibytes();
        for (const Vec2i click : clicks) {
            game.WaitForFrames(kSecondsAtHome * kFramesPerSecond);
            game.Click(click);
        }
        game.WaitForFrames(kSecondsInFight * kFramesPerSecond);

        state.counters["floor_MiB"] = floorPeak;
        state.counters["home_MiB"] = homePeak;
        state.counters["home_ratio"] = homePeak / floorPeak;
        state.counters["fight_MiB"] = game.PeakMebibytes();
        state.counters["fight_ratio"] = game.PeakMebibytes() / floorPeak;
        // After the first, which waits for the launch.
        state.counters["longest_frame_ms"] = game.LongestFrameMilliseconds();
    }
    if (!LogTellsOfHits(dataHome.Path())) state.SkipWithError("the clicks did not lead into a fight");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
