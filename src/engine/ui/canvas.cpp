#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_parts.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

/// How many times its own size a cell of a layout group may draw over, and still be skipped only unseen.
constexpr float kCellReach = 2;

/// What the groups and buttons above give a graphic.
struct Tint {
    Tint Below(const InterfaceParts& parts) const {
        Tint below = *this;
        if (parts.group && parts.group->IsEnabled()) {
            below.all.a *= parts.group->alpha;
            below.withoutButton.a *= parts.group->alpha;
        }
        if (parts.button) {
            below.button = parts.button;
            below.withoutButton = below.all;
            below.all = below.all * parts.button->Tint();
        }
        return below;
    }

    Color For(const Graphic& graphic) const {
        return button && !button->Tints(graphic) ? withoutButton : all;
    }

    Color all;
    /// The nearest button above, and `all` without its colour, for a graphic that it colours itself.
    const Button* button = nullptr;
    Color withoutButton;
};

bool Clips(const InterfaceParts& parts) {
    return parts.mask && parts.mask->IsEnabled();
}

bool IsCellOutOfView(const SceneObject& cell, const Painter& painter) {
    const RectTransform* rectangle = RectTransform::Of(cell);
    if (!rectangle) return false;
    const Rect bounds = rectangle->WorldBounds();
    return !Rect::Around(bounds.Center(), bounds.size * kCellReach).Overlaps(painter.VisibleArea());
}

void DrawSubtree(const Canvas& canvas, const SceneObject& object, Painter& painter, Tint tint) {
    const InterfaceParts& parts = InterfaceParts::Of(object);
    tint = tint.Below(parts);
    if (tint.all.a <= 0 || (parts.canvas && parts.canvas != &canvas)) return;

    if (parts.graphic && parts.graphic->IsEnabled()) parts.graphic->Draw(painter, tint.For(*parts.graphic));
    if (Clips(parts)) painter.PushClip(parts.rectangle->WorldBounds());
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive() || (parts.layout && IsCellOutOfView(*child, painter))) continue;
        DrawSubtree(canvas, *child, painter, tint);
    }
    if (Clips(parts)) painter.PopClip();
}

}  // namespace

float Canvas::UnitsPerPixel() {
    const Vec2 ratio = kArtScreenSize / Vec2(Screen::Get().Size());
    return std::max(ratio.x, ratio.y);
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("mode", mode);
    CheckHasRectangle(fields, *this);
}

void Canvas::Draw(Painter& painter) {
    std::vector<const SceneObject*> above;
    for (const SceneObject* parent = Object().Parent(); parent; parent = parent->Parent())
        above.push_back(parent);
    Tint tint;
    int clips = 0;
    for (auto parent = above.rbegin(); parent != above.rend(); ++parent) {
        const InterfaceParts& parts = InterfaceParts::Of(**parent);
        tint = tint.Below(parts);
        if (!Clips(parts)) continue;
        painter.PushClip(parts.rectangle->WorldBounds());
        ++clips;
    }
    DrawSubtree(*this, Object(), painter, tint);
    for (; clips > 0; --clips) painter.PopClip();
}

RectTransform& Canvas::Rectangle() const {
    return RequireRectangle(Object());
}

Vec2 Canvas::PixelSize() const {
    const Camera* camera = Camera::Main();
    const Vec2 screen = Screen::Get().Size();
    if (!camera || (mode == Mode::Screen && !IsNested())) return screen;
    return Rectangle().WorldBounds().size / camera->VisibleArea().size * screen;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Interface::Get().canvases.Add(*this);
    if (RectTransform::Of(Object())) Layout();
}

void Canvas::OnDisable() {
    Interface::Get().canvases.Remove(*this);
    Renderer::OnDisable();
}

void Canvas::Layout() {
    if (IsNested()) return;
    if (mode == Mode::Screen) CoverView();
    Rectangle().RebuildLayout();
}

bool Canvas::IsNested() const {
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (InterfaceParts::Of(*above).canvas) return true;
    }
    return false;
}

void Canvas::CoverView() {
    RectTransform& rectangle = Rectangle();
    rectangle.anchorMin = rectangle.anchorMax = rectangle.pivot = Vec2(0.5F);
    rectangle.sizeDelta = Vec2(Screen::Get().Size()) * UnitsPerPixel();

    const Camera* camera = Camera::Main();
    if (!camera) return;
    SceneObject& object = Object();
    const Affine toParent = object.Parent() ? object.Parent()->LocalToWorld().Inverse() : Affine{};
    const Rect view = toParent.Bounds(camera->VisibleArea());
    const Vec3 scale(view.size / rectangle.sizeDelta, 1);
    const Vec3 position(view.Center(), object.LocalPosition().z);
    if (scale != object.LocalScale()) object.SetLocalScale(scale);
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

}  // namespace Engine
