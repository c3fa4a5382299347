#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A colour with premultiplied alpha, laid out as textures and vertices hold it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels in memory, top row first.
struct Bitmap {
    /// Clear.
    explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    /// Nothing when the file is damaged.
    static std::optional<Bitmap> Decode(const std::filesystem::path& png);
    static Vec2i HalfOf(Vec2i size) { return (size + 1) / 2; }

    Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * size.x; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * size.x; }

    bool IsOpaque() const;
    /// In pixels from the top left: the smallest rectangle outside which every pixel is clear. Empty when
    /// all of them are.
    Rect InkBounds() const;
    Bitmap Halved() const;
    /// With its edge repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap WithGutter() const;

    Vec2i size{};
    std::vector<Pixel> pixels;
};

/// From the file's header, without reading the rest. Nothing unless it begins as a PNG that fits a texture
/// on every device.
std::optional<Vec2i> ReadPngSize(const std::filesystem::path& png);
/// Whether the file is a PNG that is neither cut short nor damaged. Reads all of it.
bool IsWholePng(const std::filesystem::path& png);

}  // namespace Engine
