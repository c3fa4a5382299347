#pragma once

#include "corvane/prelude.h"
#include "engine/scene/bound_event.h"

namespace Corvane {

/// Lets data act on an object's first frame.
class BehaviourEvents final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("onStart", onStart); }

    Engine::BoundEvent<> onStart;

private:
    void OnFirstFrame() override { onStart.Raise(); }
};

}  // namespace Corvane
