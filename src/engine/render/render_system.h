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
///
/// It owns every GPU object that drawing needs, and makes them all again when the host's GL context is given
/// back after a loss: while the context is lost, frames are not drawn and make no GL call. A loss while they
/// are made again is waited out as any other.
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
    /// Draws the main camera's view and presents it; called by `App`. Throws `HostError` with
    /// `kDrawingStopped` when the GPU objects cannot be made again after a loss of the context, in a context
    /// that is not lost.
    void DrawFrame();

    void AddDebugLine(const DebugLine& line);
    /// Begins to decode a standalone sprite that is about to be shown, so that its first frame does not wait
    /// as long for it: on another thread, or at once where the platform has none.
    void Preload(const Sprite& sprite);
    /// After the scene, for whatever belongs above all of it.
    Event<Painter&> onDrawOverlay;
    /// Once the context is lost. Whoever made a GPU object of its own lets it go then, without a GL call, and
    /// makes it again when it next draws.
    Event<> onContextLost;

    /// Of the last frame, full-screen passes included.
    int DrawCallCount() const { return drawCallCount; }
    /// Returns when everything drawn so far is finished; for timing.
    void WaitForGpu() const;

private:
    friend Camera;
    friend Renderer;

    struct Graphics;

    /// Whether there is a context to draw in; it remakes the GPU objects if it was given back since the last.
    bool CanDraw();
    void MakeGraphics(Problems& problems);
    /// False when the context was lost again meanwhile.
    bool MakeGraphicsAgain();
    /// Lets every GPU object go without a GL call.
    void DropGraphics();
    void DrawRenderers();

    Host& host;
    std::unique_ptr<Graphics> graphics;
    std::vector<RenderFeature*> features;
    /// Of the host's context, when the GPU objects were made.
    int restorations = 0;

    std::vector<Camera*> cameras;
    Roster<Renderer> renderers;
    std::vector<DebugLine> debugLines;
    int drawCallCount = 0;
};

}  // namespace Engine
