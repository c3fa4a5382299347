#pragma once

#include "data/actors/enemy_config.h"
#include "engine/navigation/nav_agent.h"
#include "game/entity_system/enemies/enemy_body.h"
#include "game/entity_system/enemies/foe.h"

namespace Dumbwaiter::Game {

/// Closes in on the nearest hero, and stops to fire once it is in range.
class Enemy final : public Foe<Enemy> {
public:
    void Describe(Fields& fields) override;

    /// Right after it is taken from its pool.
    void Setup(const EnemyConfig& config);

    SceneObject& Center() const override { return Body.Main->Object(); }
    void Process(float delta) override;
    void CheckTarget() override;
    bool IsBetterTarget(const IEntity* newTarget) const override;

    EnemyBody Body;

private:
    const DifficultyData& Difficulty() const override;
    void OnTakeDamageInternal(float amount, bool isCritical) override;
    void OnDying() override;
    void AttackAction(IEntity& victim, float cooldown) override;

    Handle<Engine::AvoidanceController> rvoController;
    Handle<Engine::NavAgent> ai;

    const EnemyConfig* _config = nullptr;
    float _attackCooldown = 0;
};

}  // namespace Dumbwaiter::Game
