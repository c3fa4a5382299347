#pragma once

#include "data/actors/projectile_config.h"
#include "data/actors/stats.h"

namespace Dumbwaiter {

/// What the assets of heroes, enemies and bosses share.
template <class T>
struct EntityConfig : Engine::Asset {
    void Describe(Fields& fields) override {
        fields.Required("Stats", Stats);
        fields.Required("Projectile", Projectile);
    }

    T Stats;
    const ProjectileConfig* Projectile = nullptr;
};

}  // namespace Dumbwaiter
