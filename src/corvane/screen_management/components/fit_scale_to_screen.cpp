/*
 * Writes the fitted x and y into the object's local scale and keeps its z.
 */
#include "corvane/screen_management/components/fit_scale_to_screen.h"

namespace Corvane {

void FitScaleToScreen::Describe(Fields& fields) {
    ScreenFitter::Describe(fields);
    fields.Optional("xControlsY", xControlsY);
    fields.Optional("sizeRatioByX", sizeRatioByX);
    fields.Optional("yControlsX", yControlsX);
    fields.Optional("sizeRatioByY", sizeRatioByY);
}

void FitScaleToScreen::OnScreenWorldSizeChange(Vec2 worldSize) {
    const Vec3 current = Object().LocalScale();
    Vec2 scale = Fitted(current, worldSize);
    // Runs after the fit, so the follower uses the new value: x fitted to 3 with a ratio of 2
    // gives y 6.
    if (IsRatioByX()) scale.y = scale.x * sizeRatioByX;
    if (IsRatioByY()) scale.x = scale.y * sizeRatioByY;
    Object().SetLocalScale({scale, current.z});
}

}  // namespace Corvane
