/*
 * Looks the rectangle up anew for each operation instead of keeping it. The actions handed out by
 * name capture this component, so they must not be called after it is gone.
 */
#include "corvane/essentials/components/ui/ui_transform.h"

#include "engine/ui/interface_parts.h"

namespace Corvane {

void UITransform::Describe(Fields& fields) {
    Engine::CheckHasRectangle(fields, *this);
}

Engine::RectTransform& UITransform::RectTransform() const {
    return Engine::RequireRectangle(Object());
}

void UITransform::ChangePosition(std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    // Pending layout is settled first, so that the positions read below are current.
    RectTransform().RebuildLayout();
    const Vec3 position = Object().Position();
    const Vec2 localBefore = Object().LocalPosition();
    // The move is made in world space but its effect is measured in local space: under a parent
    // scaled by 2, a world move of 10 adds 5 to the anchored position.
    Object().SetPosition({x.value_or(position.x), y.value_or(position.y), z.value_or(position.z)});
    // The next layout places the object by its anchored position.
    RectTransform().anchoredPosition += Vec2(Object().LocalPosition()) - localBefore;
}

Engine::Action UITransform::FindAction(std::string_view name) {
    if (name == "ChangeWidth") return [this](float width) { ChangeWidth(width); };
    if (name == "ChangeHeight") return [this](float height) { ChangeHeight(height); };
    if (name == "ChangePositionX") return [this](float x) { ChangePositionX(x); };
    if (name == "ChangePositionY") return [this](float y) { ChangePositionY(y); };
    if (name == "ChangePositionZ") return [this](float z) { ChangePositionZ(z); };
    return {};
}

}  // namespace Corvane
