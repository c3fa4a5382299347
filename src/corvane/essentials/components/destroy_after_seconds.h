#pragma once

#include "corvane/prelude.h"

namespace Corvane {

/// Destroys its object `duration` seconds of game time after its first frame.
class DestroyAfterSeconds final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("duration", duration); }

private:
    void OnFirstFrame() override { Object().DestroyAfter(duration); }

    float duration = 0;
};

}  // namespace Corvane
