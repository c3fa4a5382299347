#include "engine/ui/progress_bar.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {
namespace {

/// Whole bars a second.
constexpr float kGlideSpeed = 4;

}  // namespace

void ProgressBar::Describe(Fields& fields) {
    fields.Required("fill", fill);
    fields.Optional("fraction", fraction);
    fields.Optional("minFill", minFill);
}

void ProgressBar::SetFraction(float value) {
    glideTarget.reset();
    Show(Clamp01(value));
}

void ProgressBar::UpdateBar(float value, float min, float max) {
    glideTarget = max > min ? Clamp01((value - min) / (max - min)) : 0;
}

void ProgressBar::OnEnable() {
    SetFraction(glideTarget.value_or(fraction));
}

void ProgressBar::OnAnimate() {
    if (!glideTarget) return;
    Show(MoveTowards(fraction, *glideTarget, kGlideSpeed * Time::UnscaledDelta()));
    if (fraction == *glideTarget) glideTarget.reset();
}

void ProgressBar::Show(float value) {
    fraction = value;
    if (!fill) return;
    fill->anchorMin.x = 0;
    fill->anchorMax.x = fraction > 0 ? std::max(fraction, minFill) : 0;
}

}  // namespace Engine
