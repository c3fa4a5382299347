#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "corvane/grid_system/cv_tile.h"
#include "game/elevator/grid/pin.h"

namespace Dumbwaiter::Game {

/// One cell of the lift. Its collider is on a child.
class Tile final : public CVTile<Tile, Pin, GridManager> {
public:
    void Describe(Fields& fields) override;

    bool IsPlaceable() const override { return IsEmpty() && (!watchRVtoUnlock || _rvWatched); }
    bool WatchRVtoUnlock() const { return watchRVtoUnlock; }
    /// Locks the cell behind its button, or makes it a plain one.
    void CanUnlockByRewardedVideo(bool rv);
    /// The button's handler. The game has no reward to offer, so it does nothing.
    void OnClick() {}
    /// Opens a locked cell.
    void OnRewarded();

private:
    Handle<CVButton> rvButton;
    bool watchRVtoUnlock = false;
    bool _rvWatched = false;
};

}  // namespace Dumbwaiter::Game
