/*
 * Puts spaces into camel-case text and swaps a set of characters for one replacement. Letter case
 * is judged for ASCII alone, whatever the locale.
 */
#include "corvane/essentials/extensions/string_extensions.h"

#include <algorithm>

namespace Corvane::StringExtensions {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// A capital begins a word after a lower-case letter or before one. In "HTMLParser" the P precedes
// an "a" and counts, while T, M and L have capitals on both sides.
bool BeginsLaterWord(std::string_view text, std::size_t i) {
    if (i == 0 || !IsUpper(text[i])) return false;
    return IsLower(text[i - 1]) || (i + 1 < text.size() && IsLower(text[i + 1]));
}

}  // namespace

std::string AddSpacesToCamelCase(std::string_view text) {
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (BeginsLaterWord(text, i)) spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

std::string ReplaceChars(std::string text, std::optional<std::string_view> chars, char replacement) {
    // An absent set and an empty one both leave the text as it is.
    if (!chars) return text;
    const auto isInSet = [&](char c) { return chars->find(c) != std::string_view::npos; };
    std::replace_if(text.begin(), text.end(), isInSet, replacement);
    return text;
}

}  // namespace Corvane::StringExtensions
