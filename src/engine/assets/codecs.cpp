#include "engine/assets/codecs.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"

namespace Engine {
namespace {

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

/// Reads what std::from_chars reads, which not every standard library offers for floats: strtof, without the
/// leading space, plus sign and hexadecimal form that from_chars refuses. The program keeps the C locale, so
/// the decimal point is '.'.
bool ParseWhole(std::string_view text, float& value) {
    const bool isRefused = text.empty() || text.front() == '+' ||
                           std::isspace(static_cast<unsigned char>(text.front())) ||
                           text.find_first_of("xX") != std::string_view::npos;
    if (isRefused) return false;
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(whole.c_str(), &end);
    // Out of range means too large or too small to be other than 0; a tiny but nonzero result is kept.
    if (end != whole.c_str() + whole.size() || (errno == ERANGE && (read == 0 || std::isinf(read)))) {
        return false;
    }
    value = read;
    return true;
}

template <class Vec>
void ReadVector(const Reader& reader, Vec& value, std::size_t count = Vec::length()) {
    int axis = 0;
    for (const Reader& element : reader.Elements(count)) ReadPlain(element, value[axis++]);
}

}  // namespace

void ReadPlain(const Reader& reader, bool& value) {
    const auto text = reader.Text();
    if (!text) return;
    value = text == "true" || text == "1";
    if (!value && text != "false" && text != "0") reader.Fail("expected true or false");
}

void ReadPlain(const Reader& reader, int& value) {
    const auto text = reader.Text();
    if (text && !ParseWhole(*text, value)) reader.Fail("expected a whole number");
}

void ReadPlain(const Reader& reader, float& value) {
    const auto text = reader.Text();
    if (text && !(ParseWhole(*text, value) && std::isfinite(value))) reader.Fail("expected a number");
}

void ReadPlain(const Reader& reader, std::string& value) {
    if (const auto text = reader.Text()) value = *text;
}

void ReadPlain(const Reader& reader, Vec2i& value) {
    ReadVector(reader, value);
}

void ReadPlain(const Reader& reader, Vec2& value) {
    ReadVector(reader, value);
}

void ReadPlain(const Reader& reader, Vec3& value) {
    ReadVector(reader, value, reader.Node().items.size() == 2 ? 2 : 3);
}

void ReadPlain(const Reader& reader, Vec4& value) {
    ReadVector(reader, value);
}

void ReadPlain(const Reader& reader, Rect& value) {
    Vec4 numbers{};
    ReadVector(reader, numbers);
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadPlain(const Reader& reader, Color& value) {
    const auto text = reader.Text();
    if (!text) return;
    const bool hasAlpha = text->size() == 9;
    std::uint32_t rgba = 0;
    if (!text->starts_with('#') || !(hasAlpha || text->size() == 7) ||
        !ParseWhole(text->substr(1), rgba, 16)) {
        return reader.Fail(R"(expected a colour, "#rrggbb" or "#rrggbbaa")");
    }
    if (!hasAlpha) rgba = rgba << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

Asset* ReadAssetName(const Reader& reader, std::string_view folder, bool (*isKind)(const Asset&)) {
    const auto text = reader.Text();
    if (!text) return nullptr;
    Asset* asset = AssetLibrary::Get().Find(folder, *text);
    if (!asset) {
        std::vector<std::string_view> known = AssetLibrary::Get().Paths(folder, isKind);
        if (const Asset* reading = reader.Context().asset)
            std::erase(known, std::string_view(reading->Path()));
        reader.FailUnknown("asset", known);
    }
    return asset;
}

}  // namespace Engine
