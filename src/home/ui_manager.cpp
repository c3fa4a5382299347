/*
 * Announces unlocked heroes that the save does not yet mark as seen. The list is worked out afresh
 * from the available heroes and the save on each request, and one routine then shows the banners
 * in turn.
 */
#include "home/ui_manager.h"

#include "general/config_manager.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Home {
namespace {

constexpr float kBannerSeconds = 2;

std::vector<const HeroConfig*> UnseenHeroes() {
    // A copy, so that dropping the seen heroes leaves the shared list whole.
    std::vector<const HeroConfig*> heroes = ConfigManager::Require().AvailableHeroesList;
    std::erase_if(heroes, SaveHandler::IsHeroSeen);
    return heroes;
}

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields.Required("settingsButton", settingsButton);
    fields.Required("settingsController", settingsController);
    fields.Required("newFeature", newFeature);
    fields.Required("heroesController", heroesController);
    fields.Required("topBarController", topBarController);
    fields.Required("collectionController", collectionController);
    fields.Required("FooterController", FooterController);
}

void UIManager::CheckSeenHeroes() {
    StartRoutine(ShowNewHeroesSequentially(UnseenHeroes()));
}

bool UIManager::IsThereHeroesToSee() {
    return !UnseenHeroes().empty();
}

void UIManager::OnFirstFrame() {
    settingsButton->onClick.Subscribe(*this, [this] { settingsController->ShowSettings(); });
    CheckSeenHeroes();
}

// The list is taken by value because the routine outlives the call that started it.
Routine UIManager::ShowNewHeroesSequentially(std::vector<const HeroConfig*> newHeroes) {
    for (const HeroConfig* hero : newHeroes) {
        newFeature->Setup("New Hero: " + hero->DisplayName + " Unlocked!", hero->Icon);
        // Waits for the end, as the heroes share a single banner.
        co_await newFeature->Activate(kBannerSeconds);
        SaveHandler::SetHeroSeen(hero);
    }
}

}  // namespace Dumbwaiter::Home
