#pragma once

#include "corvane/object_pooler/pooling_behaviour.h"
#include "data/prelude.h"
#include "engine/animation/particle_system.h"

namespace Dumbwaiter::Game {

/// Particles that play when taken, and return to their pool when the last one has faded.
template <class T>
class PooledEffect : public PoolingBehaviour<T> {
public:
    static void PlayAt(Vec3 position) { T::GetFromPool()->Object().SetPosition(position); }

    void Describe(Fields& fields) override { fields.Required("root", root); }

private:
    void OnAfterFrame() override {
        if (!root->IsAlive()) this->AddToPool();
    }

    Handle<Engine::ParticleSystem> root;
};

/// On a damaged hero or enemy.
class HitEffect final : public PooledEffect<HitEffect> {};
/// Where a hero or an enemy died.
class DieEffect final : public PooledEffect<DieEffect> {};
/// On each cell of a merged food.
class MergeEffect final : public PooledEffect<MergeEffect> {};

}  // namespace Dumbwaiter::Game
