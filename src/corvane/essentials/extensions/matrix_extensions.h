#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/matrix.h"

namespace Corvane::MatrixExtensions {

using Path = std::vector<Engine::Vec2i>;
using CellTest = std::function<bool(Engine::Vec2i cell)>;

inline constexpr Engine::Vec2i kNoCell{-1, -1};

/// The first cell that holds `item`, row by row from the top; `kNoCell` when none does.
template <class T, class Item>
Engine::Vec2i IndexOf(const Engine::Matrix<T>& matrix, const Item& item) {
    for (int y = 0; y < matrix.Height(); ++y) {
        for (int x = 0; x < matrix.Width(); ++x) {
            if (matrix(x, y) == item) return {x, y};
        }
    }
    return kNoCell;
}

/// A copy turned a quarter clockwise.
template <class T>
Engine::Matrix<T> Rotate(const Engine::Matrix<T>& matrix) {
    Engine::Matrix<T> turned(matrix.Height(), matrix.Width());
    for (int y = 0; y < matrix.Height(); ++y) {
        for (int x = 0; x < matrix.Width(); ++x) turned(matrix.Height() - 1 - y, x) = matrix(x, y);
    }
    return turned;
}

/// The Manhattan distance.
float TileDistance(Engine::Vec2i from, Engine::Vec2i to);

/// A shortest path without diagonal steps through an area of `size` cells, both ends included; nothing when
/// there is none. `from` need not be walkable.
std::optional<Path> FindPath(Engine::Vec2i size, Engine::Vec2i from, Engine::Vec2i destination,
                             const CellTest& isWalkable);

template <class T>
std::optional<Path> FindPath(const Engine::Matrix<T>& matrix, Engine::Vec2i from, Engine::Vec2i destination,
                             const CellTest& isWalkable) {
    return FindPath({matrix.Width(), matrix.Height()}, from, destination, isWalkable);
}

}  // namespace Corvane::MatrixExtensions
