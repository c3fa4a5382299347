#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

class AssetFolder;
struct GlyphBitmap;

/// How far the ink outline reaches beyond a glyph, in ems.
inline constexpr float kOutlineWidth = 0.1F;

struct GlyphMetrics {
    /// The font's own number for it.
    std::uint32_t index = 0;
    float advance = 0;
};

/// One way to draw one glyph.
struct GlyphStyle {
    bool operator==(const GlyphStyle&) const = default;

    std::uint32_t index = 0;
    int pixelsPerEm = 0;
    bool bold = false;
    /// The glyph grown by `kOutlineWidth`, to lie behind it.
    bool outline = false;
};

/// A typeface of assets/fonts/. Lengths are in ems.
class Font final : public Asset {
public:
    static constexpr std::string_view kFolder = "fonts";

    Font();
    ~Font() override;

    /// The project's first font, or null.
    static const Font* Default();

    /// A font that failed to open must not be used.
    [[nodiscard]] bool Open(std::vector<unsigned char> file);
    std::span<const unsigned char> FileContents() const;

    float CapHeight() const;
    /// A character that the font lacks gets its "missing" glyph.
    GlyphMetrics Metrics(char32_t character, bool bold) const;
    /// What to add to the advance between two glyphs.
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    GlyphBitmap Rasterize(const GlyphStyle& style) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
};

/// Adds every font to the `AssetLibrary`.
void LoadFonts(AssetFolder& folder);

}  // namespace Engine
