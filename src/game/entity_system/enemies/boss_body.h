#pragma once

#include "game/entity_system/base/body.h"

namespace Dumbwaiter::Game {

/// A bobbing boss, and the trinket that it shoots from.
class BossBody final : public Body {
public:
    void Describe(Fields& fields) override;

    /// The sprites are main and trinket.
    void Setup(Sprites sprites) override;
    void SetSortingOrder(int order) override;

    /// Pumps the trinket up.
    void AttackAnimation();
    /// Shrinks the trinket over what the pump leaves of `cooldown` seconds.
    void CooldownAnimation(float cooldown);
    Tween FadeIn();

    Handle<Engine::SpriteRenderer> Trinket;

private:
    void StartIdle();

    Tween _defaultTween;
    Tween _attackTween;
    Tween _cooldownTween;
};

}  // namespace Dumbwaiter::Game
