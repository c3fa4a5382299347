#include "home/home_screen.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/saturate.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "home/ui_manager.h"

namespace Dumbwaiter::Home {
namespace {

/// Far beyond any play. A garbled save or a slip in the debug console must not ask for millions of cards,
/// so no more levels than this are listed before the reached one.
constexpr int kListedBeforeReached = 2000;

void RefillAvailableHeroes() {
    ConfigManager& config = ConfigManager::Require();
    config.AvailableHeroesList.clear();
    for (const HeroConfig* hero : config.HeroList) {
        if (hero->UnlockAtStage <= SaveHandler::GameReachedLevel())
            config.AvailableHeroesList.push_back(hero);
    }
}

bool IsAnySlotFilled() {
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot) {
        if (SaveHandler::IsHeroSlotFilled(slot)) return true;
    }
    return false;
}

}  // namespace

void HomeScreen::Describe(Fields& fields) {
    fields.Required("PlayButton", PlayButton);
    fields.Required("LevelSelector", LevelSelector);
    fields.Required("levelPreview", levelPreview);
}

void HomeScreen::Play() {
    if (!IsAnySlotFilled()) {
        UIManager::Require().FooterController->ClickFooter(FooterController::Type::Heroes);
    } else if (const int level = LevelSelector->CurrentLevel(); level <= SaveHandler::GameReachedLevel()) {
        SaveHandler::SetGameCurrentLevel(level);
        Engine::Scene::Get().Load(kGameScene);
    }
}

Routine HomeScreen::Start() {
    CreateLevelCards();
    RefillAvailableHeroes();
    PlayButton->onClick.Subscribe(*this, [this] { Play(); });
    co_await LevelSelector->Initialize();
}

void HomeScreen::CreateLevelCards() {
    const ConfigManager& config = ConfigManager::Require();
    const int reached = SaveHandler::GameReachedLevel();
    const int first = reached - std::min(reached, kListedBeforeReached);
    // The reached level and one pass through the list after it, however high that is.
    const int last = Engine::SaturatingAdd(reached, static_cast<int>(config.Levels.size()) - 1);
    LevelSelector->FirstLevel = first;
    for (std::int64_t index = first; index <= last; ++index) {
        const int level = static_cast<int>(index);
        levelPreview.Instantiate(&LevelSelector->ContentPanel->Object()).Set(config.LevelAt(level), level);
    }
}

}  // namespace Dumbwaiter::Home
