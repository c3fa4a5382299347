#include "engine/render/compositor.h"

#include <algorithm>
#include <array>

#include "engine/core/algorithm.h"
#include "engine/host/screen.h"
#include "engine/render/batcher.h"

namespace Engine {
namespace {

constexpr Color kLetterbox{0, 0, 0, 1};

}  // namespace

void Compositor::BeginPicture(Vec2i size, Color background) {
    cameraTarget.Allocate(size);
    cameraTarget.Made().Bind();
    Framebuffer::Clear(background);
}

void Compositor::ShowPicture(const std::vector<RenderFeature*>& features, const Screen& screen) {
    RecordPasses(features);
    const Command finalBlit = TakeFinalBlit();
    for (const Command& command : recorded.commands) {
        command.to->Made().Bind();
        DrawSource(command);
    }
    Framebuffer::BindWindow(screen.Origin(), screen.Size());
    if (screen.Size() != screen.WindowSize()) Framebuffer::Clear(kLetterbox);
    DrawSource(finalBlit);
    for (RenderPass* pass : queue) pass->OnCameraCleanup();
}

void Compositor::RecordPasses(const std::vector<RenderFeature*>& features) {
    queue.clear();
    recorded.commands.clear();
    for (RenderFeature* feature : features) feature->AddRenderPasses(queue);
    StableSortBy(queue, &RenderPass::event);
    for (RenderPass* pass : queue) pass->OnCameraSetup(cameraTarget.Size());
    for (RenderPass* pass : queue) pass->Execute(recorded);
}

Compositor::Command Compositor::TakeFinalBlit() {
    // A target that is only written to be copied to the window need not be written at all.
    Command blit{&cameraTarget};
    auto& commands = recorded.commands;
    while (!blit.material.shader && !commands.empty() && commands.back().to == blit.from &&
           blit.from->Size() == cameraTarget.Size()) {
        blit = std::move(commands.back());
        commands.pop_back();
    }
    return blit;
}

void Compositor::DrawSource(const Command& command) {
    const Pixel white = ToTint(kWhite);
    const std::array<Vertex, 4> quad{
        {{{0, 0}, {0, 0}, white}, {{1, 0}, {1, 0}, white}, {{1, 1}, {1, 1}, white}, {{0, 1}, {0, 1}, white}}};
    batcher.SetView({{0, 0}, {1, 1}});
    batcher.Add({.region = {&command.from->Made().Picture()},
                 .shader = command.material.shader,
                 .floats = &command.material.floats,
                 .blend = false},
                quad);
    batcher.Flush();
}

}  // namespace Engine
