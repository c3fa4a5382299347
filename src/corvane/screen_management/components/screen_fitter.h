#pragma once

#include "corvane/prelude.h"
#include "corvane/screen_management/components/screen_axis.h"

namespace Corvane {

/// The base of the components that give their object a share of the visible world, on their first frame and
/// after every resize.
class ScreenFitter : public Component {
public:
    using Axis = ScreenAxis;

    void Describe(Fields& fields) override;

    /// Fits now.
    void Fit();

    /// The share of the visible width and height; 0 leaves that axis alone.
    Vec2 FitRatio{};
    Vec2 Multiplier{1};

protected:
    virtual void OnScreenWorldSizeChange(Vec2 worldSize) = 0;

    /// `current` with the handled axes fitted to `screenSize`, in the same units.
    Vec2 Fitted(Vec2 current, Vec2 screenSize) const;

    Axis selectedAxis = Axis::Both;

private:
    void OnFirstFrame() override;
};

}  // namespace Corvane
