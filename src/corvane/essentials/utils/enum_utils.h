/*
 * Turns the engine's entries for a named enum into a sorted vector of values, and draws random
 * picks from that vector.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "corvane/essentials/extensions/list_extensions.h"
#include "engine/core/enum_names.h"

namespace Corvane::EnumUtils {

/// Every declared value, in ascending order.
template <Engine::NamedEnum T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const auto& entry : EnumEntries(T{})) values.push_back(entry.value);
    // Compares underlying values: an enum declared as {B = 2, A = 1} gives A, B.
    std::sort(values.begin(), values.end());
    return values;
}

template <Engine::NamedEnum T>
T PickRandom(const std::function<bool(const T&)>& condition = {}) {
    return ListExtensions::PickRandom(GetValues<T>(), condition);
}

}  // namespace Corvane::EnumUtils
