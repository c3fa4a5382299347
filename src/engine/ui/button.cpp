#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/interface_parts.h"

namespace Engine {

void Button::ColorBlock::Describe(Fields& fields) {
    fields.Optional("normal", normal);
    fields.Optional("pressed", pressed);
    fields.Optional("disabled", disabled);
}

void Button::Describe(Fields& fields) {
    fields.Optional("interactable", isInteractable);
    fields.Optional("transition", transition);
    fields.Optional("colors", colors);
    fields.Optional("face", face);
    fields.Optional("pressDepth", pressDepth);
}

bool Button::AcceptsInput() const {
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        const CanvasGroup* group = InterfaceParts::Of(*above).group;
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return isInteractable && IsActiveAndEnabled();
}

Color Button::Tint() const {
    if (transition == Transition::None) return kWhite;
    if (!isInteractable) return colors.disabled;
    return isHeld ? colors.pressed : colors.normal;
}

RectTransform& Button::Rectangle() const {
    return RequireRectangle(Object());
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    SetHeld(AcceptsInput());
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    SetHeld(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) onClick.Raise();
}

void Button::OnDisable() {
    SetHeld(false);
}

void Button::SetHeld(bool held) {
    if (held == isHeld) return;
    isHeld = held;
    if (face) face->anchoredPosition.y += held ? -pressDepth : pressDepth;
}

}  // namespace Engine
