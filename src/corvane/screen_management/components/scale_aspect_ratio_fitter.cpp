/*
 * Rebuilds the local scale from its controlling component, once after a frame's wait and then
 * after each announced resize.
 */
#include "corvane/screen_management/components/scale_aspect_ratio_fitter.h"

#include "corvane/screen_management/screen_manager.h"

namespace Corvane {

void ScaleAspectRatioFitter::Describe(Fields& fields) {
    fields.Optional("aspectMode", aspectMode);
    fields.Optional("xRatio", xRatio);
    fields.Optional("yRatio", yRatio);
    fields.Optional("zRatio", zRatio);
}

void ScaleAspectRatioFitter::Fit() {
    const Vec3 scale = Object().LocalScale();
    // The controlling component is multiplied by 1 and so survives repeated fits: x 2 with a
    // yRatio of 0.5 and a zRatio of 3 gives (2, 1, 6). A ratio left at 0 flattens its axis.
    if (IsXControlsYZ()) Object().SetLocalScale(scale.x * Vec3(1, yRatio, zRatio));
    if (IsYControlsXZ()) Object().SetLocalScale(scale.y * Vec3(xRatio, 1, zRatio));
    if (IsZControlsXY()) Object().SetLocalScale(scale.z * Vec3(xRatio, yRatio, 1));
}

void ScaleAspectRatioFitter::OnFirstFrame() {
    StartRoutine(FollowScreen());
}

Routine ScaleAspectRatioFitter::FollowScreen() {
    co_await NextFrame{};
    Fit();
    ScreenManager::Require().OnScreenWorldSizeChange.Subscribe(*this, [this](float, float) { Fit(); });
}

}  // namespace Corvane
