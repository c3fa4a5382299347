#include "engine/render/render_system.h"

#include <algorithm>
#include <chrono>

#include <GLES3/gl3.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"
#include "engine/core/algorithm.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr Color kBackgroundWithoutCamera{0, 0, 0, 1};

struct QueuedRenderer {
    /// Sorting layer and order.
    std::pair<int, int> depth;
    Renderer* renderer = nullptr;
};

}  // namespace

/// The pictures, made for a screen of one size, and what draws with them.
struct Pictures {
    Pictures(Batcher& batcher, Vec2i screenSize) : atlas(screenSize), painter(batcher, atlas) {}

    Atlas atlas;
    Painter painter;
};

struct RenderSystem::Graphics {
    explicit Graphics(Problems& problems) : batcher(problems) {}

    /// Makes the atlas anew when the screen has grown or shrunk past the levels it holds.
    Pictures& PicturesFor(Vec2i screenSize) {
        if (!pictures || Atlas::FinestLevelFor(screenSize) != pictures->atlas.FinestLevel()) {
            pictures.reset();
            pictures = std::make_unique<Pictures>(batcher, screenSize);
        }
        return *pictures;
    }

    Batcher batcher;
    std::unique_ptr<Pictures> pictures;
    Compositor compositor{batcher};
    std::vector<QueuedRenderer> queue;
};

RenderSystem::RenderSystem(Host& host) : host(host) {}

RenderSystem::~RenderSystem() {
    for (RenderFeature* feature : features) feature->Dispose();
}

void RenderSystem::Prepare(Problems& problems) {
    if (host.HasGraphics()) MakeGraphics(problems);
    features = AssetLibrary::Get().All<RenderFeature>();
    for (RenderFeature* feature : features) feature->Create();
}

void RenderSystem::MakeGraphics(Problems& problems) {
    restorations = host.GetGraphicsContext().restorations;
    graphics = std::make_unique<Graphics>(problems);
    graphics->PicturesFor(Screen::Get().Size());
}

bool RenderSystem::CanDraw() {
    if (!host.HasGraphics()) return false;
    const GraphicsContext context = host.GetGraphicsContext();
    // A context may be lost and given back between two frames.
    if (graphics && (context.isLost || context.restorations != restorations)) {
        Log::Warning("The GL context was lost.");
        DropGraphics();
    }
    if (context.isLost) return false;
    return graphics || MakeGraphicsAgain();
}

void RenderSystem::DropGraphics() {
    if (!graphics) return;
    ForgetGpuNames();
    for (RenderFeature* feature : features) feature->Dispose();
    graphics.reset();
    onContextLost.Raise();
}

/// The pictures are decoded again as they are drawn, as at the launch. Whatever fails in a context that was
/// lost again meanwhile failed for that alone: it is all made at the context's next return.
bool RenderSystem::MakeGraphicsAgain() {
    const auto start = std::chrono::steady_clock::now();
    Problems problems;
    try {
        MakeGraphics(problems);
        problems.ThrowIfAny();
    } catch (const std::exception& error) {
        if (host.GetGraphicsContext().isLost) {
            Log::Warning("The GL context was lost again as its objects were made again ({}).", error.what());
            DropGraphics();
            return false;
        }
        Log::Error("The GPU objects could not be made again: {}", error.what());
        graphics.reset();
        throw HostError(kDrawingStopped);
    }
    for (RenderFeature* feature : features) feature->Create();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Log::Info("The GL context is back; its objects were made again in {:.0f} ms.", spent.count());
    return true;
}

void RenderSystem::DrawFrame() {
    const std::vector<DebugLine> lines = std::exchange(debugLines, {});
    const Screen& screen = Screen::Get();
    if (!CanDraw()) return;

    const Camera* camera = Camera::Main();
    Pictures& pictures = graphics->PicturesFor(screen.Size());
    Painter& painter = pictures.painter;
    graphics->compositor.BeginPicture(screen.Size(), camera ? camera->background : kBackgroundWithoutCamera);
    painter.Begin(camera ? camera->VisibleArea() : Rect{{0, 0}, screen.Size()}, screen.Size());
    if (camera) {
        DrawRenderers();
        for (const DebugLine& line : lines) painter.DrawLine(line.from, line.to, line.color);
    }
    onDrawOverlay.Raise(painter);
    graphics->batcher.Flush();

    graphics->compositor.ShowPicture(features, screen);
    pictures.atlas.EndFrame();
    drawCallCount = graphics->batcher.TakeDrawCallCount();
    host.Present();
}

void RenderSystem::DrawRenderers() {
    auto& queue = graphics->queue;
    queue.clear();
    renderers.ForEach([&](Renderer& renderer) {
        queue.push_back({{renderer.sortingLayer.index, renderer.sortingOrder}, &renderer});
    });
    StableSortBy(queue, &QueuedRenderer::depth);
    for (const QueuedRenderer& queued : queue) queued.renderer->Draw(graphics->pictures->painter);
}

void RenderSystem::Preload(const Sprite& sprite) {
    if (graphics && graphics->pictures) graphics->pictures->atlas.Preload(sprite);
}

void RenderSystem::AddDebugLine(const DebugLine& line) {
    debugLines.push_back(line);
}

void RenderSystem::WaitForGpu() const {
    if (graphics) glFinish();
}

}  // namespace Engine
