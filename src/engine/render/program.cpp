#include "engine/render/program.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <GLES3/gl3.h>

#include "engine/assets/problems.h"

namespace Engine {
namespace {

/// The attribute locations are those that `Batcher` feeds.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform vec4 view;
out vec2 uv;
out vec4 tint;

void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
}
)";

/// The first line of a shader's or a program's log.
std::string LogOf(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    std::array<char, 512> log{};
    read(object, log.size(), nullptr, log.data());
    return {log.data(), std::find_if(log.begin(), log.end(), [](char c) { return c == '\n' || c == '\0'; })};
}

/// Drivers name the place as "0:<line>", after the number of the source string. 1 when this one does not.
int LineOf(std::string_view complaint) {
    constexpr std::string_view kSource = "0:";
    int line = 1;
    if (const std::size_t at = complaint.find(kSource); at != std::string_view::npos) {
        std::from_chars(complaint.data() + at + kSource.size(), complaint.data() + complaint.size(), line);
    }
    return line;
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// The compiler's complaint, if any.
std::string ErrorOf(GLuint shader) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled == GL_TRUE ? "" : LogOf(shader, glGetShaderInfoLog);
}

}  // namespace

VertexStage::VertexStage() : name(Compile(GL_VERTEX_SHADER, kVertexSource)) {}

Program::Program(const VertexStage& vertices, const Shader& shader, Problems& problems)
    : name(glCreateProgram()) {
    const GLuint id = name.Get();
    const ShaderName fragments(Compile(GL_FRAGMENT_SHADER, shader.source.c_str()));
    const std::string error = ErrorOf(vertices.name.Get()) + ErrorOf(fragments.Get());
    glAttachShader(id, vertices.name.Get());
    glAttachShader(id, fragments.Get());
    glLinkProgram(id);
    // The linked program needs neither stage, and the driver frees what a stage keeps once it is detached.
    glDetachShader(id, vertices.name.Get());
    glDetachShader(id, fragments.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        FindUniforms();
    } else {
        problems.Add("assets/shaders/" + shader.Path() + ".frag", LineOf(error), "shader",
                     error.empty() ? LogOf(id, glGetProgramInfoLog) : error);
    }
}

void Program::FindUniforms() {
    const GLuint id = name.Get();
    viewLocation = glGetUniformLocation(id, "view");
    regionLocation = glGetUniformLocation(id, "region");
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, uniform.size(), nullptr, &length, &type, uniform.data());
        if (type != GL_FLOAT) continue;
        floatLocations.emplace_back(ShaderPropertyNamed(uniform.data()),
                                    glGetUniformLocation(id, uniform.data()));
    }
}

void Program::Use(const Rect& view, const TextureRegion& region, const ShaderFloats* floats) const {
    glUseProgram(name.Get());
    glUniform4f(viewLocation, view.Center().x, view.Center().y, 2 / view.size.x, 2 / view.size.y);
    glUniform4f(regionLocation, region.origin.x, region.origin.y, region.extent.x, region.extent.y);
    for (const auto& [property, location] : floatLocations) {
        glUniform1f(location, floats ? floats->Get(property) : 0);
    }
}

}  // namespace Engine
