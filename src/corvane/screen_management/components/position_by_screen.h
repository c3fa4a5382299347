#pragma once

#include "corvane/prelude.h"
#include "corvane/screen_management/components/screen_axis.h"

namespace Corvane {

/// Puts its object at a place on the screen: on its first frame, and after every resize or camera move.
class PositionByScreen final : public Component {
public:
    using Axis = ScreenAxis;

    void Describe(Fields& fields) override;

    /// Places it now.
    void PositionObject();
    /// Where `PositionObject` would put it.
    Vec3 GetPosition() const;

    float PixelPerUnit() const { return pixelPerUnit; }

    /// Half-screens from the camera's centre: 1 is the right or top edge, -1 the left or bottom one.
    Vec2 PositionRatio{};
    Vec2i PixelOffset{};

private:
    void OnFirstFrame() override;

    Axis axis = Axis::Both;
    float pixelPerUnit = 100;
};

}  // namespace Corvane
