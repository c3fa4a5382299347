#pragma once

#include "floor/sprites.h"

namespace Floor {

/// The floor of a game whose look is sharpened: the floor's sprites drawn into a picture the size of the
/// window, which one full-screen unsharp mask then takes to the window. The mask is the one such games use:
/// the pixel and four bilinear samples round it, amount 0.3 and radius 1 pixel, from and to 8-bit RGBA.
class SharpenedSprites {
public:
    /// Makes its picture, program and sprites in the current OpenGL ES 3.0 context, for a window of that
    /// size.
    explicit SharpenedSprites(int width = kWidth, int height = kHeight);
    SharpenedSprites(const SharpenedSprites&) = delete;
    SharpenedSprites& operator=(const SharpenedSprites&) = delete;

    /// Draws the sprites where they are `seconds` after the start, sharpened, into the window.
    void Draw(float seconds);

private:
    void Sharpen() const;

    int width;
    int height;
    Sprites sprites;
    GLuint picture = 0;
    GLuint framebuffer = 0;
    GLuint program = 0;
    GLuint quad = 0;
};

}  // namespace Floor
