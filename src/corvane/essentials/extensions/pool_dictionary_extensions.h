#pragma once

#include <type_traits>

#include "engine/core/random.h"

namespace Corvane::PoolDictionaryExtensions {

/// One draw over pairs of a key and a weight of 0 or more: each key wins its weight's share. The first key
/// when all weights are 0, and the default value when there is no pair.
template <class Dictionary>
auto PickRandomByWeight(const Dictionary& dictionary) {
    using Key = std::remove_cv_t<decltype(dictionary.begin()->first)>;
    int total = 0;
    for (const auto& [key, weight] : dictionary) total += weight;

    int draw = Engine::Random::Range(0, total);
    for (const auto& [key, weight] : dictionary) {
        draw -= weight;
        if (draw < 0 || total == 0) return Key(key);
    }
    return Key{};
}

}  // namespace Corvane::PoolDictionaryExtensions
