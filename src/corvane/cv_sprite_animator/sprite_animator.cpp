/*
 * Steps a renderer through the sprites of the selected sequence, with `_selectedAnimation` and
 * `_index` as the state that all steps share. Callers use the steps directly, or by name through
 * `FindAction`.
 */
#include "corvane/cv_sprite_animator/sprite_animator.h"

#include <algorithm>

namespace Corvane {

void SpriteAnimator::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Optional("animations", animations);
    fields.Check("animations", "a TriggerOnEnd needs an animator", [this] {
        const auto hasTrigger = [](const SpriteAnimation& sequence) {
            return !sequence.TriggerOnEnd.empty();
        };
        return animator || std::none_of(animations.begin(), animations.end(), hasTrigger);
    });
}

void SpriteAnimator::SetAnimations(std::vector<SpriteAnimation> anims) {
    animations = std::move(anims);
    _selectedAnimation = 0;
    _index = 0;
}

void SpriteAnimator::SelectAnimation(int index) {
    // Must be set before `FirstSprite`, which looks its sprite up in the selected sequence.
    _selectedAnimation = index;
    FirstSprite();
}

void SpriteAnimator::NextSprite() {
    const SpriteAnimation& sequence = Selected();
    if (_index + 1 < sequence.Length()) return ShowSprite(_index + 1);
    // With three sprites, steps from index 0 show 1 and 2; the third only resets the index, and a
    // fourth shows 1 again.
    _index = 0;
    if (sequence.TriggerOnEnd.empty()) return;
    animator->SetTrigger(sequence.TriggerOnEnd);
    // Holds the last sprite on screen although the index is already back at 0.
    spriteRenderer->sprite = sequence[sequence.Length() - 1];
}

void SpriteAnimator::PreviousSprite() {
    // At index 0 of four sprites this gives 4 - 1 = 3, the last.
    ShowSprite((_index > 0 ? _index : Selected().Length()) - 1);
}

// The returned actions capture `this`, so they must not outlive the component.
Engine::Action SpriteAnimator::FindAction(std::string_view name) {
    if (name == "SelectAnimation") return [this](float index) { SelectAnimation(static_cast<int>(index)); };
    if (name == "NextSprite") return [this](float) { NextSprite(); };
    if (name == "PreviousSprite") return [this](float) { PreviousSprite(); };
    if (name == "FirstSprite") return [this](float) { FirstSprite(); };
    if (name == "LastSprite") return [this](float) { LastSprite(); };
    return {};
}

void SpriteAnimator::ShowSprite(int index) {
    // The lookup throws on a bad index before `_index` is changed.
    spriteRenderer->sprite = Selected()[index];
    _index = index;
}

}  // namespace Corvane
