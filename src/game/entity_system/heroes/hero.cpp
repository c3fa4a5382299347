/*
 * Runs a hero: it works out stats from base values, saved upgrades and session boosts, picks a
 * target and throws salvos at it. Process starts an attack, AttackAction turns it into the Salvo
 * task, and Salvo takes one prepared projectile per throw and waits for the body's animation.
 * Damage comes back through the projectile's callbacks, either as a direct hit or as a blast.
 * Setup must run before the rest, since nearly all of it reads the config.
 */
#include "game/entity_system/heroes/hero.h"

#include "corvane/essentials/extensions/float_extension.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/services/haptics.h"
#include "game/effects/pooled_effect.h"
#include "game/elevator/hero_manager.h"
#include "game/entity_system/base/flat_distance.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/projectile_system/projectile.h"
#include "general/save_handler.h"
#include "general/settings_config.h"

namespace Dumbwaiter::Game {
namespace {

using Modifiers = SessionModifiers;

// The fraction is a share of the value: 10 boosted by 0.2 gives 12, and 0 changes nothing.
float Boosted(float value, float fraction) {
    return value + value * fraction;
}

}  // namespace

void Hero::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("Body", Body);
}

void Hero::Setup(const HeroConfig& heroConfig) {
    // Stored first because DressBody and the stat updates below read it. Only the pointer is kept,
    // so the config must outlive its use here.
    config = &heroConfig;
    Object().SetName("Hero_" + config->SaveKey);
    ResetStats(config->Stats);
    DressBody();
    // A hero who uses both hands starts with a random one, and Salvo alternates from there.
    _useLeftHand = config->HandUsage == HeroHand::Both ? Engine::Random::Value() > 0.5F
                                                       : config->HandUsage == HeroHand::Left;
    UpdateStats();
}

void Hero::DressBody() {
    // The order is the one HeroBody::Setup expects, and it takes all four sprites for it to dress
    // the hands and start the idle sway.
    Body.Setup(std::array{config->Body, config->Head, config->LeftHand, config->RightHand});
    Body.SetSortingOrder(0);
    Body.Transform->SetLocalPosition({config->BodyOffset, 0});
    Body.LeftHandSlot->SetLocalPosition({config->LeftHandSlotOffset, 0});
    Body.LeftHandSlot->SetLocalRotation(config->LeftHandSlotAngle);
    Body.RightHandSlot->SetLocalPosition({config->RightHandSlotOffset, 0});
    Body.RightHandSlot->SetLocalRotation(config->RightHandSlotAngle);
}

// Shared and own boosts are added, not multiplied: 0.1 and 0.2 raise a value of 100 to 130, not
// 132.
template <class Number>
Number Hero::Boost(Number Modifiers::*field) const {
    return HeroManager::Require().GenericMultiplier.*field + SessionModifiers.*field;
}

// An absolute amount, not a share. The level is looked up on each call, so a new level counts from
// the next stat update on.
float Hero::UpgradeBonus(HeroUpgradeType type) const {
    return static_cast<float>(config->GetUpgradeBonus(type, SaveHandler::GetHeroLevel(*config)));
}

void Hero::UpdateMaxHealth() {
    // The upgrade is added before the boost and so is boosted too: 100 base, 20 upgrade and a
    // boost of 0.5 give 180. Starting from the base stats keeps repeated updates from compounding.
    const float upgraded = BaseStats().MaxHealth() + UpgradeBonus(HeroUpgradeType::Health);
    EditStats().SetMaxHealth(Boosted(upgraded, Boost(&Modifiers::HealthBoost)));
}

void Hero::UpdateDamage() {
    const float upgraded = BaseStats().Damage() + UpgradeBonus(HeroUpgradeType::Damage);
    EditStats().SetDamage(Boosted(upgraded, Boost(&Modifiers::DamageBoost)));
}

void Hero::UpdateCriticalChance() {
    // Here the boost is added as it is instead of scaling the base: 0.05 with a boost of 0.1 gives
    // 0.15.
    EditStats().SetCriticalChance(BaseStats().CriticalChance() + Boost(&Modifiers::CriticalChanceBoost));
}

void Hero::UpdateCriticalMultiplier() {
    EditStats().SetCriticalMultiplier(BaseStats().CriticalMultiplier() +
                                      Boost(&Modifiers::CriticalMultiplierBoost));
}

void Hero::UpdateAttackSpeed() {
    EditStats().SetAttackSpeed(Boosted(BaseStats().AttackSpeed(), Boost(&Modifiers::AttackSpeedBoost)));
}

void Hero::UpdateAttackRange() {
    EditStats().SetAttackRange(Boosted(BaseStats().AttackRange(), Boost(&Modifiers::AttackRangeBoost)));
}

// The target is checked during the cooldown as well. The call that uses up the cooldown does not
// attack; the next one can.
void Hero::Process(float delta) {
    CheckTarget();
    if (_attackCooldown > 0) {
        _attackCooldown -= delta;
    } else if (IsInAttackRange(Target())) {
        Attack(Target(), _attackCooldown);
    }
}

// `Foe` is the template parameter here, Enemy or Boss, and not the class template of that name.
// Setting the target inside the loop makes each later candidate compete with the best so far.
template <class Foe>
void Hero::ConsiderTargets() {
    for (const Handle<Foe>& foe : Foe::Query()) {
        if (IsInAttackRange(foe.Get()) && IsBetterTarget(foe.Get())) SetTarget(foe.Get());
    }
}

