#pragma once

/// Like `Corvane::ScreenRatio`, but only tablets count as wide.
namespace Corvane::Data::ScreenRatio {

inline constexpr float Wide = 0.725F;
inline constexpr float Normal = 0.545F;
inline constexpr float Long = 0.4F;

}  // namespace Corvane::Data::ScreenRatio
