/*
 * Fits the sprite renderer's size directly in world units, without a conversion.
 */
#include "corvane/screen_management/components/fit_sprite_size_to_screen.h"

namespace Corvane {

void FitSpriteSizeToScreen::Describe(Fields& fields) {
    ScreenFitter::Describe(fields);
    fields.Check("SpriteRenderer", "this component needs one on its object",
                 [this] { return Object().Find<Engine::SpriteRenderer>() != nullptr; });
}

Engine::SpriteRenderer& FitSpriteSizeToScreen::SpriteRenderer() const {
    // Looked up anew on each call, so no pointer is kept between resizes.
    return *Handle<Engine::SpriteRenderer>(Object().Find<Engine::SpriteRenderer>());
}

void FitSpriteSizeToScreen::OnScreenWorldSizeChange(Vec2 worldSize) {
    Vec2& size = SpriteRenderer().size;
    // An axis that is not selected is written back unchanged.
    size = Fitted(size, worldSize);
}

}  // namespace Corvane
