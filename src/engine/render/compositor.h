#pragma once

#include "engine/core/color.h"
#include "engine/render/render_feature.h"

namespace Engine {

class Batcher;
class Screen;

/// Takes the camera's picture through the full-screen passes to its place in the window.
class Compositor {
public:
    explicit Compositor(Batcher& batcher) : batcher(batcher) {}

    /// Sends what is drawn next to the camera's target, which it clears.
    void BeginPicture(Vec2i size, Color background);
    void ShowPicture(const std::vector<RenderFeature*>& features, const Screen& screen);

private:
    using Command = PassCommands::Command;

    void RecordPasses(const std::vector<RenderFeature*>& features);
    /// The blit that fills the window. It stands in for the last commands where it can.
    Command TakeFinalBlit();
    void DrawSource(const Command& command);

    Batcher& batcher;
    RenderTarget cameraTarget;
    PassCommands recorded{cameraTarget};
    PassQueue queue;
};

}  // namespace Engine
