#pragma once

#include "data/heroes/hero_config.h"
#include "game/entity_system/base/entity.h"
#include "game/entity_system/base/session_modifiers.h"
#include "game/entity_system/heroes/hero_body.h"

namespace Dumbwaiter::Game {

/// The player's unit: throws salvos at the nearest enemy in range, or else at the boss.
class Hero final : public Entity<Hero> {
public:
    void Describe(Fields& fields) override;

    /// Right after it is taken from its pool.
    void Setup(const HeroConfig& heroConfig);
    const HeroConfig& Config() const { return *config; }

    SceneObject& Center() const override { return Body.Main->Object(); }
    void Process(float delta) override;
    void CheckTarget() override;
    bool IsBetterTarget(const IEntity* newTarget) const override;

    void UpdateMaxHealth() override;
    void UpdateDamage() override;
    void UpdateCriticalChance() override;
    void UpdateCriticalMultiplier() override;
    void UpdateAttackSpeed() override;
    void UpdateAttackRange() override;

    /// Hits every foe within the blast around the projectile.
    void ProjectileExplode(const Projectile& projectile);

    HeroBody Body;
    /// Its own boosts; those of all heroes are the hero manager's.
    Game::SessionModifiers SessionModifiers;

private:
    void OnTakeDamageInternal(float amount, bool isCritical) override;
    void OnDying() override;
    void AttackAction(IEntity& victim, float cooldown) override;

    void DressBody();
    template <class Foe>
    void ConsiderTargets();
    /// The shared boost plus its own.
    template <class Number>
    Number Boost(Number Game::SessionModifiers::*field) const;
    float UpgradeBonus(HeroUpgradeType type) const;

    Task Salvo(Handle<SceneObject> aim, float cooldown);
    Projectile& PrepareProjectile(SceneObject& aim);

    const HeroConfig* config = nullptr;
    float _attackCooldown = 0;
    bool _useLeftHand = false;
};

}  // namespace Dumbwaiter::Game
