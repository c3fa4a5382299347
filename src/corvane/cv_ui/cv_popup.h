#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "engine/scene/action_target.h"

namespace Corvane {

/// A pop-up that fades and scales in and out. A request during the opposite animation takes over from it.
class CVPopup : public Component, public Engine::ActionTarget {
public:
    void Describe(Fields& fields) override;

    void Show(bool show = true);
    void Hide() { Show(false); }

    /// "Show" and "Hide".
    Engine::Action FindAction(std::string_view name) override;

    Event<> OnShowDone;
    Event<> OnHideDone;
    /// Both optional; a click on either hides it.
    Handle<CVButton> CloseButton;
    Handle<CVButton> BGButton;
    Handle<Engine::CanvasGroup> CanvasGroup;
    /// The panel that scales.
    Handle<Engine::RectTransform> PopupTransform;
    /// The state last asked for, whatever the animation has reached.
    bool IsShown = false;

protected:
    void OnCreate() override;
    virtual void OnShow(bool show);
    virtual Tween ShowAnimation();
    virtual Tween HideAnimation();

private:
    Tween FadeAndScaleTo(float value, Ease scaleEase);

    Tween transition;
};

}  // namespace Corvane
