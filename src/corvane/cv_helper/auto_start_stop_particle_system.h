#pragma once

#include "corvane/prelude.h"
#include "engine/animation/particle_system.h"

namespace Corvane {

/// Lets a particle system, by default that of its own object, emit for as long as this is enabled.
class AutoStartStopParticleSystem final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("root", root); }

private:
    void OnEnable() override {
        if (!root) root = Object().Find<Engine::ParticleSystem>();
        if (root) root->Play();
    }

    void OnDisable() override {
        if (root) root->Stop();
    }

    Handle<Engine::ParticleSystem> root;
};

}  // namespace Corvane
