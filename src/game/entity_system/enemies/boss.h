#pragma once

#include <vector>

#include "data/actors/boss_config.h"
#include "game/entity_system/enemies/boss_body.h"
#include "game/entity_system/enemies/foe.h"

namespace Dumbwaiter::Game {

/// Never moves, reaches every hero, and calls minions as its health falls.
class Boss final : public Foe<Boss> {
public:
    void Describe(Fields& fields) override;

    /// Right after it is taken from its pool.
    void Setup(const BossConfig& config);

    SceneObject& Center() const override { return Body.Main->Object(); }
    void Process(float delta) override;
    void CheckTarget() override;
    bool IsBetterTarget(const IEntity* newTarget) const override;
    bool IsInAttackRange(const IEntity* candidate) const override { return IsValidTarget(candidate); }

    BossBody Body;

private:
    const DifficultyData& Difficulty() const override;
    void OnTakeDamageInternal(float amount, bool isCritical) override;
    void OnDying() override;
    void AttackAction(IEntity& victim, float cooldown) override;
    /// Calls the minions of the first threshold that the last hit crossed.
    void CheckMinionSpawn();

    const BossConfig* _config = nullptr;
    float _attackCooldown = 0;
    float _lastPercentHealthCheck = 1;
    std::vector<float> calledThresholds;
    Engine::Subscription minionCheck{};
};

}  // namespace Dumbwaiter::Game
