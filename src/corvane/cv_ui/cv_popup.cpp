#include "corvane/cv_ui/cv_popup.h"

#include "engine/tween/tweens.h"

namespace Corvane {
namespace {

constexpr float kTransitionSeconds = 0.5F;

}  // namespace

void CVPopup::Describe(Fields& fields) {
    fields.Optional("CloseButton", CloseButton);
    fields.Optional("BGButton", BGButton);
    fields.Required("CanvasGroup", CanvasGroup);
    fields.Required("PopupTransform", PopupTransform);
    fields.Optional("IsShown", IsShown);
}

void CVPopup::Show(bool show) {
    OnShow(show);
    IsShown = show;
}

Engine::Action CVPopup::FindAction(std::string_view name) {
    if (name == "Show") return [this](float) { Show(); };
    if (name == "Hide") return [this](float) { Hide(); };
    return {};
}

void CVPopup::OnCreate() {
    for (const auto& button : {CloseButton, BGButton}) {
        if (button) button->onClick.Subscribe(*this, [this] { Hide(); });
    }
}

void CVPopup::OnShow(bool show) {
    if (show == IsShown) return;
    // An exit left running would deactivate the pop-up that has just been shown again.
    transition.Kill();
    if (show) {
        Object().SetActive(true);
        transition = ShowAnimation().OnComplete([this] { OnShowDone.Raise(); });
    } else {
        transition = HideAnimation().OnComplete([this] {
            Object().SetActive(false);
            OnHideDone.Raise();
        });
    }
}

Tween CVPopup::ShowAnimation() {
    CanvasGroup->alpha = 0;
    CanvasGroup->blocksRaycasts = true;
    PopupTransform->Object().SetLocalScale(0);
    return FadeAndScaleTo(1, Ease::OutBack).OnComplete([this] { CanvasGroup->interactable = true; });
}

Tween CVPopup::HideAnimation() {
    CanvasGroup->interactable = false;
    return FadeAndScaleTo(0, Ease::InBack).OnComplete([this] { CanvasGroup->blocksRaycasts = false; });
}

Tween CVPopup::FadeAndScaleTo(float value, Ease scaleEase) {
    namespace Tweens = Engine::Tweens;
    return Tweens::Sequence(*this)
        .Append(Tweens::Fade(*CanvasGroup, value, kTransitionSeconds).SetEase(Ease::Linear))
        .Join(Tweens::Scale(PopupTransform->Object(), value, kTransitionSeconds).SetEase(scaleEase));
}

}  // namespace Corvane
