#pragma once

#include "corvane/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

/// Places its object by the centre of a sprite's picture instead of by its pivot.
class SpriteNonPivotPosition final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the centre at `offset` from the parent's origin, or from the current position when keeping that.
    /// Without a `spriteRenderer` it takes its own object's.
    void RePosition(bool keepPosition);

private:
    void OnFrame() override;

    Handle<Engine::SpriteRenderer> spriteRenderer;
    Vec3 offset{};
    /// Takes effect once there is a `spriteRenderer`.
    bool updateOnSpriteChange = true;
    const Engine::Sprite* lastSprite = nullptr;
};

}  // namespace Corvane
