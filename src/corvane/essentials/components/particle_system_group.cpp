#include "corvane/essentials/components/particle_system_group.h"

namespace Corvane {

void ParticleSystemGroup::RateOverTimeMultiplier(float multiplier, bool overrideInitial) {
    for (std::size_t i = 0; i < _emissions.size(); ++i) {
        if (!particleSystems[i]) continue;
        const float rate = _emissions[i] * multiplier;
        if (overrideInitial) _emissions[i] = rate;
        particleSystems[i]->rateOverTime = rate;
    }
}

Engine::Action ParticleSystemGroup::FindAction(std::string_view name) {
    if (name != "RateOverTimeMultiplier") return {};
    return [this](float multiplier) { RateOverTimeMultiplier(multiplier); };
}

void ParticleSystemGroup::OnCreate() {
    for (const auto& system : particleSystems) _emissions.push_back(system->rateOverTime);
}

}  // namespace Corvane
