/*
 * Fills one slot in one of three looks: a discovered food, a food still locked, or no food at all.
 * The last two share the overlay and the placeholder name and differ only in the arrow, which
 * needs a food but not a discovered one.
 */
#include "home/collection/collection_item.h"

#include "general/save_handler.h"

namespace Dumbwaiter::Home {

void CollectionItem::Describe(Fields& fields) {
    fields.Required("itemImage", itemImage);
    fields.Required("itemNameText", itemNameText);
    fields.Required("itemDescriptionText", itemDescriptionText);
    fields.Required("undiscoveredOverlay", undiscoveredOverlay);
    fields.Optional("mergeArrow", mergeArrow);
}

void CollectionItem::Show(const ItemData* food) {
    const bool isDiscovered = food && SaveHandler::IsFoodUnlocked(*food);
    undiscoveredOverlay->SetActive(!isDiscovered);
    if (mergeArrow) mergeArrow->SetActive(food != nullptr);
    itemNameText->SetText(isDiscovered ? food->DisplayName : "Undiscovered");
    // The image and description keep their earlier content under the overlay, and a null food gets
    // no further than this.
    if (!isDiscovered) return;
    itemImage->sprite = food->Sprite;
    itemDescriptionText->SetText(food->Description());
}

}  // namespace Dumbwaiter::Home
