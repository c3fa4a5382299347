#include "engine/render/gpu_name.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// Process-wide, as the current GL context is.
std::uint32_t generation = 0;

template <auto Generate>
unsigned NewName() {
    GLuint name = 0;
    Generate(1, &name);
    return name;
}

template <auto Delete>
void DeleteName(unsigned name) {
    Delete(1, &name);
}

}  // namespace

unsigned NewTextureName() {
    return NewName<glGenTextures>();
}

unsigned NewFramebufferName() {
    return NewName<glGenFramebuffers>();
}

unsigned NewBufferName() {
    return NewName<glGenBuffers>();
}

unsigned NewVertexArrayName() {
    return NewName<glGenVertexArrays>();
}

void DeleteTextureName(unsigned name) {
    DeleteName<glDeleteTextures>(name);
}

void DeleteFramebufferName(unsigned name) {
    DeleteName<glDeleteFramebuffers>(name);
}

void DeleteBufferName(unsigned name) {
    DeleteName<glDeleteBuffers>(name);
}

void DeleteVertexArrayName(unsigned name) {
    DeleteName<glDeleteVertexArrays>(name);
}

void DeleteProgramName(unsigned name) {
    // The driver frees a program in use only once another is used.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    if (static_cast<unsigned>(current) == name) glUseProgram(0);
    glDeleteProgram(name);
}

void DeleteShaderName(unsigned name) {
    glDeleteShader(name);
}

void ForgetGpuNames() {
    ++generation;
}

std::uint32_t GpuNameGeneration() {
    return generation;
}

}  // namespace Engine
