#pragma once

#include <vector>

#include "corvane/prelude.h"
#include "engine/animation/particle_system.h"

namespace Corvane {

/// Scales the emission of several particle systems together.
class ParticleSystemGroup final : public Component, public Engine::ActionTarget {
public:
    void Describe(Fields& fields) override { fields.Optional("particleSystems", particleSystems); }

    /// Scales the rates that the systems had at creation. With `overrideInitial` the results become the base
    /// of later calls.
    void RateOverTimeMultiplier(float multiplier, bool overrideInitial = false);

    /// "RateOverTimeMultiplier".
    Engine::Action FindAction(std::string_view name) override;

private:
    void OnCreate() override;

    std::vector<Handle<Engine::ParticleSystem>> particleSystems;
    std::vector<float> _emissions;
};

}  // namespace Corvane
