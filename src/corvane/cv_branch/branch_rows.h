#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "corvane/prelude.h"
#include "engine/core/saturate.h"

/// What the branch tables share: authored rows, continued without end by a fixed step for each level.
namespace Corvane::BranchRows {

/// `base + count * step`, held within the range of an int.
constexpr int AddSteps(int base, int step, int count) {
    return Engine::Saturate(base + std::int64_t{step} * count);
}

template <class Row>
void Describe(Fields& fields, std::string_view name, std::vector<Row>& rows) {
    fields.Required(name, rows);
    fields.Check(name, "needs at least one row", [&rows] { return !rows.empty(); });
}

/// A negative index throws `std::out_of_range`.
template <class Row>
Row At(const std::vector<Row>& rows, const Row& step, int index) {
    const int last = static_cast<int>(rows.size()) - 1;
    return index > last ? rows.at(last).Add(step, index - last) : rows.at(index);
}

constexpr bool IsMaxLevel(int maxLevel, int index) {
    return maxLevel >= 0 && index >= maxLevel;
}

/// The maximum level hides authored rows only, not those past them.
template <class Row>
std::optional<Row> Below(int maxLevel, const std::vector<Row>& rows, const Row& step, int index) {
    if (index < std::ssize(rows) && IsMaxLevel(maxLevel, index)) return std::nullopt;
    return At(rows, step, index);
}

/// The row of the level after `index`: nothing from the maximum on, nor after the largest index.
template <class Row>
std::optional<Row> Next(int maxLevel, const std::vector<Row>& rows, const Row& step, int index) {
    if (IsMaxLevel(maxLevel, index) || index == std::numeric_limits<int>::max()) return std::nullopt;
    return Below(maxLevel, rows, step, index + 1);
}

}  // namespace Corvane::BranchRows
