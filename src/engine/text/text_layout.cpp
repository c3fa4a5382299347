#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.2F;
/// Text still fits the room that it was measured to need, whatever the rounding.
constexpr float kSlack = 0.001F;
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestWrappedScale = 0.2F;

struct ShapedCharacter : StyledCharacter {
    GlyphMetrics glyph{};
    /// Against the character before, when that is on the same line.
    float kerning = 0;
};

using ShapedText = std::vector<ShapedCharacter>;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

ShapedText Shape(std::string_view text, const Font& font, bool bold) {
    ShapedText shaped;
    for (StyledCharacter styled : ParseRichText(text)) {
        styled.bold = styled.bold || bold;
        if (styled.character == '\r') continue;
        if (styled.character == '\t') styled.character = ' ';
        const GlyphMetrics glyph = font.Metrics(styled.character, styled.bold);
        const float kerning = shaped.empty() ? 0 : font.Kerning(shaped.back().glyph.index, glyph.index);
        shaped.push_back({styled, glyph, kerning});
    }
    return shaped;
}

/// The line that starts at `begin`. It ends at a line break, or after the last word that fits; a word that
/// is too long for any line is split if `splitWords`, and otherwise sticks out.
Line NextLine(const ShapedText& text, std::size_t begin, float maxWidth, bool splitWords) {
    Line line{begin, begin, 0};
    Line wholeWords = line;
    float pen = 0;
    for (std::size_t i = begin; i < text.size() && text[i].character != '\n'; ++i) {
        pen += text[i].glyph.advance + (i > begin ? text[i].kerning : 0);
        if (text[i].character == ' ') {
            wholeWords = line;
            continue;
        }
        if (pen > maxWidth + kSlack) {
            if (wholeWords.end > begin) return wholeWords;
            if (splitWords && line.end > begin) return line;
        }
        line = {begin, i + 1, pen};
    }
    return line;
}

std::vector<Line> BreakLines(const ShapedText& text, const TextFormat& format, float scale) {
    const float maxWidth =
        format.wrap ? format.room.x / scale - 2 * format.margin : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (std::size_t next = 0; next < text.size();) {
        next = lines.emplace_back(NextLine(text, next, maxWidth, !format.shrinkToFit)).end;
        while (next < text.size() && text[next].character == ' ') ++next;
        if (next < text.size() && text[next].character == '\n') ++next;
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, float margin) {
    const auto widest = std::max_element(lines.begin(), lines.end(),
                                         [](const Line& a, const Line& b) { return a.width < b.width; });
    return {widest->width + 2 * margin, 1 + static_cast<float>(lines.size() - 1) * kLineHeight};
}

/// The largest scale, up to 1, at which the lines fit.
float FittingScale(const std::vector<Line>& lines, const TextFormat& format) {
    const Vec2 ratio = (format.room + kSlack) / SizeOf(lines, format.margin);
    return Clamp01(std::min(ratio.x, ratio.y));
}

/// Smaller text wraps later, so each size has to be tried.
std::vector<Line> BreakLinesToFit(const ShapedText& text, const TextFormat& format) {
    for (float scale = 1;; scale *= kShrinkStep) {
        std::vector<Line> lines = BreakLines(text, format, scale);
        const bool canRewrap = format.wrap && format.shrinkToFit && scale > kSmallestWrappedScale;
        if (!canRewrap || FittingScale(lines, format) >= scale) return lines;
    }
}

void Place(const ShapedText& text, const Line& line, Vec2 pen, std::vector<PlacedGlyph>& glyphs) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const ShapedCharacter& shaped = text[i];
        if (i > line.begin) pen.x += shaped.kerning;
        if (shaped.character != ' ') glyphs.push_back({shaped.glyph.index, pen, shaped.bold, shaped.color});
        pen.x += shaped.glyph.advance;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
    TextLayout layout{format};
    if (!format.font) return layout;
    const ShapedText shaped = Shape(text, *format.font, format.bold);
    if (shaped.empty()) return layout;

    const std::vector<Line> lines = BreakLinesToFit(shaped, format);
    layout.size = SizeOf(lines, format.margin);
    if (format.shrinkToFit) layout.scale = FittingScale(lines, format);

    float baseline = layout.size.y - (1 + format.font->CapHeight()) / 2;
    for (const Line& line : lines) {
        const float spare = layout.size.x - 2 * format.margin - line.width;
        Place(shaped, line, {format.margin + spare * format.alignment, baseline}, layout.glyphs);
        baseline -= kLineHeight;
    }
    return layout;
}

}  // namespace Engine
