#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"

namespace Engine {
namespace {

/// Also turns NaN into 0.
float Saturate(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as GL asks
}

void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Stream(GLenum buffer, const std::vector<T>& data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

bool CanShareBatch(const Brush& a, const Brush& b) {
    return a.region.texture == b.region.texture && a.blend == b.blend && a.shader == b.shader &&
           a.floats == b.floats;
}

}  // namespace

Pixel ToTint(Color color, bool additive) {
    const float alpha = Saturate(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround
    const auto byte = [&](float share) { return static_cast<std::uint8_t>(Saturate(share) * alpha + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

Batcher::Batcher(Problems& problems) : plainShader(Shader::Find("sprite")) {
    const VertexStage vertices;
    for (const Shader* shader : AssetLibrary::Get().All<Shader>()) {
        programs.try_emplace(shader, vertices, *shader, problems);
    }

    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

std::uint32_t Batcher::Append(const Brush& brush, std::span<const Vertex> polygon) {
    if (batches.empty() || !CanShareBatch(batches.back().brush, brush)) {
        batches.push_back({brush, indices.size()});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    return first;
}

void Batcher::Add(const Brush& brush, std::span<const Vertex> convexPolygon) {
    if (convexPolygon.size() < 3) return;
    const std::uint32_t first = Append(brush, convexPolygon);
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        for (const std::uint32_t index : {first, last - 1, last}) indices.push_back(index);
    }
}

void Batcher::AddGrid(const Brush& brush, std::span<const Vertex> lattice, std::size_t width) {
    if (width < 2 || lattice.size() < 2 * width) return;
    const std::uint32_t first = Append(brush, lattice);
    const auto corner = [&](std::size_t row, std::size_t column) {
        return static_cast<std::uint32_t>(first + row * width + column);
    };
    for (std::size_t row = 0; row + 1 < lattice.size() / width; ++row) {
        for (std::size_t column = 0; column + 1 < width; ++column) {
            const std::uint32_t a = corner(row, column);
            const std::uint32_t b = corner(row, column + 1);
            const std::uint32_t c = corner(row + 1, column + 1);
            const std::uint32_t d = corner(row + 1, column);
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
}

void Batcher::Flush() {
    if (batches.empty()) return;
    Stream(GL_ARRAY_BUFFER, vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Draw(batches[i], i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size());
    }
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Batcher::Draw(const Batch& batch, std::size_t endIndex) {
    const Brush& brush = batch.brush;
    programs.at(brush.shader ? brush.shader : plainShader).Use(view, brush.region, brush.floats);
    brush.region.texture->Bind();
    (brush.blend ? glEnable : glDisable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(endIndex - batch.firstIndex), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
}

}  // namespace Engine
