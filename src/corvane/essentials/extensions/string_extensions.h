#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::StringExtensions {

/// "HealthBoost" becomes "Health Boost", and "HTMLParser" "HTML Parser".
std::string AddSpacesToCamelCase(std::string_view text);

/// Replaces each of the ASCII characters in `chars`.
std::string ReplaceChars(std::string text, std::optional<std::string_view> chars, char replacement);

}  // namespace Corvane::StringExtensions
