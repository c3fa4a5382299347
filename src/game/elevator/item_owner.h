#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/prelude.h"

namespace Dumbwaiter::Game {

class Item;

using ItemList = std::vector<Handle<Item>>;

/// The grid or the tray. Pieces join and leave through `Item::SetOwner`; an owner only lists them.
class IItemOwner {
public:
    virtual const std::string& Name() const = 0;
    virtual void AddItem(Item* item) = 0;
    virtual void RemoveItem(Item* item) = 0;

protected:
    ~IItemOwner() = default;

    static void RemoveFirst(ItemList& items, const Item* item) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const auto& listed) { return listed.Get() == item; });
        if (found != items.end()) items.erase(found);
    }
};

}  // namespace Dumbwaiter::Game
