#include "corvane/screen_management/components/fit_size_to_screen.h"

namespace Corvane {

Engine::RectTransform& FitSizeToScreen::Rectangle() const {
    return *Handle<Engine::RectTransform>(Object().Find<Engine::RectTransform>());
}

void FitSizeToScreen::OnScreenWorldSizeChange(Vec2 worldSize) {
    Vec2& sizeDelta = Rectangle().sizeDelta;
    sizeDelta = Fitted(sizeDelta, worldSize * Engine::kInterfaceUnitsPerWorldUnit);
}

}  // namespace Corvane
