/*
 * Plays run after run and checks that nothing piles up. ManyRuns takes one Census after a few runs
 * for warming up and another after the full number, then compares them count by count. TakeCensus
 * brings the game to the same rested home scene each time, so that a difference comes from what
 * the runs left behind.
 */
#include <malloc.h>

#include "engine/core/scheduler.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_player.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "soak/failure.h"
#include "soak/player_app.h"
#include "soak/scenarios.h"

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE(bugprone-reserved-identifier): GCC ships the function without its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Soak {
namespace {

using namespace Dumbwaiter;

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer replaces the allocator, so the C library's own figures would not cover the
    // heap.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// On the events that outlive a scene.
std::size_t ListenerCount() {
    const Engine::Scene& scene = Engine::Scene::Get();
    return scene.onLoaded.ListenerCount() + scene.onUnloading.ListenerCount() +
           Engine::Log::OnMessage().ListenerCount() + SaveHandler::OnUpdateCurrencyUI().ListenerCount() +
           Engine::RenderSystem::Get().onDrawOverlay.ListenerCount();
}

// The initializers do the counting, so creating an empty Census records the state of that moment.
struct Census {
    std::size_t heapBytes = HeapBytes();
    std::size_t lifetimes = Engine::Lifetime::LiveCount();
    std::size_t tweens = Engine::TweenPlayer::Get().LiveCount();
    std::size_t routines = Engine::Scheduler::Get().RunningCount();
    std::size_t listeners = ListenerCount();
};

/// In a home scene that is the same each time, whatever the runs have won.
Census TakeCensus(PlayerApp& app, int level) {
    constexpr int kReachedLevel = 8;
    constexpr float kRestSeconds = 5;
    SaveHandler::SetGameReachedLevel(kReachedLevel);
    SaveHandler::SetGameCurrentLevel(level);
    app.Open(kHomeScene);
    SaveHandler::SetAllHeroesSeen();
    // Opened once more, so that the scene is built with all heroes already seen.
    app.Open(kHomeScene);
    app.RunFor(kRestSeconds);
    // A new list is assigned because `clear()` could keep the old memory, which the census would
    // count.
    app.host.sounds = decltype(app.host.sounds)();
    app.host.pulses = decltype(app.host.pulses)();
    return {};
}

}  // namespace

void ManyRuns(std::uint64_t seed, int runs) {
    constexpr int kLevelsPlayed = 3;
    // Lists keep the room that their busiest moment needed.
    constexpr std::size_t kHeapSlack = 256 * 1024;

    PlayerApp app({}, seed);
    app.host.frameTime = 1.0F / 20;
    PlayerApp::SkipTutorials();
    app.Open(kHomeScene);
    for (const ItemData* food : ConfigManager::Require().ItemList) SaveHandler::SetFoodUnlocked(*food);

    const auto play = [&](int count) {
        for (int run = 0; run < count; ++run) {
            TakeCensus(app, run % kLevelsPlayed);
            app.PlayToTheEnd();
        }
        return TakeCensus(app, 0);
    };
    // Plays levels 0, 1 and 2 once each, or fewer if fewer runs are asked for. With 10 runs, the
    // first census follows 3 runs and the last follows 13.
    const Census first = play(std::min(runs, kLevelsPlayed));
    const Census last = play(runs);

    const auto compare = [&](const char* what, std::size_t Census::*count, std::size_t slack = 0) {
        fmt::print("{} {} to {}; ", what, first.*count, last.*count);
        // Shrinking is fine, and only the heap is given room to grow.
        Require(last.*count <= first.*count + slack, "{} grew", what);
    };
    compare("lifetimes", &Census::lifetimes);
    compare("tweens", &Census::tweens);
    compare("routines", &Census::routines);
    compare("listeners", &Census::listeners);
    compare("heap bytes", &Census::heapBytes, kHeapSlack);
    fmt::print("{} runs\n", runs);
}

}  // namespace Soak
