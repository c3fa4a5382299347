/*
 * Each frame, compares the renderer's sprite with the last one seen and, on a change, recomputes
 * the local position from the new sprite's bounds.
 */
#include "corvane/cv_helper/sprite_non_pivot_position.h"

namespace Corvane {

void SpriteNonPivotPosition::Describe(Fields& fields) {
    fields.Optional("spriteRenderer", spriteRenderer);
    fields.Optional("offset", offset);
    fields.Optional("updateOnSpriteChange", updateOnSpriteChange);
}

void SpriteNonPivotPosition::RePosition(bool keepPosition) {
    if (!spriteRenderer) spriteRenderer = Object().Find<Engine::SpriteRenderer>();
    if (!spriteRenderer || !spriteRenderer->sprite) return;
    const Vec3 center = Vec3(spriteRenderer->sprite->bounds.Center(), 0) * Object().LocalScale();
    const Vec3 base = keepPosition ? Object().LocalPosition() : Vec3(0);
    // With offset x 3, bounds centre x 0.5 and scale 2, x becomes 3 - 1 = 2. A repeated call that
    // keeps the position shifts it again.
    Object().SetLocalPosition(offset - center + base);
}

void SpriteNonPivotPosition::OnFrame() {
    if (!updateOnSpriteChange || !spriteRenderer || spriteRenderer->sprite == lastSprite) return;
    lastSprite = spriteRenderer->sprite;
    RePosition(false);
}

}  // namespace Corvane
