#pragma once

#include <vector>

#include "data/foods/item_data.h"

namespace Dumbwaiter {

/// The foods that a level's shop may offer, by weight.
class ItemPossibilities final : public Engine::Asset {
public:
    struct ItemWeight {
        void Describe(Fields& fields);
        operator float() const { return Weight; }

        float Weight = 1;
    };
    using ItemPossibility = SerializedDictionary<const ItemData*, ItemWeight>;

    void Describe(Fields& fields) override;

    int Count() const { return itemPossibilities.Count(); }
    /// In alphabetical order of `SaveKey`; throws `std::out_of_range`.
    const ItemData* operator[](int i) const;

    /// Null for an empty table.
    const ItemData* PickItem() const { return PickItem(CalculateTotalWeight()); }
    /// Independent picks, so a food may come up more than once.
    std::vector<const ItemData*> PickItem(int amount) const;
    /// The lowest tier in the table that leads up to `nextItem`, or else `nextItem` itself.
    const ItemData* FindPreviousItem(const ItemData* nextItem) const;

    ItemPossibility itemPossibilities;

private:
    const ItemData* PickItem(float totalWeight) const;
    float CalculateTotalWeight() const;
};

}  // namespace Dumbwaiter
