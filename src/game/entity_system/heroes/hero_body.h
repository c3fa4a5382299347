#pragma once

#include "data/heroes/hero_config.h"
#include "game/entity_system/base/body.h"

namespace Dumbwaiter::Game {

class Projectile;

/// A cook: body, head and two hands, which sway at rest and throw.
class HeroBody final : public Body {
public:
    using WeaponType = HeroWeapon;
    using HandType = HeroHand;

    void Describe(Fields& fields) override;

    /// The sprites are main, head, left hand and right hand.
    void Setup(Sprites sprites) override;
    void SetSortingOrder(int order) override;

    void PauseIdle() { _idleTween.Pause(); }
    void ResumeIdle() { _idleTween.Play(); }

    /// Grows the projectile in the hand and launches it, within 0.7 of `maxDuration` seconds. The throw lets
    /// go of it for good once it is launched or given back.
    Tween ThrowProjectile(Projectile& projectile, WeaponType weaponType, bool isLeftHand, float maxDuration);

    Handle<Engine::SpriteRenderer> Head;
    Handle<Engine::SpriteRenderer> LeftHand;
    Handle<Engine::SpriteRenderer> RightHand;
    /// Where a projectile sits before it is thrown.
    Handle<SceneObject> LeftHandSlot;
    Handle<SceneObject> RightHandSlot;

private:
    struct ThrowStyle;

    struct HandPose {
        Vec3 position{};
        float rotation = 0;
    };

    /// What a throw starts from and returns to.
    struct Stance {
        float mainRotation = 0;
        float headRotation = 0;
        HandPose left;
        HandPose right;
    };

    static const ThrowStyle& StyleOf(WeaponType weaponType);

    void StartIdle();
    Stance CurrentStance() const;
    void AppendWindUp(const Tween& animation, const ThrowStyle& style, bool isLeftHand, float seconds) const;
    void AppendRecovery(const Tween& animation, bool isLeftHand, float seconds) const;

    Tween _idleTween;
    Tween lastThrow;
    Stance stance;
};

}  // namespace Dumbwaiter::Game
