#pragma once

#include <GLES3/gl3.h>

namespace Floor {

/// Links a program from two GLSL ES 3.00 sources in the current context. The floor's sources are fixed, so a
/// mistake in them shows as a black frame rather than as an error.
GLuint MakeProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace Floor
