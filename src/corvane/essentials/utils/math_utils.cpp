#include "corvane/essentials/utils/math_utils.h"

#include <utility>

#include "engine/core/random.h"

namespace Corvane::MathUtils {

int GCD(int a, int b) {
    // The smallest integer divided by -1 would overflow.
    while (b != 0) a = std::exchange(b, b == -1 ? 0 : a % b);
    return a;
}

float RandomPercentage() {
    return Engine::Random::Range(0.0F, 1.0F);
}

}  // namespace Corvane::MathUtils
