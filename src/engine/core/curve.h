#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// A value over time: straight lines between keys, constant beyond the first and the last.
/// Written as a list of [time, value] pairs in rising time.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
    };

    std::vector<Key> keys;

    /// `T{}` when there is no key.
    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.time > time; });
        if (next == keys.begin()) return next->value;
        if (next == keys.end()) return keys.back().value;
        const Key& previous = *(next - 1);
        return Lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace Engine
