#include "data/foods/item_data.h"

#include <set>

#include "data/unique_save_key.h"

namespace Dumbwaiter {
namespace {

bool TouchesEveryEdge(const Matrix<bool>& shape) {
    Vec2i lowest{shape.Width(), shape.Height()};
    Vec2i highest{-1, -1};
    for (int x = 0; x < shape.Width(); ++x) {
        for (int y = 0; y < shape.Height(); ++y) {
            if (!shape(x, y)) continue;
            lowest = glm::min(lowest, {x, y});
            highest = glm::max(highest, {x, y});
        }
    }
    return !shape.IsEmpty() && lowest == Vec2i(0) && highest + 1 == Vec2i(shape.Width(), shape.Height());
}

bool HasHighestTier(const ItemData* food) {
    std::set<const ItemData*> met;
    while (food && met.insert(food).second) food = food->NextTier;
    return food == nullptr;
}

}  // namespace

void ItemData::Describe(Fields& fields) {
    fields.Required("SaveKey", SaveKey);
    fields.Required("DisplayName", DisplayName);
    fields.Optional("tier", tier);
    fields.Optional("description", description);
    fields.Required("Shape", Shape);
    fields.Required("Sprite", Sprite);
    fields.Optional("InterfaceSprite", InterfaceSprite);
    fields.Optional("Sticker", Sticker);
    fields.Optional("StickerOffset", StickerOffset);
    fields.Optional("StickerSize", StickerSize);
    fields.Optional("Cost", Cost);
    fields.Optional("ReRollPayback", ReRollPayback);
    fields.Optional("NextTier", NextTier);
    fields.Optional("Values", Values);
    fields.Check("SaveKey", "another food has the same key", [this] { return HasUniqueSaveKey(*this); });
    fields.Check("Shape", "must cover a cell in its first and last row and column",
                 [this] { return TouchesEveryEdge(Shape); });
    fields.Check("NextTier", "the tiers go round in a circle", [this] { return HasHighestTier(this); });
}

}  // namespace Dumbwaiter
