/*
 * Fills a description's placeholders with the coloured texts of the values, one key at a time over
 * the whole string.
 */
#include "corvane/cv_session_rewards/session_reward_value_dictionary.h"

#include "corvane/essentials/extensions/rich_text_extensions.h"

namespace Corvane {
namespace {

constexpr std::string_view kHighlight = "#5CE25B";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text; otherwise a replacement that contains `from`
    // would be matched again without end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string SessionRewardValueDictionary::FillDescription(std::string description) const {
    for (const auto& [key, value] : *this) {
        ReplaceAll(description, '{' + key + '}', RichTextExtensions::Color(value.TextValue(), kHighlight));
    }
    return description;
}

}  // namespace Corvane
