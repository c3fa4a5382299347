#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Positions are screen pixels.
struct PointerEvent {
    /// A finger's id, or `kMousePointer`.
    int pointer = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    /// The end of a drag that was cut short, as when the window loses focus.
    bool canceled = false;
};

// A pointer hits the frontmost interface graphic under it, or else a collider. Each kind of event then goes
// to the nearest active and enabled component, on the hit object or an ancestor, that handles that kind.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when the press turns into a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released over the handler that was pressed, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// A drag begins once a press has moved a little, and only one pointer drags at a time.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    /// Whether a press begins the drag without having to move first.
    virtual bool GrabsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

}  // namespace Engine
