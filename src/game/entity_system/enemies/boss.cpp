#include "game/entity_system/enemies/boss.h"

#include "engine/core/random.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "general/config_manager.h"

namespace Dumbwaiter::Game {

void Boss::Describe(Fields& fields) {
    Foe::Describe(fields);
    fields.Required("Body", Body);
}

void Boss::Setup(const BossConfig& config) {
    _config = &config;
    _lastPercentHealthCheck = 1;
    calledThresholds.clear();
    Object().SetName(std::string("Boss_").append(config.Name()));
    ResetStats(config.Stats);

    Body.Setup(std::array{config.Body, config.Trinket});
    Body.SetSortingOrder(0);
    Body.Transform->SetLocalPosition({config.BodyOffset, 0});

    UpdateStats();
    minionCheck =
        OnTakeDamage.Subscribe(CurrentTake(), [this](float /*damageTaken*/) { CheckMinionSpawn(); });
}

const DifficultyData& Boss::Difficulty() const {
    return *ConfigManager::Require().BossDifficulty;
}

void Boss::Process(float delta) {
    CheckTarget();
    if (!HasTarget()) return;
    if (_attackCooldown > 0) {
        _attackCooldown -= delta;
    } else {
        Attack(Target(), _attackCooldown);
        Body.CooldownAnimation(_attackCooldown);
    }
}

void Boss::CheckTarget() {
    for (const Handle<Hero>& hero : Hero::Query()) {
        if (IsBetterTarget(hero.Get())) SetTarget(hero.Get());
    }
}

bool Boss::IsBetterTarget(const IEntity* newTarget) const {
    if (Foe::IsBetterTarget(newTarget)) return true;
    if (!IsValidTarget(newTarget)) return false;

    using enum BossConfig::PriorityType;
    const IEntity& current = *Target();
    switch (_config->TargetPriority) {
        case LowestHealth: return newTarget->Health() < current.Health();
        case HighestHealth: return newTarget->Health() > current.Health();
        case Strongest: return newTarget->MeanDamagePerSecond() > current.MeanDamagePerSecond();
        case Weakest: return newTarget->MeanDamagePerSecond() < current.MeanDamagePerSecond();
        case Random: break;
    }
    return Engine::Random::Value() > 0.5F;
}

void Boss::AttackAction(IEntity& victim, float /*cooldown*/) {
    Shoot(*_config->Projectile, Body.Trinket->Object().Position(), victim);
    Body.AttackAnimation();
}

void Boss::OnTakeDamageInternal(float amount, bool isCritical) {
    constexpr NumberStyle kNumberStyle{.baseFontSize = 60, .scatter = 3, .textScale = 1.3F};
    constexpr float kRise = 0.5F;
    constexpr float kRiseSeconds = 0.5F;
    constexpr float kSoundVolume = 0.04F;

    ShowDamageNumber(amount, isCritical, kNumberStyle).MoveUpWithFade(kRise, kRiseSeconds);
    SettingsConfig::Play(&SettingsConfig::bossHit, Engine::Track::Effects, kSoundVolume);
}

void Boss::OnDying() {
    OnTakeDamage.Unsubscribe(minionCheck);
}

void Boss::CheckMinionSpawn() {
    const float fraction = Health() / MaxHealth();
    const float previous = std::exchange(_lastPercentHealthCheck, fraction);
    for (const auto& [threshold, minions] : _config->MinionSpawnByHealthPercent) {
        const bool isCrossed = fraction <= threshold && threshold <= previous;
        if (!isCrossed || !minions ||
            std::count(calledThresholds.begin(), calledThresholds.end(), threshold) > 0)
            continue;
        calledThresholds.push_back(threshold);
        StartRoutine(GameManager::Require().SpawnSubWave(&*minions));
        return;
    }
}

}  // namespace Dumbwaiter::Game
