#pragma once

namespace Dumbwaiter {

class IHaveHealthStats {
public:
    virtual bool IsAlive() const = 0;
    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;

    /// Clamped between 0 and the maximum.
    virtual void SetHealth(float health) = 0;
    /// The health moves by as much as the maximum does.
    virtual void SetMaxHealth(float maxHealth) = 0;

protected:
    ~IHaveHealthStats() = default;
};

class IHaveAttackStats {
public:
    virtual float DamagePerSecond() const = 0;
    virtual float CriticalDamage() const = 0;
    /// With critical hits averaged in.
    virtual float MeanDamagePerSecond() const = 0;

    virtual float Damage() const = 0;
    virtual float CriticalMultiplier() const = 0;
    /// From 0 to 1.
    virtual float CriticalChance() const = 0;
    /// Attacks a second.
    virtual float AttackSpeed() const = 0;
    /// World units between the two actors' colliders.
    virtual float AttackRange() const = 0;

    // None goes below 0, the multiplier not below 1 and the chance not above 1.
    virtual void SetDamage(float damage) = 0;
    virtual void SetCriticalMultiplier(float criticalMultiplier) = 0;
    virtual void SetCriticalChance(float criticalChance) = 0;
    virtual void SetAttackSpeed(float attackSpeed) = 0;
    virtual void SetAttackRange(float attackRange) = 0;

protected:
    ~IHaveAttackStats() = default;
};

}  // namespace Dumbwaiter
