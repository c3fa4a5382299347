// What the crowded fight asks of the GPU in a frame: draw calls, triangles, vertex bytes and blended pixels.
// The counts come from the benchmark's own copies of the GL calls that draw, which pass each call on, so the
// game's frame stays as it ships.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include "engine/render/render_system.h"
#include "speed/crowded_fight.h"
#include "support/test_app_graphics.h"

namespace Bench {
namespace {

constexpr int kFrames = 600;
/// A picture of the fight is saved this often when FIGHT_PICTURES names a folder.
constexpr int kFramesPerPicture = 100;
/// The sprite batcher's vertex: a position and a texture coordinate in floats, and a tint in bytes.
constexpr std::size_t kVertexFloats = 4;
constexpr std::size_t kVertexBytes = kVertexFloats * sizeof(float) + 4;

struct Counts {
    double drawCalls = 0;
    double triangles = 0;
    double vertexBytes = 0;
    double blendedPixels = 0;
};

struct Recorder {
    bool isOn = false;
    bool isBlending = false;
    GLuint program = 0;
    std::vector<std::uint8_t> vertices;
    std::vector<std::uint8_t> indices;
    Counts frame;
};

Recorder recorder;

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// Twice the signed area of a triangle in pixels, from the view transform of the sprite program.
double PixelArea(const float* a, const float* b, const float* c, const GLfloat* view, const GLint* viewport) {
    const auto x = [&](const float* p) { return (p[0] - view[0]) * view[2] * viewport[2] / 2; };
    const auto y = [&](const float* p) { return (p[1] - view[1]) * view[3] * viewport[3] / 2; };
    return std::abs((x(b) - x(a)) * (y(c) - y(a)) - (x(c) - x(a)) * (y(b) - y(a))) / 2;
}

double BlendedPixels(GLsizei count, std::size_t firstIndex) {
    GLfloat view[4]{};
    GLint viewport[4]{};
    glGetUniformfv(recorder.program, glGetUniformLocation(recorder.program, "view"), view);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const auto* indices = reinterpret_cast<const std::uint32_t*>(recorder.indices.data()) + firstIndex;
    const auto vertex = [&](std::uint32_t index) {
        return reinterpret_cast<const float*>(recorder.vertices.data() + index * kVertexBytes);
    };
    double pixels = 0;
    for (GLsizei i = 0; i + 2 < count; i += 3) {
        pixels +=
            PixelArea(vertex(indices[i]), vertex(indices[i + 1]), vertex(indices[i + 2]), view, viewport);
    }
    return pixels;
}

}  // namespace
}  // namespace Bench

using Bench::recorder;

extern "C" {

void glUseProgram(GLuint program) {
    static const auto real = Bench::Real<void (*)(GLuint)>("glUseProgram");
    recorder.program = program;
    real(program);
}

void glEnable(GLenum capability) {
    static const auto real = Bench::Real<void (*)(GLenum)>("glEnable");
    if (capability == GL_BLEND) recorder.isBlending = true;
    real(capability);
}

void glDisable(GLenum capability) {
    static const auto real = Bench::Real<void (*)(GLenum)>("glDisable");
    if (capability == GL_BLEND) recorder.isBlending = false;
    real(capability);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    static const auto real = Bench::Real<void (*)(GLenum, GLsizeiptr, const void*, GLenum)>("glBufferData");
    if (recorder.isOn && data) {
        auto& copy = target == GL_ARRAY_BUFFER ? recorder.vertices : recorder.indices;
        copy.assign(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
        if (target == GL_ARRAY_BUFFER) recorder.frame.vertexBytes += static_cast<double>(size);
    }
    real(target, size, data, usage);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* offset) {
    static const auto real = Bench::Real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    if (recorder.isOn) {
        recorder.frame.drawCalls += 1;
        recorder.frame.triangles += count / 3;
        if (recorder.isBlending) {
            const auto first = reinterpret_cast<std::uintptr_t>(offset) / sizeof(std::uint32_t);
            recorder.frame.blendedPixels += Bench::BlendedPixels(count, first);
        }
    }
    real(mode, count, type, offset);
}

}  // extern "C"

namespace Bench {
namespace {

/// Per frame over `kFrames` of the crowded fight, means and the most in any frame.
void FightDrawCounts(benchmark::State& state) {
    const Testing::OffscreenWindow window;
    CrowdedFight fight(state.range(0), [&](Testing::TestApp& app) { window.Attach(app); });
    const char* pictures = std::getenv("FIGHT_PICTURES");
    Counts sum;
    Counts most;
    int frame = 0;
    recorder.isOn = true;
    for ([[maybe_unused]] const auto each : state) {
        recorder.frame = {};
        fight.Step();
        const Counts& counts = recorder.frame;
        sum = {sum.drawCalls + counts.drawCalls, sum.triangles + counts.triangles,
               sum.vertexBytes + counts.vertexBytes, sum.blendedPixels + counts.blendedPixels};
        most = {std::max(most.drawCalls, counts.drawCalls), std::max(most.triangles, counts.triangles),
                std::max(most.vertexBytes, counts.vertexBytes),
                std::max(most.blendedPixels, counts.blendedPixels)};
        if (pictures && ++frame % kFramesPerPicture == 0) {
            window.SavePng(std::string(pictures) + "/fight_" + std::to_string(frame) + ".png");
        }
    }
    recorder.isOn = false;
    const auto perFrame = [&](double total) { return total / static_cast<double>(state.iterations()); };
    state.counters["draw_calls"] = perFrame(sum.drawCalls);
    state.counters["most_draw_calls"] = most.drawCalls;
    state.counters["triangles"] = perFrame(sum.triangles);
    state.counters["most_triangles"] = most.triangles;
    state.counters["vertex_bytes"] = perFrame(sum.vertexBytes);
    state.counters["blended_pixels"] = perFrame(sum.blendedPixels);
    state.counters["most_blended_pixels"] = most.blendedPixels;
}
BENCHMARK(FightDrawCounts)->Arg(200)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
