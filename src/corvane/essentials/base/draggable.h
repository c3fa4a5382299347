#pragma once

#include "corvane/prelude.h"
#include "engine/input/pointer_handler.h"

namespace Corvane {

/// The base of a world object that follows the pointer while it is dragged. A second finger holds it still.
class Draggable : public Component, public Engine::DragHandler {
public:
    void Describe(Fields& fields) override { fields.Optional("DragPosition", DragPosition); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    /// Switching it off during a drag stops the movement; the drag still ends as usual.
    void SetDraggable(bool draggable) { _draggable = draggable; }
    bool CanDrag() const { return _draggable; }
    bool IsDragging() const { return isDragging; }

    Event<> OnDragBegin;
    Event<> OnDragEnd;
    /// The point, relative to the object, that sits under the pointer; zero holds it where it was grabbed.
    Vec3 DragPosition{};

protected:
    Draggable() = default;

    /// Ends a drag in progress, whose release it would never hear of. An override calls this one.
    void OnDisable() override;

private:
    Vec3 _pointerOffset{};
    float _zDistanceToCamera = 0;
    bool _draggable = true;
    bool isDragging = false;
};

}  // namespace Corvane
