#pragma once

#include <vector>

#include "engine/services/debug_option.h"
#include "engine/services/imgui_backend.h"

namespace Engine {

/// The open debug console's window.
class DebugPanel {
public:
    void Queue(const HostEvent& event) { backend.Queue(event); }
    /// Shows the options for one frame. False when the tester has closed the window.
    [[nodiscard]] bool Update(const std::vector<DebugOption>& options);

private:
    ImGuiBackend backend;
};

}  // namespace Engine
