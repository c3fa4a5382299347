#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace Engine {

// Orderings and searches by a key of each element: a member pointer or anything else that can be invoked
// with the element. They stand in for std::ranges::sort, std::ranges::stable_sort and std::ranges::find with
// a projection, which the browser's standard library (libc++ 13) lacks; once it has them, the call sites can
// use those and this header can go.

/// Sorts `range` by the keys of its elements, ascending.
template <class Range, class Key>
void SortBy(Range& range, Key key) {
    std::sort(std::begin(range), std::end(range),
              [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// Sorts `range` by the keys of its elements, ascending, keeping the order of elements with equal keys.
template <class Range, class Key>
void StableSortBy(Range& range, Key key) {
    std::stable_sort(std::begin(range), std::end(range),
                     [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// The first element of `range` whose key equals `value`, or the end of `range`.
template <class Range, class Value, class Key>
auto FindBy(Range& range, const Value& value, Key key) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](const auto& element) { return std::invoke(key, element) == value; });
}

}  // namespace Engine
