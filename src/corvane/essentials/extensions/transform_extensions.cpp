/*
 * Changes chosen components of positions, offsets and sizes. The setters read the current value,
 * replace the components that were given and write the whole back; those for one axis or edge
 * forward to SetPosition, SetLocalPosition or SetSize. DoTargetMove instead hands a tween a
 * closure that reads the target again at each step.
 */
#include "corvane/essentials/extensions/transform_extensions.h"

#include "engine/tween/tweens.h"

namespace Corvane::TransformExtensions {

using Engine::RectTransform;
using VectorExtensions::Clone;

void ResetLocal(SceneObject& self) {
    self.SetLocalPosition(Vec3(0));
    self.SetLocalRotation(0);
}

void ResetScale(SceneObject& self) {
    self.SetLocalScale(1);
}

void SetX(SceneObject& self, float x) {
    SetPosition(self, x);
}

void SetY(SceneObject& self, float y) {
    SetPosition(self, {}, y);
}

void SetZ(SceneObject& self, float z) {
    SetPosition(self, {}, {}, z);
}

void SetPosition(SceneObject& self, Replacement x, Replacement y, Replacement z) {
    self.SetPosition(Clone(self.Position(), x, y, z));
}

void SetLocalX(SceneObject& self, float x) {
    SetLocalPosition(self, x);
}

void SetLocalY(SceneObject& self, float y) {
    SetLocalPosition(self, {}, y);
}

void SetLocalZ(SceneObject& self, float z) {
    SetLocalPosition(self, {}, {}, z);
}

void SetLocalPosition(SceneObject& self, Replacement x, Replacement y, Replacement z) {
    self.SetLocalPosition(Clone(self.LocalPosition(), x, y, z));
}

void SetLeft(RectTransform& rect, float left) {
    SetSize(rect, {}, {}, left, {});
}

void SetRight(RectTransform& rect, float right) {
    SetSize(rect, {}, {}, {}, right);
}

void SetTop(RectTransform& rect, float top) {
    SetSize(rect, top, {}, {}, {});
}

void SetBottom(RectTransform& rect, float bottom) {
    SetSize(rect, {}, bottom, {}, {});
}

void SetVertical(RectTransform& rect, float top, float bottom) {
    SetSize(rect, top, bottom, {}, {});
}

void SetHorizontal(RectTransform& rect, float left, float right) {
    SetSize(rect, {}, {}, left, right);
}

void SetSize(RectTransform& rect, Replacement top, Replacement bottom, Replacement left, Replacement right) {
    // This offset belongs to the lower left corner, where a positive value already points inward,
    // so left and bottom go in unchanged.
    rect.SetOffsetMin(Clone(rect.OffsetMin(), left, bottom));
    // At the upper right corner inward is negative, so the offset is turned into insets, edited
    // and turned back. A right inset of 20 stores x as -20, and an absent top keeps y.
    rect.SetOffsetMax(-Clone(-rect.OffsetMax(), right, top));
}

void SetSizeDelta(RectTransform& rect, Replacement width, Replacement height) {
    rect.sizeDelta = Clone(rect.sizeDelta, width, height);
}

Tween DoTargetMove(SceneObject& self, Handle<SceneObject> target, float duration) {
    // The target must exist at the call, because its position is read here. The closure is mutable
    // so that goal can keep the last position seen once the handle is empty.
    auto move = [&self, target, start = self.Position(), goal = target->Position()](float progress) mutable {
        if (target) goal = target->Position();
        // Blends from the fixed start, not from the current position: progress 0.5 is half-way to
        // wherever the target is now, and 1 lands on it.
        self.SetPosition(Engine::Lerp(start, goal, progress));
    };
    // The tween runs a plain progress from 0 to 1, since a moving target has no fixed end value.
    return Engine::Tweens::To(
        self, [] { return 0.0F; }, move, 1.0F, duration);
}

}  // namespace Corvane::TransformExtensions
