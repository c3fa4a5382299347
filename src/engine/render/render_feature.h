#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace Engine {

class Framebuffer;

/// A colour image that passes read and write: bilinear, clamped, without mipmaps or a depth buffer.
/// Its contents do not last beyond the frame.
class RenderTarget {
public:
    RenderTarget();
    ~RenderTarget();

    /// Keeps what it has when the size is the same. The image itself is made when it is first drawn into,
    /// which a target that the compositor folds into the window's copy never is.
    void Allocate(Vec2i size);
    void Release();
    /// Zero while it is not allocated.
    Vec2i Size() const { return size; }

private:
    friend class Compositor;

    /// Needs graphics.
    Framebuffer& Made() const;

    Vec2i size{};
    mutable std::unique_ptr<Framebuffer> framebuffer;
};

/// A shader with values for its parameters.
struct PassMaterial {
    void SetFloat(std::string_view name, float value) { floats.Set(ShaderPropertyNamed(name), value); }

    const Shader* shader = nullptr;
    ShaderFloats floats{};
};

/// The full-screen work of one frame. It is carried out, in order, once every pass has added its share.
class PassCommands {
public:
    explicit PassCommands(const RenderTarget& cameraTarget) : cameraTarget(cameraTarget) {}

    /// Holds the camera's picture, and is shown when the commands are done.
    const RenderTarget& CameraTarget() const { return cameraTarget; }

    /// Fills `to` with `from` as the material, with its present values, shades it. `tag` names the
    /// caller in errors.
    void Blit(std::string_view tag, const RenderTarget& from, const RenderTarget& to,
              const PassMaterial& material);
    void Copy(std::string_view tag, const RenderTarget& from, const RenderTarget& to) {
        Blit(tag, from, to, {});
    }

private:
    friend class Compositor;

    struct Command {
        const RenderTarget* from = nullptr;
        const RenderTarget* to = nullptr;
        PassMaterial material{};
    };

    const RenderTarget& cameraTarget;
    std::vector<Command> commands;
};

/// When a pass runs; passes of one event keep the order in which they were queued.
enum class RenderPassEvent { BeforePostProcessing = 550, AfterPostProcessing = 600 };

constexpr auto EnumEntries(RenderPassEvent) {
    using enum RenderPassEvent;
    return EnumTable<RenderPassEvent>(
        {{"BeforePostProcessing", BeforePostProcessing}, {"AfterPostProcessing", AfterPostProcessing}});
}

/// Full-screen work on a camera's picture. In each frame for which it is queued, its hooks run in order.
class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : event(event) {}
    virtual ~RenderPass() = default;

    virtual void OnCameraSetup(Vec2i /*targetSize*/) {}
    virtual void Execute(PassCommands& commands) = 0;
    virtual void OnCameraCleanup() {}

    RenderPassEvent event;
};

using PassQueue = std::vector<RenderPass*>;

/// Plugs passes into the frame. Every data asset of such a type takes part, in the order of their paths.
class RenderFeature : public Asset {
public:
    /// Once the assets are loaded; call it again after changing the feature's settings.
    virtual void Create() = 0;
    /// Once for each frame that is drawn. The feature keeps owning its passes.
    virtual void AddRenderPasses(PassQueue& queue) = 0;
    /// Before the graphics shut down.
    virtual void Dispose() {}
};

}  // namespace Engine