void Hero::CheckTarget() {
    ConsiderTargets<Enemy>();
    // Bosses are looked at only while there is no target, so an enemy in range goes first.
    if (!HasTarget()) ConsiderTargets<Boss>();
}

bool Hero::IsBetterTarget(const IEntity* newTarget) const {
    if (Entity::IsBetterTarget(newTarget)) return true;
    if (!IsValidTarget(newTarget)) return false;
    const bool isNearer =
        FlatDistance(Center(), newTarget->Center()) < FlatDistance(Center(), Target()->Center());
    // A nearer enemy may replace any target, but a nearer boss may replace only another boss.
    // Without the second condition a boss could draw fire away from enemies.
    return isNearer && (dynamic_cast<const Enemy*>(newTarget) || dynamic_cast<const Boss*>(Target()));
}

void Hero::AttackAction(IEntity& victim, float cooldown) {
    Engine::StartTask(*this, Salvo(&victim.Center(), cooldown));
}

Task Hero::Salvo(Handle<SceneObject> aim, float cooldown) {
    Body.PauseIdle();
    const int count = Boost(&Modifiers::ExtraProjectileCount) + 1;
    for (int thrown = 0; thrown < count; ++thrown) {
        co_await Body.ThrowProjectile(PrepareProjectile(*aim), config->WeaponType, _useLeftHand,
                                      cooldown / static_cast<float>(count));
        // The hero can die while the throw is awaited. Leaving the loop, not the function, takes
        // no further projectile and still resumes the idle sway.
        if (!IsAlive()) break;
        if (config->HandUsage == HeroHand::Both) _useLeftHand = !_useLeftHand;
    }
    Body.ResumeIdle();
}

Projectile& Hero::PrepareProjectile(SceneObject& aim) {
    const ProjectileConfig& kind = *config->Projectile;
    Projectile& projectile = *Projectile::GetFromPool();
    projectile.Object().SetPosition(Center().Position());
    projectile.SetSize(Boosted(kind.Size, Boost(&Modifiers::ProjectileSizeBoost)));

    // Rolled once for each projectile, before its setup, because the touch callback needs the
    // result.
    const bool explodes = FloatExtension::RollChance(kind.ExplodeAtTheEndChance +
                                                     Boost(&Modifiers::ProjectileExplodeOnEndChance));
    projectile.Setup(*this, aim, kind, [this, explodes](IEntity& touched) {
        // Other heroes and dead foes let the projectile pass. An exploding one stops at a living
        // foe without hitting it, as the blast deals the damage and would otherwise hit that foe
        // twice.
        if (dynamic_cast<Hero*>(&touched) || !touched.IsAlive()) return false;
        if (!explodes) Hit(touched);
        return true;
    });
    if (explodes) {
        projectile.OnAddToPoolEvent.Subscribe(*this, [this](Projectile& spent) { ProjectileExplode(spent); });
    }
    return projectile;
}

void Hero::ProjectileExplode(const Projectile& projectile) {
    constexpr float kSoundVolume = 0.2F;

    // These are multipliers, so unlike the boosts they are multiplied together: a radius of 1.5
    // with 1.2 and 1 gives 1.8, and a multiplier of 0 would leave no radius.
    const float radius = config->Projectile->ExplodeRadius *
                         HeroManager::Require().GenericMultiplier.ProjectileExplosionRadiusMultiplier *
                         SessionModifiers.ProjectileExplosionRadiusMultiplier;
    // A copy, since a hit boss calls minions.
    std::vector<IEntity*> foes;
    for (const Handle<Enemy>& enemy : Enemy::Query()) foes.push_back(enemy.Get());
    for (const Handle<Boss>& boss : Boss::Query()) foes.push_back(boss.Get());
    for (IEntity* foe : foes) {
        // Validity is checked just before each hit, since an earlier hit in this loop may have
        // changed it. A foe exactly at the radius is still hit.
        if (IsValidTarget(foe) && FlatDistance(projectile.Object(), foe->Center()) <= radius) Hit(*foe);
    }

    SettingsConfig::Play(&SettingsConfig::explosionEffect, Engine::Track::Effects, kSoundVolume);
    Engine::Haptics::Get().PlayEmphasis(0.2F, 0.01F);

    const ProjectileConfig& kind = *projectile.Config();
    // Hits, sound and haptics are done by now, so a missing effect costs only the picture.
    if (!kind.ExplodeEffect) return Engine::Log::Warning("No explode effect for projectile {}!", kind.Name());
    SceneObject& effect = kind.ExplodeEffect.Instantiate();
    effect.SetPosition(projectile.Object().Position());
    // The radius serves as the scale, so an effect template with a radius of one unit matches the
    // blast.
    effect.SetLocalScale(radius);
}

void Hero::OnTakeDamageInternal(float /*amount*/, bool /*isCritical*/) {
    // Heroes show only the effect, without the damage number that enemies get.
    HitEffect::PlayAt(Center().Position());
}

void Hero::OnDying() {
    constexpr float kSoundVolume = 0.04F;
    SettingsConfig::Play(&SettingsConfig::heroDeath, Engine::Track::Effects, kSoundVolume);
    DieEffect::PlayAt(Body.Transform->Position());
}

}  // namespace Dumbwaiter::Game
