/*
 * Passes button clicks on to listeners and shows whichever state it is given, without storing it.
 * A click alone changes nothing on screen: a listener has to act on it and call SetActive.
 */
#include "general/settings/setting_toggle.h"

namespace Dumbwaiter {

void SettingToggle::Describe(Fields& fields) {
    fields.Optional("toggleButton", toggleButton);
    fields.Optional("activeIcon", activeIcon);
    fields.Optional("inactiveIcon", inactiveIcon);
    fields.Optional("onText", onText);
    fields.Optional("offText", offText);
}

void SettingToggle::AddListener(const Engine::Lifetime& owner, Event<>::Callback action) {
    if (action) listeners.Subscribe(owner, std::move(action));
}

void SettingToggle::SetActive(bool active) {
    if (activeIcon) activeIcon->SetEnabled(active);
    if (inactiveIcon) inactiveIcon->SetEnabled(!active);
    if (onText) onText->SetActive(active);
    if (offText) offText->SetActive(!active);
}

void SettingToggle::OnEnable() {
    // Paired with the removal in OnDisable; otherwise each return to the active state would add
    // another subscription.
    if (toggleButton) toggleButton->onClick.Subscribe(*this, [this] { HandleClick(); });
}

void SettingToggle::OnDisable() {
    if (toggleButton) toggleButton->onClick.Unsubscribe(*this);
}

}  // namespace Dumbwaiter
