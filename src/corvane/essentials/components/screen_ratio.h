#pragma once

/// Width over height above which a screen counts as wide, normal or long.
namespace Corvane::ScreenRatio {

inline constexpr float Wide = 0.6F;
inline constexpr float Normal = 0.545F;
inline constexpr float Long = 0.4F;

}  // namespace Corvane::ScreenRatio
