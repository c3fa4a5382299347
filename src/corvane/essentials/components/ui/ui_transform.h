#pragma once

#include <optional>

#include "corvane/prelude.h"
#include "engine/scene/action_target.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

/// Offers its rectangle's size and position as operations that data can bind to events.
class UITransform final : public Component, public Engine::ActionTarget {
public:
    void Describe(Fields& fields) override;

    Engine::RectTransform& RectTransform() const;

    /// Both set the size delta, in interface units.
    void ChangeWidth(float width) { RectTransform().sizeDelta.x = width; }
    void ChangeHeight(float height) { RectTransform().sizeDelta.y = height; }

    /// World units; a coordinate that is left out stays as it is.
    void ChangePosition(std::optional<float> x = {}, std::optional<float> y = {},
                        std::optional<float> z = {});
    void ChangePositionX(float x) { ChangePosition(x); }
    void ChangePositionY(float y) { ChangePosition({}, y); }
    void ChangePositionZ(float z) { ChangePosition({}, {}, z); }

    /// Each operation that takes one number, by its name.
    Engine::Action FindAction(std::string_view name) override;
};

}  // namespace Corvane
