#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Stretches `fill` from the left over a fraction of its parent.
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    float Fraction() const { return fraction; }
    /// At once; clamped to 0..1.
    void SetFraction(float value);
    /// Glides to where `value` lies between `min` and `max`.
    void UpdateBar(float value, float min, float max);

private:
    void OnEnable() override;
    void OnAnimate() override;
    void Show(float value);

    Handle<RectTransform> fill;
    /// The least share of the bar that the fill covers while the value is above its minimum, so that a
    /// sliver stays in sight.
    float minFill = 0;
    float fraction = 1;
    std::optional<float> glideTarget;
};

}  // namespace Engine
