#include "engine/ui/rect_transform.h"

#include "engine/ui/interface_parts.h"
#include "engine/ui/layout_group.h"

namespace Engine {

RectTransform* RectTransform::Of(const SceneObject& object) {
    return InterfaceParts::Of(object).rectangle;
}

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchor", anchorShorthand);
    ApplyShorthands();
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);
    fields.Optional("position", anchoredPosition);
    fields.Optional("size", sizeDelta);
    fields.Optional("stretch", stretchShorthand);
    ApplyShorthands();
}

void RectTransform::ApplyShorthands() {
    if (anchorShorthand) anchorMin = anchorMax = *anchorShorthand;
    if (stretchShorthand) {
        if (anchorMin == anchorMax) {
            anchorMin = Vec2(0);
            anchorMax = Vec2(1);
        }
        const Vec4 insets = *stretchShorthand;
        SetOffsetMin({insets.x, insets.w});
        SetOffsetMax({-insets.z, -insets.y});
    }
    anchorShorthand.reset();
    stretchShorthand.reset();
}

Rect RectTransform::LocalRect() const {
    return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Rect RectTransform::WorldBounds() const {
    return Object().LocalToWorld().Bounds(LocalRect());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Object().Parent() ? Of(*Object().Parent()) : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    sizeDelta = OffsetMax() - offset;
    anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::RebuildLayout() {
    const SceneObject* parent = Object().Parent();
    const Rect parentRect = ParentRect();
    LayoutSubtree(Object(), parent && Of(*parent) ? &parentRect : nullptr);
}

void RectTransform::LayoutSubtree(SceneObject& object, const Rect* parentRect) {
    const InterfaceParts& parts = InterfaceParts::Of(object);
    Rect own;
    if (parts.rectangle) {
        if (parts.layout && parts.layout->IsEnabled()) parts.layout->Arrange();
        if (parentRect) parts.rectangle->Place(*parentRect);
        own = parts.rectangle->RectWithin(parentRect ? *parentRect : Rect{});
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) LayoutSubtree(*child, parts.rectangle ? &own : nullptr);
    }
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size};
}

Vec2 RectTransform::PivotWithin(const Rect& parentRect) const {
    return parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot) +
           anchoredPosition;
}

void RectTransform::Place(const Rect& parentRect) {
    SceneObject& object = Object();
    const Vec3 current = object.LocalPosition();
    if (placed.parent == object.Parent() && placed.anchoredPosition == anchoredPosition) {
        anchoredPosition += Vec2(current) - placed.localPosition;
    }
    placed = {object.Parent(), anchoredPosition, PivotWithin(parentRect)};
    if (placed.localPosition != Vec2(current)) object.SetLocalPosition({placed.localPosition, current.z});
}

}  // namespace Engine
