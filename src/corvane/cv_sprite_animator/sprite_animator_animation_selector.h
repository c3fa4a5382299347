#pragma once

#include "corvane/cv_sprite_animator/sprite_animator.h"

namespace Corvane {

/// Selects a sequence of the `SpriteAnimator` on the animator's object when its state is entered.
class SpriteAnimatorAnimationSelector final : public Engine::StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Optional("animationIndex", animationIndex);
        fields.Check("animationIndex", "the sprite animator has no such sequence", [this] {
            // One without sequences gets them from code.
            const auto* sprites = Object().FindInParents<SpriteAnimator>();
            const int count = sprites ? sprites->AnimationCount() : 0;
            return animationIndex >= 0 && (count == 0 || animationIndex < count);
        });
    }

    void OnStateEnter(Engine::Animator& animator) override {
        Handle<SpriteAnimator>(animator.Object().Find<SpriteAnimator>())->SelectAnimation(animationIndex);
    }

private:
    int animationIndex = 0;
};

}  // namespace Corvane
