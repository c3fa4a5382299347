#pragma once

#include <string>
#include <string_view>

namespace Corvane::RichTextExtensions {

/// Wraps `text` in a colour tag; `color` is a name or a # code.
inline std::string Color(std::string_view text, std::string_view color) {
    return std::string("<color=").append(color).append(">").append(text).append("</color>");
}

}  // namespace Corvane::RichTextExtensions
