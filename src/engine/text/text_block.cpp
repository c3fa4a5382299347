#include "engine/text/text_block.h"

#include "engine/assets/codecs.h"
#include "engine/render/batcher.h"
#include "engine/render/painter.h"
#include "engine/text/glyph_cache.h"

namespace Engine {
namespace {

/// Where the text lies in the spare room, from 0 at the left or bottom to 1 at the other side.
float ShareOf(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5F : 1;
}

float ShareOf(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5F : 1;
}

const TextLayout& Refreshed(std::optional<TextLayout>& cache, std::string_view text,
                            const TextFormat& format) {
    if (!cache || cache->format != format) cache = TextLayout::Of(text, format);
    return *cache;
}

/// Draws either the outlines or the faces of all glyphs.
template <class ColorOf>
void DrawGlyphs(Painter& painter, const TextLayout& layout, const Affine& emsToWorld, bool outline,
                const ColorOf& colorOf) {
    const float worldEm = std::max(glm::length(emsToWorld.xAxis), glm::length(emsToWorld.yAxis));
    const int rasterSize = GlyphCache::RasterSizeFor(worldEm * painter.PixelsPerUnit());
    for (const PlacedGlyph& placed : layout.glyphs) {
        const auto& glyph =
            painter.Glyphs().Get(*layout.format.font, {placed.index, rasterSize, placed.bold, outline});
        if (!glyph.region.texture) continue;
        painter.DrawRegion({glyph.region}, emsToWorld, {glyph.area.min + placed.pen, glyph.area.size},
                           ToTint(colorOf(placed)));
    }
}

}  // namespace

void TextBlock::DescribeText(Fields& fields) {
    fields.Optional("text", text);
    fields.Optional("font", font);
    fields.Optional("fontSize", fontSize);
    fields.Optional("color", color);
    fields.Optional("bold", bold);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("align", align);
    fields.Optional("verticalAlign", verticalAlign);
    fields.Optional("wrap", wrap);
    fields.Optional("shrinkToFit", shrinkToFit);
    fields.Check("fontSize", "must be above 0", [this] { return fontSize > 0; });
}

void TextBlock::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    measured.reset();
    drawn.reset();
}

TextFormat TextBlock::FormatFor(Vec2 room, bool shrink) const {
    return {.font = font ? font : Font::Default(),
            .room = room / fontSize,
            .margin = outline ? kOutlineWidth : 0,
            .alignment = ShareOf(align),
            .wrap = wrap,
            .shrinkToFit = shrink,
            .bold = bold};
}

Vec2 TextBlock::Measure(float maxWidth) const {
    if (!(fontSize > 0)) return {};
    return Refreshed(measured, text, FormatFor({maxWidth, 0}, false)).size * fontSize;
}

void TextBlock::DrawText(Painter& painter, const Affine& toWorld, const Rect& area, Color tint) const {
    const float alpha = color.a * tint.a;
    if (text.empty() || !(alpha > 0 && fontSize > 0)) return;

    const TextLayout& layout = Refreshed(drawn, text, FormatFor(area.size, shrinkToFit));
    const auto [em, corner] = Placement(layout, area);
    const Affine emsToWorld = toWorld * Affine{{em, 0}, {0, em}, corner};
    // Accents and descenders reach beyond the layout's size.
    if (!emsToWorld.Bounds({Vec2(-0.5F), layout.size + 1.0F}).Overlaps(painter.VisibleArea())) return;

    const auto alphaOf = [&](const PlacedGlyph& glyph) { return alpha * (glyph.color ? glyph.color->a : 1); };
    if (outline) {
        // The outline also lies behind the face. It fades sooner, or it would darken fading text.
        DrawGlyphs(painter, layout, emsToWorld, true, [&](const PlacedGlyph& glyph) {
            return outlineColor.WithAlpha(outlineColor.a * alphaOf(glyph) * alphaOf(glyph));
        });
    }
    DrawGlyphs(painter, layout, emsToWorld, false, [&](const PlacedGlyph& glyph) {
        return (glyph.color.value_or(color) * tint).WithAlpha(alphaOf(glyph));
    });
}

std::pair<float, Vec2> TextBlock::Placement(const TextLayout& layout, const Rect& area) const {
    const float em = fontSize * layout.scale;
    return {em, area.min + (area.size - layout.size * em) * Vec2(ShareOf(align), ShareOf(verticalAlign))};
}

Rect TextBlock::LaidOutArea(const Rect& area) const {
    if (text.empty() || !(fontSize > 0)) return {};
    const TextLayout& layout = Refreshed(drawn, text, FormatFor(area.size, shrinkToFit));
    const auto [em, corner] = Placement(layout, area);
    return {corner, layout.size * em};
}

}  // namespace Engine
