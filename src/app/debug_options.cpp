#include "app/debug_options.h"

#include "engine/services/debug_console.h"
#include "game/game_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"

namespace Dumbwaiter::DebugOptions {
namespace {

int InGameCurrency() {
    return IsActiveScene(kGameScene) ? Game::GameManager::Require().InGameCurrency() : 0;
}

void SetInGameCurrency(int amount) {
    if (IsActiveScene(kGameScene)) Game::GameManager::Require().SetInGameCurrency(amount);
}

}  // namespace

void AddToConsole() {
    using namespace SaveHandler;
    using Integer = Engine::DebugOption::Integer;
    using Flag = Engine::DebugOption::Flag;

    Engine::DebugConsole& console = Engine::DebugConsole::Get();
    console.Add({"Soft Currency", "", Integer{SoftCurrency, SetSoftCurrency}});
    console.Add({"Game Current Level", "", Integer{GameCurrentLevel, SetGameCurrentLevel}});
    console.Add({"Game Reached Level", "", Integer{GameReachedLevel, SetGameReachedLevel}});
    console.Add({"In Game Currency", "", Integer{InGameCurrency, SetInGameCurrency}});
    console.Add({"Is First Play Tutorial Completed", "Tutorial",
                 Flag{IsFirstPlayTutorialCompleted, SetFirstPlayTutorialCompleted}});
    console.Add({"Is Hero Choose Tutorial Completed", "Tutorial",
                 Flag{IsHeroChooseTutorialCompleted, SetHeroChooseTutorialCompleted}});
}

}  // namespace Dumbwaiter::DebugOptions
