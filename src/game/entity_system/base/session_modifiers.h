#pragma once

namespace Dumbwaiter::Game {

/// The boosts that the foods on the grid give, for all heroes or for one.
struct SessionModifiers {
    void Clear() { *this = {}; }

    void SetHealthBoost(float value) { HealthBoost = value; }
    void SetDamageBoost(float value) { DamageBoost = value; }
    void SetCriticalBoost(float value) { CriticalMultiplierBoost = value; }
    void SetCriticalChanceBoost(float value) { CriticalChanceBoost = value; }
    void SetAttackSpeedBoost(float value) { AttackSpeedBoost = value; }
    void SetAttackRangeBoost(float value) { AttackRangeBoost = value; }

    void AdjustHealthBoost(float value) { HealthBoost += value; }
    void AdjustDamageBoost(float value) { DamageBoost += value; }
    void AdjustCriticalBoost(float value) { CriticalMultiplierBoost += value; }
    void AdjustCriticalChanceBoost(float value) { CriticalChanceBoost += value; }
    void AdjustAttackSpeedBoost(float value) { AttackSpeedBoost += value; }
    void AdjustAttackRangeBoost(float value) { AttackRangeBoost += value; }
    void AdjustProjectileSizeBoost(float value) { ProjectileSizeBoost += value; }
    void AdjustExtraProjectile(int count) { ExtraProjectileCount += count; }
    void AdjustProjectileExplodeOnEndChance(float value) { ProjectileExplodeOnEndChance += value; }
    void AdjustProjectileExplosionRadiusMultiplier(float value) {
        ProjectileExplosionRadiusMultiplier *= value;
    }

    // Fractions of the base value.
    float HealthBoost = 0;
    float DamageBoost = 0;
    float AttackSpeedBoost = 0;
    float AttackRangeBoost = 0;
    float ProjectileSizeBoost = 0;

    // Added to the base value.
    float CriticalMultiplierBoost = 0;
    float CriticalChanceBoost = 0;
    int ExtraProjectileCount = 0;
    float ProjectileExplodeOnEndChance = 0;

    float ProjectileExplosionRadiusMultiplier = 1;
};

}  // namespace Dumbwaiter::Game
