#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int fingerId = 0;
    Phase phase = Phase::Began;
    Vec2 position{};
};

/// This frame's touches, mouse and keys, for polling. Positions are screen pixels.
class Input : public Service<Input> {
public:
    /// Fingers only, oldest first. Each is seen to begin, and to end in a later frame.
    const std::vector<Touch>& Touches() const { return touches; }
    Vec2 MousePosition() const { return mousePosition; }
    /// The pointer that drags, up to and including the frame of its release; else the first touch when there
    /// is one; else the mouse.
    Vec2 PointerPosition() const;
    bool WasMousePressed() const { return mousePressed; }
    bool WasPressed(Key key) const;

    /// Called by `App` as a frame begins.
    void Update(std::span<const HostEvent> events);

private:
    friend class PointerDispatcher;

    void AgeTouches();
    void ReadMouse(const PointerInput& input);
    void ReadFinger(const PointerInput& input);
    void CancelTouches();

    std::vector<Touch> touches;
    Vec2 mousePosition{};
    bool mousePressed = false;
    std::vector<Key> pressedKeys;
    /// Finger input that came too soon after the last change of its touch to be seen in the same frame.
    std::vector<PointerInput> postponed;
    std::optional<Vec2> dragPosition;
};

}  // namespace Engine
