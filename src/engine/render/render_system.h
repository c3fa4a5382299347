#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/roster.h"
#include "engine/core/service.h"

namespace Engine {

class Camera;
class Host;
class Painter;
class Sprite;
class Problems;
class Renderer;
class RenderFeature;

/// Draws the frames. On a host without graphics it only keeps track of cameras and renderers.
/// It must outlive the scene's objects, and the `AssetLibrary` must outlive it.
class RenderSystem : public Service<RenderSystem> {
public:
    struct DebugLine {
        Vec2 from{};
        Vec2 to{};
        Color color{};
    };

    explicit RenderSystem(Host& host);
    ~RenderSystem();

    /// Builds the atlas, compiles the shaders and creates the render features; called by `App` once the
    /// assets have loaded cleanly.
    void Prepare(Problems& problems);
    /// Draws the main camera's view and presents it; called by `App`.
    void DrawFrame();

    void AddDebugLine(const DebugLine& line);
    /// Begins to decode a standalone sprite that is about to be shown, where the platform has threads, so
    /// that its first frame does not wait as long for it.
    void Preload(const Sprite& sprite);
    /// After the scene, for whatever belongs above all of it.
    Event<Painter&> onDrawOverlay;

    /// Of the last frame, full-screen passes included.
    int DrawCallCount() const { return drawCallCount; }
    /// Returns when everything drawn so far is finished; for timing.
    void WaitForGpu() const;

private:
    friend Camera;
    friend Renderer;

    struct Graphics;

    void DrawRenderers();

    Host& host;
    std::unique_ptr<Graphics> graphics;
    std::vector<RenderFeature*> features;

    std::vector<Camera*> cameras;
    Roster<Renderer> renderers;
    std::vector<DebugLine> debugLines;
    int drawCallCount = 0;
};

}  // namespace Engine
