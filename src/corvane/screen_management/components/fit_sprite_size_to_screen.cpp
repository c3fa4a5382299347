#include "corvane/screen_management/components/fit_sprite_size_to_screen.h"

namespace Corvane {

Engine::SpriteRenderer& FitSpriteSizeToScreen::SpriteRenderer() const {
    return *Handle<Engine::SpriteRenderer>(Object().Find<Engine::SpriteRenderer>());
}

void FitSpriteSizeToScreen::OnScreenWorldSizeChange(Vec2 worldSize) {
    Vec2& size = SpriteRenderer().size;
    size = Fitted(size, worldSize);
}

}  // namespace Corvane
