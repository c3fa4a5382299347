#pragma once

#include "corvane/grid_system/cv_item.h"
#include "data/prelude.h"

namespace Dumbwaiter::Game {

class GridManager;
class Item;
class Tile;

/// One covered square of a food piece: the thing that occupies a cell. Its collider is on a child.
class Pin final : public CVItem<Pin, Game::Tile, GridManager> {
public:
    Item* Owner() const { return owner.Get(); }
    void SetOwner(Item* piece);

private:
    void OnFirstFrame() override;

    Handle<Item> owner;
};

}  // namespace Dumbwaiter::Game
