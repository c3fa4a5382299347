#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written here.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(generator() & kSteps) / kSteps;
}

float Range(float min, float max) {
    return std::clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

int Range(int min, int max) {
    const std::uint64_t draw = generator();
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace Engine::Random
