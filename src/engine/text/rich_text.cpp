#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"black", "000000"},
    {"blue", "0000ff"},
    {"cyan", "00ffff"},
    {"gray", "808080"},
    {"green", "00ff00"},
    {"grey", "808080"},
    {"magenta", "ff00ff"},
    {"orange", "ff8000"},
    {"purple", "a020f0"},
    {"red", "ff0000"},
    {"white", "ffffff"},
    {"yellow", "ffff00"},
});

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const std::size_t count = digits.size() / width;
    if (count * width != digits.size() || count < 3 || count > 4) return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* begin = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(begin, begin + width, value, 16).ptr != begin + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0F : 15.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    for (const auto& [name, digits] : kNamedColors) {
        if (name == value) return ParseHex(digits);
    }
    return std::nullopt;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6U | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a known tag off the front of `text`, if there is one.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t character) const {
        return {character, boldDepth > 0, colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            const auto color =
                tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            colors.push_back(*color);
        }
        return true;
    }

    int boldDepth = 0;
    std::vector<Color> colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (!tags.TakeTag(text)) characters.push_back(tags.Style(TakeCharacter(text)));
    }
    return characters;
}

}  // namespace Engine
