#pragma once

#include "data/actors/entity_config.h"

namespace Dumbwaiter {

struct EnemyConfig final : EntityConfig<Stats> {
    void Describe(Fields& fields) override;

    /// World units a second; also its acceleration.
    float MovementSpeed = 1;
    int InGameCurrencyReward = 1;
    Vec2 BodyOffset{};
    const Engine::Sprite* Body = nullptr;
};

}  // namespace Dumbwaiter
