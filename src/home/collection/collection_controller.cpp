/*
 * Filters the configured foods down to the unlocked ones and instantiates a row for each.
 * CheckUnlockedFoods must run before CreateUnlockedFoods, which reads the list it leaves behind.
 * The checks for unseen foods take a separate path, from the config's list through IsNew.
 */
#include "home/collection/collection_controller.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "general/config_manager.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Home {
namespace {

bool IsNew(const ItemData* food) {
    return SaveHandler::IsFoodUnlocked(*food) && !SaveHandler::IsFoodSeen(*food);
}

}  // namespace

void CollectionController::Describe(Fields& fields) {
    fields.Required("collectionItemRow", collectionItemRow);
    fields.Required("cookingBookFoodTransform", cookingBookFoodTransform);
    fields.Optional("emptyNotice", emptyNotice);
}

void CollectionController::CheckUnlockedFoods() {
    // Foods are erased from a copy, so the config's own list stays whole and a repeated call
    // starts afresh.
    unlockedItems = ConfigManager::Require().ItemList;
    std::erase_if(unlockedItems, [](const ItemData* food) { return !SaveHandler::IsFoodUnlocked(*food); });
}

void CollectionController::CreateUnlockedFoods() {
    // Rows are only added here, so a second call would show each food twice.
    for (const ItemData* food : unlockedItems) {
        collectionItemRow.Instantiate(cookingBookFoodTransform.Get()).Show(*food);
    }
    if (emptyNotice) emptyNotice->SetActive(unlockedItems.empty());
}

void CollectionController::MarkAllSeen() {
    // This has to stay a named local: it then lives until the method returns and spans every mark,
    // whereas a temporary would end before the loop.
    const Engine::SaveStore::Transaction oneCommit;
    for (const ItemData* food : ConfigManager::Require().ItemList) {
        if (IsNew(food)) SaveHandler::SetFoodSeen(*food);
    }
}

bool CollectionController::CheckSeenFoods() {
    const auto& foods = ConfigManager::Require().ItemList;
    return std::any_of(foods.begin(), foods.end(), IsNew);
}

void CollectionController::OnCreate() {
    CheckUnlockedFoods();
    CreateUnlockedFoods();
}

}  // namespace Dumbwaiter::Home
