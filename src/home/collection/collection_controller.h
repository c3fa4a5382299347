#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "home/collection/collection_item_row.h"

namespace Dumbwaiter::Home {

/// The Collection tab: one row for each discovered food, made when it is first shown.
class CollectionController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gathers the discovered foods.
    void CheckUnlockedFoods();
    void CreateUnlockedFoods();

    // These two read the save, not the rows, so they work before the tab was ever shown.
    static void MarkAllSeen();
    /// Whether a discovered food has not been seen yet.
    static bool CheckSeenFoods();

private:
    void OnCreate() override;

    Engine::Template<CollectionItemRow> collectionItemRow;
    Handle<SceneObject> cookingBookFoodTransform;
    /// Optional: shown while there is no row.
    Handle<SceneObject> emptyNotice;
    std::vector<const ItemData*> unlockedItems;
};

}  // namespace Dumbwaiter::Home
