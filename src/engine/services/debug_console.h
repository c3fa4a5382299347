#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "engine/services/debug_option.h"

namespace Engine {

class DebugPanel;

/// Lets a tester edit the game's `DebugOption`s. F1 opens and closes it; a three-finger tap opens it where
/// `opensOnTap` allows. While it is open the game runs on, but gets no input.
class DebugConsole : public Service<DebugConsole> {
public:
    explicit DebugConsole(bool opensOnTap = true);
    ~DebugConsole();

    /// Options without a category come first, then each category; all in the order in which they were added.
    void Add(DebugOption option);
    const std::vector<DebugOption>& Options() const { return options; }

    bool IsOpen() const { return panel != nullptr; }

    /// Runs the console for this frame and answers the events that are left for the game; called by `App`.
    std::vector<HostEvent> Update(const std::vector<HostEvent>& events);

private:
    struct HeldPointer {
        Vec2 position{};
        double downTime = 0;
        /// It has been down while the console was open, so the game never hears of it again.
        bool isTaken = false;
    };

    void Route(const HostEvent& event, std::vector<HostEvent>& forGame);
    void RoutePointer(const PointerInput& input, std::vector<HostEvent>& forGame);
    bool IsThreeFingerTap() const;
    void Open(std::vector<HostEvent>& forGame);

    bool opensOnTap = true;
    std::vector<DebugOption> options;
    std::map<int, HeldPointer> held;
    /// Exists only while the console is open.
    std::unique_ptr<DebugPanel> panel;
};

}  // namespace Engine
