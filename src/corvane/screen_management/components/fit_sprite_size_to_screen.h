#pragma once

#include "corvane/screen_management/components/screen_fitter.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

/// Fits the drawn size of the sliced or tiled sprite that its object must have.
class FitSpriteSizeToScreen final : public ScreenFitter {
public:
    void Describe(Fields& fields) override;

    Engine::SpriteRenderer& SpriteRenderer() const;

private:
    void OnScreenWorldSizeChange(Vec2 worldSize) override;
};

}  // namespace Corvane
