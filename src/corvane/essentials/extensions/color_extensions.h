/*
 * Gives back a colour with another alpha; the caller's own colour is not changed.
 */
#pragma once

#include "engine/core/color.h"

namespace Corvane::ColorExtensions {

[[nodiscard]] constexpr Engine::Color SetAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace Corvane::ColorExtensions
