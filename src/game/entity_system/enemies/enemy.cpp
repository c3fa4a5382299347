/*
 * Drives a walking foe that picks the nearest hero, follows a path to it and fires once in range.
 * Process runs the loop: CheckTarget may switch the target and ask for a new path, then the range
 * decides between moving and shooting. Setup has to come first, since the attack and the death
 * reward read the config it stores.
 */
#include "game/entity_system/enemies/enemy.h"

#include "game/effects/pooled_effect.h"
#include "game/entity_system/base/flat_distance.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "general/config_manager.h"

namespace Dumbwaiter::Game {
namespace {

constexpr float kSoundVolume = 0.04F;

}  // namespace

void Enemy::Describe(Fields& fields) {
    Foe::Describe(fields);
    fields.Required("rvoController", rvoController);
    fields.Required("ai", ai);
    fields.Required("Body", Body);
}

// Keeps a pointer to the config, which must therefore outlive the enemy's use of it.
void Enemy::Setup(const EnemyConfig& config) {
    _config = &config;
    Object().SetName(std::string("Enemy_").append(config.Name()));
    ResetStats(config.Stats);

    Body.Setup(std::array{config.Body});
    Body.Transform->SetLocalPosition({config.BodyOffset, 0});

    // Stands still until Process has a target and decides by range.
    ai->canMove = false;
    ai->maxSpeed = ai->maxAcceleration = config.MovementSpeed;
    ai->updatePosition = true;
    ai->canSearch = true;
    UpdateStats();
}

const DifficultyData& Enemy::Difficulty() const {
    return *ConfigManager::Require().Difficulty;
}

// Without a target nothing below runs, so the cooldown stands still too. The call that uses up the
// cooldown does not fire; the next one in range does.
void Enemy::Process(float delta) {
    CheckTarget();
    if (!HasTarget()) return;

    const bool isInRange = IsInAttackRange(Target());
    ai->canMove = !isInRange;
    if (ai->canMove) rvoController->Move(ai->DesiredVelocity());

    if (_attackCooldown > 0) {
        _attackCooldown -= delta;
    } else if (isInRange) {
        Attack(Target(), _attackCooldown);
    }
}

// Each better hero becomes the target at once, so later heroes are compared with the best so far.
// The current target is skipped, which limits path searches to changes of target.
void Enemy::CheckTarget() {
    for (const Handle<Hero>& hero : Hero::Query()) {
        if (hero.Get() == Target() || !IsBetterTarget(hero.Get())) continue;
        SetTarget(hero.Get());
        ai->destination = hero->Object().Position();
        ai->SearchPath();
    }
}

bool Enemy::IsBetterTarget(const IEntity* newTarget) const {
    if (Foe::IsBetterTarget(newTarget)) return true;
    // Target() is dereferenced here, so the base check above must already have settled the case of
    // no target. At equal distance the present target stays.
    return IsValidTarget(newTarget) &&
           FlatDistance(Object(), newTarget->Object()) < FlatDistance(Object(), Target()->Object());
}

void Enemy::AttackAction(IEntity& victim, float /*cooldown*/) {
    // The shot leaves from the enemy's root object, not from the bobbing sprite that Center()
    // returns.
    Shoot(*_config->Projectile, Object().Position(), victim);
}

void Enemy::OnTakeDamageInternal(float amount, bool isCritical) {
    constexpr NumberStyle kNumberStyle{.baseFontSize = 40, .scatter = 1.5F, .textScale = 1.6F};
    constexpr float kBumpSeconds = 0.5F;
    constexpr float kBumpStartScale = 0.75F;

    HitEffect::PlayAt(Center().Position());
    ShowDamageNumber(amount, isCritical, kNumberStyle).BumpWithFade(kBumpSeconds, kBumpStartScale);
    SettingsConfig::Play(&SettingsConfig::basicHit, Engine::Track::Effects, kSoundVolume);
}

void Enemy::OnDying() {
    GameManager::Require().GainInGameCurrency(_config->InGameCurrencyReward);
    SettingsConfig::Play(&SettingsConfig::basicDeath, Engine::Track::Effects, kSoundVolume);
    DieEffect::PlayAt(Body.Transform->Position());
}

}  // namespace Dumbwaiter::Game
