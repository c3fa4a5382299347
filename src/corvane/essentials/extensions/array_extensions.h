#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/random.h"

/// For any sequence with `size` and `[]`.
namespace Corvane::ArrayExtensions {

template <class Sequence>
using Element = typename Sequence::value_type;

template <class Sequence>
int CountOf(const Sequence& self, const Element<Sequence>& item) {
    return static_cast<int>(std::count(self.begin(), self.end(), item));
}

template <class Sequence>
void FillWith(Sequence& self, const Element<Sequence>& fill) {
    std::fill(self.begin(), self.end(), fill);
}

/// The lowest index of `item`, or -1.
template <class Sequence>
int IndexOf(const Sequence& self, const Element<Sequence>& item) {
    const auto match = std::find(self.begin(), self.end(), item);
    return match == self.end() ? -1 : static_cast<int>(match - self.begin());
}

/// One draw; the default value, without a draw, when it is empty.
template <class Sequence>
Element<Sequence> PickRandom(const Sequence& self) {
    if (self.empty()) return {};
    return self[Engine::Random::Range(0, static_cast<int>(self.size()))];
}

/// Draws until `condition`, if given, accepts; the default value, without a draw, when it accepts nothing.
template <class Sequence>
Element<Sequence> PickRandom(const Sequence& self,
                             const std::function<bool(const Element<Sequence>&)>& condition) {
    if (!condition) return PickRandom(self);
    if (std::none_of(self.begin(), self.end(), std::cref(condition))) return {};
    while (true) {
        Element<Sequence> pick = PickRandom(self);
        if (condition(pick)) return pick;
    }
}

/// Swaps each element in turn with one drawn from the whole sequence, so orders are not equally likely.
template <class Sequence>
void Shuffle(Sequence& self) {
    const int count = static_cast<int>(self.size());
    for (int i = 0; i < count; ++i) {
        std::iter_swap(self.begin() + i, self.begin() + Engine::Random::Range(0, count));
    }
}

}  // namespace Corvane::ArrayExtensions
