#pragma once

#include "data/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Dumbwaiter {

/// An on/off switch that only shows a state and reports its clicks. Every field is optional.
class SettingToggle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The listener ends with `owner`; an empty action is ignored.
    void AddListener(const Engine::Lifetime& owner, Event<>::Callback action);
    void HandleClick() { listeners.Raise(); }
    /// Shows the on or the off state.
    void SetActive(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Engine::Button> toggleButton;
    Handle<Engine::Image> activeIcon;
    Handle<Engine::Image> inactiveIcon;
    Handle<SceneObject> onText;
    Handle<SceneObject> offText;
    Event<> listeners;
};

}  // namespace Dumbwaiter
