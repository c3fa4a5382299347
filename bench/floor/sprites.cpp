#include "floor/sprites.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "floor/gl_program.h"

namespace Floor {
namespace {

constexpr int kSprites = 500;
constexpr int kSpriteSide = 64;
constexpr float kSpriteExtent = 0.1F;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

/// A disc with soft edges, premultiplied.
GLuint MakeTexture() {
    std::vector<std::array<GLubyte, 4>> pixels(kSpriteSide * kSpriteSide);
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            const float distance = std::hypot(x - kSpriteSide / 2.0F, y - kSpriteSide / 2.0F);
            const auto alpha =
                static_cast<GLubyte>(255 * std::clamp(kSpriteSide / 2.0F - distance, 0.0F, 1.0F));
            pixels[y * kSpriteSide + x] = {alpha, static_cast<GLubyte>(alpha / 2), 0, alpha};
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSpriteSide, kSpriteSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

/// Two triangles a sprite, each vertex a position and a texture corner, circling the middle at `seconds`.
void PlaceSprites(std::vector<float>& vertices, float seconds) {
    constexpr std::array<std::array<float, 2>, 6> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    vertices.clear();
    for (int i = 0; i < kSprites; ++i) {
        const float angle = seconds + static_cast<float>(i) * 0.37F;
        const float radius = 0.2F + 0.7F * static_cast<float>(i) / kSprites;
        const float x = radius * std::cos(angle);
        const float y = radius * std::sin(angle);
        for (const auto& [u, v] : kCorners) {
            vertices.insert(vertices.end(), {x + u * kSpriteExtent, y + v * kSpriteExtent, u, v});
        }
    }
}

}  // namespace

Sprites::Sprites() : program(MakeProgram(kVertexShader, kFragmentShader)), texture(MakeTexture()) {
    glGenBuffers(1, &buffer);
    Bind();
    for (GLuint attribute : {0U, 1U}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(attribute * 2 * sizeof(float)));
    }
}

void Sprites::Bind() const {
    glUseProgram(program);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Sprites::Draw(float seconds) {
    PlaceSprites(vertices, seconds);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glClearColor(0.1F, 0.08F, 0.12F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, kSprites * 6);
}

}  // namespace Floor
