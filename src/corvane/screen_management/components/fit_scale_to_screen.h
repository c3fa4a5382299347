#pragma once

#include "corvane/screen_management/components/screen_fitter.h"

namespace Corvane {

/// Fits its object's local scale. When only one axis is selected, the other can follow it in proportion.
class FitScaleToScreen final : public ScreenFitter {
public:
    void Describe(Fields& fields) override;

private:
    void OnScreenWorldSizeChange(Vec2 worldSize) override;

    bool IsX() const { return selectedAxis == Axis::X; }
    bool IsY() const { return selectedAxis == Axis::Y; }
    bool IsRatioByX() const { return xControlsY && IsX(); }
    bool IsRatioByY() const { return yControlsX && IsY(); }

    bool xControlsY = false;
    float sizeRatioByX = 1;
    bool yControlsX = false;
    float sizeRatioByY = 1;
};

}  // namespace Corvane
