#pragma once

#include <utility>
#include <vector>

#include "engine/render/gpu_name.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

class Problems;

/// The vertex stage that every `Program` shares, compiled once.
class VertexStage {
public:
    VertexStage();

private:
    friend class Program;

    ShaderName name;
};

/// A `Shader` compiled for the batcher's vertices.
class Program {
public:
    Program(const VertexStage& vertices, const Shader& shader, Problems& problems);

    /// `view` is the rectangle of vertex positions that fills the viewport. `floats` may be null.
    void Use(const Rect& view, const TextureRegion& region, const ShaderFloats* floats) const;

private:
    void FindUniforms();

    ProgramName name;
    int viewLocation = -1;
    int regionLocation = -1;
    std::vector<std::pair<ShaderProperty, int>> floatLocations;
};

}  // namespace Engine
