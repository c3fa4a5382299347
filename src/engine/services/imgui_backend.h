#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/lifetime.h"
#include "engine/host/host.h"

struct ImGuiContext;

namespace Engine {

class Painter;
class Texture;

/// Runs Dear ImGui on the host's events and draws it above the scene, sized for fingers. It writes no file.
/// Its units have y down, and the screen is always 540 of them wide. Only one exists at a time.
class ImGuiBackend final : public Lifetime {
public:
    ImGuiBackend();
    ~ImGuiBackend() override;

    void Queue(const HostEvent& event) { events.push_back(event); }
    void BeginFrame();
    void EndFrame();

    Rect SafeArea() const;

private:
    /// These answer whether a button or key changed.
    bool Feed(const PointerInput& input);
    bool Feed(const KeyInput& input);
    bool Feed(const CharacterInput& input);
    bool Feed(const FocusLost& input);
    bool Feed(const QuitRequest& /*input*/) { return false; }

    void Draw(Painter& painter);

    ImGuiContext* context;
    std::deque<HostEvent> events;
    /// The one that acts as ImGui's mouse button.
    std::optional<int> pressingPointer;
    std::unique_ptr<Texture> fontTexture;
};

}  // namespace Engine
