/*
 * Follows each pointer from press to release and calls the handlers it meets on the way. Dispatch
 * feeds every pointer event to Read, which splits it into Press, Move and Release; these keep the
 * pressed, dragged and hovered targets in a Pointer. A press holds both a press target and a drag
 * target until it either passes the threshold and becomes a drag or is released, perhaps as a
 * click. At most one pointer owns the drag, and its position is shared with Input, so Input has to
 * be updated first.
 */
#include "engine/input/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/algorithm.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace Engine {
namespace {

/// Interface units, so that it is the same share of every screen.
constexpr float kDragThreshold = 20;

const SceneObject* ObjectAt(Vec2 screen) {
    // The bars beside a letterboxed screen hide whatever lies just out of view.
    if (!Rect{{}, Screen::Get().Size()}.Contains(screen)) return nullptr;

    // Interface graphics come first, so a collider behind one can't be hit.
    const std::vector<Graphic*> graphics = Interface::Get().GraphicsAt(screen);
    if (!graphics.empty()) return &graphics.front()->Object();

    const Camera* camera = Camera::Main();
    const Collider* collider = camera ? Physics::Get().PointerTest(camera->ScreenToWorld(screen)) : nullptr;
    return collider ? &collider->Object() : nullptr;
}

bool IsBeyondDragThreshold(const PointerEvent& event) {
    // With 0.5 units to a pixel, the drag begins 40 pixels from the press, as 40 * 0.5 = 20. The
    // distance is a straight line from the press, not the length of the way.
    return glm::distance(event.position, event.pressPosition) * Canvas::UnitsPerPixel() >= kDragThreshold;
}

}  // namespace

template <class Handler>
PointerDispatcher::Target<Handler> PointerDispatcher::Target<Handler>::Above(const SceneObject* object) {
    Target target;
    for (; object; object = object->Parent()) {
        for (const auto& candidate : object->Components()) {
            target.component = candidate.get();
            target.handler = dynamic_cast<Handler*>(candidate.get());
            // Get is empty both for a component of another kind and for one that is inactive or
            // disabled, so the climb goes on past either.
            if (target.Get()) return target;
        }
    }
    return {};
}

bool PointerDispatcher::IsOverInterface(int pointer) {
    const Input& input = Input::Get();
    if (pointer == kMousePointer) return !Interface::Get().GraphicsAt(input.MousePosition()).empty();

    const auto touch = FindBy(input.Touches(), pointer, &Touch::fingerId);
    return touch != input.Touches().end() && !Interface::Get().GraphicsAt(touch->position).empty();
}

void PointerDispatcher::Dispatch(std::span<const HostEvent> events) {
    ForgetLostTargets();
    // Cleared here and not on release, so that the frame in which the drag ends still reports its
    // position.
    if (!draggingPointer) Input::Get().dragPosition.reset();

    for (const HostEvent& event : events) {
        if (const auto* input = std::get_if<PointerInput>(&event)) {
            Read(*input);
        } else if (std::holds_alternative<FocusLost>(event)) {
            for (auto& [id, pointer] : pointers) {
                Release(pointer, true);
                // The host forgets its fingers, so no release would end their hover.
                if (id != kMousePointer) Hover(pointer, nullptr);
            }
        }
    }
}

// A pooled object that comes back must not inherit the gesture of its earlier life.
void PointerDispatcher::ForgetLostTargets() {
    for (auto& [id, pointer] : pointers) {
        if (!pointer.pressed.Get()) pointer.pressed = {};
        if (pointer.dragged.Get()) continue;
        pointer.dragged = {};
        // Without this, a drag whose handler vanished would keep every other pointer from
        // dragging.
        if (OwnsDrag(pointer)) draggingPointer.reset();
    }
}

