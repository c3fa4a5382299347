#pragma once

#include <vector>

#include <GLES3/gl3.h>

namespace Floor {

/// The side of the floor's window or canvas, in pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// What the floor draws each frame: 500 textured, blended sprites in one draw call, circling the middle.
/// Both floors draw it, the desktop's through SDL and the browser's through its own API.
class Sprites {
public:
    /// Makes its program, texture and buffer in the current OpenGL ES 3.0 context, which it keeps bound.
    Sprites();
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    /// Binds its program, texture and buffer again, after other drawing.
    void Bind() const;
    /// Clears the frame and draws the sprites where they are `seconds` after the start.
    void Draw(float seconds);

private:
    GLuint program = 0;
    GLuint texture = 0;
    GLuint buffer = 0;
    std::vector<float> vertices;
};

}  // namespace Floor
