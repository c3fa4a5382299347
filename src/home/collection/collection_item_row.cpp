/*
 * Follows a food's NextTier links across three slots.
 */
#include "home/collection/collection_item_row.h"

namespace Dumbwaiter::Home {
namespace {

constexpr std::size_t kTiersShown = 3;

}  // namespace

void CollectionItemRow::Describe(Fields& fields) {
    fields.Required("CollectionItems", CollectionItems);
    // Show indexes three slots without a bounds test and relies on this check.
    fields.Check("CollectionItems", "needs three slots",
                 [this] { return CollectionItems.size() >= kTiersShown; });
}

void CollectionItemRow::Show(const ItemData& food) {
    const ItemData* tier = &food;
    for (std::size_t slot = 0; slot < kTiersShown; ++slot) {
        CollectionItems[slot]->Show(tier);
        // Once the chain ends, tier stays null: a food with a single next tier fills slots 0 and
        // 1, and slot 2 gets null.
        if (tier) tier = tier->NextTier;
    }
}

}  // namespace Dumbwaiter::Home
