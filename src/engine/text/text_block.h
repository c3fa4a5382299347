#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace Engine {

class Painter;

/// A typeface of assets/fonts/.
class Font final : public Asset {
public:
    static constexpr std::string_view kFolder = "fonts";
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Outlined text with <color=...> and <b> tags, in interface units; the base of labels and world texts.
class TextBlock {
public:
    /// Declares the public fields below, and `text`.
    void DescribeText(Fields& fields);

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// The size that the text takes when lines wrap at `maxWidth`.
    Vec2 Measure(float maxWidth) const;
    /// Lays the text out in `area`, which is given in the local space of `toWorld`.
    void DrawText(Painter& painter, const Affine& toWorld, const Rect& area, float opacity) const;

    /// Null for the project's first font.
    const Font* font = nullptr;
    /// The em size.
    float fontSize = 48;
    Color color;
    bool outline = true;
    Color outlineColor{0.165F, 0.106F, 0.18F, 1};
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Makes the text smaller where it would not fit its area.
    bool shrinkToFit = true;

private:
    std::string text;
};

}  // namespace Engine
