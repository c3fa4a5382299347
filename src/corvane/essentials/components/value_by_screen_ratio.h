#pragma once

#include "corvane/prelude.h"
#include "engine/scene/bound_event.h"

namespace Corvane {

/// Announces one of four values, chosen by the screen's shape, in its first frame and after every resize.
///
///     ValueByScreenRatio:
///       wideValue: 900
///       normalValue: 1000
///       longValue: 1100
///       longestValue: 1200
///       ratioChangeEvent: [{target: Panel, action: ChangeHeight}]
class ValueByScreenRatio final : public Component {
public:
    void Describe(Fields& fields) override;

    Engine::BoundEvent<float> ratioChangeEvent;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void UpdateScreenRatio();
    float ChosenValue() const;

    float wideValue = 0;
    float normalValue = 0;
    float longValue = 0;
    float longestValue = 0;
    /// Otherwise the first announcement comes at the end of the first frame.
    bool updateOnStart = true;

    int width = 0;
    int height = 0;
    float ratio = 0;
};

}  // namespace Corvane
