#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Font;

/// Everything but the text that decides where glyphs go. Lengths are in ems.
struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    const Font* font = nullptr;
    Vec2 room{};
    /// Kept free at both ends of a line.
    float margin = 0;
    /// Where short lines lie, from 0 at the left to 1 at the right.
    float alignment = 0;
    bool wrap = false;
    bool shrinkToFit = false;
    /// All of the text, as if inside <b>.
    bool bold = false;
};

struct PlacedGlyph {
    std::uint32_t index = 0;
    /// On the baseline, from the bottom left corner of the text.
    Vec2 pen{};
    bool bold = false;
    std::optional<Color> color{};
};

/// Rich text set in lines. Lengths are in ems, before `scale`.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextFormat& format);

    TextFormat format{};
    /// Spaces are left out.
    std::vector<PlacedGlyph> glyphs{};
    /// A single line is one em high, with its capitals in the middle.
    Vec2 size{};
    /// Below 1 when it had to shrink.
    float scale = 1;
};

}  // namespace Engine
