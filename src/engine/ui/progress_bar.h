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
    float fraction = 1;
    std::optional<float> glideTarget;
};

}  // namespace Engine
