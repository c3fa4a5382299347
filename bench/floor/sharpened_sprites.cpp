#include "floor/sharpened_sprites.h"

#include "floor/gl_program.h"

namespace Floor {
namespace {

constexpr float kAmount = 0.3F;
constexpr float kRadius = 1;

/// A quad over the whole target, from the vertex's number alone.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// Adds to each pixel its difference from a blurred copy; at a radius of 1 the four bilinear samples make an
/// exact 3x3 binomial blur.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform float amount;
uniform float radius;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    vec2 size = vec2(textureSize(picture, 0));
    vec2 reach = 0.5 * radius / size;
    vec2 mirrored = vec2(reach.x, -reach.y);
    vec3 sharp = texelFetch(picture, ivec2(uv * size), 0).rgb;
    vec3 blurred = 0.25 * (texture(picture, uv + reach).rgb + texture(picture, uv - reach).rgb +
                           texture(picture, uv + mirrored).rgb + texture(picture, uv - mirrored).rgb);
    color = vec4(sharp + (sharp - blurred) * amount, 1.0);
})";

GLuint MakePicture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint MakeFramebuffer(GLuint picture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    return framebuffer;
}

}  // namespace

SharpenedSprites::SharpenedSprites(int width, int height)
    : width(width),
      height(height),
      picture(MakePicture(width, height)),
      framebuffer(MakeFramebuffer(picture)),
      program(MakeProgram(kVertexShader, kFragmentShader)) {
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "amount"), kAmount);
    glUniform1f(glGetUniformLocation(program, "radius"), kRadius);
    glGenVertexArrays(1, &quad);
    // As the game draws.
    glDisable(GL_DITHER);
}

void SharpenedSprites::Draw(float seconds) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    sprites.Bind();
    sprites.Draw(seconds);
    Sharpen();
}

void SharpenedSprites::Sharpen() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glBindVertexArray(quad);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Floor