void PointerDispatcher::Read(const PointerInput& input) {
    using Action = PointerInput::Action;
    Pointer& pointer = pointers[input.pointer];
    // OwnsDrag compares this id, so it must be set even when the first event of a pointer is not a
    // press.
    pointer.event.pointer = input.pointer;
    const Vec2 position = input.position - Vec2(Screen::Get().Origin());

    if (input.action == Action::Down) {
        Release(pointer, true);  // In case the host lost the last release.
        pointer.event = {input.pointer, position, position};
        Press(pointer);
        return;
    }
    // A release may bring a new position too. Moving first lets the drag or hover reach it before
    // the release is handled.
    if (input.action != Action::Cancel) Move(pointer, position);
    if (input.action == Action::Move) return;

    Release(pointer, input.action == Action::Cancel);
    // The mouse keeps its entry, since it goes on hovering with no button down.
    if (input.pointer != kMousePointer) {
        Hover(pointer, nullptr);
        pointers.erase(input.pointer);
    }
}

void PointerDispatcher::Press(Pointer& pointer) {
    const SceneObject* hit = ObjectAt(pointer.event.position);
    Hover(pointer, hit);
    pointer.dragged = Target<DragHandler>::Above(hit);
    // Such a handler takes the press for itself: no press target is set, so there is neither
    // OnPointerDown nor a click, even if another pointer already owns the drag.
    if (const DragHandler* dragged = pointer.dragged.Get(); dragged && dragged->GrabsAtOnce()) {
        BeginDrag(pointer);
        return;
    }
    pointer.pressed = Target<PressHandler>::Above(hit);
    if (PressHandler* pressed = pointer.pressed.Get()) pressed->OnPointerDown(pointer.event);
}

void PointerDispatcher::Move(Pointer& pointer, Vec2 position) {
    if (position == pointer.event.position) return;
    pointer.event.position = position;
    Hover(pointer, ObjectAt(position));

    if (!OwnsDrag(pointer) && pointer.dragged.Get() && IsBeyondDragThreshold(pointer.event))
        BeginDrag(pointer);
    if (!OwnsDrag(pointer)) return;
    Input::Get().dragPosition = position;
    // The move that crosses the threshold thus causes OnBeginDrag and then OnDrag, both with the
    // same position.
    if (DragHandler* dragged = pointer.dragged.Get()) dragged->OnDrag(pointer.event);
}

void PointerDispatcher::BeginDrag(Pointer& pointer) {
    // The press ends before the drag starts, and its target is emptied, so that no click can
    // follow. This holds even when another pointer owns the drag and this one is left with
    // nothing.
    if (PressHandler* pressed = std::exchange(pointer.pressed, {}).Get()) pressed->OnPointerUp(pointer.event);

    DragHandler* dragged = pointer.dragged.Get();
    if (!dragged || draggingPointer) {
        pointer.dragged = {};
        return;
    }
    draggingPointer = pointer.event.pointer;
    Input::Get().dragPosition = pointer.event.position;
    dragged->OnBeginDrag(pointer.event);
}

void PointerDispatcher::Release(Pointer& pointer, bool canceled) {
    PointerEvent event = pointer.event;
    event.canceled = canceled;
    // Both targets are emptied before any handler runs, so releasing a pointer that holds nothing
    // has no effect. Read relies on that at each Down.
    const auto pressed = std::exchange(pointer.pressed, {});
    const auto dragged = std::exchange(pointer.dragged, {});

    if (OwnsDrag(pointer)) {
        draggingPointer.reset();
        if (dragged.Get()) dragged.Get()->OnEndDrag(event);
    } else if (pressed.Get()) {
        // Tested before OnPointerUp, which may change what lies under the pointer. The target is
        // then read again, as the handler may have disabled itself by the time of the click.
        const bool isOver = Target<PressHandler>::Above(ObjectAt(event.position)).Get() == pressed.Get();
        pressed.Get()->OnPointerUp(event);
        if (isOver && !canceled && pressed.Get()) pressed.Get()->OnPointerClick(event);
    }
}

void PointerDispatcher::Hover(Pointer& pointer, const SceneObject* object) {
    const auto entered = Target<HoverHandler>::Above(object);
    const auto left = std::exchange(pointer.hovered, entered);
    // Moving between children of one handler finds the same target, so it causes neither exit nor
    // enter.
    if (entered.Get() == left.Get()) return;
    if (left.Get()) left.Get()->OnPointerExit(pointer.event);
    if (entered.Get()) entered.Get()->OnPointerEnter(pointer.event);
}

}  // namespace Engine
