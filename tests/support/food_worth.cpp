#include "support/food_worth.h"

#include <cmath>

#include "game/elevator/hero_manager.h"
#include "game/entity_system/heroes/hero.h"

namespace Testing {
namespace {

using namespace Dumbwaiter;
using namespace Dumbwaiter::Game;

// What each is worth beside the same share of damage.
constexpr float kHealthWeight = 0.6F;
constexpr float kRangeWeight = 0.4F;
constexpr float kSizeWeight = 0.1F;
constexpr float kBlastWeight = 0.6F;

SessionModifiers BoostsFor(const HeroConfig& hero, std::span<const ItemData* const> foods) {
    const std::string prefix = hero.SaveKey + "_";
    SessionModifiers boosts;
    for (const ItemData* food : foods) {
        for (const auto& [key, value] : food->Values)
            HeroManager::AdjustMultiplier(boosts, key.substr(key.starts_with(prefix) ? prefix.size() : 0),
                                          value);
    }
    return boosts;
}

float Firepower(const HeroConfig& hero, const SessionModifiers& boosts) {
    Stats stats = hero.Stats;
    stats.SetCriticalChance(stats.CriticalChance() + boosts.CriticalChanceBoost);
    stats.SetCriticalMultiplier(stats.CriticalMultiplier() + boosts.CriticalMultiplierBoost);
    const float blasts =
        Engine::Clamp01(hero.Projectile->ExplodeAtTheEndChance + boosts.ProjectileExplodeOnEndChance);
    return stats.MeanDamagePerSecond() * (1 + boosts.DamageBoost) * (1 + boosts.AttackSpeedBoost) *
           static_cast<float>(1 + boosts.ExtraProjectileCount) *
           (1 + kRangeWeight * boosts.AttackRangeBoost) * (1 + kSizeWeight * boosts.ProjectileSizeBoost) *
           (1 + kBlastWeight * blasts * boosts.ProjectileExplosionRadiusMultiplier);
}

}  // namespace

float FoodWorth(std::span<const ItemData* const> foods) {
    float firepower = 0;
    float health = 0;
    for (const Handle<Hero>& hero : Hero::Query()) {
        const SessionModifiers boosts = BoostsFor(hero->Config(), foods);
        firepower += Firepower(hero->Config(), boosts);
        health += hero->BaseStats().MaxHealth() * (1 + boosts.HealthBoost);
    }
    return firepower * std::pow(health, kHealthWeight);
}

}  // namespace Testing
