#pragma once

#include <cassert>
#include <cstdint>

namespace Engine {

/// Each asks GL for the name of a new object of its kind.
unsigned NewTextureName();
unsigned NewFramebufferName();
unsigned NewBufferName();
unsigned NewVertexArrayName();

/// How a GL object of one kind is deleted.
using GpuDelete = void (*)(unsigned name);

void DeleteTextureName(unsigned name);
void DeleteFramebufferName(unsigned name);
void DeleteBufferName(unsigned name);
void DeleteVertexArrayName(unsigned name);
void DeleteProgramName(unsigned name);
void DeleteShaderName(unsigned name);

/// Makes every GL name given out so far stale: its owner lets it go without deleting it. For after the GL
/// context was lost, when the objects are gone with it, and a call to delete them would reach a new context.
void ForgetGpuNames();
/// Counts the calls of `ForgetGpuNames`.
std::uint32_t GpuNameGeneration();

/// Owns the name of one GL object, and deletes the object with it unless `ForgetGpuNames` was called since
/// the name was given.
template <GpuDelete Delete>
class GpuName {
public:
    explicit GpuName(unsigned name) : name(name), generation(GpuNameGeneration()) {}
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() {
        if (name != 0 && !IsForgotten()) Delete(name);
    }

    /// Zero when there is none. A forgotten name may belong to another object of the new context: debug
    /// builds refuse it.
    unsigned Get() const {
        assert(!IsForgotten() && "a GL name used after its context was lost");
        return name;
    }
    bool IsForgotten() const { return generation != GpuNameGeneration(); }

private:
    unsigned name = 0;
    std::uint32_t generation = 0;
};

using TextureName = GpuName<&DeleteTextureName>;
using FramebufferName = GpuName<&DeleteFramebufferName>;
using BufferName = GpuName<&DeleteBufferName>;
using VertexArrayName = GpuName<&DeleteVertexArrayName>;
using ProgramName = GpuName<&DeleteProgramName>;
using ShaderName = GpuName<&DeleteShaderName>;

}  // namespace Engine
