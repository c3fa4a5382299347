#pragma once

#include <numeric>
#include <span>
#include <type_traits>
#include <vector>

#include "corvane/essentials/extensions/array_extensions.h"
#include "corvane/essentials/utils/math_utils.h"

namespace Corvane::ListExtensions {

using ArrayExtensions::CountOf;
using ArrayExtensions::IndexOf;
using ArrayExtensions::PickRandom;
using ArrayExtensions::Shuffle;

/// Appends `item` `amount` times; not at all for 0 or less.
template <class T>
void Add(std::vector<T>& self, const std::type_identity_t<T>& item, int amount) {
    if (amount > 0) self.insert(self.end(), static_cast<std::size_t>(amount), item);
}

/// Keeps the others in order. `item` may be one of the list's own elements.
template <class T>
void RemoveAll(std::vector<T>& self, std::type_identity_t<T> item) {
    std::erase(self, item);
}

/// The greatest common divisor of all; 1 when there is none.
inline int CalculateGCD(std::span<const int> numbers) {
    if (numbers.empty()) return 1;
    return std::accumulate(numbers.begin() + 1, numbers.end(), numbers.front(), MathUtils::GCD);
}

}  // namespace Corvane::ListExtensions
