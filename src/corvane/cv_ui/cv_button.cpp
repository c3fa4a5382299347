#include "corvane/cv_ui/cv_button.h"

#include "engine/core/app_local.h"

namespace Corvane {
namespace {

struct GlobalLock {
    Event<bool> _lockAllButtons;
    bool _isLockAllButtons = false;
    int calls = 0;
};

Engine::AppLocal<GlobalLock> globalLock;

}  // namespace

void CVButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("buttonText", buttonText);
    fields.Optional("canvasGroup", canvasGroup);
    fields.Optional("disabledAlpha", disabledAlpha);
}

void CVButton::SetInteractable(bool value) {
    _interactable = value;
    Button::SetInteractable(value && !IsLocked);
    ShowState();
}

void CVButton::Lock(bool isLocked) {
    IsLocked = isLocked;
    lockedAfter = globalLock->calls;
    SetInteractable(_interactable.value_or(IsInteractable()));
}

void CVButton::LockAll(bool isLocked) {
    ++globalLock->calls;
    globalLock->_lockAllButtons.Raise(isLocked);
    globalLock->_isLockAllButtons = isLocked;
}

void CVButton::OnFirstFrame() {
    globalLock->_lockAllButtons.Subscribe(*this, [this](bool isLocked) { Lock(isLocked); });
    hasStarted = true;
    CatchUpWithLockAll();
    Button::OnFirstFrame();
}

void CVButton::OnPointerClick(const Engine::PointerEvent& event) {
    // One tap can open a panel and the next hit a button on it, all before that button's first frame.
    if (!hasStarted) CatchUpWithLockAll();
    Button::OnPointerClick(event);
}

bool CVButton::Tints(const Engine::Graphic& graphic) const {
    return &graphic != static_cast<const Engine::Graphic*>(buttonText.Get());
}

void CVButton::CatchUpWithLockAll() {
    const bool ownLockIsNewer = lockedAfter == globalLock->calls;
    Lock(ownLockIsNewer ? IsLocked : globalLock->_isLockAllButtons);
}

void CVButton::ShowState() {
    if (transition == Transition::None) {
        if (canvasGroup) canvasGroup->alpha = IsInteractable() ? 1 : disabledAlpha;
    } else if (buttonText) {
        buttonText->color = IsInteractable() ? colors.normal : colors.disabled;
    }
}

}  // namespace Corvane
