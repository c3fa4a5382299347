#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// The known name that `wrong` was most likely meant to be: the one fewest letters away, ignoring case, when
/// it is near enough to be a slip of the keyboard. Names are compared whole, and the part after the last "/"
/// decides how near is near enough.
std::optional<std::string_view> NearestName(std::string_view wrong, std::span<const std::string_view> known);

/// `reason`, followed by "; did you mean `<name>`?" when a known name is near `wrong`.
std::string WithNearestName(std::string_view reason, std::string_view wrong,
                            std::span<const std::string_view> known);

}  // namespace Engine
