#pragma once

#include "data/actors/stat_interfaces.h"
#include "data/prelude.h"

namespace Dumbwaiter {

/// The seven combat stats of an actor.
class Stats final : public IHaveAttackStats, public IHaveHealthStats {
public:
    struct Values {
        float MaxHealth = 100;
        float Health = 100;
        float Damage = 10;
        float CriticalMultiplier = 1.5F;
        float CriticalChance = 0;
        float AttackSpeed = 1;
        float AttackRange = 1;
    };

    void Describe(Fields& fields);
    Stats Clone() const { return *this; }

    bool IsAlive() const override { return values.Health > 0; }
    float Health() const override { return values.Health; }
    float MaxHealth() const override { return values.MaxHealth; }
    float Damage() const override { return values.Damage; }
    float CriticalMultiplier() const override { return values.CriticalMultiplier; }
    float CriticalChance() const override { return values.CriticalChance; }
    float AttackSpeed() const override { return values.AttackSpeed; }
    float AttackRange() const override { return values.AttackRange; }

    float DamagePerSecond() const override { return Damage() * AttackSpeed(); }
    float CriticalDamage() const override { return Damage() * CriticalMultiplier(); }
    float MeanDamagePerSecond() const override;

    void SetHealth(float health) override;
    void SetMaxHealth(float maxHealth) override;
    void SetDamage(float damage) override;
    void SetCriticalMultiplier(float criticalMultiplier) override;
    void SetCriticalChance(float criticalChance) override;
    void SetAttackSpeed(float attackSpeed) override;
    void SetAttackRange(float attackRange) override;

    /// Unclamped access, for loading and copying; the game goes through the setters.
    Values values;
};

}  // namespace Dumbwaiter
