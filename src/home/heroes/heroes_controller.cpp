/*
 * Creates the hero cards and keeps their order on screen in line with the saved slots. On the
 * first frame each card gets its config before Setup, which reads it, and the finished list is
 * then arranged. ArrangeList updates markers and order, while SetupAgain redraws the cards'
 * contents without moving them.
 */
#include "home/heroes/heroes_controller.h"

#include <algorithm>

#include "engine/core/algorithm.h"
#include "general/config_manager.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Home {
namespace {

int SlotOf(const Handle<HeroObject>& card) {
    return SaveHandler::GetHeroSlot(card->GetHeroConfig());
}

int RankOf(const Handle<HeroObject>& card) {
    const int slot = SlotOf(card);
    // A negative slot means outside the line-up and ranks one past the last slot. With three
    // slots, such a hero ranks 3, after 0 to 2.
    return slot < 0 ? ConfigManager::HeroSlotCount : slot;
}

}  // namespace

void HeroesController::Describe(Fields& fields) {
    fields.Required("heroObjectTemplate", heroObjectTemplate);
    fields.Required("heroObjectParent", heroObjectParent);
    fields.Required("HeroPanel", HeroPanel);
}

void HeroesController::ArrangeList() {
    UpdateSelectedHeroes();
    // Sorting a fresh copy leaves heroObjects untouched, and the stable sort keeps cards of equal
    // rank in that original order, however they were shown before.
    std::vector<Handle<HeroObject>> sorted = heroObjects;
    Engine::StableSortBy(sorted, RankOf);
    int place = 0;
    for (const Handle<HeroObject>& card : sorted) card->Object().SetSiblingIndex(place++);
}

void HeroesController::UpdateSelectedHeroes() {
    for (const Handle<HeroObject>& card : heroObjects) card->SetSelected(SlotOf(card) >= 0);
}

void HeroesController::SetupAgain() {
    for (const Handle<HeroObject>& card : heroObjects) card->Setup();
}

void HeroesController::OnFirstFrame() {
    for (const HeroConfig* hero : ConfigManager::Require().AvailableHeroesList) {
        HeroObject& card = heroObjectTemplate.Instantiate(heroObjectParent.Get());
        card.SetHeroConfig(hero);
        card.Setup();
        heroObjects.emplace_back(&card);
    }
    ArrangeList();
}

}  // namespace Dumbwaiter::Home
