#include "game/elevator/grid/tile.h"

#include "game/elevator/grid/grid_manager.h"

namespace Dumbwaiter::Game {

void Tile::Describe(Fields& fields) {
    CVTile::Describe(fields);
    fields.Required("rvButton", rvButton);
}

void Tile::CanUnlockByRewardedVideo(bool rv) {
    watchRVtoUnlock = rv;
    rvButton->onClick.Clear();
    if (rv) rvButton->onClick.Subscribe(*this, [this] { OnClick(); });
    rvButton->Object().SetActive(rv);
}

void Tile::OnRewarded() {
    if (!std::exchange(_rvWatched, true)) rvButton->Object().SetActive(false);
}

}  // namespace Dumbwaiter::Game
