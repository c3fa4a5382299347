#pragma once

#include "corvane/object_pooler/pooling_behaviour_base.h"

namespace Corvane {

/// Gives a pooled object back `duration` seconds of game time after each take.
class AddToPoolAfterSeconds final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine GiveBackLater();

    Handle<PoolingBehaviourBase> poolingBehaviour;
    float duration = 0;
};

}  // namespace Corvane
