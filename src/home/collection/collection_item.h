#pragma once

#include "data/foods/item_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Dumbwaiter::Home {

/// One slot of the collection.
class CollectionItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the food if it is discovered; otherwise, and for null, the placeholder.
    void Show(const ItemData* food);

private:
    Handle<Engine::Image> itemImage;
    Handle<Engine::Label> itemNameText;
    Handle<Engine::Label> itemDescriptionText;
    Handle<SceneObject> undiscoveredOverlay;
    /// Optional: points from the tier before, and is hidden where the chain has ended.
    Handle<SceneObject> mergeArrow;
};

}  // namespace Dumbwaiter::Home
