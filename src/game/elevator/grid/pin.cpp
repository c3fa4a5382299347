#include "game/elevator/grid/pin.h"

#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/item.h"

namespace Dumbwaiter::Game {

void Pin::SetOwner(Item* piece) {
    owner = piece;
}

void Pin::OnFirstFrame() {
    const GridManager& grid = GridManager::Require();
    Collider->size = grid.Pitch() / grid.ItemGridScale;
}

}  // namespace Dumbwaiter::Game
