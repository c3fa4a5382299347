#pragma once

#include <string>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace Engine {

class Painter;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

constexpr auto EnumEntries(HorizontalAlign) {
    using enum HorizontalAlign;
    return EnumTable<HorizontalAlign>({{"Left", Left}, {"Center", Center}, {"Right", Right}});
}

constexpr auto EnumEntries(VerticalAlign) {
    using enum VerticalAlign;
    return EnumTable<VerticalAlign>({{"Top", Top}, {"Middle", Middle}, {"Bottom", Bottom}});
}

/// Outlined text with <color=...> and <b> tags, in interface units; the base of labels and world texts.
class TextBlock {
public:
    /// Declares the public fields below, and `text`.
    void DescribeText(Fields& fields);

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// The size that the text takes, unshrunk and with its outline. With `wrap`, lines end at `maxWidth`.
    Vec2 Measure(float maxWidth) const;
    /// Lays the text out in `area`, which is given in the local space of `toWorld`.
    void DrawText(Painter& painter, const Affine& toWorld, const Rect& area, Color tint) const;
    /// Where the text lies once laid out in `area`, in the same space; empty without text.
    Rect LaidOutArea(const Rect& area) const;

    /// Null for the project's first font.
    const Font* font = nullptr;
    /// The em size.
    float fontSize = 48;
    Color color;
    /// All of it, as if inside <b>.
    bool bold = false;
    bool outline = true;
    Color outlineColor{0.165F, 0.106F, 0.18F, 1};
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Makes the text smaller where it would not fit its area.
    bool shrinkToFit = true;

private:
    TextFormat FormatFor(Vec2 room, bool shrink) const;
    /// The text's em size and the bottom left corner of its layout in `area`.
    std::pair<float, Vec2> Placement(const TextLayout& layout, const Rect& area) const;

    std::string text;
    mutable std::optional<TextLayout> measured;
    mutable std::optional<TextLayout> drawn;
};

}  // namespace Engine
