#include "home/home_screen.h"

#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "home/ui_manager.h"

namespace Dumbwaiter::Home {
namespace {

/// Far beyond any play. A garbled save or a slip in the debug console must not ask for millions of cards.
constexpr int kHighestListedLevel = 2000;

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
    } else if (LevelSelector->CurrentItem <= SaveHandler::GameReachedLevel()) {
        SaveHandler::SetGameCurrentLevel(LevelSelector->CurrentItem);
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
    const int levelCount = static_cast<int>(config.Levels.size());
    const int cardCount = std::min(SaveHandler::GameReachedLevel(), kHighestListedLevel) + levelCount;
    for (int index = 0; index < cardCount; ++index) {
        levelPreview.Instantiate(&LevelSelector->ContentPanel->Object()).Set(config.LevelAt(index), index);
    }
}

}  // namespace Dumbwaiter::Home
