#pragma once

#include <vector>

#include "corvane/cv_sprite_animator/sprite_animation.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

/// Flips through sequences of sprites on request, usually from the timed events of an animator's states.
class SpriteAnimator final : public Component, public Engine::ActionTarget {
public:
    void Describe(Fields& fields) override;

    /// Selects the first of them, but leaves the shown sprite.
    void SetAnimations(std::vector<SpriteAnimation> anims);
    /// Shows that sequence's first sprite. An unknown index throws `std::out_of_range`.
    void SelectAnimation(int index);
    int AnimationCount() const { return static_cast<int>(animations.size()); }

    /// The step that wraps does not show the first sprite; it sets the sequence's trigger, if it has one.
    void NextSprite();
    void PreviousSprite();
    void FirstSprite() { ShowSprite(0); }
    void LastSprite() { ShowSprite(Selected().Length() - 1); }

    /// "SelectAnimation" and the four steps, by their names.
    Engine::Action FindAction(std::string_view name) override;

private:
    const SpriteAnimation& Selected() const { return animations.at(_selectedAnimation); }
    void ShowSprite(int index);

    Handle<Engine::Animator> animator;
    Handle<Engine::SpriteRenderer> spriteRenderer;
    std::vector<SpriteAnimation> animations;
    int _selectedAnimation = 0;
    int _index = 0;
};

}  // namespace Corvane
