#pragma once

#include "engine/animation/animator.h"

namespace Corvane {

/// Destroys the animator's object when its state is left.
class DestroyOnExit final : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Animator& animator) override { animator.Object().Destroy(); }
};

}  // namespace Corvane
