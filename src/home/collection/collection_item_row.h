#pragma once

#include <vector>

#include "home/collection/collection_item.h"

namespace Dumbwaiter::Home {

/// A food and the two tiers that merging it leads to.
class CollectionItemRow final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const ItemData& food);

    std::vector<Handle<CollectionItem>> CollectionItems;
};

}  // namespace Dumbwaiter::Home
