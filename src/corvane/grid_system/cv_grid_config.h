#pragma once

#include "corvane/prelude.h"

namespace Corvane {

/// How a grid is laid out, and where it goes on the screen. Lengths are world units before the fit.
class CVGridConfig : public Engine::Asset {
public:
    void Describe(Fields& fields) override;

    /// Tiles across and down.
    Vec2i Size{4, 6};
    /// The gap between neighbouring tiles.
    Vec2 Padding{};
    /// A border around the tiles: x and z add to the width, y and w to the height.
    Vec4 Margin{};
    /// The largest share of the visible width and height that the grid may take.
    Vec2 ScreenFitRatio{1};
    /// The grid's `ScreenPivot`, from 0 to 1 across it, sits at this fraction of the screen.
    Vec2 ScreenPositionRatio{0.5F};
    Vec2 ScreenPivot{0.5F};
    /// Added to that place after the fit.
    Vec2 ScreenOffset{};

protected:
    /// For a subclass that changes `Size` to call.
    virtual void OnSizeChanged() {}
};

}  // namespace Corvane
