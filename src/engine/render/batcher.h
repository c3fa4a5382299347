#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/program.h"

namespace Engine {

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Pixel tint{};
};

/// Additive light is a premultiplied colour that covers nothing, so it needs no blend mode of its own.
Pixel ToTint(Color color, bool additive = false);

/// What a polygon is filled with.
struct Brush {
    TextureRegion region;
    /// Null for the plain sprite shader.
    const Shader* shader = nullptr;
    /// Must stay valid until the next `Flush`.
    const ShaderFloats* floats = nullptr;
    bool blend = true;
};

/// Collects polygons and draws each run that shares a texture, a shader and blending with one call.
class Batcher {
public:
    /// Compiles every shader of the `AssetLibrary`.
    explicit Batcher(Problems& problems);
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// The rectangle of vertex positions that fills the viewport at the next `Flush`.
    void SetView(const Rect& area) { view = area; }
    void Add(const Brush& brush, std::span<const Vertex> convexPolygon);
    /// Quads that share their corners: `lattice` holds rows of `width` corners each, from the first row up.
    /// Each quad is drawn as `Add` would draw it, with fewer vertices.
    void AddGrid(const Brush& brush, std::span<const Vertex> lattice, std::size_t width);
    /// Draws into the bound framebuffer.
    void Flush();

    /// The number of draw calls since this was last asked.
    int TakeDrawCallCount() { return std::exchange(drawCalls, 0); }

private:
    struct Batch {
        Brush brush;
        std::size_t firstIndex = 0;
    };

    void Draw(const Batch& batch, std::size_t endIndex);
    /// Answers the index of the first of the vertices.
    std::uint32_t Append(const Brush& brush, std::span<const Vertex> polygon);

    std::map<const Shader*, Program> programs;
    const Shader* plainShader;
    VertexArrayName vertexArray{NewVertexArrayName()};
    BufferName vertexBuffer{NewBufferName()};
    BufferName indexBuffer{NewBufferName()};

    Rect view;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    int drawCalls = 0;
};

}  // namespace Engine
