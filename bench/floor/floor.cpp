// The least that any game on this stack costs: the game's window and context, and 500 textured sprites a
// frame in one draw call, at 60 frames a second until it is told to stop. The launch and memory benchmarks
// measure the game beside it.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int kSprites = 500;
constexpr int kSpriteSide = 64;
constexpr float kSpriteExtent = 0.1F;

constexpr const char* kVertexShader = R"(#version 300 es
in vec2 position;
in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "corner");
    glLinkProgram(program);
    return program;
}

/// A disc with soft edges, premultiplied.
void MakeTexture() {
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

int main() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) return 1;

    glUseProgram(MakeProgram());
    MakeTexture();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint attribute : {0U, 1U}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(attribute * 2 * sizeof(float)));
    }

    constexpr Uint32 kFrameMilliseconds = 1000 / 60;
    std::vector<float> vertices;
    for (Uint32 due = SDL_GetTicks();;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        PlaceSprites(vertices, static_cast<float>(SDL_GetTicks()) / 1000);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STREAM_DRAW);
        glClearColor(0.1F, 0.08F, 0.12F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, kSprites * 6);
        SDL_GL_SwapWindow(window);
        due += kFrameMilliseconds;
        if (const Uint32 now = SDL_GetTicks(); now < due) {
            SDL_Delay(due - now);
        } else {
            due = now;
        }
    }
}
