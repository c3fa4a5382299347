#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace Engine {

/// Turns raw pointer input into the presses, clicks, drags and hovers of pointer_handler.h.
class PointerDispatcher : public Service<PointerDispatcher> {
public:
    /// Whether an interface graphic lies under that finger, or under the mouse for `kMousePointer`. A finger
    /// counts up to the frame in which its touch ends.
    static bool IsOverInterface(int pointer);

    bool IsDragging() const { return draggingPointer.has_value(); }

    /// Called by `App` after `Input::Update`.
    void Dispatch(std::span<const HostEvent> events);

private:
    /// A component in its role as a `Handler`; it reads as empty while it is inactive or disabled.
    template <class Handler>
    class Target {
    public:
        /// The nearest on `object` or an ancestor.
        static Target Above(const SceneObject* object);

        Handler* Get() const { return component && component->IsActiveAndEnabled() ? handler : nullptr; }

    private:
        Handle<Component> component;
        Handler* handler = nullptr;
    };

    struct Pointer {
        PointerEvent event;
        Target<PressHandler> pressed;
        Target<DragHandler> dragged;
        Target<HoverHandler> hovered;
    };

    void Read(const PointerInput& input);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer, Vec2 position);
    void Release(Pointer& pointer, bool canceled);
    void BeginDrag(Pointer& pointer);
    static void Hover(Pointer& pointer, const SceneObject* object);
    void ForgetLostTargets();
    bool OwnsDrag(const Pointer& pointer) const { return draggingPointer == pointer.event.pointer; }

    std::map<int, Pointer> pointers;
    std::optional<int> draggingPointer;
};

}  // namespace Engine
