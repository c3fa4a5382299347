#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct StyledCharacter {
    char32_t character = 0;
    bool bold = false;
    /// Nothing outside colour tags.
    std::optional<Color> color{};
};

/// Decodes UTF-8 and applies <b>, <color=#rgb>, <color=#rrggbb> (either with alpha) and <color=name>, which
/// nest. Any other tag stays as text, and a bad byte becomes U+FFFD.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

}  // namespace Engine
