#pragma once

#include <string>

#include "data/actors/stats.h"
#include "engine/physics/collider.h"
#include "engine/ui/progress_bar.h"

namespace Dumbwaiter::Game {

class IEntity;

/// What every component can do, for callers that hold it through an interface.
class IBehaviour {
public:
    virtual const std::string& Name() const = 0;
    virtual SceneObject& Object() const = 0;
    virtual Engine::RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const Engine::RoutineHandle& routine) = 0;

protected:
    ~IBehaviour() = default;
};

class IHaveHealth : public IHaveHealthStats {
public:
    virtual void Heal(float amount) = 0;
    virtual void TakeDamage(float amount, bool isCritical) = 0;
    /// Only marks it; the fight driver removes it later.
    virtual void Die() = 0;

    // The events carry the value that was asked for, not the clamped one.
    Event<float> OnHealthChange;
    Event<float> OnMaxHealthChange;
    Event<float> OnHeal;
    Event<float> OnTakeDamage;
    Event<> OnDeath;

protected:
    ~IHaveHealth() = default;
};

class IHaveAttack : public IHaveAttackStats {
public:
    /// Sets `cooldown` to the seconds until the next attack: 0 when the target is missing or dead.
    virtual void Attack(IEntity* target, float& cooldown) = 0;
    /// Deals one hit's damage, which may be critical.
    virtual void Hit(IEntity& target) = 0;

    Event<IEntity&> OnAttack;
    Event<IEntity&> OnHit;
    Event<float> OnDamageChange;
    Event<float> OnCriticalChanceChange;
    Event<float> OnCriticalMultiplierChange;
    Event<float> OnAttackSpeedChange;
    Event<float> OnAttackRangeChange;

protected:
    ~IHaveAttack() = default;
};

/// A hero, an enemy or a boss.
class IEntity : public IBehaviour, public IHaveHealth, public IHaveAttack {
public:
    virtual IEntity* Target() const = 0;
    virtual bool MarkedForRemoval() const = 0;
    virtual Engine::CircleCollider& Collider() const = 0;
    /// Null when it has none.
    virtual Engine::ProgressBar* HealthBar() const = 0;
    /// What the heroes aim at.
    virtual SceneObject& Center() const = 0;
    /// As configured, and as the fight has changed them. Only after its set-up.
    virtual const Stats& BaseStats() const = 0;
    virtual const Stats& CurrentStats() const = 0;

    /// One frame of `delta` seconds.
    virtual void Process(float delta) = 0;
    /// Leaves its registry and returns to its pool.
    virtual void Remove() = 0;

    virtual void CheckTarget() = 0;
    virtual bool IsValidTarget(const IEntity* target) const = 0;
    virtual bool IsBetterTarget(const IEntity* newTarget) const = 0;
    virtual bool IsInAttackRange(const IEntity* target) const = 0;

    /// Derives the current stats from the base stats through the six hooks below.
    virtual void UpdateStats() = 0;
    virtual void UpdateMaxHealth() = 0;
    virtual void UpdateDamage() = 0;
    virtual void UpdateCriticalChance() = 0;
    virtual void UpdateCriticalMultiplier() = 0;
    virtual void UpdateAttackSpeed() = 0;
    virtual void UpdateAttackRange() = 0;

protected:
    ~IEntity() = default;
};

}  // namespace Dumbwaiter::Game
