/*
 * Turns the visible world size into a target size per axis; derived classes supply the current
 * value and store the result.
 */
#include "corvane/screen_management/components/screen_fitter.h"

#include "corvane/screen_management/screen_manager.h"

namespace Corvane {

void ScreenFitter::Describe(Fields& fields) {
    fields.Optional("selectedAxis", selectedAxis);
    fields.Optional("FitRatio", FitRatio);
    fields.Optional("Multiplier", Multiplier);
}

void ScreenFitter::Fit() {
    OnScreenWorldSizeChange(ScreenManager::WorldSize());
}

Vec2 ScreenFitter::Fitted(Vec2 current, Vec2 screenSize) const {
    const Vec2 share = FitRatio * screenSize;
    // Half of a width of 8 with a multiplier of 1.5 gives 6. A share of 0 or less keeps the
    // current value.
    if (Includes(selectedAxis, Axis::X) && share.x > 0) current.x = share.x * Multiplier.x;
    if (Includes(selectedAxis, Axis::Y) && share.y > 0) current.y = share.y * Multiplier.y;
    return current;
}

void ScreenFitter::OnFirstFrame() {
    // Fits directly first, since the size may have been announced before this component
    // subscribes.
    Fit();
    ScreenManager::Require().OnScreenWorldSizeChange.Subscribe(*this, [this](float width, float height) {
        OnScreenWorldSizeChange({width, height});
    });
}

}  // namespace Corvane
