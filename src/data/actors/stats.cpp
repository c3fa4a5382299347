/*
 * Loads an actor's health and attack values and keeps them in range as they change. The setters
 * clamp what they are given, while loading writes the values directly.
 */
#include "data/actors/stats.h"

#include <algorithm>

namespace Dumbwaiter {

void Stats::Describe(Fields& fields) {
    fields.Optional("MaxHealth", values.MaxHealth);
    fields.Optional("Health", values.Health);
    fields.Optional("Damage", values.Damage);
    fields.Optional("CriticalMultiplier", values.CriticalMultiplier);
    fields.Optional("CriticalChance", values.CriticalChance);
    fields.Optional("AttackSpeed", values.AttackSpeed);
    fields.Optional("AttackRange", values.AttackRange);
    // An actor that enters the fight dead can never be killed, so its wave would never end.
    fields.Check("Health", "must be above 0 and at most MaxHealth",
                 [this] { return IsAlive() && Health() <= MaxHealth(); });
}

float Stats::MeanDamagePerSecond() const {
    // With damage 10, critical damage 20, a chance of 0.25 and 2 attacks a second, the mean is 2 *
    // 12.5 = 25. The chance is clamped here because a loaded one has not passed through its
    // setter.
    return AttackSpeed() * Engine::Lerp(Damage(), CriticalDamage(), Engine::Clamp01(CriticalChance()));
}

void Stats::SetHealth(float health) {
    values.Health = std::min(std::max(health, 0.0F), MaxHealth());
}

void Stats::SetMaxHealth(float maxHealth) {
    // Must be taken before the maximum is overwritten. Raising it from 100 to 120 turns health 50
    // into 70; lowering it to 40 gives -10, which `SetHealth` lifts to 0.
    const float change = std::max(maxHealth, 0.0F) - MaxHealth();
    values.MaxHealth = std::max(maxHealth, 0.0F);
    // Comes after the new maximum is stored, because `SetHealth` clamps to it.
    SetHealth(change + Health());
}

void Stats::SetDamage(float damage) {
    values.Damage = std::max(damage, 0.0F);
}

void Stats::SetCriticalMultiplier(float criticalMultiplier) {
    values.CriticalMultiplier = std::max(criticalMultiplier, 1.0F);
}

void Stats::SetCriticalChance(float criticalChance) {
    values.CriticalChance = Engine::Clamp01(criticalChance);
}

void Stats::SetAttackSpeed(float attackSpeed) {
    values.AttackSpeed = std::max(attackSpeed, 0.0F);
}

void Stats::SetAttackRange(float attackRange) {
    values.AttackRange = std::max(attackRange, 0.0F);
}

}  // namespace Dumbwaiter
