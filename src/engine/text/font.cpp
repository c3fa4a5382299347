#include "engine/text/font.h"

#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>
#include <stb_truetype.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/core/app_local.h"
#include "engine/text/glyph_cache.h"

namespace Engine {
namespace {

/// How much wider a bold glyph is, in ems.
constexpr float kBoldGrowth = 0.035F;
/// FreeType's lengths are in 64ths of a pixel.
constexpr float kSubpixels = 64;

AppLocal<const Font*> defaultFont;

/// The four bytes from `at` as a big-endian number; those beyond the end count as 0.
std::uint32_t WordAt(std::span<const unsigned char> bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = at; i < at + 4; ++i) word = word << 8U | (i < bytes.size() ? bytes[i] : 0U);
    return word;
}

/// Whether each table lies within the file and has the checksum that the file's directory gives it.
bool AreTablesIntact(std::span<const unsigned char> file) {
    constexpr std::size_t kCountAt = 4;
    constexpr std::size_t kDirectoryAt = 12;
    // An entry is four words: tag, checksum, offset and length.
    constexpr std::size_t kEntrySize = 16;

    const std::size_t end = kDirectoryAt + (WordAt(file, kCountAt) >> 16U) * kEntrySize;
    for (std::size_t entry = kDirectoryAt; entry < end; entry += kEntrySize) {
        const std::size_t offset = WordAt(file, entry + 8);
        const std::size_t length = WordAt(file, entry + 12);
        if (offset > file.size() || length > file.size() - offset) return false;
        // The header is changed after its checksum is taken.
        if (WordAt(file, entry) == TTAG_head) continue;
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at < length; at += 4) sum += WordAt(file.subspan(offset, length), at);
        if (sum != WordAt(file, entry + 4)) return false;
    }
    return end <= file.size();
}

bool HasTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0;
}

/// Drops the contours of a glyph's holes. Stroking a hole that is narrower than the stroke leaves a speck.
void FillCounters(FT_Outline& outline) {
    const FT_Orientation ink = FT_Outline_Get_Orientation(&outline);
    const std::span lastPoints(outline.contours, outline.n_contours);
    outline.n_contours = 0;
    outline.n_points = 0;
    int first = 0;
    for (const int last : lastPoints) {
        const auto count = static_cast<decltype(outline.n_points)>(last - first + 1);
        auto end = static_cast<decltype(outline.n_points)>(count - 1);
        FT_Outline contour{1, count, outline.points + first, outline.tags + first, &end, outline.flags};
        first = last + 1;
        if (FT_Outline_Get_Orientation(&contour) != ink) continue;
        for (int i = 0; i < count; ++i, ++outline.n_points) {
            outline.points[outline.n_points] = contour.points[i];
            outline.tags[outline.n_points] = contour.tags[i];
        }
        outline.contours[outline.n_contours++] = static_cast<decltype(end)>(outline.n_points - 1);
    }
}

/// White, with a clear pixel all round for filtering.
GlyphBitmap ToGlyphBitmap(const FT_BitmapGlyphRec& glyph) {
    const Vec2i size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};
    GlyphBitmap result{Bitmap(size + 2), {glyph.left - 1, glyph.top - size.y - 1}};
    for (int y = 0; y < size.y; ++y) {
        const unsigned char* in = glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * glyph.bitmap.pitch;
        Pixel* out = result.bitmap.Row(y + 1) + 1;
        for (int x = 0; x < size.x; ++x) out[x] = {in[x], in[x], in[x], in[x]};
    }
    return result;
}

}  // namespace

struct Font::Face {
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    float ToEms(FT_Long fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(freeType->units_per_EM);
    }

    std::vector<unsigned char> bytes;
    FT_Library library = nullptr;
    FT_Face freeType = nullptr;
    FT_Stroker stroker = nullptr;
    /// FreeType does not read OpenType's pair adjustments; stb does.
    std::optional<stbtt_fontinfo> kerningSource;
    float capHeight = 0;

    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<std::uint64_t, float> kerning;
};

Font::Font() : face(std::make_unique<Face>()) {}

Font::~Font() = default;

const Font* Font::Default() {
    return *defaultFont;
}

bool Font::Open(std::vector<unsigned char> file) {
    // stb, here and in the debug console, trusts the file.
    if (!AreTablesIntact(file)) return false;
    face->bytes = std::move(file);
    const unsigned char* bytes = face->bytes.data();
    if (FT_Init_FreeType(&face->library) != 0 || FT_Stroker_New(face->library, &face->stroker) != 0 ||
        FT_New_Memory_Face(face->library, bytes, std::ssize(face->bytes), 0, &face->freeType) != 0 ||
        !FT_IS_SCALABLE(face->freeType) || FT_Load_Char(face->freeType, 'H', FT_LOAD_NO_SCALE) != 0) {
        return false;
    }
    face->capHeight = face->ToEms(face->freeType->glyph->metrics.horiBearingY);

    stbtt_fontinfo info{};
    if (HasTable(face->freeType, TTAG_GPOS) && stbtt_InitFont(&info, bytes, 0) != 0)
        face->kerningSource = info;
    return true;
}

std::span<const unsigned char> Font::FileContents() const {
    return face->bytes;
}

float Font::CapHeight() const {
    return face->capHeight;
}

GlyphMetrics Font::Metrics(char32_t character, bool bold) const {
    const auto [entry, isNew] = face->metrics.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face->freeType, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face->freeType, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, face->ToEms(advance)};
    }
    return {entry->second.index, entry->second.advance + (bold ? kBoldGrowth : 0)};
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    if (!face->kerningSource) return 0;
    const auto [entry, isNew] = face->kerning.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew) {
        entry->second = face->ToEms(stbtt_GetGlyphKernAdvance(&*face->kerningSource, static_cast<int>(left),
                                                              static_cast<int>(right)));
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(const GlyphStyle& style) const {
    const auto toSubpixels = [&](float ems) {
        return static_cast<FT_Pos>(ems * static_cast<float>(style.pixelsPerEm) * kSubpixels);
    };
    FT_Set_Pixel_Sizes(face->freeType, 0, style.pixelsPerEm);
    if (FT_Load_Glyph(face->freeType, style.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (style.bold) FT_Outline_Embolden(&face->freeType->glyph->outline, toSubpixels(kBoldGrowth));
    if (style.outline) FillCounters(face->freeType->glyph->outline);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->freeType->glyph, &glyph) != 0) return {};
    if (style.outline) {
        FT_Stroker_Set(face->stroker, toSubpixels(kOutlineWidth), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, face->stroker, /*inside=*/0, /*destroy=*/1);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(glyph, FT_Done_Glyph);
    return rendered ? ToGlyphBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

void LoadFonts(AssetFolder& folder) {
    for (const std::string_view extension : {".otf", ".ttf"}) {
        for (const AssetFile& file : folder.List(Font::kFolder, extension)) {
            Font& font = AssetLibrary::Get().Add(file.name, std::make_unique<Font>());
            if (!font.Open(file.ReadBytes()))
                folder.problems.Add(file.displayName, 1, "file", "not a usable font");
            if (!*defaultFont) *defaultFont = &font;
        }
    }
    if (!*defaultFont) folder.problems.Add("assets/fonts", 1, "folder", "holds no font");
}

}  // namespace Engine
