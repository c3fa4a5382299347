/*
 * Converts the visible world size to interface units before fitting the rectangle's size delta.
 */
#include "corvane/screen_management/components/fit_size_to_screen.h"

#include "engine/ui/interface_parts.h"

namespace Corvane {

void FitSizeToScreen::Describe(Fields& fields) {
    ScreenFitter::Describe(fields);
    Engine::CheckHasRectangle(fields, *this);
}

Engine::RectTransform& FitSizeToScreen::Rectangle() const {
    return Engine::RequireRectangle(Object());
}

void FitSizeToScreen::OnScreenWorldSizeChange(Vec2 worldSize) {
    // A reference, so the assignment below changes the rectangle itself; an axis that is not
    // fitted gets its old value back.
    Vec2& sizeDelta = Rectangle().sizeDelta;
    sizeDelta = Fitted(sizeDelta, worldSize * Engine::kInterfaceUnitsPerWorldUnit);
}

}  // namespace Corvane
