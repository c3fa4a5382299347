/*
 * Switches a tab's two looks and its screen together, with the lock overriding a request to open.
 */
#include "home/footer/footer_button.h"

namespace Dumbwaiter::Home {

void FooterButton::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("NotificationIcon", NotificationIcon);
    fields.Optional("Screen", Screen);
    fields.Required("SelectedStatus", SelectedStatus);
    fields.Required("UnselectedStatus", UnselectedStatus);
    fields.Required("ButtonText", ButtonText);
    fields.Optional("unlocksAt", unlocksAt);
}

void FooterButton::SetActive(bool show) {
    _isActive = show && !IsLocked;
    // Screen is optional in Describe, but FooterController's own check demands one for every tab
    // it holds.
    if (!IsLocked) Screen->SetActive(show);
    SelectedStatus->SetActive(_isActive);
    UnselectedStatus->SetActive(!_isActive);
}

void FooterButton::Lock(bool isLocked) {
    // The flag must change first: SetActive then leaves the screen alone when locking and closes
    // it when unlocking.
    IsLocked = isLocked;
    SetActive(false);
}

}  // namespace Dumbwaiter::Home
