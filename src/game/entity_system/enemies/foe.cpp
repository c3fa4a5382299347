/*
 * Implements what enemies and bosses share: health and damage scaled by the current level, shots
 * at heroes, and floating damage numbers. The derived class supplies the difficulty data and the
 * number's style.
 */
#include "game/entity_system/enemies/foe.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "game/projectile_system/projectile.h"
#include "general/config_manager.h"

namespace Dumbwaiter::Game {

// Starts from the base stats each time, so repeated calls do not compound: a base of 100 and a
// multiplier of 1.5 give 150 however often it runs.
template <class T>
void Foe<T>::UpdateMaxHealth() {
    const float multiplier = Difficulty().GetHealthMultiplier(GameManager::Require().CurrentLevelIndex());
    this->EditStats().SetMaxHealth(this->BaseStats().MaxHealth() * multiplier);
}

template <class T>
void Foe<T>::UpdateDamage() {
    const float multiplier = Difficulty().GetDamageMultiplier(GameManager::Require().CurrentLevelIndex());
    this->EditStats().SetDamage(this->BaseStats().Damage() * multiplier);
}

template <class T>
void Foe<T>::Shoot(const ProjectileConfig& config, Vec3 from, IEntity& hero) {
    Projectile& shot = *Projectile::GetFromPool();
    shot.Object().SetPosition(from);
    shot.SetSize(config.Size);
    shot.Setup(*this, hero.Object(), config, [this](IEntity& touched) {
        // Returning false lets the shot pass through other foes and dead heroes; a living hero is
        // hit before the shot is told to stop.
        if (!dynamic_cast<Hero*>(&touched) || !touched.IsAlive()) return false;
        this->Hit(touched);
        return true;
    });
    shot.Launch();
}

template <class T>
ValueIndicator& Foe<T>::ShowDamageNumber(float amount, bool isCritical, NumberStyle style) const {
    constexpr float kHardestHit = 0.3F;  // Of the maximum health.
    constexpr float kHardestHitFontBonus = 8;
    constexpr int kCriticalFontBonus = 20;

    const ConfigManager& config = ConfigManager::Require();
    const Vec2 scatter = Engine::Random::InsideUnitCircle() * this->Collider().radius * style.scatter;
    // With 100 maximum health and a base size of 40, a hit of 15 is half of the hardest and gives
    // 44. A hit of 60 is clamped and gives 48, or 68 if critical.
    const float hardness = Engine::Clamp01(amount / (kHardestHit * this->MaxHealth()));
    const int fontSize = static_cast<int>(style.baseFontSize + kHardestHitFontBonus * hardness) +
                         (isCritical ? kCriticalFontBonus : 0);

    ValueIndicator& number = *ValueIndicator::GetFromPool();
    number.Set(fmt::format("{:.0f}", std::round(amount)), this->Center().Position() + Vec3(scatter, 0),
               fontSize, isCritical ? config.CriticalDamageTakenColor : config.DefaultDamageTakenColor);
    number.SetTextScale(style.textScale);
    return number;
}

// The template's members are defined in this source file, so each foe type needs its instantiation
// here to link.
template class Foe<Enemy>;
template class Foe<Boss>;

}  // namespace Dumbwaiter::Game
