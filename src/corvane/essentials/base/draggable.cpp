#include "corvane/essentials/base/draggable.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Corvane {
namespace {

Vec3 PointerInWorld(const Engine::Camera& camera, float depth) {
    return {camera.ScreenToWorld(Engine::Input::Get().PointerPosition()),
            camera.Object().Position().z + depth};
}

}  // namespace

void Draggable::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!_draggable || !camera) return;
    const Vec3 position = Object().Position();
    _zDistanceToCamera = std::abs(position.z - camera->Object().Position().z);
    _pointerOffset =
        DragPosition == Vec3(0) ? position - PointerInWorld(*camera, _zDistanceToCamera) : -DragPosition;
    isDragging = true;
    OnDragBegin.Raise();
}

void Draggable::OnDrag(const Engine::PointerEvent& /*event*/) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!_draggable || !isDragging || !camera || Engine::Input::Get().Touches().size() > 1) return;
    Object().SetPosition(PointerInWorld(*camera, _zDistanceToCamera) + _pointerOffset);
}

void Draggable::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    if (!isDragging) return;
    isDragging = false;
    _pointerOffset = {};
    OnDragEnd.Raise();
}

void Draggable::OnDisable() {
    if (isDragging) OnEndDrag({.canceled = true});
}

}  // namespace Corvane
