/*
 * Sets the alpha of an image in place, through the image's own setter.
 */
#pragma once

#include "engine/ui/image.h"

namespace Corvane::ImageExtensions {

inline void SetAlpha(Engine::Image& image, float alpha) {
    image.SetAlpha(alpha);
}

}  // namespace Corvane::ImageExtensions
