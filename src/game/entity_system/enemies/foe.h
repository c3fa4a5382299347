#pragma once

#include "corvane/cv_effects/value_indicator.h"
#include "data/actors/projectile_config.h"
#include "data/levels/difficulty_data.h"
#include "game/entity_system/base/entity.h"

namespace Dumbwaiter::Game {

/// An enemy or a boss: only its health and damage grow with the level.
template <class T>
class Foe : public Entity<T> {
public:
    void UpdateMaxHealth() final;
    void UpdateDamage() final;
    void UpdateCriticalChance() final {}
    void UpdateCriticalMultiplier() final {}
    void UpdateAttackSpeed() final {}
    void UpdateAttackRange() final {}

protected:
    struct NumberStyle {
        float baseFontSize = 0;
        /// In collider radii.
        float scatter = 0;
        /// Of the text's size in the indicator's template.
        float textScale = 1;
    };

    virtual const DifficultyData& Difficulty() const = 0;

    /// Fires a shot that only living heroes stop.
    void Shoot(const ProjectileConfig& config, Vec3 from, IEntity& hero);
    /// A number near its centre, larger for a harder hit; the caller starts its animation.
    ValueIndicator& ShowDamageNumber(float amount, bool isCritical, NumberStyle style) const;
};

}  // namespace Dumbwaiter::Game
