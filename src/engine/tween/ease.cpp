#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

/// Overshoots by a tenth.
constexpr float kBackStrength = 1.70158F;

float Square(float x) {
    return x * x;
}

float PullBack(float t) {
    return Square(t) * ((kBackStrength + 1) * t - kBackStrength);
}

/// A fall, then three hops that each last half as long as the one before.
float Bounce(float t) {
    constexpr float kFallTimes = 2.75F;
    const float time = t * kFallTimes;
    float landing = 1;
    if (time < landing) return Square(time);
    for (const float halfHop : {0.5F, 0.25F, 0.125F}) {
        const float peak = landing + halfHop;
        landing = peak + halfHop;
        if (time < landing) return 1 - Square(halfHop) + Square(time - peak);
    }
    return 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return 1 - Square(rest);
        case Ease::InOutQuad: return t < rest ? 2 * Square(t) : 1 - 2 * Square(rest);
        case Ease::OutCubic: return 1 - Square(rest) * rest;
        case Ease::InQuart: return Square(Square(t));
        case Ease::InBack: return PullBack(t);
        case Ease::OutBack: return 1 - PullBack(rest);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace Engine
