#pragma once

#include <deque>
#include <stdexcept>

namespace Engine {

/// A rectangular array addressed by (x, y), row 0 on top. Written in data as a list of rows.
template <class T>
class Matrix {
public:
    Matrix() = default;
    Matrix(int width, int height) : width(width), height(height), cells(std::size_t(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return cells.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    T& operator()(int x, int y) { return cells[IndexOf(x, y)]; }
    const T& operator()(int x, int y) const { return cells[IndexOf(x, y)]; }

    /// Walks column by column, each from the top.
    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    bool operator==(const Matrix&) const = default;

private:
    std::size_t IndexOf(int x, int y) const {
        if (!Contains(x, y)) throw std::out_of_range("cell outside the matrix");
        return std::size_t(x) * height + y;
    }

    int width = 0;
    int height = 0;
    std::deque<T> cells;  // Unlike a vector, it hands out real references to flags.
};

}  // namespace Engine
