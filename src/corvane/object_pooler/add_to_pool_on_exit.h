#pragma once

#include "corvane/prelude.h"
#include "engine/animation/animator.h"

namespace Corvane {

/// Gives the pooled component on the animator's object back `delayFrame` frames after the state is left, also
/// when the object is deactivated meanwhile, unless that use of it has ended by then.
class AddToPoolOnExit final : public Engine::StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStateExit(Engine::Animator& animator) override;
    std::string_view Requirement() const override;
    bool IsMetBy(const SceneObject& animated) const override;

private:
    int delayFrame = 0;
};

}  // namespace Corvane
